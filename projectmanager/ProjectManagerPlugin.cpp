#include "IQuorelAddonModule.h"
#include "QuorelExport.h"

namespace QuorelProject
{
QuorelInterfaces::IQuorelAddonModule* NewProjectManager(QWidget* parent);
}

// The plug-in's factory: a null parent gives no module. The module manager
// adds the first reference.
QUOREL_FACTORY QuorelInterfaces::IQuorelAddonModule* CreateQuorelModule(QWidget* parent)
{
    return QuorelProject::NewProjectManager(parent);
}
