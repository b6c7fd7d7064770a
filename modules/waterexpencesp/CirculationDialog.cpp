#include "CirculationDialog.h"

#include "ChoiceValue.h"

#include "SP_Fields.h"
#include "SP_Message.h"
#include "SP_Ranges.h"
#include "SP_Xml.h"
#include "ui_SP_CirculationDialog.h"

#include <QCheckBox>

#include <utility>

namespace QuorelWaterExpenceSP
{

CirculationDialog::CirculationDialog(const SectionCirculation& circulation, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_ui(new Ui_CirculationDialog), m_circulation(circulation),
      m_values(this, &Fields(), CMessage().GetTitle())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &CirculationDialog::slotOkClicked);
    SetAcceptButton(m_ui->okBtn);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    PrepareNumberBoxes(this, CMessage().GetTitle());
    // The box is a view of the pipe's insulation: a tick is the pipe's.
    QuorelModuleSkeleton::CFlagValue* isolation = m_values.Flag("Isolation");
    isolation->SetValue(m_circulation.Isolation);
    isolation->Bind(m_ui->hasIsolation);
    connect(isolation, &QuorelModuleSkeleton::CFlagValue::Committed, this,
            [this](bool insulated) { m_circulation.Isolation = insulated; });
    // Each box is a view of the pipe's value, shown with every digit it
    // has; what is typed is the pipe's when its edit ends, or refused, the
    // field named.
    const std::pair<QAbstractSpinBox*, const char*> boxes[] = {
        {m_ui->diamOutside, "DiameterExternal"}, {m_ui->length, "Length"}, {m_ui->tempOutside, "Temp"}};
    double SectionCirculation::*const members[] = {&SectionCirculation::DiameterExternal,
                                                   &SectionCirculation::Length, &SectionCirculation::Temp};
    for (std::size_t i = 0; i < 3; ++i)
    {
        QuorelModuleSkeleton::CFieldValue* value = m_values[boxes[i].second];
        value->SetValue(m_circulation.*members[i]);
        value->Bind(boxes[i].first);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this,
                [this, member = members[i]](double given) { m_circulation.*member = given; });
    }
    m_values.MarkShown();
}

CirculationDialog::~CirculationDialog() = default;

QString CirculationDialog::EditedState() const
{
    return recordText(m_circulation);
}

void CirculationDialog::slotOkClicked()
{
    // An edit still under way ends as leaving its box would; refused, or
    // a value stored beyond its range (shown whole), the dialog says it and
    // stays.
    if (!m_values.FinishEdits() || !m_values.SayBeyondRange())
        return;
    accept();
}

} // namespace QuorelWaterExpenceSP
