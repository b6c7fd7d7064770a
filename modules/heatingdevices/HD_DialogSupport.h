#pragma once

// Small helpers the module's dialogs share.

#include <QColor>
#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
class CCommonDatabaseSet;

namespace QuorelPipeDatabase
{
struct CPipeEntry;
}
namespace QuorelMaterialDatabase
{
class CMaterialEntry;
}

namespace QuorelDatabase
{
class CReferenceNumbers;
}

namespace QuorelHeatingDevices
{

class CMessage;

const QColor EvenRowColour(255, 255, 222);
const QColor OddRowColour(255, 255, 191);

inline QString Fixed(double value, int decimals = 2)
{
    return QString::number(value, 'f', decimals);
}

// A value the user gave or the catalogue holds (a temperature, a load, a
// nominal heat flux, an exponent) with the decimals it has, at most `most`,
// and no tail of zeros it does not have (180, 0.3, 86.87); a value below 1
// with up to four significant digits. Results keep the decimals of their
// field (QuorelAuxiliary::ShownNumber).
int GivenDecimals(double value, int most = 2);
QString GivenNumber(double value, int most = 2);
// A value the program calculated, as every view of the module shows it
// (page, dialogs and report alike): at most three decimals, a value below 1
// with up to four significant digits, no tail of zeros.
QString ResultNumber(double value);
constexpr int ResultDecimals = 3;

// Group-box titles bold italic, everything inside them in the normal font.
void EmphasiseGroupTitlesOnly(QWidget* root);

// Grey base colour of a read-only field (active, inactive and disabled).
void SetReadOnlyLook(QLineEdit* edit, int grey);
// A text with the whole table row's colour by its index.
void SetRowItem(QTableWidget* table, int row, int column, const QString& text);

// The numbers of a pipe of the pipe database: outer and inner diameter, mm,
// and the wall's conductivity, W/(m K). A text that is no number within its
// range is collected in numbers, naming the pipe, and read as 0 (the caller
// says what was collected).
void ReadPipeNumbers(const QuorelPipeDatabase::CPipeEntry& pipe, QuorelDatabase::CReferenceNumbers& numbers,
                     double& outside, double& inside, double& lambda);

// The name of the insulation group of the material database.
QString InsulationGroupName();

} // namespace QuorelHeatingDevices
