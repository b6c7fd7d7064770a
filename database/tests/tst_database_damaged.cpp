// A reference database file that lacks a table or column, or holds values
// that are no numbers or out of range: the holder loads the rest, lists each
// fault once with its table and row, says them in one box, and the records
// concerned are not handed out to be computed with.

#include "CommonDatabaseSet.h"
#include "DatabaseSql.h"
#include "DatabaseTestSupport.h"
#include "ModalAnswerer.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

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
    CoolantRowHeldBack,
    OpeningUnusable,
    MaterialUnusable,
    ClimateValueMissing,
    KmsEntryHeldBack,
    ConsumerHeldBack,
    ConsumerSPHeldBack,
    HeatingDeviceHeldBack,
    NodeHeldBack,
    ValveHeldBack,
    SubstanceHeldBack
};

} // namespace

Q_DECLARE_METATYPE(ECheck)

class TestDatabaseDamaged : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init();
    void faultIsListedAndTheRecordNotUsed_data();
    void faultIsListedAndTheRecordNotUsed();
    void heldRowsAreSavedWithTheirGroup_data();
    void heldRowsAreSavedWithTheirGroup();
    void heldRowsGoWithTheirRemovedGroup();
    void everyColumnReadIsRequired();
    void intactFileHasNoFaults();
    void faultsAreSaidOnceInOneBox();
    void manyFaultsAreSummed();
    void givenUpFileListsNoFaults();
    void shortValue_data();
    void shortValue();
    void megabyteInNumberCellIsQuotedCut();
    void veryManyFaultsAreListedInPart();
    void errorOutputListsWhatTheDetailsList();
    void damagedTextIsSaidAndShown_data();
    void damagedTextIsSaidAndShown();
    void everyKindOfDamagedNameIsSaid_data();
    void everyKindOfDamagedNameIsSaid();

private:
    // A holder on a copy of the fixture damaged by the statements.
    std::unique_ptr<CCommonDatabaseSet> Damaged(const QStringList& statements);

    std::unique_ptr<CFixtureCopy> m_copy;
};

