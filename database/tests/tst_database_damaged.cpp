// A reference database file that lacks a table or column, or holds values
// that are no numbers or out of range: the holder loads the rest, lists each
// fault once with its table and row, says them in one box, and the records
// concerned are not handed out to be computed with.

#include "CommonDatabaseSet.h"
#include "DatabaseSql.h"
#include "DatabaseTestSupport.h"
#include "ModalAnswerer.h"

#include <QDir>
#include <QtTest>

#include <memory>

using QuorelDatabase::ERecordState;

namespace
{

// What a case checks beyond the reported line.
enum ECheck
{
    DinTableMissing,
    PipeTableMissing,
    CoolantTableMissing,
    ClimateTableMissing,
    PipeUnusable,
    DinUnusable,
    DinColumnMissing,
    CoolantRowLeftOut,
    OpeningUnusable,
    MaterialUnusable,
    ClimateValueMissing
};

} // namespace

Q_DECLARE_METATYPE(ECheck)

class TestDatabaseDamaged : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void faultIsListedAndTheRecordNotUsed_data();
    void faultIsListedAndTheRecordNotUsed();
    void intactFileHasNoFaults();
    void faultsAreSaidOnceInOneBox();
    void manyFaultsAreSummed();
    void givenUpFileListsNoFaults();

private:
    // A holder on a copy of the fixture damaged by the statements.
    std::unique_ptr<CCommonDatabaseSet> Damaged(const QStringList& statements);

    std::unique_ptr<CFixtureCopy> m_copy;
};

void TestDatabaseDamaged::init()
{
    QuorelTest::ClearAnswers();
}

std::unique_ptr<CCommonDatabaseSet> TestDatabaseDamaged::Damaged(const QStringList& statements)
{
    m_copy.reset(new CFixtureCopy);
    QString failed;
    if (!ExecOnFile(m_copy->Path(), statements, &failed))
        qWarning("Statement failed: %s", qPrintable(failed));
    return std::make_unique<CCommonDatabaseSet>(m_copy->Path());
}

