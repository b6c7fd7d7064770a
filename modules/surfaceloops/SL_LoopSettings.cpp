#include "SL_LoopSettings.h"

#include "ProjectElementWriter.h"
#include "SL_Ranges.h"
#include "XmlValue.h"

#include <QCoreApplication>

namespace QuorelSurfaceLoops
{

QString DefaultCoolant()
{
    return QCoreApplication::translate("QApplication", "Вода");
}

const QuorelModuleSkeleton::CFieldSpec& TempDiffField()
{
    static const QuorelModuleSkeleton::CFieldSpec field{"TempDiff", "Расчётный перепад температур",
                                                        Ranges::TemperatureDifference, 2};
    return field;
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
    Q_UNUSED(doc);
    QuorelAuxiliary::AppendWrittenElement(
        moduleElement, [&settings](QuorelAuxiliary::CProjectElementWriter& writer) { WriteLoopSettings(writer, settings); });
}

bool ReadLoopSettings(const QDomElement& moduleElement, CLoopSettings& settings)
{
    const CLoopSettings defaults;
    bool ok = true;
    const double tempDiff = QuorelAuxiliary::ReadValueDoubleInRange(
        moduleElement, QStringLiteral("TempDiff"), TempDiffField().range, &ok, defaults.TempDiff);
    settings.TempDiff = tempDiff > 0.0 ? tempDiff : defaults.TempDiff;
    const QString coolant =
        QuorelAuxiliary::ReadValueText(moduleElement, QStringLiteral("CoolantType"), defaults.CoolantType);
    settings.CoolantType = coolant.isEmpty() ? defaults.CoolantType : coolant;
    return ok;
}

} // namespace QuorelSurfaceLoops
