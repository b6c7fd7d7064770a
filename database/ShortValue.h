#pragma once

#include "QuorelExport.h"

#include <QString>

namespace QuorelDatabase
{

// How many characters of a value or a name from the reference database a
// message quotes.
constexpr int kShortValueLength = 60;

// A value or a name from the reference database as every message quotes it
// (message boxes, their details, the error output): a text of at most
// kShortValueLength characters stays as it is; a longer one is cut there,
// "…" and its full length in characters follow ("xxx… (всего знаков:
// 1000000)"). Line breaks and other control characters of the quoted part
// show as blanks, so a quoted value keeps to its line.
QUOREL_DATABASE_EXPORT QString ShortValue(const QString& text);

} // namespace QuorelDatabase
