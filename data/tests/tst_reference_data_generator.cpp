// Runs the reference data generator on a copy of data/ and checks that an
// edited CSV row becomes the edited database row, that a corrected source cell
// wins over its listed correction, and that a broken CSV stops the generator
// with a message and without an output file.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace
{

// A connection name of its own keeps the check database apart from the default connection.
// LoadDatabase creates it, RunSqlFile and ColdValue find it by this name, and cleanup removes it.
const char* const ConnectionName = "generator-check";

QString SourceDataDir()
{
    return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/data");
}

// The schema lies outside data/, so it is read from the source tree and is not part of the copy
// that the tests edit.
QString SchemaFile()
{
    return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/database/sql/schema.sql");
}

// Copies files only, creating directories as they are needed. QFile::copy does not overwrite, so
// the target has to be a fresh directory.
bool CopyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString file = it.next();
        // Keeps the place below the root: "sources/coolants/water_iapws.csv" has the same relative
        // path in the copy.
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// Replaces the first occurrence of a text in a UTF-8 file.
bool ReplaceInFile(const QString& file, const QString& before, const QString& after)
{
    // Opened without text mode, so the line ends of the file stay as they are.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    // When the text is not there the function returns false, and the test fails at once. Otherwise
    // it would run the generator on an unedited file.
    const int at = text.indexOf(before);
    if (at < 0)
        return false;
    text.replace(at, before.size(), after);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(text.toUtf8());
    return true;
}

// The exit code stays -1 unless the generator ended normally, so success is exactly 0.
struct GeneratorRun
{
    int exitCode = -1;
    QString output;
};

GeneratorRun RunGenerator(const QString& dataDir, const QString& outputFile)
{
    QProcess process;
    // Standard output and error go into one stream, so the tests find a message whichever of the
    // two it was written to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Runs the script from the copied directory and not from the source tree. The row "insulation
    // group emptied" depends on this, because it edits the script itself.
    process.start(QStringLiteral(QUOREL_PYTHON3),
                  {dataDir + QStringLiteral("/generate_reference_sql.py"), QStringLiteral("--data-dir"), dataDir,
                   QStringLiteral("--output"), outputFile, QStringLiteral("--schema"), SchemaFile()});
    GeneratorRun run;
    // Waits up to two minutes. A program that could not be started also ends up here, with exit
    // code -1.
    if (!process.waitForFinished(120000))
    {
        process.kill();
        process.waitForFinished();
        run.output = QStringLiteral("the generator did not finish");
        return run;
    }
    // After a crash exitCode() has no useful value, so -1 is reported instead.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// Runs an SQL file statement by statement (one statement per line, comments
// and blank lines skipped) on the check connection.
bool RunSqlFile(const QString& file, QString& error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        error = f.errorString();
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(ConnectionName));
    QSqlQuery query(db);
    QTextStream stream(&f);
    // Without this the stream would decode the file with the codec of the system locale, which
    // could spoil the Cyrillic names.
    stream.setCodec("UTF-8");
    // The whole file is one transaction: either each of its statements takes effect or, after the
    // first error, none does.
    db.transaction();
    while (!stream.atEnd())
    {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        if (!query.exec(line))
        {
            // The failing line is cut to 200 characters to keep the message readable.
            error = query.lastError().text() + QStringLiteral(": ") + line.left(200);
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

// The column is inserted into the text because a placeholder can stand only for a value, not for a
// name. A failed query or an unknown settlement gives "<missing>", which differs from the empty
// text of an empty cell.
QString ColdValue(const QString& settlement, const QString& column)
{
    QSqlQuery query(QSqlDatabase::database(QLatin1String(ConnectionName)));
    query.prepare(QStringLiteral("SELECT %1 FROM CLIMATE_TABLE1_2013 WHERE Name = :name").arg(column));
    query.bindValue(QStringLiteral(":name"), settlement);
    if (!query.exec() || !query.next())
        return QStringLiteral("<missing>");
    return query.value(0).toString();
}

}  // namespace

// Qt Test calls init and cleanup around each data row, so each row starts from a fresh copy and no
// edit or database carries over to the next.
class TestReferenceDataGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editedRowsReachTheDatabase_data();
    void editedRowsReachTheDatabase();
    void brokenSourceFailsWithoutOutput_data();
    void brokenSourceFailsWithoutOutput();

private:
    bool LoadDatabase(const QString& sqlFile);

    QScopedPointer<QTemporaryDir> m_pDir;
    QString m_dataDir;
};

void TestReferenceDataGenerator::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_dataDir = m_pDir->path() + QStringLiteral("/data");
    QVERIFY(CopyTree(SourceDataDir(), m_dataDir));
}

void TestReferenceDataGenerator::cleanup()
{
    // The broken-source tests never open the connection, so it may not exist.
    if (QSqlDatabase::contains(QLatin1String(ConnectionName)))
    {
        // The handle is a temporary that ends with this statement. removeDatabase must not find a
        // connection object still in use.
        QSqlDatabase::database(QLatin1String(ConnectionName)).close();
        QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
    }
    m_pDir.reset();
}

// Builds the database in memory, where it lasts as long as its connection. The schema has to run
// first, because the generated file fills the tables it creates. The local handle is gone on
// return, as cleanup needs it to be.
bool TestReferenceDataGenerator::LoadDatabase(const QString& sqlFile)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(ConnectionName));
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open())
        return false;
    QString error;
    const bool ok = RunSqlFile(SchemaFile(), error) && RunSqlFile(sqlFile, error);
    if (!ok)
        qWarning("%s", qPrintable(error));
    return ok;
}