void TestDatabaseDamaged::faultIsListedAndTheRecordNotUsed_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<ECheck>("check");

    QTest::newRow("DIN devices missing") << QStringList{"DROP TABLE DEVICES_DIN"} << "Нет таблицы DEVICES_DIN."
                                         << DinTableMissing;
    QTest::newRow("pipes missing") << QStringList{"DROP TABLE PIPES"} << "Нет таблицы PIPES." << PipeTableMissing;
    QTest::newRow("coolants missing") << QStringList{"DROP TABLE COOLANTS"} << "Нет таблицы COOLANTS."
                                      << CoolantTableMissing;
    QTest::newRow("climate table missing") << QStringList{"DROP TABLE CLIMATE_TABLE2_2013"}
                                           << "Нет таблицы CLIMATE_TABLE2_2013." << ClimateTableMissing;

    // The first pipe of the fixture, "Сталь ВГП 15", stands in row 1.
    QTest::newRow("pipe inner diameter -1e308")
        << QStringList{"UPDATE PIPES SET d_inside = '-1e308' WHERE pipeType = 'Сталь ВГП 15'"}
        << "Таблица PIPES, строка 1 (\"Сталь ВГП 15\"), столбец d_inside: \"-1e308\" - должно быть больше 0 и не "
           "больше 10000."
        << PipeUnusable;
    QTest::newRow("pipe outer diameter the least 64-bit integer")
        << QStringList{"UPDATE PIPES SET d_outside = -9223372036854775808 WHERE pipeType = 'Сталь ВГП 15'"}
        << "Таблица PIPES, строка 1 (\"Сталь ВГП 15\"), столбец d_outside: \"-9223372036854775808\" - должно быть "
           "больше 0 и не больше 10000."
        << PipeUnusable;
    QTest::newRow("pipe conductivity nan")
        << QStringList{"UPDATE PIPES SET lamda = 'nan' WHERE pipeType = 'Сталь ВГП 15'"}
        << "Таблица PIPES, строка 1 (\"Сталь ВГП 15\"), столбец lamda: \"nan\" - не число." << PipeUnusable;
    QTest::newRow("pipe roughness empty")
        << QStringList{"UPDATE PIPES SET roughness = NULL WHERE pipeType = 'Сталь ВГП 15'"}
        << "Таблица PIPES, строка 1 (\"Сталь ВГП 15\"), столбец roughness: нет значения." << PipeUnusable;

    // "Ванна" stands in row 3 of the DIN devices.
    QTest::newRow("DIN flow 1e308")
        << QStringList{"UPDATE DEVICES_DIN SET ExpenditureCold = '1e308' WHERE Type = 'Ванна'"}
        << "Таблица DEVICES_DIN, строка 3 (\"Ванна\"), столбец ExpenditureCold: \"1e308\" - вне пределов от 0 до 100."
        << DinUnusable;
    QTest::newRow("DIN flow negative")
        << QStringList{"UPDATE DEVICES_DIN SET ExpenditureHot = -0.15 WHERE Type = 'Ванна'"}
        << "Таблица DEVICES_DIN, строка 3 (\"Ванна\"), столбец ExpenditureHot: \"-0.15\" - вне пределов от 0 до 100."
        << DinUnusable;
    QTest::newRow("DIN column missing")
        << QStringList{"ALTER TABLE DEVICES_DIN DROP COLUMN ExpenditureHot"}
        << "В таблице DEVICES_DIN нет столбца ExpenditureHot." << DinColumnMissing;

    // Water at 20 °C is row 4 of the coolants (the name row, then 0, 10, 20).
    QTest::newRow("coolant heat capacity nan")
        << QStringList{"UPDATE COOLANTS SET C = 'nan' WHERE SortID = 4"}
        << "Таблица COOLANTS, строка 4 (\"Вода\"), столбец C: \"nan\" - не число." << CoolantRowLeftOut;
    QTest::newRow("coolant density 0")
        << QStringList{"UPDATE COOLANTS SET RO = '0' WHERE SortID = 4"}
        << "Таблица COOLANTS, строка 4 (\"Вода\"), столбец RO: \"0\" - должно быть больше 0 и не больше 3000."
        << CoolantRowLeftOut;

    // The first opening type of "Окна" stands in row 2.
    QTest::newRow("opening coefficient nan")
        << QStringList{"UPDATE EMBRASURES SET K_teploperedachi = 'nan' WHERE Typ = 'Двухкамерный стеклопакет'"}
        << "Таблица EMBRASURES, строка 2 (\"Двухкамерный стеклопакет: ПВХ: 4М1-10-4М1-10-4М1\"), столбец "
           "K_teploperedachi: \"nan\" - не число."
        << OpeningUnusable;
    QTest::newRow("opening permeability a word")
        << QStringList{"UPDATE EMBRASURES SET D_vozduh2 = 'много' WHERE Typ = 'Двухкамерный стеклопакет'"}
        << "Таблица EMBRASURES, строка 2 (\"Двухкамерный стеклопакет: ПВХ: 4М1-10-4М1-10-4М1\"), столбец "
           "D_vozduh2: \"много\" - не число."
        << OpeningUnusable;

    QTest::newRow("material conductivity negative")
        << QStringList{"UPDATE MATERIALS SET K2 = '-2.04' WHERE MaterialName = 'Железобетон'"}
        << "Таблица MATERIALS, строка 2 (\"Железобетон 2500\"), столбец K2: \"-2.04\" - должно быть больше 0 и не "
           "больше 1000."
        << MaterialUnusable;

    // Moscow stands in row 6 of the 2013 cold-season table.
    QTest::newRow("climate temperature 1e308")
        << QStringList{"UPDATE CLIMATE_TABLE1_2013 SET MostColdDay_Supply98 = '1e308' WHERE Name = 'Москва'"}
        << "Таблица CLIMATE_TABLE1_2013, строка 6 (\"Москва\"), столбец MostColdDay_Supply98: \"1e308\" - вне "
           "пределов от -100 до 70."
        << ClimateValueMissing;
    QTest::newRow("climate temperature a word")
        << QStringList{"UPDATE CLIMATE_TABLE1_2013 SET MostColdDay_Supply98 = 'минус' WHERE Name = 'Москва'"}
        << "Таблица CLIMATE_TABLE1_2013, строка 6 (\"Москва\"), столбец MostColdDay_Supply98: \"минус\" - не число."
        << ClimateValueMissing;
}

