// Every module of the program's tree has its chapter in the manual: the
// module manager loads the plug-ins of the application directory, as the
// program does, and each module name it reports is the title of a chapter,
// which says what the module does not do here, shows its pages and stands in
// the text of help.pdf.

#include "CommonDatabaseSet.h"
#include "IQuorelModuleManager.h"
#include "ManualDocument.h"
#include "QuorelModuleManager.h"
#include "ReportTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLibrary>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{

const QString AppDir = qEnvironmentVariable("QUOREL_APP_DIR");
const QString NotDoneHere = QStringLiteral("Чего модуль не делает");

QString Simplified(const QString& text)
{
    // pdftotext breaks long lines and may split a word at a hyphen.
    return QString(text).replace(QStringLiteral("-\n"), QStringLiteral("-")).simplified();
}

} // namespace

class TestManualChapters : public QObject
{
    Q_OBJECT

private:
    std::vector<QuorelManual::Chapter> m_chapters;
    QStringList m_moduleNames;
    QStringList m_boxes;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(QuorelManual::ReadChapters(QStringLiteral(QUOREL_MANUAL_CHAPTERS), &m_chapters, &error),
                 qPrintable(error));
        QVERIFY(QuorelTest::PlaceReportManager());

        // A box that a module shows while it is laid out is noted and closed,
        // so that it cannot stop the test.
        QTimer boxes;
        boxes.setInterval(10);
        connect(&boxes, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            {
                if (auto* box = qobject_cast<QMessageBox*>(dialog))
                    m_boxes << box->text();
                dialog->reject();
            }
        });
        boxes.start();

        // Held the way the main window holds it: every module that loads the
        // report manager goes before the library does.
        QLibrary reportLibrary(QuorelTest::TestModules() + QStringLiteral("/QuorelReportManager.so"));
        QVERIFY(reportLibrary.load());

        QTabWidget tabs;
        CCommonDatabaseSet holder(AppDir + QStringLiteral("/QuorelCommonDatabase.sqlite"));
        QVERIFY(holder.IsOpen());
        QuorelInterfaces::IQuorelModuleManager* manager =
            QuorelModuleManager::CreateModuleManager(&tabs, &holder, AppDir + QStringLiteral("/Modules"));
        QVERIFY(manager);
        manager->AddRef();
        for (const QuorelModuleManager::ModuleKey& key : *manager->GetModules())
        {
            if (key.module)
                m_moduleNames << key.module->GetName();
        }
        manager->Release();
        reportLibrary.unload();
        QuorelTest::RemoveReportManager();
    }

    // Every plug-in of Modules/ but the report manager is a module of the tree.
    void modulesLoaded()
    {
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1Char('\n'))));
        QStringList plugins = QDir(AppDir + QStringLiteral("/Modules"))
                                  .entryList(QStringList(QStringLiteral("*.so")), QDir::Files);
        plugins.removeAll(QStringLiteral("QuorelReportManager.so"));
        QVERIFY(!plugins.isEmpty());
        QCOMPARE(m_moduleNames.size(), plugins.size());
        QVERIFY(m_moduleNames.contains(QStringLiteral("Сведения о проекте")));
    }

    void everyModuleHasItsChapter()
    {
        for (const QString& name : m_moduleNames)
        {
            const auto chapter = std::find_if(m_chapters.begin(), m_chapters.end(),
                                              [&name](const QuorelManual::Chapter& c) { return c.title == name; });
            QVERIFY2(chapter != m_chapters.end(), qPrintable(QStringLiteral("no chapter \"%1\"").arg(name)));
            // A calculation module's chapter ends with what it does not do.
            if (name != QStringLiteral("Сведения о проекте"))
                QVERIFY2(chapter->sections.contains(NotDoneHere), qPrintable(name));
            QVERIFY2(!chapter->images.isEmpty(), qPrintable(name));
        }
    }

    // The chapter of every module is in the manual of the application
    // directory, numbered as its contents number it.
    void pdfHoldsEveryModuleChapter()
    {
        const QString pdf = AppDir + QStringLiteral("/help.pdf");
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        if (!QuorelTest::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("pdftotext is not installed");
        const QString text = Simplified(QuorelTest::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
        QVERIFY(!text.isEmpty());
        for (const QString& name : m_moduleNames)
        {
            int number = 0;
            for (std::size_t i = 0; i < m_chapters.size() && number == 0; ++i)
            {
                if (m_chapters[i].title == name)
                    number = int(i) + 1;
            }
            QVERIFY2(number > 0, qPrintable(name));
            const QString heading = QStringLiteral("%1. %2").arg(number).arg(name);
            QVERIFY2(text.contains(heading), qPrintable(heading));
            // Listed in the contents and heading its chapter.
            QVERIFY2(text.count(heading) >= 2, qPrintable(heading));
        }
    }
};

QTEST_MAIN(TestManualChapters)
#include "tst_manual_chapters.moc"
