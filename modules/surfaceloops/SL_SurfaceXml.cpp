#include "SL_SurfaceXml.h"

#include "SL_Ranges.h"

#include "ProjectElementWriter.h"

#include <QDomDocument>
#include <QDomElement>

namespace QuorelSurfaceLoops
{

// Layers and loops set their attributes on an element, as a document holds
// them; one element takes the attributes of every record in turn and is
// written after each.
void WriteLayerElements(QuorelAuxiliary::CProjectElementWriter& writer, const QString& name,
                        const QuorelMaterialDatabase::TLayerSet& layers)
{
    if (layers.empty())
        return;
    QDomDocument document;
    QDomElement element = document.createElement(name);
    for (const QuorelMaterialDatabase::CLayerData& layer : layers)
    {
        QuorelMaterialDatabase::WriteLayerAttributes(element, layer);
        writer.Element(element);
    }
}

bool ReadLayerElements(const QDomElement& parent, const QString& name, QuorelMaterialDatabase::TLayerSet& layers)
{
    return QuorelMaterialDatabase::ReadLayerSet(parent, name, layers);
}

void WriteLoopElements(QuorelAuxiliary::CProjectElementWriter& writer, const TLoopSet& loops)
{
    if (loops.empty())
        return;
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    for (const QuorelCoolantDatabase::CLoopData& loop : loops)
    {
        QuorelCoolantDatabase::WriteLoopAttributes(element, loop);
        writer.Element(element);
    }
}

namespace
{

// A whole number of the loop element; a missing attribute keeps the new
// loop's value, text that is no whole number within the range is refused
// (noted, *ok cleared) and keeps it as well.
unsigned int ReadLoopNumber(const QDomElement& element, const QString& name, QuorelAuxiliary::CValueRange range,
                            unsigned int fresh, bool* ok)
{
    return static_cast<unsigned int>(QuorelAuxiliary::ReadAttributeIntInRange(element, name, range, ok, int(fresh)));
}

} // namespace

bool ReadLoopElement(const QDomElement& element, QuorelCoolantDatabase::CLoopData& loop)
{
    using QuorelCoolantDatabase::CLoopData;
    const CLoopData fresh(0);
    bool ok = QuorelCoolantDatabase::ReadLoopAttributes(element, loop);
    // The loop number, the collector, the zone choice and the lead-in switch
    // are read again here: a value the element lacks, or one refused, is
    // the new loop's (the zone choice in proportion to the pipe lengths,
    // collector 1, lead-in sections giving off heat), so what is written
    // back is read again.
    loop.LoopId = ReadLoopNumber(element, QStringLiteral("LoopId"), Ranges::LoopNumber, fresh.LoopId, &ok);
    loop.IdCollector =
        ReadLoopNumber(element, QStringLiteral("IdCollector"), Ranges::LoopNumber, fresh.IdCollector, &ok);
    loop.RadioID = QuorelAuxiliary::ReadAttributeIntInRange(element, QStringLiteral("RadioID"), Ranges::ZoneChoice,
                                                            nullptr, fresh.RadioID);
    loop.IsLeadingSecUsed = QuorelAuxiliary::ReadAttributeIntInRange(element, QStringLiteral("IsLeadingSecUsed"),
                                                                     Ranges::Switch, &ok, fresh.IsLeadingSecUsed ? 1 : 0)
        != 0;
    return ok;
}

bool ReadLoopElements(const QDomElement& parent, TLoopSet& loops)
{
    bool ok = true;
    for (QDomElement element = parent.firstChildElement(QStringLiteral("Loop")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("Loop")))
    {
        QuorelCoolantDatabase::CLoopData loop(0);
        ok = ReadLoopElement(element, loop) && ok;
        loops.insert(loop);
    }
    return ok;
}

double ReadNumber(const QDomElement& parent, const char* name, QuorelAuxiliary::CValueRange range, bool* ok,
                  double fallback)
{
    return QuorelAuxiliary::ReadValueDoubleInRange(parent, QString::fromLatin1(name), range, ok, fallback);
}

} // namespace QuorelSurfaceLoops
