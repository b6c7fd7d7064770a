/*
 * Holds the loops page's two settings, their field declarations and their way to and from the
 * module's project element. A default CLoopSettings supplies both the new project's values and the
 * reader's fallbacks, so the two cannot drift apart. TempDiffField is shared by the page and the
 * reader, which therefore take the same range.
 */
#include "SL_LoopSettings.h"

#include "ProjectElementWriter.h"
#include "SL_Ranges.h"
#include "XmlValue.h"

#include <QCoreApplication>
#include <QDomElement>

namespace QuorelSurfaceLoops
{

QString DefaultCoolant()
{
    return QCoreApplication::translate("QApplication", "Вода");
}

const QuorelModuleSkeleton::CFieldSpec& TempDiffField()
{
    // Built on the first call and kept for the program's run, so callers may hold on to the
    // reference.
    static const QuorelModuleSkeleton::CFieldSpec field{"TempDiff", "Расчётный перепад температур",
                                                        Ranges::TemperatureDifference, 2};
    return field;
}

const QuorelModuleSkeleton::CFieldTable& LoopSettingsFields()
{
    static const QuorelModuleSkeleton::CFieldTable fields(
        {}, {{"CoolantType", "Теплоноситель", nullptr, QuorelModuleSkeleton::EUnknownName::Keep}});
    return fields;
}

CLoopSettings::CLoopSettings() : CoolantType(DefaultCoolant())
{
}

void WriteLoopSettings(QuorelAuxiliary::CProjectElementWriter& writer, const CLoopSettings& settings)
{
    writer.ValueElement(QLatin1String("TempDiff"), settings.TempDiff);
    writer.ValueElement(QLatin1String("CoolantType"), settings.CoolantType);
}

void WriteLoopSettings(QDomDocument& doc, QDomElement& moduleElement, const CLoopSettings& settings)
{
    // The document is not needed here: the element is written through the other overload and
    // appended to moduleElement.
    Q_UNUSED(doc);
    QuorelAuxiliary::AppendWrittenElement(
        moduleElement, [&settings](QuorelAuxiliary::CProjectElementWriter& writer) { WriteLoopSettings(writer, settings); });
}

bool ReadLoopSettings(const QDomElement& moduleElement, CLoopSettings& settings)
{
    const CLoopSettings defaults;
    // Turns false on any refusal, yet settings is filled in full either way, so the caller can go
    // on with it after a false.
    bool ok = true;
    // What the range takes is kept as stored, 0 too: the loops page says
    // where no loop can be calculated with it.
    settings.TempDiff = QuorelAuxiliary::ReadValueDoubleInRange(
        moduleElement, QStringLiteral("TempDiff"), TempDiffField().range, &ok, defaults.TempDiff);
    // A coolant named by nothing is refused and said, never taken as the
    // new project's: the loops stored were calculated with another.
    const QDomElement coolant = moduleElement.firstChildElement(QStringLiteral("CoolantType"));
    const QString value = QStringLiteral("value");
    // A missing child or a missing attribute is no error and leaves ok as it was. Only a value
    // that is present but blank, such as "  ", is refused below.
    if (coolant.isNull() || !coolant.hasAttribute(value))
        settings.CoolantType = defaults.CoolantType;
    else if (coolant.attribute(value).trimmed().isEmpty())
    {
        QuorelAuxiliary::NoteReadRefusal(coolant, value, coolant.attribute(value), nullptr,
                                         QCoreApplication::translate("QApplication", "теплоноситель не задан"));
        settings.CoolantType = defaults.CoolantType;
        ok = false;
    }
    else
        settings.CoolantType = coolant.attribute(value);
    return ok;
}

} // namespace QuorelSurfaceLoops
