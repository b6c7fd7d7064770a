#include "SL_SurfaceXml.h"

#include <QDomDocument>
#include <QDomElement>

namespace QuorelSurfaceLoops
{

void WriteLayerElements(QDomDocument& doc, QDomElement& parent, const QString& name,
                        const QuorelMaterialDatabase::TLayerSet& layers)
{
    for (const QuorelMaterialDatabase::CLayerData& layer : layers)
    {
        QDomElement element = doc.createElement(name);
        QuorelMaterialDatabase::WriteLayerAttributes(element, layer);
        parent.appendChild(element);
    }
}

bool ReadLayerElements(const QDomElement& parent, const QString& name, QuorelMaterialDatabase::TLayerSet& layers)
{
    bool ok = true;
    for (QDomElement element = parent.firstChildElement(name); !element.isNull();
         element = element.nextSiblingElement(name))
    {
        QuorelMaterialDatabase::CLayerData layer;
        ok = QuorelMaterialDatabase::ReadLayerAttributes(element, layer) && ok;
        layers.insert(layer);
    }
    return ok;
}

void WriteLoopElements(QDomDocument& doc, QDomElement& parent, const TLoopSet& loops)
{
    for (const QuorelCoolantDatabase::CLoopData& loop : loops)
    {
        QDomElement element = doc.createElement(QStringLiteral("Loop"));
        QuorelCoolantDatabase::WriteLoopAttributes(element, loop);
        parent.appendChild(element);
    }
}

bool ReadLoopElements(const QDomElement& parent, TLoopSet& loops)
{
    bool ok = true;
    for (QDomElement element = parent.firstChildElement(QStringLiteral("Loop")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("Loop")))
    {
        QuorelCoolantDatabase::CLoopData loop(0);
        ok = QuorelCoolantDatabase::ReadLoopAttributes(element, loop) && ok;
        loops.insert(loop);
    }
    return ok;
}

double ReadNumber(const QDomElement& parent, const char* name, QuorelAuxiliary::CValueRange range, bool* ok)
{
    return QuorelAuxiliary::ReadValueDoubleInRange(parent, QString::fromLatin1(name), range, ok);
}

} // namespace QuorelSurfaceLoops