namespace
{

// The holder's box of load problems, answered: whether it was shown, and
// its details.
bool ShowLoadProblems(CCommonDatabaseSet& holder, QString* details)
{
    QuorelTest::AnswerNextDialogOf<QMessageBox>([details](QMessageBox* dialog) {
        if (auto* box = dialog)
            *details = box->detailedText();
        dialog->accept();
    });
    return holder.ShowLoadProblems();
}

// How many of the first faults the box's text names: ten at most, fewer
// where the box would not fit its screen.
int NamedFaults(const QString& text, const QStringList& problems)
{
    int named = 0;
    while (named < std::min(10, int(problems.size())) && text.contains(QLatin1Char('\n') + problems.at(named)))
        ++named;
    return named;
}

} // namespace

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
    QTest::newRow("DIN device without a flow")
        << QStringList{"UPDATE DEVICES_DIN SET ExpenditureCold = NULL, ExpenditureHot = '' WHERE Type = 'Ванна'"}
        << "Таблица DEVICES_DIN, строка 3 (\"Ванна\"), столбец ExpenditureCold: нет ни расхода холодной, ни "
           "расхода горячей воды."
        << DinUnusable;
    QTest::newRow("DIN column missing")
        << QStringList{"ALTER TABLE DEVICES_DIN DROP COLUMN ExpenditureHot"}
        << "В таблице DEVICES_DIN нет столбца ExpenditureHot." << DinColumnMissing;

    // Water at 20 °C is row 4 of the coolants (the name row, then 0, 10, 20).
    QTest::newRow("coolant heat capacity nan")
        << QStringList{"UPDATE COOLANTS SET C = 'nan' WHERE SortID = 4"}
        << "Таблица COOLANTS, строка 4 (\"Вода\"), столбец C: \"nan\" - не число." << CoolantRowHeldBack;
    QTest::newRow("coolant density 0")
        << QStringList{"UPDATE COOLANTS SET RO = '0' WHERE SortID = 4"}
        << "Таблица COOLANTS, строка 4 (\"Вода\"), столбец RO: \"0\" - должно быть больше 0 и не больше 3000."
        << CoolantRowHeldBack;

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

    // A wall of no thickness: an inner diameter not below the outer one.
    QTest::newRow("pipe inner diameter above the outer")
        << QStringList{"UPDATE PIPES SET d_inside = '30' WHERE pipeType = 'Сталь ВГП 15'"}
        << "Таблица PIPES, строка 1 (\"Сталь ВГП 15\"), столбец d_inside: \"30\" - должен быть меньше наружного "
           "диаметра 21.3."
        << PipeUnusable;
    QTest::newRow("pipe inner diameter equal to the outer")
        << QStringList{"UPDATE PIPES SET d_inside = '21.3' WHERE pipeType = 'Сталь ВГП 15'"}
        << "Таблица PIPES, строка 1 (\"Сталь ВГП 15\"), столбец d_inside: \"21.3\" - должен быть меньше "
           "наружного диаметра 21.3."
        << PipeUnusable;

    // Values the quantity cannot have, one per reference table; each is the
    // range the table's editor refuses too.
    QTest::newRow("coolant viscosity negative")
        << QStringList{"UPDATE COOLANTS SET VZK = '-0.5' WHERE SortID = 4"}
        << "Таблица COOLANTS, строка 4 (\"Вода\"), столбец VZK: \"-0.5\" - должно быть больше 0 и не больше "
           "100000."
        << CoolantRowHeldBack;
    QTest::newRow("coolant density a word")
        << QStringList{"UPDATE COOLANTS SET RO = 'abc' WHERE SortID = 4"}
        << "Таблица COOLANTS, строка 4 (\"Вода\"), столбец RO: \"abc\" - не число." << CoolantRowHeldBack;
    QTest::newRow("coolant temperature repeated")
        << QStringList{"UPDATE COOLANTS SET T = '10' WHERE SortID = 4"}
        << "Таблица COOLANTS, строка 4 (\"Вода\"), столбец T: \"10\" - эта температура уже есть в строке выше."
        << CoolantRowHeldBack;
    // The KMS rows: category, device, mark "МС-140", then its bores 15 and 20.
    QTest::newRow("local resistance negative")
        << QStringList{"UPDATE KMS SET KMS = '-0.75' WHERE SortID = 4"}
        << "Таблица KMS, строка 4 (\"МС-140, 15\"), столбец KMS: \"-0.75\" - вне пределов от 0 до 100000."
        << KmsEntryHeldBack;
    QTest::newRow("opening coefficient negative")
        << QStringList{"UPDATE EMBRASURES SET K_teploperedachi = '-2' WHERE Typ = 'Двухкамерный стеклопакет'"}
        << "Таблица EMBRASURES, строка 2 (\"Двухкамерный стеклопакет: ПВХ: 4М1-10-4М1-10-4М1\"), столбец "
           "K_teploperedachi: \"-2\" - должно быть больше 0 и не больше 100."
        << OpeningUnusable;
    // A given heat-transfer coefficient is above 0 (an opening without one
    // leaves it empty).
    QTest::newRow("opening coefficient 0")
        << QStringList{"UPDATE EMBRASURES SET K_teploperedachi = '0' WHERE Typ = 'Двухкамерный стеклопакет'"}
        << "Таблица EMBRASURES, строка 2 (\"Двухкамерный стеклопакет: ПВХ: 4М1-10-4М1-10-4М1\"), столбец "
           "K_teploperedachi: \"0\" - должно быть больше 0 и не больше 100."
        << OpeningUnusable;
    // The SNiP consumers: "Жилые дома", its two consumers, "Общественные
    // здания", "Административные здания" in row 5.
    QTest::newRow("SNiP daily norm negative")
        << QStringList{"UPDATE CONSUMERS SET ExpenseGeneral = '-5' WHERE SubCategory = 'Административные здания'"}
        << "Таблица CONSUMERS, строка 5 (\"Административные здания\"), столбец ExpenseGeneral: \"-5\" - вне "
           "пределов от 0 до 1000000."
        << ConsumerHeldBack;
    // Hot water of the average day (5 l a day there) above the total (12).
    QTest::newRow("SNiP hot norm above the total")
        << QStringList{"UPDATE CONSUMERS SET ExpenseHour = '16' WHERE SubCategory = 'Административные здания'"}
        << "Таблица CONSUMERS, строка 5 (\"Административные здания\"), столбец ExpenseHour: \"16\" - больше "
           "общего расхода ExpenseGeneral (12)."
        << ConsumerHeldBack;
    QTest::newRow("SNiP device cold flow above the total")
        << QStringList{"UPDATE CONSUMERS SET ExpenseColdWaterSupplySecondDevice = '0.2' WHERE SubCategory = "
                       "'Административные здания'"}
        << "Таблица CONSUMERS, строка 5 (\"Административные здания\"), столбец ExpenseColdWaterSupplySecondDevice: "
           "\"0.2\" - больше общего расхода ExpenseSecondDeviceGeneral (0.14)."
        << ConsumerHeldBack;
    // The SP consumers: category, consumer, two devices, category,
    // "Административные здания" in row 6.
    QTest::newRow("SP draw duration 0")
        << QStringList{"UPDATE SPCONSUMERS SET DrawDuration = '0' WHERE SubCategory = 'Административные здания'"}
        << "Таблица SPCONSUMERS, строка 6 (\"Административные здания\"), столбец DrawDuration: \"0\" - должно "
           "быть больше 0 и не больше 24."
        << ConsumerSPHeldBack;
    QTest::newRow("DIN pressure negative")
        << QStringList{"UPDATE DEVICES_DIN SET Pressure = '-0.1' WHERE Type = 'Ванна'"}
        << "Таблица DEVICES_DIN, строка 3 (\"Ванна\"), столбец Pressure: \"-0.1\" - вне пределов от 0 до 100."
        << DinUnusable;
    QTest::newRow("DIN flow -1")
        << QStringList{"UPDATE DEVICES_DIN SET ExpenditureCold = '-1' WHERE Type = 'Ванна'"}
        << "Таблица DEVICES_DIN, строка 3 (\"Ванна\"), столбец ExpenditureCold: \"-1\" - вне пределов от 0 до "
           "100."
        << DinUnusable;
    // The heating devices: a type, "МС-140-500" in row 2.
    QTest::newRow("device heat flow negative")
        << QStringList{"UPDATE HEATING_DEVICES SET heatFlowUsual = -100 WHERE brand = 'МС-140-500'"}
        << "Таблица HEATING_DEVICES, строка 2 (\"Завод А МС-140 МС-140-500\"), столбец heatFlowUsual: \"-100\" - "
           "должно быть больше 0 и не больше 1000000."
        << HeatingDeviceHeldBack;
    QTest::newRow("device height 0")
        << QStringList{"UPDATE HEATING_DEVICES SET height = 0 WHERE brand = 'МС-140-500'"}
        << "Таблица HEATING_DEVICES, строка 2 (\"Завод А МС-140 МС-140-500\"), столбец height: \"0\" - должно "
           "быть больше 0 и не больше 100000."
        << HeatingDeviceHeldBack;
    QTest::newRow("device exponent 0")
        << QStringList{"UPDATE HEATING_DEVICES SET exponentUsual = 0 WHERE brand = 'МС-140-500'"}
        << "Таблица HEATING_DEVICES, строка 2 (\"Завод А МС-140 МС-140-500\"), столбец exponentUsual: \"0\" - "
           "должно быть больше 0 и не больше 5."
        << HeatingDeviceHeldBack;
    QTest::newRow("flow-in coefficient negative")
        << QStringList{"UPDATE CONNECTING_NODES SET leaking = '-0.5' WHERE id = 2"}
        << "Таблица CONNECTING_NODES, строка 2 (\"Нижнее подключение\"), столбец leaking: \"-0.5\" - вне пределов "
           "от 0 до 1."
        << NodeHeldBack;
    // The heating-device module knows the systems 1 to 4.
    QTest::newRow("node system 9")
        << QStringList{"UPDATE CONNECTING_NODES SET sysNum = '9' WHERE id = 2"}
        << "Таблица CONNECTING_NODES, строка 2 (\"Нижнее подключение\"), столбец sysNum: \"9\" - вне пределов "
           "от 1 до 4."
        << NodeHeldBack;
    // The valves: a group, two valves, a group, "RLV 15" in row 5.
    QTest::newRow("valve capacity -1")
        << QStringList{"UPDATE RADIATOR_VALVES SET koef = -1 WHERE model = 'RLV 15'"}
        << "Таблица RADIATOR_VALVES, строка 5 (\"Производитель Б RLV 15\"), столбец koef: \"-1\" - должно быть "
           "больше 0 и не больше 10000."
        << ValveHeldBack;
    QTest::newRow("concentration -10 %")
        << QStringList{"UPDATE CHEMICAL_RESISTANCE SET concentration = -10 WHERE name = 'Серная кислота'"}
        << "Таблица CHEMICAL_RESISTANCE, строка 2 (\"Серная кислота\"), столбец concentration: \"-10\" - вне "
           "пределов от 0 до 100."
        << SubstanceHeldBack;
    QTest::newRow("concentration a word")
        << QStringList{"UPDATE CHEMICAL_RESISTANCE SET concentration = 'abc' WHERE name = 'Серная кислота'"}
        << "Таблица CHEMICAL_RESISTANCE, строка 2 (\"Серная кислота\"), столбец concentration: \"abc\" - не "
           "число."
        << SubstanceHeldBack;
    QTest::newRow("material mark a letter")
        << QStringList{"UPDATE CHEMICAL_RESISTANCE SET PP = 'x' WHERE name = 'Серная кислота'"}
        << "Таблица CHEMICAL_RESISTANCE, строка 2 (\"Серная кислота\"), столбец PP: \"x\" - допустимы только "
           "\"+\", \"-\" или пустое значение."
        << SubstanceHeldBack;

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
    case CoolantRowHeldBack:
    {
        // The row is not used: between 10 and 30 °C the properties are
        // interpolated from those two rows. Density at 20 °C:
        // (999.89 + 995.83) / 2 = 997.86 kg/m3. It is held back, third of
        // the coolant's rows as the table holds them.
        QCOMPARE(coolants->GetCoolantState(QStringLiteral("Вода")), ERecordState::Usable);
        const auto* water = coolants->FindCoolant(QStringLiteral("Вода"));
        QVERIFY(water);
        QVERIFY(!water->FindRow(20));
        QCOMPARE(int(water->rows.size()), 10);
        QVERIFY(qAbs(coolants->GetCoolantProperties(20.0, QStringLiteral("Вода")).GetRO() - 997.86) < 1e-9);
        QCOMPARE(int(water->heldRows.size()), 1);
        QCOMPARE(water->heldRows[0].index, 2);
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
    case KmsEntryHeldBack:
    {
        // The modules see the mark without bore 15; the editor and the save
        // have it in its place.
        auto* kms = holder->GetKmsDatabase().data();
        const auto* mark = kms->FindCategory(QStringLiteral("Отопительные приборы"))
                               ->FindDevice(QStringLiteral("Радиатор чугунный"))
                               ->FindMark(QStringLiteral("МС-140"));
        QVERIFY(mark && !mark->FindEntry(QStringLiteral("15")) && mark->FindEntry(QStringLiteral("20")));
        const auto table = kms->GetTableCategories();
        const auto& entries = table.front().devices.front().marks.front().entries;
        QCOMPARE(int(entries.size()), 2);
        QCOMPARE(entries[0].DUP, QStringLiteral("15"));
        QCOMPARE(entries[0].KMS, -0.75);
        break;
    }
    case ConsumerHeldBack:
    {
        auto* consumers = holder->GetConsumerDatabase().data();
        const QString name = QStringLiteral("Административные здания");
        QVERIFY(!consumers->FindCategory(QStringLiteral("Общественные здания"))->FindSubCategory(name));
        QVERIFY(consumers->FindCategory(QStringLiteral("Жилые дома"))->subCategories.size() == 2);
        QCOMPARE(consumers->GetTableCategories()[1].subCategories.front().SubCategory, name);
        break;
    }
    case ConsumerSPHeldBack:
    {
        auto* consumers = holder->GetConsumerSPDatabase().data();
        const QString name = QStringLiteral("Административные здания");
        QVERIFY(!consumers->FindCategory(QStringLiteral("Общественные здания"))->FindSubCategory(name));
        const auto table = consumers->GetTableCategories();
        QCOMPARE(table[1].subCategories.front().SubCategory, name);
        // A consumer held back keeps its devices.
        QCOMPARE(int(table[1].subCategories.front().subDevices.size()), 1);
        break;
    }
    case HeatingDeviceHeldBack:
    {
        auto* devices = holder->GetHeatingDevicesDatabase().data();
        const auto* group = devices->FindGroup(QStringLiteral("Радиаторы чугунные секционные"));
        QCOMPARE(int(group->devices.size()), 1);
        QCOMPARE(group->devices.front().brand, QStringLiteral("МС-140-300"));
        const auto table = devices->GetTableGroups();
        QCOMPARE(table.front().devices.front().brand, QStringLiteral("МС-140-500"));
        QVERIFY(!table.front().devices.front().IsUsable());
        break;
    }
    case NodeHeldBack:
    {
        auto* nodes = holder->GetConnectionNodesDatabase().data();
        QVERIFY(!nodes->FindNode(2));
        QVERIFY(nodes->FindNode(1) && nodes->FindNode(3));
        QCOMPARE(nodes->GetTableNodes()[1].id, 2);
        break;
    }
    case ValveHeldBack:
    {
        auto* valves = holder->GetRadiatorValvesDatabase().data();
        QVERIFY(valves->FindGroup(QStringLiteral("Запорные клапаны"))->valves.empty());
        QCOMPARE(int(valves->FindGroup(QStringLiteral("Термостатические клапаны"))->valves.size()), 2);
        QCOMPARE(valves->GetTableGroups()[1].valves.front().model, QStringLiteral("RLV 15"));
        break;
    }
    case SubstanceHeldBack:
    {
        auto* substances = holder->GetChemicalResistanceDatabase().data();
        QCOMPARE(int(substances->GetRecords().size()), 2);
        QCOMPARE(substances->GetTableRecords()[1].name, QStringLiteral("Серная кислота"));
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

namespace
{

// A row held back at load, the owner of its list renamed through the
// getters the modules use, and the table saved.
struct CHeldRowCase
{
    const char* name;
    QString statement;
    QString table;
    QString columns;
    QString oldName;
    QString newName;
    std::function<bool(CCommonDatabaseSet&)> renameAndSave;
    // A renamed coolant is written after the coolants the table holds.
    bool renamedLast = false;
};

const std::vector<CHeldRowCase>& HeldRowCases()
{
    static const std::vector<CHeldRowCase> cases = {
        {"coolant", "UPDATE COOLANTS SET RO = 'abc' WHERE SortID = 4", "COOLANTS",
         "coolantName, groupId, T, C, RO, VZK", "Вода", "Вода питьевая",
         [](CCommonDatabaseSet& h) {
             auto& coolants = h.GetCoolantDatabase()->GetCoolants();
             auto water = *coolants.find(QuorelCoolantDatabase::CCoolantEntry(QStringLiteral("Вода")));
             coolants.erase(water);
             water.coolantName = QStringLiteral("Вода питьевая");
             coolants.insert(water);
             return h.GetCoolantDatabase()->SaveTable();
         },
         true},
        {"heating device", "UPDATE HEATING_DEVICES SET heatFlowUsual = -100 WHERE brand = 'МС-140-500'",
         "HEATING_DEVICES", "groupName, groupId, id, heatFlowUsual, brand", "Радиаторы чугунные секционные",
         "Радиаторы чугунные",
         [](CCommonDatabaseSet& h) {
             h.GetHeatingDevicesDatabase()->GetGroups().front().groupName = QStringLiteral("Радиаторы чугунные");
             return h.GetHeatingDevicesDatabase()->SaveTable();
         }},
        {"radiator valve", "UPDATE RADIATOR_VALVES SET koef = -1 WHERE model = 'RLV 15'", "RADIATOR_VALVES",
         "groupName, groupId, id, koef, model", "Запорные клапаны", "Запорная арматура",
         [](CCommonDatabaseSet& h) {
             h.GetRadiatorValvesDatabase()->GetGroups()[1].SetGroupName(QStringLiteral("Запорная арматура"));
             return h.GetRadiatorValvesDatabase()->SaveTable();
         }},
        {"local resistance", "UPDATE KMS SET KMS = '-0.75' WHERE SortID = 4", "KMS",
         "CategoryName, DevicesHeating, Number_Mark, DUP, KMS", "МС-140", "МС-140М",
         [](CCommonDatabaseSet& h) {
             h.GetKmsDatabase()->GetCategories().front().devices.front().marks.front().Number_Mark =
                 QStringLiteral("МС-140М");
             return h.GetKmsDatabase()->SaveTable();
         }},
        {"SNiP consumer", "UPDATE CONSUMERS SET ExpenseGeneral = '-5' WHERE SubCategory = 'Административные здания'",
         "CONSUMERS", "Category, SubCategory, ExpenseGeneral", "Общественные здания", "Здания общественные",
         [](CCommonDatabaseSet& h) {
             h.GetConsumerDatabase()->GetCategories()[1].Category = QStringLiteral("Здания общественные");
             return h.GetConsumerDatabase()->SaveTable();
         }},
        {"SP consumer", "UPDATE SPCONSUMERS SET DrawDuration = '0' WHERE SubCategory = 'Административные здания'",
         "SPCONSUMERS", "Category, SubCategory, SubDevice, DrawDuration", "Общественные здания",
         "Здания общественные",
         [](CCommonDatabaseSet& h) {
             h.GetConsumerSPDatabase()->GetCategories()[1].Category = QStringLiteral("Здания общественные");
             return h.GetConsumerSPDatabase()->SaveTable();
         }},
        {"SP device", "UPDATE SPCONSUMERS SET ExpenseXVS = 'много' WHERE SortID = 3", "SPCONSUMERS",
         "Category, SubCategory, SubDevice, ExpenseXVS", "Квартиры с ваннами длиной от 1500 до 1700 мм",
         "Квартиры с ваннами",
         [](CCommonDatabaseSet& h) {
             h.GetConsumerSPDatabase()->GetCategories().front().subCategories.front().SubCategory =
                 QStringLiteral("Квартиры с ваннами");
             return h.GetConsumerSPDatabase()->SaveTable();
         }},
    };
    return cases;
}

} // namespace

void TestDatabaseDamaged::heldRowsAreSavedWithTheirGroup_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(HeldRowCases().size()); ++i)
        QTest::newRow(HeldRowCases()[size_t(i)].name) << i;
}

