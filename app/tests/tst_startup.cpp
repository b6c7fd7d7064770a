// Starts copies of QuorelCalc as separate processes in prepared application
// folders. A preloaded helper answers every message box and closes the main
// window, so no run waits for a person; every wait has a limit.

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

#if defined(__SANITIZE_ADDRESS__)
// Declared by hand just to have its address for dladdr; it is not called here.
extern "C" void __asan_init();
#endif

namespace
{

// Taken from the environment of the test run, while the two paths below are fixed by macros at
// build time.
const QString AppDir = QString::fromLocal8Bit(qgetenv("QUOREL_APP_DIR"));
const QString PluginDir = QStringLiteral(QUOREL_TEST_PLUGIN_DIR);
const QString AutoAnswer = QStringLiteral(QUOREL_AUTOANSWER_LIBRARY);

// The libraries preloaded into the program. Built with AddressSanitizer,
// its runtime must come first among them.
QString PreloadedLibraries()
{
#if defined(__SANITIZE_ADDRESS__)
    // dladdr names the loaded file that holds the given address, here the sanitizer's runtime. The
    // colon separates entries of LD_PRELOAD, which are loaded from left to right.
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&__asan_init), &info) != 0 && info.dli_fname)
        return QFile::decodeName(info.dli_fname) + QLatin1Char(':') + AutoAnswer;
#endif
    return AutoAnswer;
}

// QFile::copy refuses to overwrite, so an older target goes first. The result of remove is ignored
// because a missing target is the usual case.
bool Copy(const QString& source, const QString& target)
{
    QFile::remove(target);
    return QFile::copy(source, target);
}

} // namespace

