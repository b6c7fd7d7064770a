#pragma once

#include "FieldValue.h"

#include <QStringList>

namespace QuorelHydraulic
{

// Every number the user types into the module, once: the element of the
// section or local-resistance record that holds it (its key), the name the
// user reads, the range the project reader reads it back with and every
// view of it takes, and the decimals a view shows at most. The section and
// element dialogs and the reader use it.
const QuorelModuleSkeleton::CFieldTable& Fields();

// The range of a field of the table (the reader's range of its element).
inline QuorelAuxiliary::CValueRange FieldRange(const char* key)
{
    return Fields().Field(key).range;
}

// The network's choices and a section's, declared in the field table
// (Fields().Choices()): the element that holds each, what the user reads it
// as, and the texts the program knows for the system, its connection, a
// section's pipe material and roughness mode (the coolants are the coolant
// database's names). A stored text the list lacks, or an empty one, is kept
// as stored: the page shows it marked and says it. The names below are the
// declared keys and texts.
namespace Choices
{
inline const char* SystemKey() { return "SystemType"; }
inline const char* ConnectionKey() { return "ConnectionType"; }
inline const char* CoolantKey() { return "CoolantType"; }
inline const char* PipeMaterialKey() { return "PipeMaterial"; }
inline const char* RoughnessModeKey() { return "Asperity"; }
inline QString Heating() { return QStringLiteral("Отопление"); }
inline QString WaterSupply() { return QStringLiteral("Водопровод"); }
inline QString Dependent() { return QStringLiteral("Зависимое"); }
inline QString Water() { return QStringLiteral("Вода"); }
const QStringList& SystemTypes();
const QStringList& ConnectionTypes();
// A section's pipe material and roughness mode (the first ones a new
// section's).
const QStringList& PipeMaterials();
const QStringList& RoughnessModes();
} // namespace Choices

} // namespace QuorelHydraulic
