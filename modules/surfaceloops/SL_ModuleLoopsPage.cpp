/*
 * Answers the loops page's requests from a calculation module: databases, report manager, report
 * data and project are fetched from the module on each call, so the page keeps no copy of those
 * pointers. Changes made on the page go back the same way, through the module's DataChanged.
 */
#include "SL_ModuleLoopsPage.h"

#include "CalculationModule.h"
#include "ProjectFileText.h"

#include <QCoreApplication>

namespace QuorelSurfaceLoops
{

// The module is dereferenced without a null check and the settings are held by reference, so both
// must outlive the page. The base constructor runs before these members are set and cannot reach
// the overrides below.
CModuleLoopsPage::CModuleLoopsPage(QuorelModuleSkeleton::CCalculationModule* module, CLoopSettings& settings,
                                   const QString& moduleFolder,
                                   const QSharedPointer<QuorelInterfaces::CMessageTable>& messages,
                                   const CLoopsPageMessages& numbers, bool walls, QWidget* parent)
    : CLoopsPage(messages, numbers, walls, parent), m_pCalculationModule(module), m_settings(settings),
      m_moduleFolder(moduleFolder)
{
}

CCommonDatabaseSet* CModuleLoopsPage::Databases() const
{
    return m_pCalculationModule->GetDatabases();
}

CLoopSettings& CModuleLoopsPage::Settings()
{
    return m_settings;
}

QuorelInterfaces::IReportManager* CModuleLoopsPage::ReportManager() const
{
    return m_pCalculationModule->GetReportManager();
}

QuorelInterfaces::IReportData* CModuleLoopsPage::ReportData()
{
    return m_pCalculationModule->GetReportData();
}

QuorelInterfaces::ProjectData* CModuleLoopsPage::Project() const
{
    return m_pCalculationModule->GetProjectData();
}

QString CModuleLoopsPage::PictureFolder() const
{
    return QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Modules/") + m_moduleFolder + QLatin1Char('/');
}

void CModuleLoopsPage::ModuleDataChanged()
{
    m_pCalculationModule->DataChanged();
}

} // namespace QuorelSurfaceLoops