// Each row edits one cell of a copied CSV and names the value that the
// settlement's column must then hold in the generated database.
void TestReferenceDataGenerator::editedRowsReachTheDatabase_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");

    const QString climate = QStringLiteral("sources/climate/sp131_2012_table3_1_cold_season.csv");
    // An empty "before" means that no file is edited, so this row shows the value of the untouched
    // data.
    QTest::newRow("unchanged: Москва five days 0.92")
        << climate << QString() << QString() << QStringLiteral("Москва")
        << QStringLiteral("MostCold5Days_Supply92") << QStringLiteral("-25");
    // The fourth number changes from -25 to -26. The search text includes the name and all four
    // numbers, so it picks the intended line.
    QTest::newRow("edited: Москва five days 0.92")
        << climate << QStringLiteral("Москва,-35,-28,-29,-25,") << QStringLiteral("Москва,-35,-28,-29,-26,")
        << QStringLiteral("Москва") << QStringLiteral("MostCold5Days_Supply92") << QStringLiteral("-26");
    // The expected text is empty although the CSV has -31 in this cell. A lost settlement would
    // give "<missing>" and fail.
    QTest::newRow("known defect left empty: Котлас")
        << climate << QString() << QString() << QStringLiteral("Котлас")
        << QStringLiteral("MostCold5Days_Supply92") << QString();
    // With -35 in place of the known wrong -31, the value must arrive and no longer be emptied.
    QTest::newRow("corrected source wins: Котлас")
        << climate << QStringLiteral("Котлас,-42,-41,-41,-31,") << QStringLiteral("Котлас,-42,-41,-41,-35,")
        << QStringLiteral("Котлас") << QStringLiteral("MostCold5Days_Supply92") << QStringLiteral("-35");
}

void TestReferenceDataGenerator::editedRowsReachTheDatabase()
{
    QFETCH(QString, csv);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, settlement);
    QFETCH(QString, column);
    QFETCH(QString, expected);

    if (!before.isEmpty())
        QVERIFY(ReplaceInFile(m_dataDir + QLatin1Char('/') + csv, before, after));
    const QString output = m_pDir->path() + QStringLiteral("/reference_data.sql");
    const GeneratorRun run = RunGenerator(m_dataDir, output);
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY(LoadDatabase(output));
    QCOMPARE(ColdValue(settlement, column), expected);
}

void TestReferenceDataGenerator::brokenSourceFailsWithoutOutput_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message");

    // The digit 1 in 4182.8 becomes the letter l, which looks much the same but is no number.
    QTest::newRow("text in a number column")
        << QStringLiteral("sources/coolants/water_iapws.csv") << QStringLiteral("Вода,1,0,20,4182.8,")
        << QStringLiteral("Вода,1,0,20,4l82.8,") << QStringLiteral("is not a number");
    QTest::newRow("pipe without roughness")
        << QStringLiteral("samples/pipes.csv") << QStringLiteral("16,12,0.007,") << QStringLiteral("16,12,0,")
        << QStringLiteral("roughness is not positive");
    // The row for 21 degrees is renamed to 22, so 20 is followed directly by 22.
    QTest::newRow("gap in the coolant temperatures")
        << QStringLiteral("sources/coolants/water_iapws.csv") << QStringLiteral("Вода,1,0,21,")
        << QStringLiteral("Вода,1,0,22,") << QStringLiteral("consecutive");
    QTest::newRow("default settlement missing")
        << QStringLiteral("sources/climate/sp131_2012_table3_1_cold_season.csv")
        << QStringLiteral("Ленинградская область,Санкт-Петербург,")
        << QStringLiteral("Ленинградская область,Петербург,") << QStringLiteral("default settlement");
    // The item is renamed to "5x", so the row is still there but a search for item 5 finds
    // nothing.
    QTest::newRow("door air permeability missing")
        << QStringLiteral("sources/openings/normative_air_permeability_and_entrance_additions.csv")
        << QStringLiteral("air_permeability,5,") << QStringLiteral("air_permeability,5x,")
        << QStringLiteral("opening norm air_permeability item 5 missing");
    QTest::newRow("entrance addition not a number")
        << QStringLiteral("sources/openings/normative_air_permeability_and_entrance_additions.csv")
        << QStringLiteral("\"Одинарные двери\",0.22,") << QStringLiteral("\"Одинарные двери\",O.22,")
        << QStringLiteral("is not a number");
    // Edits the script, not a CSV: the list is closed early and the next line sets
    // INSULATION_SOURCE_GROUPS to an empty list.
    QTest::newRow("insulation group emptied")
        << QStringLiteral("generate_reference_sql.py")
        << QStringLiteral("\"Пеностекло или газостекло\"]") << QStringLiteral("]\nINSULATION_SOURCE_GROUPS = []")
        << QStringLiteral("no insulation materials");
}

void TestReferenceDataGenerator::brokenSourceFailsWithoutOutput()
{
    QFETCH(QString, csv);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, message);

    QVERIFY(ReplaceInFile(m_dataDir + QLatin1Char('/') + csv, before, after));
    const QString output = m_pDir->path() + QStringLiteral("/reference_data.sql");
    const GeneratorRun run = RunGenerator(m_dataDir, output);
    QVERIFY2(run.exitCode != 0, qPrintable(run.output));
    // A failing exit code alone is not enough. The message shows that the generator stopped for
    // the reason this row set up and not for some other error.
    QVERIFY2(run.output.contains(message), qPrintable(run.output));
    // The copied data is in a subdirectory, so after a failed run the temporary directory must
    // have no files at its top level.
    QVERIFY(!QFile::exists(output));
    // No temporary file is left behind either.
    QCOMPARE(QDir(m_pDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Needs no display: only a QCoreApplication is created, which is enough for the process and the
// SQL driver.
QTEST_GUILESS_MAIN(TestReferenceDataGenerator)
#include "tst_reference_data_generator.moc"
