#include "CChimneySectionDialog.h"

#include "CA_Calculation.h"
#include "CA_Fields.h"
#include "ChoiceValue.h"
#include "TypedNumber.h"

#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace QuorelChimneyAerodynamics
{

CChimneySectionDialog::CChimneySectionDialog(CQuorelChimneyAerodynamics* module,
                                             const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent),
      m_messages(messages),
      m_pModule(module),
      m_values(this, &SectionFields(), messages->GetTitle())
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The shape is the section's: a round section takes the diameter, a
    // square one its two sides. The buttons show it and a button the user
    // turns on gives it.
    connect(m_pRoundRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OnShapeChosen(0);
    });
    connect(m_pSquareRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OnShapeChosen(1);
    });

    // The typed values are views of the section's: a finished edit the
    // field takes goes to the section and its results follow; one it
    // refuses is said naming the field and quoting the text, and the field,
    // the section and its results keep the value in force.
    for (const InputField& field : inputFields())
    {
        QuorelModuleSkeleton::CFieldValue* value = m_values[field.key];
        value->Bind(field.edit);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this, key = field.key](double number) {
            setSectionValue(key, number);
            OnRecalculateData();
        });
    }
    // The vertical projection may not take the chimney beyond the range of
    // its height.
    m_values["PosLengthVert"]->SetCheck([this](double vertical) {
        const CValueRange range{HeightRange.minimum, std::max(0.0, HeightRange.maximum - m_otherSectionsHeight)};
        return vertical <= range.maximum
                   ? QString()
                   : QuorelAuxiliary::FieldNumberMessage(QuorelAuxiliary::FieldNumber::OutOfRange,
                                                         QuorelModuleSkeleton::FieldValueText(vertical, 12), range);
    });
    // The material list is the view of the section's material: one the list
    // lacks, an empty one too, stays the section's with the wall values it
    // carries, shown marked. A material picked is the section's; the
    // section's own picked again brings back the wall values it was shown
    // with.
    m_pMaterial = m_values.Choice("type");
    m_pMaterial->AddDependent([this] {
        const ChimneyMaterial shown = m_section.Material;
        return std::function<void()>([this, shown] { m_section.Material = shown; });
    });
    m_pMaterial->Bind(m_cbMaterial);
    connect(m_pMaterial, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& type) { m_section.Material.type = type; });
    connect(m_pMaterial, &QuorelModuleSkeleton::CChoiceValue::Picked, this,
            &CChimneySectionDialog::OnRecalculateData);
    connect(m_pMaterial, &QuorelModuleSkeleton::CChoiceValue::PutBack, this,
            &CChimneySectionDialog::OnRecalculateData);
    connect(m_ebSectionName, &QLineEdit::textChanged, this, [this](const QString& name) { m_section.Name = name; });
    connect(m_pOkBtn, &QPushButton::clicked, this, &CChimneySectionDialog::OnOkBtn);
    SetAcceptButton(m_pOkBtn);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void CChimneySectionDialog::BlockInputSignals(bool block)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_ebSectionName, m_pRoundRadioButton, m_pSquareRadioButton})
        widget->blockSignals(block);
}

void CChimneySectionDialog::ShowShape()
{
    // The buttons and the fields the shape takes follow the section.
    const bool round = m_section.ChimneySize == 0;
    const QSignalBlocker roundBlocker(m_pRoundRadioButton);
    const QSignalBlocker squareBlocker(m_pSquareRadioButton);
    m_pRoundRadioButton->setChecked(round);
    m_pSquareRadioButton->setChecked(!round);
    for (QWidget* widget : {static_cast<QWidget*>(m_ebFormA), static_cast<QWidget*>(m_ebFormB),
                            static_cast<QWidget*>(m_lbFormA), static_cast<QWidget*>(m_lbFormB)})
        widget->setDisabled(round);
    for (QWidget* widget : {static_cast<QWidget*>(m_ebFormD), static_cast<QWidget*>(m_lbFormD)})
        widget->setDisabled(!round);
}

void CChimneySectionDialog::OnShapeChosen(int size)
{
    m_section.ChimneySize = size;
    ShowShape();
    OnRecalculateData();
}

