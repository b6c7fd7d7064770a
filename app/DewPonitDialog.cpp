#include "DewPonitDialog.h"

#include "Converters.h"

#include <QLayout>

namespace Quorel
{

DewPonitDialog::DewPonitDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pMessageLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Room for a message of three lines, so the buttons never cover it; the
    // window grows with its contents.
    m_pMessageLabel->setMinimumHeight(3 * m_pMessageLabel->fontMetrics().lineSpacing());
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    connect(m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(lineEdit_1, &QLineEdit::textChanged, this, &DewPonitDialog::slotCalc);
    connect(lineEdit_2, &QLineEdit::textChanged, this, &DewPonitDialog::slotCalc);
}

void DewPonitDialog::slotCalc(const QString&)
{
    const CCalcResult result = CDewPoint::Calculate(lineEdit_1->text(), lineEdit_2->text());
    lineEdit_3->setText(result.Text());
    m_pMessageLabel->setText(result.message);
}

} // namespace Quorel
