#pragma once

#include "IQuorelModuleManager.h"
#include "IReportManager.h"
#include "LibraryPreload.h"
#include "Message.h"
#include "ui_MainWindow.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QCloseEvent;
class QLibrary;
class QMenu;
class QProcess;
class QStyle;
class QTimer;
class QTreeWidgetItem;
class CCommonDatabaseSet;

namespace Quorel
{

class CBlankGeneraror;

// The main window: module tree, module pages as tabs, the project commands,
// tools, help, reference databases and widget styles. MainWindow.cpp builds
// the window and binds the libraries; MainWindowModules.cpp holds the tree
// and pages, MainWindowProject.cpp the project commands, MainWindowTools.cpp
// the settings, tools, help and styles.
class CMainWindow : public QMainWindow, public Ui_MainWindow
{
    Q_OBJECT

public:
    CMainWindow();
    ~CMainWindow() override;

    // False when the module manager could not be bound; the window then
    // must not be shown and the program ends with exit code 1.
    bool IsReady() const { return m_ready; }

    // The reference-database holder, alive as long as the window.
    CCommonDatabaseSet* GetDatabaseHolder() const { return m_holder.data(); }

    // Whether the climate setting of Quorel.ini selects the 1999 edition.
    static bool ReadClimateEdition();

    // The program started by "Калькулятор...": Global/Calculator of
    // Quorel.ini, or the first desktop calculator found.
    static QString CalculatorProgram();
    // The program started by "Конвертер...": Global/Converter of Quorel.ini.
    static QString ConverterProgram();
    // The four argument words handed to the unit-conversion program.
    static QStringList ConverterArguments();
    // The program "Руководство" hands the manual's path to: the desktop's
    // opener (xdg-open) unless another is set (tests set a fake one).
    static void SetManualOpener(const QString& program);
    static QString ManualOpener();

private slots:
    void slotTabIndexChanged(int nIndex);
    void slotNew();
    void slotOpen();
    void slotSave();
    void slotSaveAs();
    void slotAbout();
    void slotCalc();
    void slotMensorix();
    void slotManual();
    // The style the entry of the "Стили" menu names (its data), applied and
    // remembered; a style this system lacks changes nothing.
    void slotStyle(QAction* pAction);
    void slotGenBlank();
    void slotCalcKMS();
    void slotCalcDew();
    void slotsettingsClicked();
    void slotHelpsActions(QAction* pAction);
    void closeEvent(QCloseEvent* pEvent) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slotDblClickTree(QTreeWidgetItem* pItem, int nColumn);
    // The window title: the project's file name and a mark while a module
    // would save something else than the project's file holds.
    void slotUpdateTitle();

private:
    void BuildMenus();
    void Centre();
    bool BindModuleManager();
    // Loads the report manager once (after the first frame, or when first
    // needed); a library that is no report manager is said then.
    void BindReportManager();
    void LoadReportManager();
    // Once the reference data is read after the first frame: the report
    // library and the printing plug-in its first printer brings in are
    // mapped beside the event loop, then the report manager is bound.
    void StartReportPreload();
    static QString ReportManagerPath();
    static QString ModuleManagerPath();
    // After the first frame: reads the reference data not read yet, one
    // database at a time, then says the faults found in them.
    void ReadReferenceData();
    void FillModuleTree();
    void AddProjectItem(QuorelInterfaces::IQuorelAddonModule* module);
    void AddModuleItem(QuorelInterfaces::IQuorelAddonModule* module);
    QTreeWidgetItem* FindTopGroup(const QString& name);
    QTreeWidgetItem* FindSubgroup(const QString& name, QTreeWidgetItem* group);
    void ShowModulePages(const QString& previousName, const QString& name);
    bool IsAnyModuleModified();
    // The title's mark: whether any module's data changed (HasChanges).
    bool HasAnyChanges();
    // Whether a module must be asked for its changes (it does not say them
    // itself): only then does input start the title's timer.
    bool AnyModuleNotFollowingChanges() const;
    // Save As; true only when the project was written.
    bool SaveProjectAs();
    bool SaveProjectTo(const QString& path);
    // Save: to the project's file when it has one, else Save As; true only
    // when the project was written.
    bool SaveProject();
    // Before the open project is left (new project, opening one, closing): when a module
    // holds changes, asks whether to save them. True when the caller may go
    // on (saved, or "Нет"); false on "Отмена", Escape or a failed save.
    bool SaveChangesFirst();
    // The folder the file dialogs start in, and remembering it.
    QString ProjectFolder() const;
    void RememberProjectFolder(const QString& path);
    void SetProjectPath(const QString& path);
    // Starts in the remembered style (before the window's widgets exist).
    void RestoreStyle();
    void TickCurrentStyle();
    static void ApplyStyle(QStyle* style);
    // The entries of the "Стили" menu, one a style, none ticked yet.
    void AddStyleEntries(QMenu* styles);
    void StartProgram(const QString& program, const QStringList& arguments);
    // The manual could not be opened: notice 19 with the file's path.
    void ManualNotOpened(const QString& path);
    // Ends the openers of the manual still running, without a word.
    void EndManualOpeners();
    // Produces a blank drawing form through the report manager.
    void GenerateBlank();

    void ShowError(const QString& text);
    void ShowNotice(const QString& text);
    bool AskQuestion(const QString& text);

    static QString AppFile(const QString& suffix);
    // The picture Images/<name> of the application directory as an icon.
    QIcon ImageIcon(const QString& name);

    bool m_closing = false;
    int m_currentPage = 0;
    QProcess* m_pProcess = nullptr;
    CBlankGeneraror* m_pBlankGenerator = nullptr;
    QSharedPointer<CCommonDatabaseSet> m_holder;
    QSharedPointer<QLibrary> m_reportLibrary;
    QSharedPointer<QLibrary> m_moduleLibrary;
    QuorelInterfaces::IReportManager* m_pReportManager = nullptr;
    QuorelInterfaces::IQuorelModuleManager* m_pModuleManager = nullptr;
    QSharedPointer<CMessage> m_message;
    QString m_projectPath;
    // The project file being opened, while the modules read it and the
    // module manager says what it holds: the title names it, unchanged.
    QString m_openingPath;
    std::vector<QAction*> m_styleActions;
    // The pictures read so far, by file name.
    QHash<QString, QIcon> m_icons;
    QString m_lastModuleName;
    bool m_ready = false;
    // Brings the title up to date once input has paused, while a module
    // does not follow its changes.
    QTimer* m_pTitleTimer = nullptr;
    // A save of a modified project failed: the modules took what they wrote
    // for saved, but the file still holds the project before the changes.
    bool m_unsavedAfterFailedSave = false;
    bool m_reportLibraryPresent = false;
    bool m_reportManagerBound = false;
    bool m_firstFramePainted = false;
    // The report libraries, mapped after the first frame.
    CLibraryPreload m_reportPreload;
};

} // namespace Quorel
