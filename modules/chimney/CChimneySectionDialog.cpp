#include "CChimneySectionDialog.h"

#include "CA_Calculation.h"
#include "UserNumber.h"

#include <QMessageBox>

namespace QuorelChimneyAerodynamics
{

namespace
{
QString Shown(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A number field: its value when the text is a number, 0 when it is empty,
// the value it had when the text is neither (the dialog refuses such a text
// when it is accepted).
double FieldValue(const QLineEdit* edit, double previous)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return 0.0;
    double value = previous;
    return QuorelAuxiliary::ReadUserDouble(text, value) ? value : previous;
}

int CountValue(const QLineEdit* edit, int previous)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return 0;
    int value = previous;
    return QuorelAuxiliary::ReadUserInt(text, value) ? value : previous;
}

} // namespace

CChimneySectionDialog::CChimneySectionDialog(CQuorelChimneyAerodynamics* module,
                                             const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_pModule(module)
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

    for (QLineEdit* edit : {m_ebLengthHorz, m_ebLengthVert, m_ebFormA, m_ebFormB, m_ebFormD, m_ebTempAround,
                            m_ebKMS1, m_ebKMS2, m_ebKMS3, m_ebKMS4, m_ebKMS5, m_ebKMS6, m_ebKMS7, m_ebKMS8,
                            m_ebKMS9})
        connect(edit, &QLineEdit::textChanged, this, &CChimneySectionDialog::OnRecalculateData);
    connect(m_cbMaterial, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CChimneySectionDialog::OnRecalculateData);
    connect(m_pOkBtn, &QPushButton::clicked, this, &CChimneySectionDialog::OnOkBtn);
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
    m_flueGas = flueGas;
    m_coolingBefore = coolingBefore;
    m_fuelMessageShown = false;

    auto g = [](double value) { return QString::number(value, 'g', 6); };
    m_ebSectionName->setText(section.Name);
    m_ebLengthHorz->setText(g(section.PosLengthHorz));
    m_ebLengthVert->setText(g(section.PosLengthVert));
    m_ebLengthTotal->setText(g(section.PosLengthTotal));
    m_ebFormA->setText(g(section.SizeA));
    m_ebFormB->setText(g(section.SizeB));
    m_ebFormD->setText(g(section.SizeD));
    m_ebFormTotal->setText(g(section.SizeTotal));
    m_ebTempAround->setText(g(section.TempAround));
    QLineEdit* counts[9] = {m_ebKMS1, m_ebKMS2, m_ebKMS3, m_ebKMS4, m_ebKMS5, m_ebKMS6, m_ebKMS7, m_ebKMS8, m_ebKMS9};
    for (int i = 0; i < 9; ++i)
        counts[i]->setText(QString::number(section.KMS[i]));
    m_ebTempDelta->setText(g(section.TempDelta));
    m_ebTempOut->setText(g(section.TempOut));
    m_ebTempAver->setText(g(section.TempAver));
    m_ebGasVelocity->setText(g(section.GasVelocity));
    m_ebGasWeight->setText(g(section.GasWeight));
    m_ebKMSSum->setText(g(section.KMSSum));
    m_ebPressureLoss->setText(g(section.PressureLoss));
    m_ebExpenditoryVolume->setText(g(section.ExpenditoryVolume));
    FillMaterialCombo();
    BlockInputSignals(false);

    m_pRoundRadioButton->setChecked(section.ChimneySize == 0);
    m_pSquareRadioButton->setChecked(section.ChimneySize == 1);
    OnRecalculateData();
}

void CChimneySectionDialog::OnRecalculateData()
{
    ChimneySection& s = m_section;
    s.ChimneySize = m_pRoundRadioButton->isChecked() ? 0 : 1;
    s.PosLengthHorz = FieldValue(m_ebLengthHorz, s.PosLengthHorz);
    s.PosLengthVert = FieldValue(m_ebLengthVert, s.PosLengthVert);
    // The position follows from which projections are given; an empty field
    // and a projection of 0 give none.
    s.SectionPosition = sectionPosition(s.PosLengthHorz, s.PosLengthVert, s.SectionPosition);
    s.SizeA = FieldValue(m_ebFormA, s.SizeA);
    s.SizeB = FieldValue(m_ebFormB, s.SizeB);
    s.SizeD = FieldValue(m_ebFormD, s.SizeD);
    s.TempAround = FieldValue(m_ebTempAround, s.TempAround);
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
        m_ebLengthTotal->setText(Shown(s.PosLengthTotal, 2));
        m_ebFormTotal->setText(Shown(s.SizeTotal, 2));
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
    m_ebLengthTotal->setText(Shown(s.PosLengthTotal, 2));
    m_ebFormTotal->setText(Shown(s.SizeTotal, 2));
    m_ebTempDelta->setText(Shown(s.TempDelta, 4));
    m_ebTempOut->setText(Shown(s.TempOut, 4));
    m_ebTempAver->setText(Shown(s.TempAver, 4));
    m_ebExpenditoryVolume->setText(Shown(s.ExpenditoryVolume, 4));
    m_ebGasVelocity->setText(Shown(s.GasVelocity, 4));
    m_ebGasWeight->setText(Shown(s.GasWeight, 4));
    m_ebKMSSum->setText(Shown(s.KMSSum, 4));
    m_ebPressureLoss->setText(Shown(s.PressureLoss, 4));
}

QLineEdit* CChimneySectionDialog::FirstUnreadableInput(QString* caption) const
{
    struct Field
    {
        QLineEdit* edit;
        QLabel* label;
        bool count;
    };
    const Field fields[] = {
        {m_ebLengthVert, label_2, false}, {m_ebLengthHorz, label_3, false}, {m_ebFormA, m_lbFormA, false},
        {m_ebFormB, m_lbFormB, false},    {m_ebFormD, m_lbFormD, false},    {m_ebTempAround, label_9, false},
        {m_ebKMS1, label_k1, true},       {m_ebKMS2, label_k2, true},       {m_ebKMS3, label_k3, true},
        {m_ebKMS4, label_k4, true},       {m_ebKMS5, label_k5, true},       {m_ebKMS6, label_k6, true},
        {m_ebKMS7, label_k7, true},       {m_ebKMS8, label_k8, true},       {m_ebKMS9, label_k9, true},
    };
    for (const Field& field : fields)
    {
        if (!field.edit->isEnabled())
            continue;
        const QString text = field.edit->text().trimmed();
        if (text.isEmpty())
            continue;
        double number = 0.0;
        int count = 0;
        const bool readable = field.count ? QuorelAuxiliary::ReadUserInt(text, count)
                                          : QuorelAuxiliary::ReadUserDouble(text, number);
        if (!readable)
        {
            *caption = FieldCaption(field.label);
            return field.edit;
        }
    }
    return nullptr;
}

void CChimneySectionDialog::OnOkBtn()
{
    QString caption;
    if (QLineEdit* edit = FirstUnreadableInput(&caption))
    {
        QMessageBox::critical(this, m_messages->GetTitle(), m_messages->GetText(CMessage::NotANumber, caption),
                              QMessageBox::Ok);
        edit->setFocus();
        return;
    }
    m_section.Name = m_ebSectionName->text();
    accept();
}

} // namespace QuorelChimneyAerodynamics
