/*
 * Builds the identity record a surface-heating module is constructed with, and the warning text
 * for stored coolant names that the coolant database does not find. The check only reads the
 * module's element: it looks at the module's own coolant first, then at each room's, and joins the
 * findings one per line. An empty result means there is nothing to tell, and ReadModuleData then
 * shows no message box.
 */
#include "SL_SurfaceModule.h"

#include "CommonDatabaseSet.h"
#include "CoolantDatabase.h"
#include "ShortValue.h"
#include "XmlValue.h"

namespace QuorelSurfaceLoops
{

QuorelModuleSkeleton::CModuleIdentity SurfaceIdentity(QuorelInterfaces::ModuleType moduleType, const QString& elementName,
                                                      const char* description, const char* name)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("QApplication", text); };
    QuorelModuleSkeleton::CModuleIdentity identity;
    identity.moduleType = moduleType;
    identity.elementName = elementName;
    identity.group = tr("Отопление");
    identity.subgroup = QStringLiteral("Системы встроенного обогрева");
    identity.description = tr(description);
    identity.name = tr(name);
    identity.version = tr("3.0.0");
    return identity;
}

namespace
{

// A coolant element's stored name the coolant database lacks, as the
// notice lists it; empty when the database lists it, when the element or
// its value is missing, or when the name is empty (the reader refuses that
// where the loops are calculated with it).
QString UnknownCoolantItem(const QuorelCoolantDatabase::CCoolantDatabase& coolants, const QDomElement& element,
                           bool emptyRefused)
{
    const QString value = QStringLiteral("value");
    if (element.isNull() || !element.hasAttribute(value))
        return QString();
    const QString name = element.attribute(value);
    // An empty or blank name is passed over only for the loops' coolant; a room's goes to the
    // lookup like any other name and is listed if that finds nothing.
    if ((emptyRefused && name.trimmed().isEmpty()) || coolants.FindCoolant(name))
        return QString();
    // The three-argument arg() replaces all markers in one pass, so a stored name that itself
    // contains "%2" is shown as it stands.
    return QCoreApplication::translate("QApplication", "\"%1\" (элемент %2, атрибут %3)")
        .arg(QuorelDatabase::ShortValue(name), QuorelAuxiliary::ElementPath(element), value);
}

} // namespace

QString UnknownCoolantsNotice(CCommonDatabaseSet* databases, const QDomElement& moduleElement)
{
    // Without a coolant database no name can be judged, so none is reported.
    if (!databases || !databases->GetCoolantDatabase())
        return QString();
    const QuorelCoolantDatabase::CCoolantDatabase& coolants = *databases->GetCoolantDatabase();
    const QString tag = QStringLiteral("CoolantType");
    QStringList items;
    const QString loops = UnknownCoolantItem(coolants, moduleElement.firstChildElement(tag), true);
    if (!loops.isEmpty())
        items << loops;
    for (QDomElement room = moduleElement.firstChildElement(QStringLiteral("Room")); !room.isNull();
         room = room.nextSiblingElement(QStringLiteral("Room")))
    {
        const QString item = UnknownCoolantItem(coolants, room.firstChildElement(tag), false);
        // Whole lines are compared, element path included: two rooms with the same unknown name
        // share one line only if their paths read alike.
        if (!item.isEmpty() && !items.contains(item))
            items << item;
    }
    if (items.isEmpty())
        return QString();
    return QCoreApplication::translate("QApplication",
                                       "Проект хранит теплоноситель, которого нет в базе теплоносителей:\n%1\n"
                                       "Проект сохраняет его; свойства теплоносителя для расчёта петель не известны, "
                                       "пока не выбран теплоноситель из базы.")
        .arg(items.join(QLatin1Char('\n')));
}

} // namespace QuorelSurfaceLoops