// The held row follows its renamed owner: the table is written back as it
// was read but for the new name, the faulty cell unchanged, and the next
// load says the fault again in the same row.
void TestDatabaseDamaged::heldRowsAreSavedWithTheirGroup()
{
    QFETCH(int, index);
    const CHeldRowCase& heldCase = HeldRowCases()[size_t(index)];
    std::unique_ptr<CCommonDatabaseSet> holder = Damaged({heldCase.statement});
    const QStringList problems = holder->GetLoadProblems();
    QCOMPARE(problems.size(), 1);
    QStringList expected = TableRows(heldCase.table, heldCase.columns);
    for (QString& row : expected)
    {
        QStringList cells = row.split(QLatin1Char('|'));
        cells.replaceInStrings(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(
                                   heldCase.oldName))),
                               heldCase.newName);
        row = cells.join(QLatin1Char('|'));
    }
    if (heldCase.renamedLast)
    {
        // The renamed coolant's name row and its property rows (no name).
        auto first = std::find_if(expected.begin(), expected.end(), [&](const QString& row) {
            return row.startsWith(heldCase.newName + QLatin1Char('|'));
        });
        auto end = std::find_if(first + 1, expected.end(),
                                [](const QString& row) { return !row.startsWith(QStringLiteral("<null>|")); });
        std::rotate(first, end, expected.end());
    }
    QVERIFY(heldCase.renameAndSave(*holder));
    QCOMPARE(TableRows(heldCase.table, heldCase.columns), expected);

    holder.reset();
    holder = std::make_unique<CCommonDatabaseSet>(m_copy->Path());
    QStringList renamed = problems;
    renamed.replaceInStrings(QStringLiteral("(\"%1").arg(heldCase.oldName),
                             QStringLiteral("(\"%1").arg(heldCase.newName));
    QStringList reloaded = holder->GetLoadProblems();
    if (heldCase.renamedLast)
    {
        // Said with the coolant's new row number.
        const QRegularExpression row(QStringLiteral("строка \\d+"));
        renamed.replaceInStrings(row, QStringLiteral("строка N"));
        reloaded.replaceInStrings(row, QStringLiteral("строка N"));
    }
    QCOMPARE(reloaded, renamed);
}

