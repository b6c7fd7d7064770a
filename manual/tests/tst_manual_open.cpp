// "Помощь" / "Руководство" of the program in the application directory opens
// the manual built next to it: QuorelCalc runs as a separate process with a
// stand-in for the desktop's opener (xdg-open) first on its search path,
// which notes the file it is asked to open, and a preloaded library that
// chooses the menu entry.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __asan_init();
#endif

namespace
{

const QString AppDir = qEnvironmentVariable("QUOREL_APP_DIR");
const QString Viewer = QStringLiteral(QUOREL_MANUAL_VIEWER_LIBRARY);

// The libraries preloaded into the program. Built with AddressSanitizer,
// its runtime must come first among them.
QString PreloadedLibraries()
{
#if defined(__SANITIZE_ADDRESS__)
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&__asan_init), &info) != 0 && info.dli_fname)
        return QFile::decodeName(info.dli_fname) + QLatin1Char(':') + Viewer;
#endif
    return Viewer;
}

} // namespace

class TestManualOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(AppDir + QStringLiteral("/QuorelCalc")));
        QVERIFY(QFile::exists(Viewer));
    }

    void manualOpensTheBuiltManual()
    {
        const QString manual = AppDir + QStringLiteral("/help.pdf");
        QFile pdf(manual);
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(manual));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));

        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("viewer.log"));
        const QString opener = dir.filePath(QStringLiteral("xdg-open"));
        {
            QFile script(opener);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf 'open:%s\\n' \"$1\" >> \"$QUOREL_MANUAL_VIEWER_LOG\"\n");
        }
        QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), dir.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LD_PRELOAD"), PreloadedLibraries());
        environment.insert(QStringLiteral("QUOREL_MANUAL_VIEWER_LOG"), log);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(AppDir + QStringLiteral("/QuorelCalc"), QStringList());
        QVERIFY(program.waitForStarted(30000));
        if (!program.waitForFinished(120000))
        {
            program.kill();
            program.waitForFinished(10000);
            QFAIL("the program did not end");
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // No box: neither a start-up failure nor "Не удалось открыть руководство...".
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), QStringLiteral("chosen"));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("open:")), qPrintable(lines.at(1)));
        QCOMPARE(QFileInfo(lines.at(1).mid(5)).canonicalFilePath(), QFileInfo(manual).canonicalFilePath());
    }
};

QTEST_MAIN(TestManualOpen)
#include "tst_manual_open.moc"
