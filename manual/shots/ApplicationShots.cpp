// Pictures of the main window, its tools and the reference editors.

#include "CommonDatabaseSet.h"
#include "MainWindow.h"
#include "ShotContext.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

namespace QuorelManual
{

namespace
{

// Looks one level deep: a menu of the bar is matched by title, then its own entries by text, and
// entries inside submenus are not searched. A miss is recorded in the session and gives null, so
// callers have to test the result.
QAction* MenuAction(CShotContext& context, const QString& menuTitle, const QString& actionText)
{
    for (QAction* menuAction : context.Window()->menuBar()->actions())
    {
        if (menuAction->text() != menuTitle || !menuAction->menu())
            continue;
        for (QAction* action : menuAction->menu()->actions())
        {
            // A tab in an action's text sets off the shortcut shown beside it, so only the part
            // before the tab is compared: "Открыть...\tCtrl+O" would match "Открыть...".
            if (action->text().section(QLatin1Char('\t'), 0, 0) == actionText)
                return action;
        }
    }
    context.Session().Fail(QStringLiteral("no menu entry %1 / %2").arg(menuTitle, actionText));
    return nullptr;
}

// Runs a menu entry that opens a dialog and pictures the dialog.
void ShootMenuDialog(CShotContext& context, const QString& menuTitle, const QString& actionText,
                     const QString& name, std::function<void(QDialog*)> fill = {})
{
    QAction* action = MenuAction(context, menuTitle, actionText);
    if (!action)
        return;
    CShotSession& session = context.Session();
    // The expectation has to be registered before the action is triggered, because the dialog is
    // handled while trigger() is still running. With a fill step the handler saves the picture
    // itself, so no name is passed to Expect.
    if (fill)
    {
        // Filled first, then pictured: the picture shows the results.
        session.Expect(QString(), [&session, name, fill](QDialog* dialog) {
            fill(dialog);
            session.Save(dialog, name);
        });
    }
    else
    {
        session.Expect(name);
    }
    action->trigger();
    // An expectation still pending once trigger() has returned means that no dialog came up to use
    // it.
    if (session.Pending() > 0)
        session.Fail(QStringLiteral("%1 / %2 opened no dialog").arg(menuTitle, actionText));
}

// setText() alone does not emit editingFinished, so the signal is emitted by hand for whatever the
// dialog connects to it. When the field is not found nothing is typed.
void TypeInto(CShotSession& session, QDialog* dialog, const char* name, const QString& text)
{
    if (auto* edit = Find<QLineEdit>(session, dialog, name))
    {
        edit->setText(text);
        emit edit->editingFinished();
    }
}

} // namespace

// Most failures are only recorded and the remaining pictures are still taken; a missing database
// holder ends the function early. The project is opened first because the later steps look for its
// module in the tree and picture the window with it.
void ShootApplication(CShotContext& context)
{
    CShotSession& session = context.Session();
    Quorel::CMainWindow* window = context.Window();
    window->resize(1100, 720);
    window->show();

    // The project opened through "Открыть..." and the heat-loss pages shown
    // from the module tree.
    if (QAction* open = MenuAction(context, QStringLiteral("Файл"), QStringLiteral("Открыть...")))
    {
        const QString path = context.Example(QStringLiteral("heatloss.xml"));
        // Works on Qt's own file dialog, whose name field is called "fileNameEdit"; a native
        // system dialog has no such child widget to type into.
        session.Expect(QString(), [path](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files)
                return;
            // The name typed as a user types it.
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            // QFileDialog::accept() is protected while QDialog::accept() is public. The call
            // through the base pointer compiles and, being virtual, still runs the file dialog's
            // own version, which takes up the typed name.
            QDialog* plain = files;
            plain->accept();
        });
        open->trigger();
        // The window title is the evidence that the project was loaded: it has to begin with the
        // file name.
        if (!window->windowTitle().startsWith(QStringLiteral("heatloss.xml")))
            session.Fail(QStringLiteral("the example did not open: \"%1\"").arg(window->windowTitle()));
    }
    auto* tree = Find<QTreeWidget>(session, window, "m_pTreeWidget");
    if (tree)
    {
        tree->expandAll();
        const QList<QTreeWidgetItem*> items =
            tree->findItems(QStringLiteral("Расчёт теплопотерь"), Qt::MatchExactly | Qt::MatchRecursive);
        // The search is recursive, as the module may sit below other items. Exactly one match is
        // accepted, so the item to open is never ambiguous.
        if (items.size() == 1)
        {
            tree->setCurrentItem(items.first());
            // Making an item current does not count as a double click, so the signal is emitted to
            // run the slots that open the module.
            emit tree->itemDoubleClicked(items.first(), 0);
        }
        else
        {
            session.Fail(QStringLiteral("no heat-loss module in the tree"));
        }
    }
    // Brings the last tab to the front for the picture: with three tabs, index 2.
    if (auto* tabs = Find<QTabWidget>(session, window, "m_pTabWidget"))
        tabs->setCurrentIndex(tabs->count() - 1);
    session.Save(window, QStringLiteral("main_window"));

    ShootMenuDialog(context, QStringLiteral("Инструменты"), QStringLiteral("Настройки..."),
                    QStringLiteral("settings_dialog"));
    // Air at 20 °C and 55 %: dew point 10.67 °C.
    ShootMenuDialog(context, QStringLiteral("Инструменты"), QStringLiteral("Температура точки росы..."),
                    QStringLiteral("dew_point_dialog"), [&session](QDialog* dialog) {
                        TypeInto(session, dialog, "lineEdit_1", QStringLiteral("20"));
                        TypeInto(session, dialog, "lineEdit_2", QStringLiteral("55"));
                    });
    ShootMenuDialog(context, QStringLiteral("Инструменты"), QStringLiteral("Перевод Кv в КМС..."),
                    QStringLiteral("kv_dialog"), [&session](QDialog* dialog) {
                        TypeInto(session, dialog, "lineEdit_1", QStringLiteral("20"));
                        // Each value is committed before the next is typed, so both are in place
                        // when this field's editingFinished is emitted.
                        TypeInto(session, dialog, "lineEdit_2", QStringLiteral("4"));
                    });
    ShootMenuDialog(context, QStringLiteral("Инструменты"), QStringLiteral("Генератор бланков..."),
                    QStringLiteral("blank_dialog"));

    // The reference menu: the climate viewer first, then every editor.
    CCommonDatabaseSet* holder = context.Holder();
    // A null holder is passed over here and reported just below.
    if (holder && holder->GetClimateDatabase())
    {
        session.Expect(QStringLiteral("reference_climate"));
        holder->GetClimateDatabase()->ShowRedactor();
    }
    if (!holder)
    {
        session.Fail(QStringLiteral("the main window holds no reference databases"));
        return;
    }
    for (QuorelInterfaces::IQuorelCommonDatabase* database : holder->GetDatabases())
    {
        if (!database)
            continue;
        // The picture name is built from the database type, so a type of 4 gives "reference_4";
        // two databases of one type would share a name.
        session.Expect(QStringLiteral("reference_%1").arg(database->GetDatabaseType()));
        database->ShowRedactor();
    }
    // One check covers the climate viewer and the editors together: an editor that stayed closed
    // leaves its expectation pending.
    if (session.Pending() > 0)
        session.Fail(QStringLiteral("a reference editor did not open"));
    window->hide();
}

} // namespace QuorelManual
