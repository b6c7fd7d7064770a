#pragma once

#include "FieldValue.h"

#include <QString>

class QDomDocument;
class QDomElement;

namespace QuorelAuxiliary
{
class CProjectElementWriter;
}

namespace QuorelSurfaceLoops
{

// The coolant and the design temperature difference of the loops page of a
// surface-heating module, stored as the children "TempDiff" and
// "CoolantType" of the module's element.
struct CLoopSettings
{
    CLoopSettings();

    double TempDiff = 10.0;  // K
    QString CoolantType;     // a coolant name of the coolant database

    bool operator==(const CLoopSettings& other) const
    {
        return TempDiff == other.TempDiff && CoolantType == other.CoolantType;
    }
};

// The design temperature difference as the page's field and the reader
// take it: its name, range and decimals.
const QuorelModuleSkeleton::CFieldSpec& TempDiffField();

// The loops page's choice, declared once: the coolant (a name of the
// coolant database; a name it lacks is the project's own, kept).
const QuorelModuleSkeleton::CFieldTable& LoopSettingsFields();

// The coolant a new project starts with.
QString DefaultCoolant();

void WriteLoopSettings(QuorelAuxiliary::CProjectElementWriter& writer, const CLoopSettings& settings);
void WriteLoopSettings(QDomDocument& doc, QDomElement& moduleElement, const CLoopSettings& settings);
// A missing child keeps the new-project value; a temperature difference
// outside its field's range, or no finite number, keeps it too and is
// refused (false). A coolant name is kept as stored, whether the coolant
// database lists it or not (the module says one it lacks); an empty one is
// refused.
bool ReadLoopSettings(const QDomElement& moduleElement, CLoopSettings& settings);

} // namespace QuorelSurfaceLoops
