#include "CirculationDialog.h"

#include "SP_Message.h"
#include "SP_Ranges.h"
#include "ui_SP_CirculationDialog.h"

namespace QuorelWaterExpenceSP
{

CirculationDialog::CirculationDialog(const SectionCirculation& circulation, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_ui(new Ui_CirculationDialog), m_circulation(circulation)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &CirculationDialog::slotOkClicked);
    SetAcceptButton(m_ui->okBtn);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SetSpinRange(m_ui->diamOutside, Ranges::PipeDiameter);
    SetSpinRange(m_ui->length, Ranges::PipeLength);
    SetSpinRange(m_ui->tempOutside, Ranges::AmbientTemperature);
    PrepareNumberBoxes(this, CMessage().GetTitle());
    m_ui->hasIsolation->setChecked(m_circulation.Isolation);
    // As stored, with every digit: a box shows a value without rounding it.
    m_ui->diamOutside->SetStoredValue(m_circulation.DiameterExternal);
    m_ui->length->SetStoredValue(m_circulation.Length);
    m_ui->tempOutside->SetStoredValue(m_circulation.Temp);
}

CirculationDialog::~CirculationDialog() = default;

void CirculationDialog::slotOkClicked()
{
    m_circulation.Isolation = m_ui->hasIsolation->isChecked();
    // As stored unless the user set them (a value with more decimals than
    // its box keeps is not rounded by being shown).
    m_circulation.Length = m_ui->length->StoredValue();
    m_circulation.Temp = m_ui->tempOutside->StoredValue();
    m_circulation.DiameterExternal = m_ui->diamOutside->StoredValue();
    accept();
}

} // namespace QuorelWaterExpenceSP
