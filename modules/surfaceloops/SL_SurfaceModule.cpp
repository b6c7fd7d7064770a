#include "SL_SurfaceModule.h"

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

} // namespace QuorelSurfaceLoops
