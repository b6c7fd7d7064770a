#include "CQuorelWaterExpenceSnip.h"

// The plug-in's factory: a module for a parent widget, none without one.
QUOREL_FACTORY QuorelInterfaces::IQuorelAddonModule* CreateQuorelModule(QWidget* parent)
{
    if (!parent)
        return nullptr;
    return new QuorelWaterExpenceSnip::CQuorelWaterExpenceSnip(parent);
}