void TestDatabaseDamaged::faultIsListedAndTheRecordNotUsed()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, problem);
    QFETCH(ECheck, check);

    const std::unique_ptr<CCommonDatabaseSet> holder = Damaged(statements);
    QVERIFY(holder->IsOpen());
    // Said once: one line for the one fault.
    QCOMPARE(holder->GetLoadProblems(), QStringList{problem});

    auto* pipes = holder->GetPipeDatabase().data();
    auto* devices = holder->GetDeviceDINDatabase().data();
    auto* coolants = holder->GetCoolantDatabase().data();
    switch (check)
    {
    case DinTableMissing:
        QVERIFY(devices->IsTableMissing());
        QVERIFY(devices->GetDevices().empty());
        QCOMPARE(devices->GetDeviceState(QStringLiteral("Ванна")), ERecordState::TableMissing);
        QVERIFY(devices->FindDevice(QStringLiteral("Ванна")) == devices->GetDevices().end());
        // The other tables are read.
        QCOMPARE(pipes->GetPipeState(QStringLiteral("Сталь ВГП 15")), ERecordState::Usable);
        break;
    case PipeTableMissing:
        QVERIFY(pipes->IsTableMissing());
        QCOMPARE(pipes->GetPipeState(QStringLiteral("Сталь ВГП 15")), ERecordState::TableMissing);
        QVERIFY(!pipes->FindPipe(QStringLiteral("Сталь ВГП 15")));
        QCOMPARE(devices->GetDeviceState(QStringLiteral("Ванна")), ERecordState::Usable);
        break;
    case CoolantTableMissing:
        QVERIFY(coolants->IsTableMissing());
        QCOMPARE(coolants->GetCoolantState(QStringLiteral("Вода")), ERecordState::TableMissing);
        QCOMPARE(coolants->GetCoolantProperties(20.0, QStringLiteral("Вода")).GetRO(), 0.0);
        break;
    case ClimateTableMissing:
    {
        // The settlements are there with their cold-season values; the
        // warm-season values are missing, not 0.
        const auto* country = holder->GetClimateDatabase2013()->FindCountry(QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ"));
        QVERIFY(country);
        const auto* moscow = country->FindRegion(QStringLiteral("Московская область"))
                                 ->FindSettlement(QStringLiteral("Москва"));
        QVERIFY(moscow);
        QCOMPARE(moscow->GetColdSeason().MostColdDay_Supply98, -35.0);
        QVERIFY(!QuorelClimateDatabase::ClimateValueKnown(moscow->GetWarmSeason().Temp95));
        break;
    }
    case PipeUnusable:
        QCOMPARE(pipes->GetPipeState(QStringLiteral("Сталь ВГП 15")), ERecordState::Unusable);
        QVERIFY(!pipes->FindPipe(QStringLiteral("Сталь ВГП 15")));
        QVERIFY(!pipes->GetPipes().front().IsUsable());
        // The stored text stays as it is, so a save of the table loses
        // nothing; the other pipes are usable.
        QCOMPARE(int(pipes->GetPipes().size()), 5);
        QVERIFY(pipes->FindPipe(QStringLiteral("Сталь ВГП 20")));
        QCOMPARE(pipes->GetPipeState(QStringLiteral("нет такой")), ERecordState::Absent);
        break;
    case DinUnusable:
        QCOMPARE(devices->GetDeviceState(QStringLiteral("Ванна")), ERecordState::Unusable);
        QVERIFY(devices->FindDevice(QStringLiteral("Ванна")) == devices->GetDevices().end());
        QCOMPARE(int(devices->GetDevices().size()), 4);
        QVERIFY(devices->FindDevice(QStringLiteral("Мойка")) != devices->GetDevices().end());
        break;
    case DinColumnMissing:
        // An empty hot-water flow is allowed: the devices stay usable.
        QCOMPARE(devices->GetDeviceState(QStringLiteral("Ванна")), ERecordState::Usable);
        QCOMPARE(devices->FindDevice(QStringLiteral("Ванна"))->ExpenditureHot, QString());
        break;
    case CoolantRowLeftOut:
    {
        // The row is not used: between 10 and 30 °C the properties are
        // interpolated from those two rows. Density at 20 °C:
        // (999.89 + 995.83) / 2 = 997.86 kg/m3.
        QCOMPARE(coolants->GetCoolantState(QStringLiteral("Вода")), ERecordState::Usable);
        const auto* water = coolants->FindCoolant(QStringLiteral("Вода"));
        QVERIFY(water);
        QVERIFY(!water->FindRow(20));
        QCOMPARE(int(water->rows.size()), 10);
        QVERIFY(qAbs(coolants->GetCoolantProperties(20.0, QStringLiteral("Вода")).GetRO() - 997.86) < 1e-9);
        break;
    }
    case OpeningUnusable:
    {
        auto* openings = holder->GetEmbrasureDatabase().data();
        const QString name = QStringLiteral("Двухкамерный стеклопакет: ПВХ: 4М1-10-4М1-10-4М1");
        QCOMPARE(openings->GetOpeningState(QStringLiteral("Окна"), name), ERecordState::Unusable);
        QVERIFY(!openings->FindGroup(QStringLiteral("Окна"))->FindOpening(name)->IsUsable());
        QCOMPARE(openings->GetOpeningState(QStringLiteral("Окна"), QStringLiteral("Однокамерный стеклопакет: Дерево: "
                                                                                  "4М1-16-4М1")),
                 ERecordState::Usable);
        break;
    }
    case MaterialUnusable:
    {
        auto* materials = holder->GetMaterialDatabase().data();
        const QString group = QStringLiteral("Бетоны на природных плотных заполнителях");
        QCOMPARE(materials->GetMaterialState(group, QStringLiteral("Железобетон 2500")), ERecordState::Unusable);
        QCOMPARE(materials->GetMaterialState(group, QStringLiteral("Бетон на гравии или щебне из природного камня 2400")),
                 ERecordState::Usable);
        break;
    }
    case ClimateValueMissing:
    {
        const auto* moscow = holder->GetClimateDatabase2013()
                                 ->FindCountry(QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ"))
                                 ->FindRegion(QStringLiteral("Московская область"))
                                 ->FindSettlement(QStringLiteral("Москва"));
        QVERIFY(moscow);
        QVERIFY(!QuorelClimateDatabase::ClimateValueKnown(moscow->GetColdSeason().MostColdDay_Supply98));
        QCOMPARE(moscow->GetColdSeason().MostColdDay_Supply92, -28.0);
        break;
    }
    }
    // Nothing was said yet: the main window asks for the box.
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 0);
}

