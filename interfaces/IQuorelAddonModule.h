#pragma once

#include "IQuorelModule.h"
#include "Layout.h"
#include "ProjectData.h"

#include <vector>

class QDomDocument;
class CCommonDatabaseSet;

namespace QuorelInterfaces
{

// A plug-in module with pages and project data.
class QUOREL_INTERFACE IQuorelAddonModule : public IQuorelModule
{
public:
    // Creates the pages once; false (after a message box) on a second call
    // or a null argument.
    virtual bool CreateLayout(ProjectData* project, CCommonDatabaseSet* holder) = 0;
    virtual std::vector<Layout*>* GetLayouts() = 0;
    virtual void ResetData() = 0;
    // Resets the data, then reads the module's element under "root".
    virtual bool LoadData(QDomDocument* project) = 0;
    // Appends the module's element to the file at path.
    virtual bool SaveData(const QString& path) = 0;
    // Whether a save would now write something else than the file holds;
    // exact, and may write the module's element to find out.
    virtual bool IsModified() = 0;
    // The title's mark: whether the module's data changed since it was last
    // reset, loaded or saved, known without writing the module's element. A
    // module that does not follow its changes answers as IsModified.
    virtual bool HasChanges() { return IsModified(); }
    // Whether the module says each change of its data as it happens
    // (QuorelAuxiliary::CProjectChanges), so that HasChanges writes nothing.
    // The main window asks a module that does not once input has paused.
    virtual bool FollowsChanges() const { return false; }
    virtual void Notify(int code) = 0;
    // Called before CreateLayout: the module may build its pages when they
    // are first needed (GetLayouts, or a project its pages must read or
    // write) instead of in CreateLayout. A module that builds them in
    // CreateLayout all the same ignores it.
    virtual void SetPagesOnDemand() {}
    // The name of the module's element under "root" in the project file:
    // the element its LoadData reads and its SaveData writes; empty for a
    // module that keeps nothing in the project. The module manager keeps
    // the elements of a project that no module names and writes them back.
    virtual QString GetElementName() const { return QString(); }
};

// The project settings module (module type 2).
class QUOREL_INTERFACE IQuorelProjectManager : public IQuorelAddonModule
{
public:
    virtual ProjectData* GetProjectData() = 0;
};

// Codes passed to Notify.
enum NotifyCode
{
    NotifyClimateDatabase = 10
};

// Module type numbers.
enum ModuleType
{
    ModuleBlankGenerator = 0,
    ModuleProjectSettings = 2,
    ModuleWarmFloor = 10,
    ModuleHeatLoss = 11,
    ModuleWaterSnip = 12,
    ModuleHydraulic = 13,
    ModuleWarmWall = 14,
    ModuleWaterDin = 15,
    ModuleWarmSquare = 16,
    ModuleChimney = 17,
    ModuleHeatingDevices = 18,
    ModuleWaterSP = 19,
    ModulePipeThroughput = 20
};

} // namespace QuorelInterfaces

class QWidget;

// Every plug-in library exports this factory (extern "C").
typedef QuorelInterfaces::IQuorelAddonModule* (*CreateQuorelModuleFunc)(QWidget* parent);