void CChimneySectionDialog::SetSectionData(const ChimneySection& section, const FlueGasData& flueGas,
                                           double coolingBefore)
{
    BlockInputSignals(true);
    m_section = section;
    m_flueGas = flueGas;
    m_coolingBefore = coolingBefore;
    m_fuelMessageShown = false;

    m_ebSectionName->setText(section.Name);
    for (const InputField& field : inputFields())
        m_values[field.key]->SetValue(sectionValue(field.key));
    // The stored length, diameter and results until the section is
    // calculated again.
    ShowResults();
    m_pMaterial->SetValue(section.Material.type);
    ShowShape();
    BlockInputSignals(false);
    OnRecalculateData();
}

void CChimneySectionDialog::OnRecalculateData()
{
    // Everything from the section itself, never from the widgets.
    ChimneySection& s = m_section;
    // The position follows from which projections are given; a projection
    // of 0 gives none.
    s.SectionPosition = sectionPosition(s.PosLengthHorz, s.PosLengthVert, s.SectionPosition);

    // A material the list lacks is calculated with the wall values the
    // section carries, as the page calculates it.
    const ChimneyStatus status = FindChimneyMaterial(s.Material.type)
        ? calcSection(s, m_flueGas, m_coolingBefore)
        : calcSectionWithItsWall(s, m_flueGas, m_coolingBefore);
    switch (status)
    {
    case ChimneyStatus::UnknownMaterial:
        QMessageBox::critical(this, m_messages->GetTitle(), m_messages->GetText(CMessage::UnknownMaterial),
                              QMessageBox::Ok);
        return;
    case ChimneyStatus::UnknownFuel:
        m_ebLengthTotal->setText(shownValue(s.PosLengthTotal));
        m_ebFormTotal->setText(shownValue(s.SizeTotal));
        // Once per run of the dialog, not once per typed character.
        if (!m_fuelMessageShown)
        {
            m_fuelMessageShown = true;
            QMessageBox::critical(this, m_messages->GetTitle(), m_messages->GetText(CMessage::UnknownFuel),
                                  QMessageBox::Ok);
        }
        return;
    default:
        break;
    }
    ShowResults();
}

void CChimneySectionDialog::ShowResults()
{
    const ChimneySection& s = m_section;
    m_ebLengthTotal->setText(shownValue(s.PosLengthTotal));
    m_ebFormTotal->setText(shownValue(s.SizeTotal));
    m_ebKMSSum->setText(shownResult(s.KMSSum));
    // Without a gas flow (no load) there is no gas to show.
    const bool gas = hasGasFlow(m_flueGas);
    const auto result = [gas](double value) { return gas ? shownResult(value) : QString(); };
    m_ebTempDelta->setText(result(s.TempDelta));
    m_ebTempOut->setText(result(s.TempOut));
    m_ebTempAver->setText(result(s.TempAver));
    m_ebExpenditoryVolume->setText(result(s.ExpenditoryVolume));
    m_ebGasVelocity->setText(result(s.GasVelocity));
    m_ebGasWeight->setText(result(s.GasWeight));
    m_ebPressureLoss->setText(result(s.PressureLoss));
}

std::vector<CChimneySectionDialog::InputField> CChimneySectionDialog::inputFields() const
{
    auto field = [](QLineEdit* edit, QLabel* label, const char* key) {
        return InputField{edit, label, key, FieldRange(key)};
    };
    return {field(m_ebLengthVert, label_2, "PosLengthVert"),
            field(m_ebLengthHorz, label_3, "PosLengthHorz"),
            field(m_ebFormA, m_lbFormA, "SizeA"),
            field(m_ebFormB, m_lbFormB, "SizeB"),
            field(m_ebFormD, m_lbFormD, "SizeD"),
            field(m_ebTempAround, label_9, "TempAround"),
            field(m_ebKMS1, label_k1, ResistanceCountKeys[0]),
            field(m_ebKMS2, label_k2, ResistanceCountKeys[1]),
            field(m_ebKMS3, label_k3, ResistanceCountKeys[2]),
            field(m_ebKMS4, label_k4, ResistanceCountKeys[3]),
            field(m_ebKMS5, label_k5, ResistanceCountKeys[4]),
            field(m_ebKMS6, label_k6, ResistanceCountKeys[5]),
            field(m_ebKMS7, label_k7, ResistanceCountKeys[6]),
            field(m_ebKMS8, label_k8, ResistanceCountKeys[7]),
            field(m_ebKMS9, label_k9, ResistanceCountKeys[8])};
}