// A group removed through the modules' getters takes its held devices with
// it, as it takes its usable ones; the other groups are saved unchanged.
void TestDatabaseDamaged::heldRowsGoWithTheirRemovedGroup()
{
    std::unique_ptr<CCommonDatabaseSet> holder =
        Damaged({"UPDATE HEATING_DEVICES SET heatFlowUsual = -100 WHERE brand = 'МС-140-500'"});
    auto& groups = holder->GetHeatingDevicesDatabase()->GetGroups();
    groups.erase(groups.begin());
    QVERIFY(holder->GetHeatingDevicesDatabase()->SaveTable());
    holder.reset();
    holder = std::make_unique<CCommonDatabaseSet>(m_copy->Path());
    QCOMPARE(holder->GetLoadProblems(), QStringList());
    const auto table = holder->GetHeatingDevicesDatabase()->GetTableGroups();
    QCOMPARE(int(table.size()), 1);
    QCOMPARE(table.front().groupName, QStringLiteral("Радиаторы стальные панельные"));
    QCOMPARE(int(table.front().devices.size()), 1);
}

// Every column of every table the program reads is required: a copy of the
// fixture with that one column renamed is said at start, once, as a missing
// table is (a renamed settlement-name column once loaded 2 settlements of
// 468 without a word).
void TestDatabaseDamaged::everyColumnReadIsRequired()
{
    QList<QPair<QString, QString>> columns;
    {
        CFixtureCopy copy;
        const QString connection = QStringLiteral("schema");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(copy.Path());
            QVERIFY(db.open());
            QSqlQuery tables(db);
            QVERIFY(tables.exec(QStringLiteral(
                "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY name")));
            QStringList names;
            while (tables.next())
                names << tables.value(0).toString();
            for (const QString& table : names)
            {
                QSqlQuery info(db);
                QVERIFY(info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)));
                // The row number (the primary key) is SQLite's, not read.
                while (info.next())
                    if (info.value(5).toInt() == 0)
                        columns.append({table, info.value(1).toString()});
            }
        }
        QSqlDatabase::removeDatabase(connection);
    }
    // The thirteen reference tables and eight climate tables.
    QVERIFY2(columns.size() > 200, qPrintable(QString::number(columns.size())));

    QStringList wrong;
    for (const auto& column : columns)
    {
        const std::unique_ptr<CCommonDatabaseSet> holder = Damaged(
            {QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO Renamed_%2").arg(column.first, column.second)});
        QVERIFY(holder->IsOpen());
        const QStringList expected{QStringLiteral("В таблице %1 нет столбца %2.").arg(column.first, column.second)};
        if (holder->GetLoadProblems() != expected)
            wrong << column.first + QLatin1Char('.') + column.second + QStringLiteral(": ")
                         + holder->GetLoadProblems().join(QStringLiteral(" / "));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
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

    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Справочная база данных"));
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
    QVERIFY(ShowLoadProblems(*holder, &details));
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    // Ten at most, and at least the first, in the box's text.
    const int named = NamedFaults(shown[0].text, problems);
    QVERIFY2(named >= 1, qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("...и еще %1 (полный список - в подробностях).").arg(15 - named)),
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
    QuorelTest::AnswerNextMessageBox(QMessageBox::Cancel,
                                     QStringLiteral("Не удалось открыть соединение с базой SQLite."));
    CCommonDatabaseSet holder(m_copy->Path());
    QVERIFY(!holder.IsOpen());
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    QCOMPARE(holder.GetLoadProblems(), QStringList());
    QVERIFY(!holder.ShowLoadProblems());
}

void TestDatabaseDamaged::shortValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");

    const QString sixty = QString(60, QLatin1Char('a'));
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("short name") << QStringLiteral("Москва") << QStringLiteral("Москва");
    QTest::newRow("60 characters stay") << sixty << sixty;
    // 61 characters: the first 60, then "…" and the length.
    QTest::newRow("61 characters") << sixty + QLatin1Char('b') << sixty + QStringLiteral("… (всего знаков: 61)");
    QTest::newRow("a megabyte") << QString(1000000, QLatin1Char('x'))
                                << QString(60, QLatin1Char('x')) + QStringLiteral("… (всего знаков: 1000000)");
    QTest::newRow("Cyrillic") << QString(100, QChar(0x0416)) // Ж
                              << QString(60, QChar(0x0416)) + QStringLiteral("… (всего знаков: 100)");
    // U+1D11E (musical G clef) is a pair of surrogates: one character, never
    // split. 59 letters and 2 clefs: 61 characters, cut after the first clef.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    QTest::newRow("pair of surrogates at the cut")
        << QString(59, QLatin1Char('a')) + clef + clef
        << QString(59, QLatin1Char('a')) + clef + QStringLiteral("… (всего знаков: 61)");
    QTest::newRow("line breaks and tabs are blanks") << QStringLiteral("a\nb\r\nc\td") << QStringLiteral("a b  c d");
    // Lines in the quoted part only; the rest is cut off whatever it holds.
    QTest::newRow("a megabyte of line breaks")
        << QString(1000000, QLatin1Char('\n'))
        << QString(60, QLatin1Char(' ')) + QStringLiteral("… (всего знаков: 1000000)");
}

void TestDatabaseDamaged::shortValue()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(QuorelDatabase::ShortValue(text), quoted);
}

