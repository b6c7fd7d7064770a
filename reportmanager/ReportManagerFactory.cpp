#include "QuorelReportManager.h"

#include "QuorelExport.h"

// The library's only export: the process-wide report engine, created on the
// first call. No reference is added; every caller calls AddRef at once.
QUOREL_FACTORY QuorelInterfaces::IReportManager* CreateReportManager()
{
    return QuorelReportManager::CQuorelReportManager::CreateInstance();
}