namespace
{
// The number members of a section by their key (the counts apart).
double ChimneySection::*SectionMember(const char* key)
{
    const std::pair<const char*, double ChimneySection::*> members[] = {
        {"PosLengthVert", &ChimneySection::PosLengthVert}, {"PosLengthHorz", &ChimneySection::PosLengthHorz},
        {"SizeA", &ChimneySection::SizeA},                 {"SizeB", &ChimneySection::SizeB},
        {"SizeD", &ChimneySection::SizeD},                 {"TempAround", &ChimneySection::TempAround}};
    for (const auto& member : members)
        if (qstrcmp(member.first, key) == 0)
            return member.second;
    return nullptr;
}

int CountIndex(const char* key)
{
    for (int i = 0; i < 9; ++i)
        if (qstrcmp(ResistanceCountKeys[i], key) == 0)
            return i;
    return -1;
}
} // namespace

double CChimneySectionDialog::sectionValue(const char* key) const
{
    if (double ChimneySection::*member = SectionMember(key))
        return m_section.*member;
    const int count = CountIndex(key);
    return count >= 0 ? m_section.KMS[count] : 0.0;
}

void CChimneySectionDialog::setSectionValue(const char* key, double value)
{
    if (double ChimneySection::*member = SectionMember(key))
        m_section.*member = value;
    else if (const int count = CountIndex(key); count >= 0)
        m_section.KMS[count] = int(std::lround(value));
}

void CChimneySectionDialog::SetOtherSectionsHeight(double height)
{
    m_otherSectionsHeight = height;
}

void CChimneySectionDialog::OnOkBtn()
{
    // An edit under way ends first; a refused text is said, and the dialog
    // stays open with the value in force.
    if (!m_values.FinishEdits())
        return;
    // A taken name stays as typed, for the user to correct.
    if (m_takenNames.contains(m_section.Name))
    {
        QMessageBox::critical(this, m_messages->GetTitle(), m_messages->GetText(CMessage::SectionExists),
                              QMessageBox::Ok);
        m_ebSectionName->setFocus();
        return;
    }
    // A section has a length, a cross-section and a wall: one without them
    // is refused naming the field, with everything typed kept.
    if (!(m_section.PosLengthVert > 0.0) && !(m_section.PosLengthHorz > 0.0))
    {
        refuse(m_messages->GetText(CMessage::NoSectionLength), m_ebLengthVert);
        return;
    }
    // The fields of the section's shape: the diameter, or both sides.
    const std::vector<std::pair<const char*, QLineEdit*>> sizes = m_section.ChimneySize == 0
        ? std::vector<std::pair<const char*, QLineEdit*>>{{"SizeD", m_ebFormD}}
        : std::vector<std::pair<const char*, QLineEdit*>>{{"SizeA", m_ebFormA}, {"SizeB", m_ebFormB}};
    for (const auto& [key, edit] : sizes)
        if (!(sectionValue(key) > 0.0))
        {
            refuse(m_values[key]->RefusalText(QString()), edit);
            return;
        }
    if (m_section.Material.type.isEmpty())
    {
        refuse(m_messages->GetText(CMessage::NoSectionMaterial), m_cbMaterial);
        return;
    }
    // The chimney's height, the sum of the vertical projections, stays within
    // its own range (a section given with a projection the other sections
    // leave no room for).
    QuorelModuleSkeleton::CFieldValue* vertical = m_values["PosLengthVert"];
    const QString refusal = vertical->Message(vertical->Text());
    if (!refusal.isEmpty())
    {
        QMessageBox::critical(this, m_messages->GetTitle(), vertical->RefusalText(vertical->Text()), QMessageBox::Ok);
        m_ebLengthVert->setFocus();
        return;
    }
    accept();
}

void CChimneySectionDialog::refuse(const QString& message, QWidget* field)
{
    QMessageBox::critical(this, m_messages->GetTitle(), message, QMessageBox::Ok);
    field->setFocus();
}

QString CChimneySectionDialog::EditedState() const
{
    return SectionText(m_section);
}

} // namespace QuorelChimneyAerodynamics
