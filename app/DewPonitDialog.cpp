#include "DewPonitDialog.h"

#include "Converters.h"
#include "FieldWidth.h"

#include <QLayout>

namespace Quorel
{

namespace
{

// The tool's inputs, each empty ("not given") until it is typed: an air
// temperature within the climate's range, a humidity in per cent.
const QuorelModuleSkeleton::CFieldTable DewPointFields{
    {"AirTemperature", "Температура воздуха, °С", QuorelAuxiliary::TemperatureRange, 2, true},
    {"Humidity", "Относительная влажность воздуха, %", QuorelAuxiliary::PercentRange, 2, true},
};

} // namespace

DewPonitDialog::DewPonitDialog(QWidget* parent) : QDialog(parent), m_values(this)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pMessageLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Room for a message of three lines, so the buttons never cover it; the
    // window grows with its contents.
    m_pMessageLabel->setMinimumHeight(3 * m_pMessageLabel->fontMetrics().lineSpacing());
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    connect(m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);

    // A refused text is said naming the field when its edit ends; the field
    // and the dew point show the value in force again.
    QLineEdit* const edits[] = {lineEdit_1, lineEdit_2};
    for (size_t i = 0; i < DewPointFields.Fields().size(); ++i)
    {
        QLineEdit* edit = edits[i];
        QuorelModuleSkeleton::CFieldValue* value = m_values.Add(DewPointFields.Fields()[i]);
        value->SetTitle(windowTitle());
        value->Bind(edit);
        QuorelModuleSkeleton::FitFieldToRange(edit, value->Spec().decimals);
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { ShowDewPoint(edit); });
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this] { ShowDewPoint(); });
        connect(value, &QuorelModuleSkeleton::CFieldValue::Refused, this, [this] { ShowDewPoint(); });
        // After the view has ended the edit (committed, refused or left).
        connect(edit, &QLineEdit::editingFinished, this, [this] { ShowDewPoint(); });
    }
}

void DewPonitDialog::ShowDewPoint(const QLineEdit* typing)
{
    double temperature = 0.0;
    double humidity = 0.0;
    CCalcResult result;
    if (ToolInputNumber(lineEdit_1, typing, &temperature) && ToolInputNumber(lineEdit_2, typing, &humidity))
        result = CDewPoint::Calculate(temperature, humidity);
    lineEdit_3->setText(result.ShownText());
    m_pMessageLabel->setText(result.message);
}

} // namespace Quorel
