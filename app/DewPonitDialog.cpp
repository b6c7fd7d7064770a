#include "DewPonitDialog.h"

#include "Converters.h"
#include "FieldGuard.h"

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
    // An air temperature within the climate's range, a humidity in per
    // cent: a refused text is said naming the field when its edit ends, and
    // the field and the dew point return to the value in force; an empty
    // field is "not entered yet".
    const struct
    {
        QLineEdit* field;
        const QLabel* caption;
        QuorelAuxiliary::CValueRange range;
    } fields[] = {{lineEdit_1, label, QuorelAuxiliary::TemperatureRange},
                  {lineEdit_2, label_2, QuorelAuxiliary::PercentRange}};
    for (const auto& entry : fields)
        QuorelModuleSkeleton::GuardOptionalField(entry.field, entry.caption, entry.range, windowTitle(), 2);
}

void DewPonitDialog::slotCalc(const QString&)
{
    const CCalcResult result = CDewPoint::Calculate(lineEdit_1->text(), lineEdit_2->text());
    lineEdit_3->setText(result.ShownText());
    m_pMessageLabel->setText(result.message);
}

} // namespace Quorel