void TestDatabaseDamaged::intactFileHasNoFaults()
{
    const std::unique_ptr<CCommonDatabaseSet> holder = Damaged({});
    QVERIFY(holder->IsOpen());
    QCOMPARE(holder->GetLoadProblems(), QStringList());
    QVERIFY(!holder->ShowLoadProblems());
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 0);
}

void TestDatabaseDamaged::faultsAreSaidOnceInOneBox()
{
    const std::unique_ptr<CCommonDatabaseSet> holder =
        Damaged({"DROP TABLE DEVICES_DIN", "UPDATE PIPES SET d_inside = '-1e308' WHERE pipeType = 'Сталь ВГП 15'"});
    QCOMPARE(holder->GetLoadProblems().size(), 2);

    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok);
    QVERIFY(holder->ShowLoadProblems());
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Справки"));
    QCOMPARE(shown[0].icon, int(QMessageBox::Warning));
    QVERIFY2(shown[0].text.startsWith(QStringLiteral("Справочная база данных %1 содержит ошибки.")
                                          .arg(QDir::toNativeSeparators(m_copy->Path()))),
             qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.contains(QStringLiteral("Нет таблицы DEVICES_DIN.")), qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.contains(QStringLiteral("строка 1 (\"Сталь ВГП 15\"), столбец d_inside")),
             qPrintable(shown[0].text));

    // Once: a second call says nothing.
    QVERIFY(!holder->ShowLoadProblems());
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
}

void TestDatabaseDamaged::manyFaultsAreSummed()
{
    // Every pipe, material and device damaged (5 + 5 + 4 faults) and a table
    // missing; the box names ten at most and counts the rest, the details
    // list them all.
    const std::unique_ptr<CCommonDatabaseSet> holder =
        Damaged({"UPDATE PIPES SET lamda = 'x'", "UPDATE DEVICES_DIN SET Pressure = '-1'",
                 "UPDATE MATERIALS SET K2 = '0' WHERE MaterialName <> ''", "DROP TABLE KMS"});
    const QStringList problems = holder->GetLoadProblems();
    QCOMPARE(problems.size(), 5 + 5 + 4 + 1);
    QCOMPARE(problems.first(), QStringLiteral("Нет таблицы KMS."));

    QString details;
    QuorelTest::AnswerNextDialog([&details](QDialog* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            details = box->detailedText();
        dialog->accept();
    });
    QVERIFY(holder->ShowLoadProblems());
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("...и еще 5 (полный список - в подробностях).")),
             qPrintable(shown[0].text));
    QCOMPARE(details, problems.join(QLatin1Char('\n')));
}

void TestDatabaseDamaged::givenUpFileListsNoFaults()
{
    // A file that is no database is given up with its own box; its tables
    // are not listed one by one.
    m_copy.reset(new CFixtureCopy);
    QFile file(m_copy->Path());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(8192, 'x'));
    file.close();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Cancel);
    CCommonDatabaseSet holder(m_copy->Path());
    QVERIFY(!holder.IsOpen());
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    QCOMPARE(holder.GetLoadProblems(), QStringList());
    QVERIFY(!holder.ShowLoadProblems());
}

QTEST_MAIN(TestDatabaseDamaged)
#include "tst_database_damaged.moc"
