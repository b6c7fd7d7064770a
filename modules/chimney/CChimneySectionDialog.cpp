#include "CChimneySectionDialog.h"

#include "CA_Calculation.h"
#include "FieldGuard.h"
#include "FieldRange.h"

#include <QMessageBox>

#include <algorithm>

namespace QuorelChimneyAerodynamics
{

namespace
{
using QuorelModuleSkeleton::FieldNumber;

QString ShownInput(double value)
{
    return shownSectionInput(value);
}

// A number field: 0 when it is empty; the record's value, to its last
// digit, while the field shows it (the value the dialog was given, or the
// one in force); while its text is no number within its range, the value in
// force (a finished edit refuses such a text and shows the value in force
// again); else the number typed.
double FieldValue(const QLineEdit* edit, double previous, double given)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return 0.0;
    if (text == ShownInput(given))
        return given;
    if (text == ShownInput(previous))
        return previous;
    return QuorelModuleSkeleton::GuardedFieldValueOr(edit, previous);
}

int CountValue(const QLineEdit* edit, int previous)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return 0;
    int value = previous;
    QuorelModuleSkeleton::GuardedFieldCount(edit, value);
    return value;
}

} // namespace

CChimneySectionDialog::CChimneySectionDialog(CQuorelChimneyAerodynamics* module,
                                             const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_messages(messages), m_pModule(module)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // A round section takes the diameter, a square one its two sides.
    for (QWidget* widget : {static_cast<QWidget*>(m_ebFormA), static_cast<QWidget*>(m_ebFormB),
                            static_cast<QWidget*>(m_lbFormA), static_cast<QWidget*>(m_lbFormB)})
    {
        connect(m_pRoundRadioButton, &QRadioButton::toggled, widget, &QWidget::setDisabled);
        widget->setDisabled(m_pRoundRadioButton->isChecked());
    }
    for (QWidget* widget : {static_cast<QWidget*>(m_ebFormD), static_cast<QWidget*>(m_lbFormD)})
    {
        connect(m_pSquareRadioButton, &QRadioButton::toggled, widget, &QWidget::setDisabled);
        widget->setDisabled(m_pSquareRadioButton->isChecked());
    }

    // A finished edit with a text that is neither empty nor a number within
    // its range is refused there and then: the field, the section and its
    // results return to the value in force when the edit began.
    QuorelModuleSkeleton::CFieldGuard guard;
    guard.title = m_messages->GetTitle();
    guard.emptyAllowed = true;
    for (const InputField& field : inputFields())
    {
        guard.wholeNumber = field.count;
        guard.message = [messages = m_messages, caption = QuorelModuleSkeleton::FieldCaption(field.label)](
                            QuorelModuleSkeleton::FieldRefusal refusal, const QString&, CValueRange) {
            return refusal == QuorelModuleSkeleton::FieldRefusal::NotNumber
                       ? messages->GetText(CMessage::NotANumber, caption)
                       : QString();
        };
        QuorelModuleSkeleton::GuardNumberField(field.edit, field.range, guard);
        connect(field.edit, &QLineEdit::textChanged, this, &CChimneySectionDialog::OnRecalculateData);
    }
    connect(m_cbMaterial, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CChimneySectionDialog::OnRecalculateData);
    connect(m_pOkBtn, &QPushButton::clicked, this, &CChimneySectionDialog::OnOkBtn);
    SetAcceptButton(m_pOkBtn);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pRoundRadioButton, &QRadioButton::toggled, this, &CChimneySectionDialog::OnRecalculateData);
    connect(m_pSquareRadioButton, &QRadioButton::toggled, this, &CChimneySectionDialog::OnRecalculateData);
}

void CChimneySectionDialog::BlockInputSignals(bool block)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_ebSectionName, m_ebLengthHorz, m_ebLengthVert, m_ebFormA, m_ebFormB,
                                         m_ebFormD, m_ebTempAround, m_ebKMS1, m_ebKMS2, m_ebKMS3, m_ebKMS4, m_ebKMS5,
                                         m_ebKMS6, m_ebKMS7, m_ebKMS8, m_ebKMS9, m_pRoundRadioButton,
                                         m_pSquareRadioButton, m_cbMaterial})
        widget->blockSignals(block);
}

