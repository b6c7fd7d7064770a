#pragma once

#include "LayerData.h"
#include "LoopData.h"
#include "SL_Collectors.h"
#include "XmlValue.h"

#include <QString>

#include <functional>

class QDomDocument;
class QDomElement;

namespace QuorelAuxiliary
{
class CProjectElementWriter;
}

namespace QuorelSurfaceLoops
{

// The children a heated room or wall of a surface-heating module writes
// alike: its construction layers and its loops, one element each.

// One element `name` a layer, in the order of the set, into the element the
// writer has open.
void WriteLayerElements(QuorelAuxiliary::CProjectElementWriter& writer, const QString& name,
                        const QuorelMaterialDatabase::TLayerSet& layers);
// Adds every element `name` under parent to layers by the reader of every
// layer set (QuorelMaterialDatabase::ReadLayerSet): a refused number
// is said and its layer numbered after the others; a repeated number is said
// and the first layer stays. False when a layer was not read cleanly.
bool ReadLayerElements(const QDomElement& parent, const QString& name, QuorelMaterialDatabase::TLayerSet& layers);

// One element "Loop" a loop, in the order of the set, into the element the
// writer has open.
void WriteLoopElements(QuorelAuxiliary::CProjectElementWriter& writer, const TLoopSet& loops);
// Reads one "Loop" element into a loop built as CLoopData(0). A missing
// attribute keeps the new loop's value; a value outside its range or no
// number is refused (noted for the message, false) and reads the new loop's
// value too, so a loop read is always written back in a form read again.
bool ReadLoopElement(const QDomElement& element, QuorelCoolantDatabase::CLoopData& loop);
// Adds every "Loop" element under parent to loops. False when a loop's value
// was out of its range or no number.
bool ReadLoopElements(const QDomElement& parent, TLoopSet& loops);

// A number within its range; a missing element reads fallback (the value a
// new record has). A value outside the range, or a text that is no finite
// number, reads fallback as well and clears *ok.
double ReadNumber(const QDomElement& parent, const char* name, QuorelAuxiliary::CValueRange range, bool* ok,
                  double fallback = 0.0);

// The text a record is saved as, written by write into an element "Record":
// a record is changed when it would be saved otherwise (a dialog accepted
// untouched, or a calculation that gives the results the record holds,
// changes nothing).
QString WrittenText(const std::function<void(QuorelAuxiliary::CProjectElementWriter&)>& write);
template <class Record>
bool WrittenAlike(const Record& a, const Record& b,
                  void (*write)(QuorelAuxiliary::CProjectElementWriter&, const Record&))
{
    return WrittenText([&a, write](QuorelAuxiliary::CProjectElementWriter& w) { write(w, a); })
        == WrittenText([&b, write](QuorelAuxiliary::CProjectElementWriter& w) { write(w, b); });
}
// The text record is saved as (see WrittenText): what a record dialog
// compares with the record it was shown with.
template <class Record>
QString RecordText(const Record& record, void (*write)(QuorelAuxiliary::CProjectElementWriter&, const Record&))
{
    return WrittenText([&record, write](QuorelAuxiliary::CProjectElementWriter& w) { write(w, record); });
}

} // namespace QuorelSurfaceLoops