namespace
{

// The messages written to the error output while it lives.
class CErrorOutput
{
public:
    CErrorOutput()
    {
        Lines().clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { Lines() << message; });
    }
    ~CErrorOutput() { qInstallMessageHandler(m_previous); }

    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// A number cell of one row holding a megabyte of text (the air permeability
// of the first opening type): the fault is said as any other, the value quoted
// with its first 60 characters and its length, in the list, the box and the
// error output; the row's text stays as the file holds it.
void TestDatabaseDamaged::megabyteInNumberCellIsQuotedCut()
{
    std::unique_ptr<CCommonDatabaseSet> holder;
    QStringList errorOutput;
    {
        CErrorOutput output;
        // hex(zeroblob(500000)) is 1,000,000 zeros.
        holder = Damaged({"UPDATE EMBRASURES SET D_vozduh2 = replace(hex(zeroblob(500000)), '0', 'x') "
                          "WHERE Typ = 'Двухкамерный стеклопакет'"});
        errorOutput = CErrorOutput::Lines();
    }
    const QString problem =
        QStringLiteral("Таблица EMBRASURES, строка 2 (\"Двухкамерный стеклопакет: ПВХ: 4М1-10-4М1-10-4М1\"), столбец "
                       "D_vozduh2: \"")
        + QString(60, QLatin1Char('x')) + QStringLiteral("… (всего знаков: 1000000)\" - не число.");
    QCOMPARE(holder->GetLoadProblems(), QStringList{problem});
    QCOMPARE(holder->GetLoadProblemCount(), 1);
    QVERIFY(!errorOutput.isEmpty());
    for (const QString& line : errorOutput)
        QVERIFY2(line.size() < 400, qPrintable(line.left(400)));
    QVERIFY2(errorOutput.filter(QStringLiteral("D_vozduh2")).size() == 1, qPrintable(errorOutput.join('\n')));

    // Nothing is lost: the record keeps the stored text and is not used.
    const auto& groups = holder->GetEmbrasureDatabase()->GetGroups();
    const auto group =
        std::find_if(groups.begin(), groups.end(), [](const auto& g) { return !g.GetOpenings().empty(); });
    QVERIFY(group != groups.end());
    QCOMPARE(group->GetOpenings().front().GetD_vozduh2(), QString(1000000, QLatin1Char('x')));
    QVERIFY(!group->GetOpenings().front().IsUsable());

    QString details;
    QVERIFY(ShowLoadProblems(*holder, &details));
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("\n\n") + problem), qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.size() < 1000, qPrintable(shown[0].text));
    // One fault: no details.
    QCOMPARE(details, QString());
}

