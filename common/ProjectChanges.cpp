#include "ProjectChanges.h"

namespace QuorelAuxiliary
{

CProjectChanges* CProjectChanges::Instance()
{
    // Made on first use and kept for the life of the process: modules and
    // the main window go away in any order.
    static CProjectChanges* instance = new CProjectChanges;
    return instance;
}

void CProjectChanges::Announce()
{
    emit Changed();
}

} // namespace QuorelAuxiliary