void CChimneySectionDialog::FillMaterialCombo()
{
    m_cbMaterial->clear();
    for (const ChimneyMaterial& material : ChimneyMaterials())
        m_cbMaterial->addItem(material.type);
    const int index = m_cbMaterial->findText(m_section.Material.type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_cbMaterial->setCurrentIndex(index >= 0 ? index : 0);
}

void CChimneySectionDialog::SetSectionData(const ChimneySection& section, const FlueGasData& flueGas,
                                           double coolingBefore)
{
    BlockInputSignals(true);
    m_section = section;
    m_given = section;
    m_flueGas = flueGas;
    m_coolingBefore = coolingBefore;
    m_fuelMessageShown = false;

    const auto g = ShownInput;
    m_ebSectionName->setText(section.Name);
    m_ebLengthHorz->setText(g(section.PosLengthHorz));
    m_ebLengthVert->setText(g(section.PosLengthVert));
    m_ebFormA->setText(g(section.SizeA));
    m_ebFormB->setText(g(section.SizeB));
    m_ebFormD->setText(g(section.SizeD));
    m_ebTempAround->setText(g(section.TempAround));
    QLineEdit* counts[9] = {m_ebKMS1, m_ebKMS2, m_ebKMS3, m_ebKMS4, m_ebKMS5, m_ebKMS6, m_ebKMS7, m_ebKMS8, m_ebKMS9};
    for (int i = 0; i < 9; ++i)
        counts[i]->setText(QString::number(section.KMS[i]));
    // The stored length, diameter and results until the section is
    // calculated again.
    ShowResults();
    FillMaterialCombo();
    BlockInputSignals(false);
    QuorelModuleSkeleton::RememberFieldTexts(this);

    m_pRoundRadioButton->setChecked(section.ChimneySize == 0);
    m_pSquareRadioButton->setChecked(section.ChimneySize == 1);
    OnRecalculateData();
}

void CChimneySectionDialog::OnRecalculateData()
{
    ChimneySection& s = m_section;
    s.ChimneySize = m_pRoundRadioButton->isChecked() ? 0 : 1;
    const ChimneySection& given = m_given;
    s.PosLengthHorz = FieldValue(m_ebLengthHorz, s.PosLengthHorz, given.PosLengthHorz);
    s.PosLengthVert = FieldValue(m_ebLengthVert, s.PosLengthVert, given.PosLengthVert);
    // The position follows from which projections are given; an empty field
    // and a projection of 0 give none.
    s.SectionPosition = sectionPosition(s.PosLengthHorz, s.PosLengthVert, s.SectionPosition);
    s.SizeA = FieldValue(m_ebFormA, s.SizeA, given.SizeA);
    s.SizeB = FieldValue(m_ebFormB, s.SizeB, given.SizeB);
    s.SizeD = FieldValue(m_ebFormD, s.SizeD, given.SizeD);
    s.TempAround = FieldValue(m_ebTempAround, s.TempAround, given.TempAround);
    const QLineEdit* counts[9] = {m_ebKMS1, m_ebKMS2, m_ebKMS3, m_ebKMS4, m_ebKMS5,
                                  m_ebKMS6, m_ebKMS7, m_ebKMS8, m_ebKMS9};
    for (int i = 0; i < 9; ++i)
        s.KMS[i] = CountValue(counts[i], s.KMS[i]);
    s.Material.type = m_cbMaterial->currentText();

    switch (calcSection(s, m_flueGas, m_coolingBefore))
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
    return {{m_ebLengthVert, label_2, HeightRange, false},
            {m_ebLengthHorz, label_3, HeightRange, false},
            {m_ebFormA, m_lbFormA, SectionSizeRange, false},
            {m_ebFormB, m_lbFormB, SectionSizeRange, false},
            {m_ebFormD, m_lbFormD, SectionSizeRange, false},
            {m_ebTempAround, label_9, AirTemperatureRange, false},
            {m_ebKMS1, label_k1, ResistanceCountRange, true},
            {m_ebKMS2, label_k2, ResistanceCountRange, true},
            {m_ebKMS3, label_k3, ResistanceCountRange, true},
            {m_ebKMS4, label_k4, ResistanceCountRange, true},
            {m_ebKMS5, label_k5, ResistanceCountRange, true},
            {m_ebKMS6, label_k6, ResistanceCountRange, true},
            {m_ebKMS7, label_k7, ResistanceCountRange, true},
            {m_ebKMS8, label_k8, ResistanceCountRange, true},
            {m_ebKMS9, label_k9, ResistanceCountRange, true}};
}

void CChimneySectionDialog::SetOtherSectionsHeight(double height)
{
    m_otherSectionsHeight = height;
}

void CChimneySectionDialog::OnOkBtn()
{
    // A refused text stays as typed, for the user to correct.
    if (m_takenNames.contains(m_ebSectionName->text()))
    {
        QMessageBox::critical(this, m_messages->GetTitle(), m_messages->GetText(CMessage::SectionExists),
                              QMessageBox::Ok);
        m_ebSectionName->setFocus();
        return;
    }
    std::vector<QLineEdit*> inputs;
    for (const InputField& field : inputFields())
        inputs.push_back(field.edit);
    if (!QuorelModuleSkeleton::CheckGuardedFields(inputs))
        return;
    // The chimney's height, the sum of the vertical projections, stays within
    // its own range.
    const CValueRange vertical{HeightRange.minimum, std::max(0.0, HeightRange.maximum - m_otherSectionsHeight)};
    if (!(m_section.PosLengthVert <= vertical.maximum))
    {
        QMessageBox::critical(this, m_messages->GetTitle(),
                              QuorelModuleSkeleton::FieldNumberMessage(FieldNumber::OutOfRange,
                                                                       m_ebLengthVert->text(), vertical),
                              QMessageBox::Ok);
        m_ebLengthVert->setFocus();
        return;
    }
    m_section.Name = m_ebSectionName->text();
    accept();
}

} // namespace QuorelChimneyAerodynamics
