// The application directory as the build completes it: a fresh directory gets
// Quorel.ini with its defaults (the 2013 climate edition), a second build keeps
// the settings chosen in the program.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestAppDirectory : public QObject
{
    Q_OBJECT

private slots:
    void freshDirectoryGetsDefaults();
    void secondBuildKeepsSettings();

private:
    static bool Complete(const QString& appDir)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(QUOREL_CMAKE_COMMAND),
                      {QStringLiteral("-DAPP_DIR=%1").arg(appDir), QStringLiteral("-P"),
                       QStringLiteral(QUOREL_APP_DIRECTORY_SCRIPT)});
        if (!process.waitForFinished(60000))
        {
            process.kill();
            process.waitForFinished();
            return false;
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        {
            qWarning("%s", process.readAll().constData());
            return false;
        }
        return true;
    }
};

void TestAppDirectory::freshDirectoryGetsDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(Complete(dir.path()));
    const QString ini = dir.filePath(QStringLiteral("Quorel.ini"));
    QVERIFY(QFile::exists(ini));
    QSettings settings(ini, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Global/ClimateDatabase")).toInt(), 2013);
    QVERIFY(settings.contains(QStringLiteral("Global/Calculator")));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Projects"))).isDir());
}

void TestAppDirectory::secondBuildKeepsSettings()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(Complete(dir.path()));
    const QString ini = dir.filePath(QStringLiteral("Quorel.ini"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Global/ClimateDatabase"), 1999);
    }
    QVERIFY(Complete(dir.path()));
    QSettings settings(ini, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Global/ClimateDatabase")).toInt(), 1999);
}

QTEST_GUILESS_MAIN(TestAppDirectory)
#include "tst_app_directory.moc"
