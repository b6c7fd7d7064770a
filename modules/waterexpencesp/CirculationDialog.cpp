#include "CirculationDialog.h"

#include "SP_Message.h"
#include "SP_Ranges.h"
#include "ui_SP_CirculationDialog.h"

namespace QuorelWaterExpenceSP
{

CirculationDialog::CirculationDialog(const SectionCirculation& circulation, QWidget* parent)
    : QDialog(parent), m_ui(new Ui_CirculationDialog), m_circulation(circulation)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &CirculationDialog::slotOkClicked);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SetSpinRange(m_ui->diamOutside, Ranges::PipeDiameter);
    SetSpinRange(m_ui->length, Ranges::PipeLength);
    SetSpinRange(m_ui->tempOutside, Ranges::AmbientTemperature);
    PrepareNumberBoxes(this, CMessage().GetTitle());
    m_ui->hasIsolation->setChecked(m_circulation.Isolation);
    m_ui->diamOutside->setValue(m_circulation.DiameterExternal);
    m_ui->length->setValue(m_circulation.Length);
    m_ui->tempOutside->setValue(m_circulation.Temp);
}

CirculationDialog::~CirculationDialog() = default;

void CirculationDialog::slotOkClicked()
{
    m_circulation.Isolation = m_ui->hasIsolation->isChecked();
    // As stored unless the user set them (a value with more decimals than
    // its box keeps is not rounded by being shown).
    m_circulation.Length = HeldValue(m_ui->length, m_circulation.Length);
    m_circulation.Temp = HeldValue(m_ui->tempOutside, m_circulation.Temp);
    m_circulation.DiameterExternal = HeldValue(m_ui->diamOutside, m_circulation.DiameterExternal);
    accept();
}

} // namespace QuorelWaterExpenceSP
