#pragma once

#include "IQuorelModuleManager.h"
#include "ShotSession.h"

#include <QString>
#include <QTabWidget>
#include <QTableWidget>

#include <vector>

class CCommonDatabaseSet;

namespace Quorel
{
class CMainWindow;
}

namespace QuorelManual
{

// What the picture scripts work with: the running main window with its
// reference databases, and a module manager of their own over the plug-ins
// of the application directory, whose pages are shown as tabs the way the
// main window shows them.
class CShotContext
{
public:
    CShotContext(CShotSession& session, Quorel::CMainWindow* window, const QString& examplesFolder);
    ~CShotContext();

    CShotSession& Session() { return m_session; }
    Quorel::CMainWindow* Window() { return m_window; }
    CCommonDatabaseSet* Holder();
    QuorelInterfaces::IQuorelModuleManager* Manager() { return m_manager; }
    QTabWidget* Tabs() { return &m_tabs; }
    QString Example(const QString& fileName) const;

    // Loads the plug-ins; false when the module manager cannot be created.
    bool LoadModules(const QString& modulesFolder);

    // Opens an example project of the examples folder in every module.
    bool OpenExample(const QString& fileName);

    // Shows the pages of a module as tabs; false (noted) when the module or
    // its pages are missing.
    bool ShowModule(int moduleType);
    // Enters the page at index and returns it, as a click on its tab does.
    QWidget* ShowPage(int index);
    // Saves the tab area with the current page as <name>.png.
    bool SavePage(const QString& name);

private:
    CShotSession& m_session;
    Quorel::CMainWindow* m_window;
    QString m_examples;
    QuorelInterfaces::IQuorelModuleManager* m_manager = nullptr;
    QTabWidget m_tabs;
    int m_current = -1;
};

// The picture scripts, one per chapter.
void ShootApplication(CShotContext& context);
void ShootProjectSettings(CShotContext& context);
void ShootHeatLoss(CShotContext& context);
void ShootHeatingDevices(CShotContext& context);
void ShootHydraulic(CShotContext& context);
void ShootWarmFloor(CShotContext& context);
void ShootWarmWall(CShotContext& context);
void ShootWarmSquare(CShotContext& context);
void ShootWaterSP(CShotContext& context);
void ShootWaterSnip(CShotContext& context);
void ShootWaterDin(CShotContext& context);
void ShootChimney(CShotContext& context);
void ShootPipeThroughput(CShotContext& context);

// Selects a table row so that "Изменить" acts on it.
void SelectRow(QTableWidget* table, int row);

// "Изменить" (button) on the first row of a table: the dialog it opens is
// pictured as name, then action runs on it.
void EditFirstRow(CShotSession& session, QWidget* parent, const char* table, const char* button,
                  const QString& name, std::function<void(QDialog*)> action = {});

} // namespace QuorelManual
