#pragma once

#include "ClimateRecords.h"
#include "FieldValue.h"

#include <QString>

#include <vector>

// The values of the four blocks of a settlement, one entry per table column
// after Name, in column order. The value pages address their line edits by
// the same order ("lineEdit_N" holds entry N), and the save writes the
// columns by these names.
namespace QuorelClimateDatabase
{

enum class EClimateValueKind
{
    Real,    // a double
    Days,    // a whole number of days (unsigned)
    Compass  // a wind-direction code 0 to 8
};

struct CClimateValueRef
{
    const char* column;
    EClimateValueKind kind;
    void* target; // double*, unsigned int* or int* after the kind
};

std::vector<CClimateValueRef> ClimateValueColumns(CClimateColdSeason& block);
std::vector<CClimateValueRef> ClimateValueColumns(CClimateWarmSeason& block);
std::vector<CClimateValueRef> ClimateValueColumns(CClimateMonthlyValues& block);

// The text a value is written to its cell with: a real with every digit it
// has (the shortest text that reads back as it), days in plain decimal, a
// wind direction as its compass text (empty for code 0, and so its field
// shows it); a missing value is empty.
QString FormatClimateValue(const CClimateValueRef& value);

// The number fields of table 1, 2, 3 or 5, declared once: one per value
// column, in column order, keyed by the column's name, with the caption a
// refusal names it by (the page's label, after the title of its group box
// where the label alone does not name the quantity), the range the loader
// reads (CClimateDatabase::ColumnRange; days whole), the decimals a page
// shows at most (a value with more digits shows them all) and every field
// optional: a value the tables lack is "not given", shown, held and saved
// empty. A wind direction is a text field (its compass text); its entry
// gives its caption only.
const QuorelModuleSkeleton::CFieldTable& ClimateFieldTable(int table);

// The table (1, 2, 3 or 5) of a value page (EClimatePage); 0 for none.
int ClimatePageTable(int pageIndex);

// A value of a numeric kind as a number: NaN when it is missing.
double ClimateNumber(const CClimateValueRef& value);
// Sets a value of a numeric kind: the number, or missing when not given.
void SetClimateNumber(const CClimateValueRef& value, bool given, double number);

// Why a text typed for a wind direction is refused (the text quoted, what
// to type instead); empty when it is taken: one of the eight compass texts
// exactly, or empty for no direction.
QString WindDirectionRefusal(const QString& text);

} // namespace QuorelClimateDatabase