// A file with more faults than the details list: the first 300 are listed,
// the rest counted, in the box, its details and the error output.
void TestDatabaseDamaged::veryManyFaultsAreListedInPart()
{
    std::unique_ptr<CCommonDatabaseSet> holder;
    QStringList errorOutput;
    {
        CErrorOutput output;
        // 400 pipes whose conductivity is no number, after the 5 good ones.
        holder = Damaged({"INSERT INTO PIPES (pipeType, d_outside, d_inside, roughness, lamda) "
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                          "SELECT 'Труба ' || i, '21.3', '15.7', '0.2', 'x' FROM n"});
        errorOutput = CErrorOutput::Lines();
    }
    QCOMPARE(holder->GetLoadProblemCount(), 400);
    const QStringList problems = holder->GetLoadProblems();
    QCOMPARE(problems.size(), 300);
    QCOMPARE(problems.first(), QStringLiteral("Таблица PIPES, строка 6 (\"Труба 1\"), столбец lamda: \"x\" - не число."));
    QCOMPARE(problems.last(),
             QStringLiteral("Таблица PIPES, строка 305 (\"Труба 300\"), столбец lamda: \"x\" - не число."));
    // The first 300 faults and one line for the rest.
    QCOMPARE(errorOutput.filter(QStringLiteral("столбец lamda")).size(), 300);
    QCOMPARE(errorOutput.size(), 301);
    QCOMPARE(errorOutput.last(), QStringLiteral("Reference database: ...и еще 100."));

    QString details;
    QVERIFY(ShowLoadProblems(*holder, &details));
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    // Ten at most in the box, the others counted, of which 300 are in the
    // details (those in the box among them).
    const int named = NamedFaults(shown[0].text, problems);
    QVERIFY2(named >= 1, qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("...и еще %1 (первые 300 - в подробностях).").arg(400 - named)),
             qPrintable(shown[0].text));
    QCOMPARE(details, problems.join(QLatin1Char('\n')) + QStringLiteral("\n...и еще 100."));
}

