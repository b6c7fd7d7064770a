#pragma once

#include "SL_LoopsPage.h"

namespace QuorelModuleSkeleton
{
class CCalculationModule;
}

namespace QuorelSurfaceLoops
{

// The loops page of a surface-heating module object: the databases, report
// manager, report data and project of the module, its loop settings, and
// the formula pictures of its folder under Modules/. The module gives its
// surfaces and takes their loops back.
class CModuleLoopsPage : public CLoopsPage
{
public:
    CModuleLoopsPage(QuorelModuleSkeleton::CCalculationModule* module, CLoopSettings& settings,
                     const QString& moduleFolder, const QSharedPointer<QuorelInterfaces::CMessageTable>& messages,
                     const CLoopsPageMessages& numbers, bool walls, QWidget* parent = nullptr);

protected:
    CCommonDatabaseSet* Databases() const override;
    CLoopSettings& Settings() override;
    QuorelInterfaces::IReportManager* ReportManager() const override;
    QuorelInterfaces::IReportData* ReportData() override;
    QuorelInterfaces::ProjectData* Project() const override;
    QString PictureFolder() const override;
    void ModuleDataChanged() override;

private:
    QuorelModuleSkeleton::CCalculationModule* m_pCalculationModule = nullptr;
    CLoopSettings& m_settings;
    QString m_moduleFolder;
};

} // namespace QuorelSurfaceLoops
