#include "SL_LoopSettings.h"

#include "SL_Ranges.h"
#include "XmlValue.h"

#include <QCoreApplication>

namespace QuorelSurfaceLoops
{

QString DefaultCoolant()
{
    return QCoreApplication::translate("QApplication", "Вода");
}

CLoopSettings::CLoopSettings() : CoolantType(DefaultCoolant())
{
}

void WriteLoopSettings(QDomDocument& doc, QDomElement& moduleElement, const CLoopSettings& settings)
{
    QuorelAuxiliary::WriteValueElement(doc, moduleElement, QStringLiteral("TempDiff"), settings.TempDiff);
    QuorelAuxiliary::WriteValueElement(doc, moduleElement, QStringLiteral("CoolantType"), settings.CoolantType);
}

bool ReadLoopSettings(const QDomElement& moduleElement, CLoopSettings& settings)
{
    const CLoopSettings defaults;
    bool ok = true;
    const double tempDiff = QuorelAuxiliary::ReadValueDoubleInRange(
        moduleElement, QStringLiteral("TempDiff"), Ranges::TemperatureDifference, &ok, defaults.TempDiff);
    settings.TempDiff = tempDiff > 0.0 ? tempDiff : defaults.TempDiff;
    const QString coolant =
        QuorelAuxiliary::ReadValueText(moduleElement, QStringLiteral("CoolantType"), defaults.CoolantType);
    settings.CoolantType = coolant.isEmpty() ? defaults.CoolantType : coolant;
    return ok;
}

} // namespace QuorelSurfaceLoops
