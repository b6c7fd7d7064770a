#include "SL_SurfaceXml.h"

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

bool ReadLoopElement(const QDomElement& element, QuorelCoolantDatabase::CLoopData& loop)
{
    // The caller's new loop gives the loop number, the collector, the zone
    // choice and the lead-in switch a value the element lacks or refuses.
    return QuorelCoolantDatabase::ReadLoopAttributes(element, loop);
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

QString WrittenText(const std::function<void(QuorelAuxiliary::CProjectElementWriter&)>& write)
{
    QString text;
    {
        QuorelAuxiliary::CProjectElementWriter writer(&text);
        writer.StartElement(QStringLiteral("Record"));
        write(writer);
        writer.EndElement();
    }
    return text;
}

} // namespace QuorelSurfaceLoops