// Both start tests work alike: CopyProgram fills a fresh temporary folder, the test adds a module
// manager or leaves it out, Run starts the program there, and the exit code and the helper's log
// lines are checked.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // The program and its shared libraries, without the module manager.
    static void CopyProgram(const QString& folder)
    {
        QVERIFY(Copy(AppDir + QStringLiteral("/QuorelCalc"), folder + QStringLiteral("/QuorelCalc")));
        // Run starts this copy as a program, so it must keep the execute permission of its source.
        QFile::setPermissions(folder + QStringLiteral("/QuorelCalc"),
                              QFile::permissions(AppDir + QStringLiteral("/QuorelCalc")));
        // The pattern matches the whole name, so a name with a version after .so is not copied.
        const QStringList libraries = QDir(AppDir).entryList({QStringLiteral("*.so")}, QDir::Files);
        for (const QString& library : libraries)
        {
            // Left out so that each test decides which library, if any, stands under this name.
            if (library != QLatin1String("QuorelModuleManager.so"))
                QVERIFY(Copy(AppDir + QLatin1Char('/') + library, folder + QLatin1Char('/') + library));
        }
        // Optional, unlike the libraries and plug-ins: without a database in the source folder the
        // copy goes on.
        const QString database = AppDir + QStringLiteral("/QuorelCommonDatabase.sqlite");
        if (QFile::exists(database))
            QVERIFY(Copy(database, folder + QStringLiteral("/QuorelCommonDatabase.sqlite")));
        // QFile::copy does not create folders, so Modules must exist before the plug-ins are
        // copied into it.
        QDir().mkpath(folder + QStringLiteral("/Modules"));
        for (const QString& plugin : {QStringLiteral("QuorelTestProject"), QStringLiteral("QuorelTestAlpha"),
                                      QStringLiteral("QuorelTestBeta")})
            QVERIFY(Copy(PluginDir + QLatin1Char('/') + plugin + QStringLiteral(".so"),
                         folder + QStringLiteral("/Modules/") + plugin + QStringLiteral(".so")));
    }

    // Returns the helper's log as lines. The exit code is the program's own after a normal end, -1
    // when it did not start or finish in time, and -2 when it crashed.
    static QStringList Run(const QString& folder, const QString& workingDir, int* exitCode)
    {
        const QString log = folder + QStringLiteral("/answers.log");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program open its windows on a machine without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Set in the child's environment only, so the test process itself runs without the helper.
        environment.insert(QStringLiteral("LD_PRELOAD"), PreloadedLibraries());
        environment.insert(QStringLiteral("QUOREL_AUTOANSWER_LOG"), log);
        environment.insert(QStringLiteral("QUOREL_AUTOANSWER_CLOSE"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDir);
        // The program's error output appears in the test's own, which helps when a run fails.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(folder + QStringLiteral("/QuorelCalc"), QStringList());
        // The limits are in milliseconds: 30 seconds to start, then 120 seconds to finish.
        if (!process.waitForStarted(30000) || !process.waitForFinished(120000))
        {
            process.kill();
            // Waits for the killed process to go before its QProcess and the temporary folder are
            // destroyed.
            process.waitForFinished(10000);
            *exitCode = -1;
            // Begins with none of the prefixes the tests filter for, so it cannot pass as an
            // answer.
            return {QStringLiteral("<did not finish>")};
        }
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        QFile file(log);
        // A run that logged nothing may leave no file; the tests then see an empty list.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    // When this fails, QtTest runs none of the tests below.
    void initTestCase()
    {
        QVERIFY(QFile::exists(AppDir + QStringLiteral("/QuorelCalc")));
        QVERIFY(QFile::exists(AutoAnswer));
    }

    void withoutModuleManager_data()
    {
        QTest::addColumn<QString>("manager"); // library copied as QuorelModuleManager.so; empty: none
        QTest::addColumn<QString>("message");
        // The messages are compared letter for letter with the logged ones, so a change of wording
        // in the program must be repeated here.
        QTest::newRow("library missing") << QString()
                                         << QStringLiteral("Не удалось загрузить библиотеку менеджера модулей.");
        QTest::newRow("no factory") << QStringLiteral("QuorelTestNoFactory")
                                    << QStringLiteral("Не удалось найти обязательно экспортируемую функцию в библиотеке менджера модулей.");
        QTest::newRow("factory returns null") << QStringLiteral("QuorelTestNullManager")
                                              << QStringLiteral("Не удалось создать экземпляр менджера модулей.");
    }

    void withoutModuleManager()
    {
        QFETCH(QString, manager);
        QFETCH(QString, message);
        QTemporaryDir dir;
        CopyProgram(dir.path());
        if (!manager.isEmpty())
            QVERIFY(Copy(PluginDir + QLatin1Char('/') + manager + QStringLiteral(".so"),
                         dir.path() + QStringLiteral("/QuorelModuleManager.so")));
        // Starts at a value other than the expected 1, so only Run can make the check pass.
        int exitCode = 0;
        const QStringList seen = Run(dir.path(), dir.path(), &exitCode);
        QCOMPARE(exitCode, 1);
        const QStringList boxes = seen.filter(QRegularExpression(QStringLiteral("^box:")));
        // Critical has the value 3, so the expected line starts with "box:3:". Comparing the whole
        // list also demands that no second box appeared.
        QCOMPARE(boxes, QStringList{QStringLiteral("box:%1:%2").arg(int(QMessageBox::Critical)).arg(message)});
        QVERIFY(seen.filter(QRegularExpression(QStringLiteral("^window:"))).isEmpty());
    }

    void startsAndCloses()
    {
        QTemporaryDir dir;
        CopyProgram(dir.path());
        QVERIFY(Copy(AppDir + QStringLiteral("/QuorelModuleManager.so"),
                     dir.path() + QStringLiteral("/QuorelModuleManager.so")));
        // Started from another working directory, it still finds its files.
        QTemporaryDir elsewhere;
        // Differs from the expected 0 and from Run's own -1 and -2.
        int exitCode = -3;
        const QStringList seen = Run(dir.path(), elsewhere.path(), &exitCode);
        QCOMPARE(exitCode, 0);
        // On failure the whole log is printed, not just the missing line.
        QVERIFY2(seen.contains(QStringLiteral("window:Комплекс Quorel")), qPrintable(seen.join('\n')));
        QVERIFY(seen.contains(QStringLiteral("maximized:yes")));
        // The lists are compared in order, so moving a menu fails the test as well as renaming it.
        QCOMPARE(seen.filter(QRegularExpression(QStringLiteral("^menu:"))),
                 QStringList({"menu:Файл", "menu:Инструменты", "menu:Помощь", "menu:Справки", "menu:Стили"}));
        // Spaces after the colon count in the comparison: none before "Отопление", one before
        // "Поверхностное отопление", two before "Тестовый модуль А".
        QCOMPARE(seen.filter(QRegularExpression(QStringLiteral("^tree:"))),
                 QStringList({"tree:Сведения о проекте", "tree:Отопление", "tree: Поверхностное отопление",
                              "tree:  Тестовый модуль А", "tree: Тестовый модуль Б"}));
        QCOMPARE(seen.filter(QRegularExpression(QStringLiteral("^tab:"))), QStringList{"tab:Сведения о проекте 1"});
        // Question has the value 4, so the line sought starts with "box:4:".
        QVERIFY(seen.contains(QStringLiteral("box:%1:Подтверждаете выход из программы?").arg(int(QMessageBox::Question))));
    }
};

// A core application is enough: the windows belong to the child process, and QMessageBox serves
// here only for its icon numbers.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