// Faults in every table read on first use, as the program reads them after
// its window shows: 250 pipes whose conductivity is no number, a coolant
// row before the first coolant, settlements whose values are no finite
// number, a material row before the first group, 100 materials whose
// conductivity is no number, DIN pressures "inf". The error output
// lists what the details of the box list, one line each, and says how many
// more there are; nothing else, however many cells are damaged.
void TestDatabaseDamaged::errorOutputListsWhatTheDetailsList()
{
    m_copy.reset(new CFixtureCopy);
    QString failed;
    QVERIFY2(ExecOnFile(m_copy->Path(),
                        {"INSERT INTO PIPES (pipeType, d_outside, d_inside, roughness, lamda) "
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250) "
                         "SELECT 'Труба ' || i, '21.3', '15.7', '0.2', 'x' FROM n",
                         "INSERT INTO MATERIALS (MaterialName, K1, K2) "
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                         "SELECT 'Материал ' || i, '100', 'x' FROM n",
                         "UPDATE TABLE1 SET AbsoluteCold = '1e999', Supply94 = '-inf' WHERE MostColdDay_Supply98 "
                         "IS NOT NULL",
                         "UPDATE CLIMATE_TABLE1_2013 SET AbsoluteCold = 'nan' WHERE MostColdDay_Supply98 IS NOT NULL",
                         "UPDATE DEVICES_DIN SET Pressure = 'inf'",
                         "INSERT INTO MATERIALS (SortID, MaterialName, K1, K2) VALUES (-1, 'Без группы', '1', '1')",
                         "INSERT INTO COOLANTS (SortID, T, C, RO, VZK) VALUES (-1, '0', '4200', '1000', '1.8')"},
                        &failed),
             qPrintable(failed));
    std::unique_ptr<CCommonDatabaseSet> holder;
    QStringList errorOutput;
    {
        CErrorOutput output;
        holder.reset(new CCommonDatabaseSet(m_copy->Path(), CCommonDatabaseSet::ReadOnFirstUse));
        holder->ReadAll();
        errorOutput = CErrorOutput::Lines();
    }
    const QStringList problems = holder->GetLoadProblems();
    QCOMPARE(problems.size(), 300);
    const int more = holder->GetLoadProblemCount() - 300;
    QVERIFY2(more > 50, qPrintable(QString::number(more)));
    QStringList expected;
    for (const QString& problem : problems)
        expected << QStringLiteral("Reference database: ") + problem;
    expected << QStringLiteral("Reference database: ...и еще %1.").arg(more);
    QCOMPARE(errorOutput, expected);

    QString details;
    QVERIFY(ShowLoadProblems(*holder, &details));
    QCOMPARE(details, problems.join(QLatin1Char('\n')) + QStringLiteral("\n...и еще %1.").arg(more));
    // The rows before the first group are said among the first faults.
    QVERIFY2(problems.contains(QStringLiteral("Таблица COOLANTS, строка 1: строка не относится ни к одной группе "
                                              "и не прочитана.")),
             qPrintable(problems.mid(0, 20).join('\n')));
}

