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

// Why a text typed for a value of table 1, 2, 3 or 5 is refused, in the
// words of the reference editors (the text quoted, what to type instead);
// empty when it is taken. An empty text is taken: it is a value not given,
// shown, held and saved empty (the tables' missing value). A real must be a
// finite number (decimal comma or point) within the column's range, the
// range the loader reads; days a whole number of days within it; a wind
// direction one of the eight compass texts exactly.
QString ClimateValueRefusal(const CClimateValueRef& value, const QString& text, int table);

// Reads a text ClimateValueRefusal takes into the value: true and the value
// set (an empty text a missing value); false, the value untouched, for a
// refused text.
bool ParseClimateValue(const CClimateValueRef& value, const QString& text, int table);

// Whether a shown text stands for the value the record holds: the text the
// value is shown with, or a taken text that reads as the same value.
bool TextShowsValue(const CClimateValueRef& value, const QString& text, int table);

} // namespace QuorelClimateDatabase
