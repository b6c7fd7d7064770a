// The application directory as the build completes it: a fresh directory gets
// Quorel.ini with its defaults (the 2013 climate edition), a second build keeps
// the settings chosen in the program; the manual's example projects lie in
// Projects/, where the file dialogs first open, and a second build leaves an
// example the user changed there as the user saved it.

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
    void examplesBesideTheProgram();
    void secondBuildKeepsAChangedExample();

private:
    static QStringList Examples()
    {
        return QDir(QStringLiteral(QUOREL_EXAMPLES_DIR)).entryList({QStringLiteral("*.xml")}, QDir::Files);
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool Complete(const QString& appDir, bool withExamples = true)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList arguments{QStringLiteral("-DAPP_DIR=%1").arg(appDir)};
        if (withExamples)
            arguments << QStringLiteral("-DEXAMPLES_DIR=%1").arg(QStringLiteral(QUOREL_EXAMPLES_DIR));
        arguments << QStringLiteral("-P") << QStringLiteral(QUOREL_APP_DIRECTORY_SCRIPT);
        process.start(QStringLiteral(QUOREL_CMAKE_COMMAND), arguments);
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

// Every example of the manual lies in Projects/ as the manual holds it,
// in the directory a build completes and in the one this build made.
void TestAppDirectory::examplesBesideTheProgram()
{
    const QStringList examples = Examples();
    QVERIFY(examples.size() >= 10);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(Complete(dir.path()));
    const QDir projects(dir.filePath(QStringLiteral("Projects")));
    QCOMPARE(projects.entryList({QStringLiteral("*.xml")}, QDir::Files), examples);
    const QDir built(QStringLiteral(QUOREL_BUILT_APP_DIR "/Projects"));
    for (const QString& name : examples)
    {
        const QByteArray original = Bytes(QStringLiteral(QUOREL_EXAMPLES_DIR "/") + name);
        QVERIFY(!original.isEmpty());
        QCOMPARE(Bytes(projects.filePath(name)), original);
        QVERIFY2(built.exists(name), qPrintable(built.filePath(name)));
    }
}

// A project the user saved over an example stays as saved; an example
// removed comes back.
void TestAppDirectory::secondBuildKeepsAChangedExample()
{
    const QStringList examples = Examples();
    QVERIFY(examples.size() >= 2);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(Complete(dir.path()));
    const QDir projects(dir.filePath(QStringLiteral("Projects")));
    const QString changed = projects.filePath(examples.at(0));
    const QString removed = projects.filePath(examples.at(1));
    {
        QFile file(changed);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write("<root/>") == 7);
    }
    QVERIFY(QFile::remove(removed));
    QVERIFY(Complete(dir.path()));
    QCOMPARE(Bytes(changed), QByteArray("<root/>"));
    QCOMPARE(Bytes(removed), Bytes(QStringLiteral(QUOREL_EXAMPLES_DIR "/") + examples.at(1)));
}

QTEST_GUILESS_MAIN(TestAppDirectory)
#include "tst_app_directory.moc"
