#pragma once

#include "ClimateRecords.h"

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

// The text a value is shown and stored with: a real with every digit it has
// (the shortest text that reads back as it), days in plain decimal, a wind
// direction as its compass text (empty for code 0); a missing value is empty.
QString FormatClimateValue(const CClimateValueRef& value);

// Reads a typed text into the value of a column of table 1, 2, 3 or 5
// (decimal comma or point). An empty text, one that is no finite number and
// a number out of the column's range (the range the loader reads) are a
// missing value, never 0; days are truncated toward zero; a text that is not
// one of the eight compass texts reads code 0.
void ParseClimateValue(const CClimateValueRef& value, const QString& text, int table);

} // namespace QuorelClimateDatabase