void TestDatabaseDamaged::damagedTextIsSaidAndShown_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("shown");

    // Each name loses its last byte but the first of the last letter's two
    // (a lead byte 0xD0 without its follower): one replacement character.
    // "Москва" stands in row 6 of the 2013 cold-season table.
    QTest::newRow("settlement")
        << "UPDATE CLIMATE_TABLE1_2013 SET Name = CAST(X'D09CD0BED181D0BAD0B2D0' AS TEXT) WHERE Name = 'Москва'"
        << QStringLiteral("Таблица CLIMATE_TABLE1_2013, строка 6, столбец Name: \"Москв\uFFFD\" - текст с "
                          "повреждённым знаком.")
        << QStringLiteral("Москв\uFFFD");
    // The mark "МС-140" stands in row 3 of the local resistances; "С" damaged.
    QTest::newRow("local resistance")
        << "UPDATE KMS SET Number_Mark = CAST(X'D09CD02D313430' AS TEXT) WHERE SortID = 3"
        << QStringLiteral("Таблица KMS, строка 3, столбец Number_Mark: \"М\uFFFD-140\" - текст с повреждённым "
                          "знаком.")
        << QStringLiteral("М\uFFFD-140");
    // "Ванна" in row 3 of the DIN devices.
    QTest::newRow("DIN device")
        << "UPDATE DEVICES_DIN SET Type = CAST(X'D092D0B0D0BDD0BDD0' AS TEXT) WHERE Type = 'Ванна'"
        << QStringLiteral("Таблица DEVICES_DIN, строка 3, столбец Type: \"Ванн\uFFFD\" - текст с повреждённым "
                          "знаком.")
        << QStringLiteral("Ванн\uFFFD");
}

// A name with one damaged byte (not valid UTF-8) is said at start like any
// other damaged cell, and the record is read with a replacement character
// where the byte stood; nothing else changes.
void TestDatabaseDamaged::damagedTextIsSaidAndShown()
{
    QFETCH(QString, statement);
    QFETCH(QString, problem);
    QFETCH(QString, shown);

    const std::unique_ptr<CCommonDatabaseSet> holder = Damaged({statement});
    QVERIFY(holder->IsOpen());
    QCOMPARE(holder->GetLoadProblems(), QStringList{problem});
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    if (tag == QLatin1String("settlement"))
    {
        const auto* region = holder->GetClimateDatabase2013()
                                 ->FindCountry(QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ"))
                                 ->FindRegion(QStringLiteral("Московская область"));
        QVERIFY(region);
        const auto* settlement = region->FindSettlement(shown);
        QVERIFY(settlement);
        // Its cold-season values are read as the row holds them.
        QCOMPARE(settlement->GetColdSeason().MostColdDay_Supply92, -28.0);
    }
    else if (tag == QLatin1String("local resistance"))
    {
        const auto& device = holder->GetKmsDatabase()->GetCategories().front().devices.front();
        QCOMPARE(device.marks.front().Number_Mark, shown);
        QCOMPARE(int(device.marks.front().entries.size()), 2);
    }
    else
    {
        auto* devices = holder->GetDeviceDINDatabase().data();
        const auto device = devices->FindDevice(shown);
        QVERIFY(device != devices->GetDevices().end());
        QVERIFY(device->IsUsable());
    }
}

// A settlement's name with bytes that are no UTF-8 of each kind (each stands
// after "Мос", the bytes D09C D0BE D181): the name is read with replacement
// characters and said once as damaged; a name holding the replacement
// character itself, stored as UTF-8 (EF BF BD), is whole and says nothing.
void TestDatabaseDamaged::everyKindOfDamagedNameIsSaid_data()
{
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<bool>("damaged");

    QTest::newRow("lead byte at the end") << "D09CD0BED181D0" << true;
    QTest::newRow("lone follower") << "D09CD0BED18180" << true;
    QTest::newRow("two-byte overlong slash") << "D09CD0BED181C0AF" << true;
    QTest::newRow("three-byte overlong") << "D09CD0BED181E080AF" << true;
    QTest::newRow("encoded surrogate") << "D09CD0BED181EDA080" << true;
    QTest::newRow("above U+10FFFF") << "D09CD0BED181F4908080" << true;
    QTest::newRow("byte FF") << "D09CD0BED181FF" << true;
    QTest::newRow("lead without follower inside") << "D09CD0BED181D041" << true;
    QTest::newRow("replacement character stored") << "D09CD0BED181EFBFBD" << false;
    QTest::newRow("four-byte letter") << "D09CD0BED181F09D849E" << false;
}

void TestDatabaseDamaged::everyKindOfDamagedNameIsSaid()
{
    QFETCH(QString, bytes);
    QFETCH(bool, damaged);

    const std::unique_ptr<CCommonDatabaseSet> holder = Damaged(
        {QStringLiteral("UPDATE CLIMATE_TABLE1_2013 SET Name = CAST(X'%1' AS TEXT) WHERE Name = 'Москва'").arg(bytes)});
    QVERIFY(holder->IsOpen());
    const QStringList problems = holder->GetLoadProblems();
    if (!damaged)
    {
        QCOMPARE(problems, QStringList());
        return;
    }
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().startsWith(QStringLiteral("Таблица CLIMATE_TABLE1_2013, строка 6, столбец Name: \"Мос")),
             qPrintable(problems.first()));
    QVERIFY2(problems.first().endsWith(QStringLiteral("\" - текст с повреждённым знаком.")), qPrintable(problems.first()));
}

QTEST_MAIN(TestDatabaseDamaged)
#include "tst_database_damaged.moc"
