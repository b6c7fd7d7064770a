#include "KvConversionDialog.h"

#include "Converters.h"

#include "FieldGuard.h"

#include <QLayout>

namespace Quorel
{

KvConversionDialog::KvConversionDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pMessageLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Room for a message of three lines, so the buttons never cover it; the
    // window grows with its contents.
    m_pMessageLabel->setMinimumHeight(3 * m_pMessageLabel->fontMetrics().lineSpacing());
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    connect(m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(lineEdit_1, &QLineEdit::textChanged, this, &KvConversionDialog::slotInnerD);
    connect(lineEdit_2, &QLineEdit::textChanged, this, &KvConversionDialog::slotKV);
    connect(lineEdit_3, &QLineEdit::textChanged, this, &KvConversionDialog::slotKMS);
    // Each field takes a number within its range: an inner diameter up to
    // 10 m, a Kv up to 10000 m3/h, a coefficient up to 100000 (as the
    // reference database's). A refused text is said naming the field when
    // its edit ends, and the field and the converted value return to the
    // value in force; an empty field is "not entered yet".
    const struct
    {
        QLineEdit* field;
        const QLabel* caption;
        QuorelAuxiliary::CValueRange range;
    } fields[] = {{lineEdit_1, label, {0.0, 10000.0}},
                  {lineEdit_2, label_2, {0.0, 10000.0}},
                  {lineEdit_3, label_3, {0.0, 100000.0}}};
    for (const auto& entry : fields)
        QuorelModuleSkeleton::GuardOptionalField(entry.field, entry.caption, entry.range, windowTitle(), 2);
}

// Writes both fields without letting one conversion trigger the other.
void KvConversionDialog::WriteResults(const QString& kv, const QString& zeta, const QString& message)
{
    lineEdit_2->blockSignals(true);
    lineEdit_3->blockSignals(true);
    lineEdit_2->setText(kv);
    lineEdit_3->setText(zeta);
    lineEdit_2->blockSignals(false);
    lineEdit_3->blockSignals(false);
    m_pMessageLabel->setText(message);
}

void KvConversionDialog::slotInnerD(const QString&)
{
    // A new diameter: converted again from the value the user typed last.
    if (m_lastTyped == lineEdit_2)
        slotKV(lineEdit_2->text());
    else if (m_lastTyped == lineEdit_3)
        slotKMS(lineEdit_3->text());
    else
        WriteResults(lineEdit_2->text(), lineEdit_3->text(), QString());
}

void KvConversionDialog::slotKV(const QString&)
{
    m_lastTyped = lineEdit_2;
    const CCalcResult zeta = CKvConversion::ZetaFromKv(lineEdit_1->text(), lineEdit_2->text());
    WriteResults(lineEdit_2->text(), zeta.ShownText(), zeta.message);
}

void KvConversionDialog::slotKMS(const QString&)
{
    m_lastTyped = lineEdit_3;
    const CCalcResult kv = CKvConversion::KvFromZeta(lineEdit_1->text(), lineEdit_3->text());
    WriteResults(kv.ShownText(), lineEdit_3->text(), kv.message);
}

} // namespace Quorel
