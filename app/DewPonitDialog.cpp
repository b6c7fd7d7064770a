#include "DewPonitDialog.h"

#include "Converters.h"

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
    BindToolFields(this, m_values, DewPointFields, {lineEdit_1, lineEdit_2},
                   [this](const QLineEdit* typing) { ShowDewPoint(typing); });
}

DewPonitDialog::~DewPonitDialog()
{
    ReleaseToolFields({lineEdit_1, lineEdit_2});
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
