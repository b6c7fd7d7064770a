// Pages are dialogs shown in tabs. Escape must not close one (that would
// leave an empty tab); a dialog opened from a page still cancels on Escape.
// The installed project settings module and a module built on the skeleton
// are loaded through the manager, as the main window loads them.

#include "CommonDatabaseSet.h"
#include "ModalAnswerer.h"
#include "QuorelModuleManager.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using QuorelInterfaces::IQuorelModuleManager;

namespace
{

// Loads two modules through the manager once and drives their pages with simulated Escape presses.
// The suite setup copies the database and plugins into a temporary directory, then builds the
// database holder, the tab widget and the manager in that order, and the tests share all three.
// One test fills the tabs with a module's pages and checks that each stays visible and emits no
// finished signal; the other runs a child dialog modally and checks its result. Scripted dialog
// answers are cleared before each test.
struct ManagerDeleter
{
    void operator()(IQuorelModuleManager* manager) const { delete manager; }
};
using ManagerPtr = std::unique_ptr<IQuorelModuleManager, ManagerDeleter>;

} // namespace

class TestPageEscape : public QObject
{
    Q_OBJECT

private:
    // Declared first, so destroyed last: the directory outlives the objects that use files in it.
    QTemporaryDir m_dir;
    std::unique_ptr<CCommonDatabaseSet> m_holder;
    std::unique_ptr<QTabWidget> m_tabs;
    ManagerPtr m_manager;

private slots:
    void init()
    {
        QuorelTest::ClearAnswers();
    }

    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void initTestCase()
    {
        const QString database = m_dir.filePath(QStringLiteral("QuorelCommonDatabase.sqlite"));
        QVERIFY(QFile::copy(QStringLiteral(QUOREL_FIXTURE_DATABASE), database));
        // QFile::copy carries the permissions over, so a read-only fixture would give a read-only
        // copy.
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
        m_holder.reset(new CCommonDatabaseSet(database));
        QVERIFY(m_holder->IsOpen());

        const QString installed = QString::fromLocal8Bit(qgetenv("QUOREL_APP_DIR")) + QStringLiteral("/Modules/");
        const QString modules = m_dir.filePath(QStringLiteral("Modules"));
        QDir().mkpath(modules);
        for (const char* plugin : {"QuorelProjectManager.so", "QuorelHeatLoss.so"})
            QVERIFY(QFile::copy(installed + QLatin1String(plugin), modules + QLatin1Char('/') + QLatin1String(plugin)));

        m_tabs.reset(new QTabWidget);
        QuorelTest::ClearAnswers();
        // No report manager next to the test program: the module says so.
        for (int i = 0; i < 4; ++i)
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                             QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        m_manager.reset(QuorelModuleManager::CreateModuleManager(m_tabs.get(), m_holder.get(), modules));
        QVERIFY(m_manager);
        if (!QuorelTest::AnsweredTexts().isEmpty())
            qWarning() << "boxes while loading:" << QuorelTest::AnsweredTexts();
        // Drops answers left over from loading, so they cannot meet a dialog of a later test.
        QuorelTest::ClearAnswers();
        m_tabs->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tabs.get()));
    }

    void cleanupTestCase()
    {
        // clear() does not delete the pages; they stay children of the widget inside the tabs. The
        // manager then goes while the tabs and the database holder it was given still exist.
        m_tabs->clear();
        m_manager.reset();
        m_tabs.reset();
        m_holder.reset();
    }

    void escapeKeepsThePageOpen_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("project settings") << QStringLiteral("Сведения о проекте");
        QTest::newRow("heat loss") << QStringLiteral("Расчёт теплопотерь");
    }

    void escapeKeepsThePageOpen()
    {
        QFETCH(QString, module);
        const auto* layouts = m_manager->GetModuleLayouts(module);
        if (!layouts)
        {
            QStringList names;
            for (const auto& key : *m_manager->GetModules())
                names << key.module->GetName();
            QFAIL(qPrintable(QStringLiteral("no pages for %1; modules: %2").arg(module, names.join(QLatin1Char(',')))));
        }
        QVERIFY(!layouts->empty());
        // Removes the previous row's pages, which the loop below would otherwise count and test
        // again.
        m_tabs->clear();
        for (QuorelInterfaces::Layout* layout : *layouts)
            m_tabs->addTab(layout->page, layout->caption);
        for (int i = 0; i < m_tabs->count(); ++i)
        {
            // Only the current tab's page can be visible, so the visibility checks depend on this
            // switch.
            m_tabs->setCurrentIndex(i);
            auto* page = qobject_cast<QDialog*>(m_tabs->widget(i));
            QVERIFY(page);
            page->show();
            QVERIFY(page->isVisible());
            bool finished = false;
            QMetaObject::Connection connection =
                connect(page, &QDialog::finished, this, [&finished](int) { finished = true; });
            // Escape on the page itself and on a field of it.
            QTest::keyClick(page, Qt::Key_Escape);
            if (QLineEdit* edit = page->findChild<QLineEdit*>())
            {
                // A hidden field is skipped. If the first Escape hid the page, its fields are
                // hidden too and the check below reports it.
                if (edit->isVisible())
                {
                    edit->setFocus();
                    QTest::keyClick(edit, Qt::Key_Escape);
                }
            }
            // The lambda holds a reference to a local of this pass, so it is disconnected before a
            // failing check can return.
            disconnect(connection);
            QVERIFY2(page->isVisible(), qPrintable(m_tabs->tabText(i)));
            QVERIFY2(!finished, qPrintable(m_tabs->tabText(i)));
        }
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 0);
    }

    void dialogStillCancelsOnEscape()
    {
        // A dialog of a page is no page: Escape rejects it.
        const auto* layouts = m_manager->GetModuleLayouts(QStringLiteral("Сведения о проекте"));
        QVERIFY(layouts && !layouts->empty());
        QDialog dialog(layouts->front()->page);
        dialog.setWindowTitle(QStringLiteral("Диалог страницы"));
        int result = -1;
        // Queued before exec(), which blocks until the dialog closes. Escape then makes exec()
        // return Rejected, 0.
        QuorelTest::AnswerNextDialog(QStringLiteral("Диалог страницы"),
                                     [](QDialog* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
        result = dialog.exec();
        QCOMPARE(result, int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestPageEscape)
#include "tst_page_escape.moc"
