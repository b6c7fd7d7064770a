#include "KvConversionDialog.h"

#include "Converters.h"

namespace Quorel
{

KvConversionDialog::KvConversionDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pMessageLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    connect(m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(lineEdit_1, &QLineEdit::textChanged, this, &KvConversionDialog::slotInnerD);
    connect(lineEdit_2, &QLineEdit::textChanged, this, &KvConversionDialog::slotKV);
    connect(lineEdit_3, &QLineEdit::textChanged, this, &KvConversionDialog::slotKMS);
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
    WriteResults(QString(), QString(), QString());
}

void KvConversionDialog::slotKV(const QString&)
{
    const CCalcResult zeta = CKvConversion::ZetaFromKv(lineEdit_1->text(), lineEdit_2->text());
    WriteResults(lineEdit_2->text(), zeta.Text(), zeta.message);
}

void KvConversionDialog::slotKMS(const QString&)
{
    const CCalcResult kv = CKvConversion::KvFromZeta(lineEdit_1->text(), lineEdit_3->text());
    WriteResults(kv.Text(), lineEdit_3->text(), kv.message);
}

} // namespace Quorel
