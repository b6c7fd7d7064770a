// The SNiP water plug-in (loading through the module manager is checked for
// every plug-in by tests/plugins): loading through its factory, identity,
// message table, module data, CreateLayout checks, save and load of its
// sections (Windows-1251, byte-identical second save), the modified state
// and the page driven headless. What every module object passes is checked
// by the functions of ModuleChecks.h.

#include "CQuorelWaterExpenceSnip.h"
#include "CTab_01.h"
#include "ES_CSectionDialog.h"
#include "ES_Calculation.h"
#include "ES_Report.h"
#include "ES_Shown.h"
#include "ModalAnswerer.h"
#include "ModuleChecks.h"
#include "WaterSnipTestData.h"
#include "ProjectFileText.h"
#include "TextFit.h"
#include "XmlValue.h"
#include "ui_ES_CSectionDialog.h"
#include "ui_ES_CTab01.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelWaterExpenceSnip;
using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Потребность в воде по СНиП");
const QString kTitle = QStringLiteral("Модуль расчета расходов по СНиП");
// A consumer of the reference database the program ships (the one the
// module is laid out on), as the manual's example names it: a project
// holding it opens without a word.
const QString kFlatsCategory = QStringLiteral("Образец (не норматив; заменить данными СНиП 2.04.01-85*)");
const QString kFlatsSubCategory = QStringLiteral("Жилой дом с ваннами (образец)");
// The same as a group's value elements.
#define ES_FLATS_NAMES                                                                                             \
    "<CategoryName value=\"Образец (не норматив; заменить данными СНиП 2.04.01-85*)\"/>"                            \
    "<SubCategoryName value=\"Жилой дом с ваннами (образец)\"/>"

// A calculated section: apartments (Cyrillic texts), a circulation run.
SnipSection CalculatedSection(const QString& name)
{
    SnipSection section(name);
    ConsumerParams flats = WaterSnipTestData::Apartments(1);
    flats.CategoryName = kFlatsCategory;
    flats.SubCategoryName = kFlatsSubCategory;
    section.Groups.insert(flats);
    section.ViewCirculation = CirculationEqualResistance();
    section.TypeCirculation = PositionFromSubstation();
    SectionCirculation run;
    run.SectionCirculationId = 1;
    run.Length = 10;
    run.DiameterExternal = 20;
    run.Temp = 20;
    section.Circulations.insert(run);
    SectionCalcParams params;
    if (CalculateSection(section, params, false) != SectionCalcResult::Done)
        qWarning("fixture section not calculated");
    return section;
}

// Counts the pages only: what CountReportPages asks of a report manager.
class CPageRowsManager : public QuorelInterfaces::IReportManager
{
public:
    int resets = 0;
    int pageRows = 40;
    void AddRef() override {}
    void Release() override {}
    void Reset() override { ++resets; }
    void NewPage() override {}
    void SetNotes(QString, QString, QString) override {}
    void SetPipeData(QString, double, double, double, double) override {}
    void GenerateReport(QuorelInterfaces::IReportData*, int, const QuorelInterfaces::ProjectData*, int, int,
                        bool) override
    {
    }
    void WriteCell(int, QString, QString, int, bool, bool, bool) override {}
    void DrawBorders(int, QString) override {}
    void InsertPicture(QString, QString, int, int) override {}
    void InsertPictureAt(QString, int, int, int, int) override {}
    int GetPageNumber() override { return 1; }
    int GetPageRows(int) override { return pageRows; }
    int GetZero(int v) override { return v; }
    int GetPageFirstRow(int) override { return 1; }
    void ShowReport() override {}
    void ResetPageNumber() override {}
};

// The manual's example of the module.
QString ExamplePath()
{
    return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/watersnip.xml");
}

// The module's element of a project file, as bytes.
QByteArray ModuleElementBytes(const QByteArray& project)
{
    const QByteArray start("<QuorelWaterExpenceSnip>");
    const QByteArray end("</QuorelWaterExpenceSnip>");
    const int from = project.indexOf(start);
    const int to = project.indexOf(end);
    if (from < 0 || to < from)
        return QByteArray();
    return project.mid(from, to + end.size() - from);
}

} // namespace

// Laid out without the report manager, its box forgotten.
class TestWaterSnipModule : public CModuleFixture<CQuorelWaterExpenceSnip>
{
    Q_OBJECT

public:
    TestWaterSnipModule() : CModuleFixture(LayoutPlace::WithoutReportManagerForgotten, LayoutDatabase::Program) {}

private slots:
    void loadsThroughFactory()
    {
        VerifyLoadsThroughFactory(&m_tabs, {QStringLiteral("QuorelWaterExpenceSnip.so"), 12, kModuleName,
                                            QStringLiteral("Водоснабжение и канализация"), QStringLiteral("3.1.0"),
                                            QStringLiteral("Модуль содержит необходимые виды, процедуры и типы "
                                                           "данных для расчёта расходов воды по СНиП")});
    }

    void messageTable()
    {
        CMessage messages;
        for (int number = 0; number <= 38; ++number)
            QVERIFY2(messages.Contains(number), qPrintable(QString::number(number)));
        // 35 words the refusal of a text that is no number.
        QCOMPARE(messages.GetText(CMessage::NotANumber, QStringLiteral("x")),
                 QStringLiteral("Значение \"x\" не является числом!"));
        // 36 names the field whose text is refused.
        QCOMPARE(messages.GetText(CMessage::FieldRefused).arg(QStringLiteral("Темп. ХВС зимой, °C"), QStringLiteral("x")),
                 QStringLiteral("«Темп. ХВС зимой, °C»:\nx"));
        QVERIFY(!messages.Contains(39));
        QVERIFY(messages.GetText(39).isEmpty());
        QVERIFY(messages.GetText(-1, QStringLiteral("x")).isEmpty());
        QCOMPARE(messages.GetTitle(), kTitle);
        // Spelled correctly in the table.
        QCOMPARE(messages.GetText(CMessage::ReportManagerNotLoaded),
                 QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!"));
        QCOMPARE(messages.GetText(CMessage::GroupNotFound, QStringLiteral("Жилые; квартиры")),
                 QStringLiteral("Не удалось найти группу потребителей Жилые; квартиры!"));
        QCOMPARE(messages.GetText(CMessage::SubGroupNotFound, QStringLiteral("душ")),
                 QStringLiteral("Не удалось найти подгруппу потребителей душ!"));
        QCOMPARE(messages.GetText(CMessage::ReportManagerNotAPlugin, QStringLiteral("/a/b.so")),
                 QStringLiteral("Модуль \"/a/b.so\" не является подключаемым модулем менеджера отчетов комплекса "
                                "Quorel."));
        QCOMPARE(messages.GetText(CMessage::ProbabilityAboveOne),
                 QStringLiteral("Вероятность больше единицы! Недостаточное количество приборов. Продолжить расчет?"));
        QCOMPARE(messages.GetText(CMessage::CirculationNotAllowed),
                 QStringLiteral("Невозможно добавить участок циркуляции ГВС!\nИзмените тип циркуляции ГВС!"));
    }

    void newModuleData()
    {
        ModulePtr module = Created();
        QVERIFY(module->GetSections().empty());
        QVERIFY(!module->GetDatabases());
        QVERIFY(!module->GetProjectData());
        QVERIFY(!module->GetReportManager());
        QVERIFY(!module->GetPage());
        // Watering kinds in text order, whatever the order they were entered in.
        QStringList watering;
        for (const auto& entry : module->WateringTable)
            watering << entry.first;
        QCOMPARE(watering, QStringList({QStringLiteral("Заливка катка"), QStringLiteral("Поливка зеленых насаждений и газонов"),
                                        QStringLiteral("Поливка проездов и площадок"),
                                        QStringLiteral("Поливка спортивных сооружений"),
                                        QStringLiteral("Поливка травяного покрова"),
                                        QStringLiteral("Поливка футбольного поля")}));
        QCOMPARE(module->WateringTable.at(QStringLiteral("Поливка травяного покрова")).Norm, 3.0);
        QCOMPARE(module->WateringTable.at(QStringLiteral("Поливка зеленых насаждений и газонов")).Norm, 6.0);
        QCOMPARE(module->WateringTable.at(QStringLiteral("Заливка катка")).Taps, 0);
        QCOMPARE(module->CateringTable.size(), std::size_t(3));
        QCOMPARE(module->CateringTable.at(QStringLiteral("Открытого типа или кафе")), 2.0);
        QCOMPARE(module->CateringTable.at(QStringLiteral("Студенческая или заводская столовая")), 3.0);
        QCOMPARE(module->CateringTable.at(QStringLiteral("Ресторан")), 1.5);

        QuorelInterfaces::IReportData* report = module->GetReportData();
        QCOMPARE(report->GetModuleType(), 12);
        QCOMPARE(report->GetSectionTitle(1), QStringLiteral("Определение расчётных расходов воды"));
        QVERIFY(report->GetSectionTitle(2).isEmpty());
        QVERIFY(report->GetSectionNote(1).isEmpty());
        QCOMPARE(report->GetStampText(), QStringLiteral("Определение расчётных расходов воды"));
        report->WriteReportSection(1); // no page: nothing
        module->Notify(10);
        QVERIFY(!module->IsModified());
    }

    void createLayoutChecks()
    {
        {
            ModulePtr module = Created();
            VerifyLayoutRefused(*module, &m_project, nullptr, kTitle,
                                QStringLiteral("Не удалось получить указатель на внешние данные!"));
            VerifyLayoutRefused(*module, nullptr, m_holder.get(), kTitle,
                                QStringLiteral("Не удалось получить параметры проекта!"));
        }
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
        QCOMPARE(module->GetLayouts()->front()->caption, QStringLiteral("Расчёт расходов воды по СНиП. Этап 1"));
        QVERIFY(module->GetDatabases() == m_holder.get());
        VerifySecondLayoutRefused(*module, &m_project, m_holder.get());
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
    }

    // Modified means: differs from what was last loaded or saved.
    void modifiedAgainstLastLoadOrSave()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(!module->IsModified());
        module->GetSections().insert(SnipSection(QStringLiteral("1")));
        QVERIFY(module->IsModified());
        QTemporaryDir dir;
        const QString path = SaveNewProject(*module, dir.filePath(QStringLiteral("m.xml")));
        QVERIFY(!path.isEmpty());
        QVERIFY(!module->IsModified());
        SnipSection changed = *module->GetSections().begin();
        changed.TempWinterXVS = 7;
        module->GetSections().erase(module->GetSections().begin());
        module->GetSections().insert(changed);
        QVERIFY(module->IsModified());
        QVERIFY(LoadProject(*module, path));
        QCOMPARE(module->GetSections().size(), std::size_t(1));
        QVERIFY(!module->IsModified());
        module->ResetData();
        QVERIFY(module->GetSections().empty());
        QVERIFY(!module->IsModified());
    }

    // Every record kind round-trips; the second save is byte-identical and the
    // Cyrillic names are stored as Windows-1251 bytes.
    void saveAndReopen()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetSections().insert(CalculatedSection(QStringLiteral("Участок 2")));
        module->GetSections().insert(CalculatedSection(QStringLiteral("10")));
        SnipSection pool(QStringLiteral("Бассейн"));
        pool.SwimmingPoolVolume = 100;
        pool.SwimmingPoolDay = 10000;
        pool.SwimmingPoolHour = 10000.0 / 24;
        pool.SwimmingPoolSec = 10000.0 / 86400;
        module->GetSections().insert(pool);
        const std::set<SnipSection> before = module->GetSections();

        QTemporaryDir dir;
        const QString first = SaveNewProject(*module, dir.filePath(QStringLiteral("a.xml")));
        QVERIFY(!first.isEmpty());
        const QByteArray bytes = ReadAll(first);
        // "Участок 2" and "Жилой дом" in Windows-1251.
        QVERIFY(bytes.contains("<SectionName value=\"\xD3\xF7\xE0\xF1\xF2\xEE\xEA 2\"/>"));
        QVERIFY(bytes.contains("\xC6\xE8\xEB\xEE\xE9 \xE4\xEE\xEC"));
        QVERIFY(!bytes.contains("????"));
        QVERIFY(!bytes.contains("\xD0\xA3")); // no UTF-8 "У"
        // "10" before "Участок 2" and "Бассейн" (text order).
        QVERIFY(bytes.indexOf("value=\"10\"") < bytes.indexOf("\xD3\xF7\xE0\xF1\xF2\xEE\xEA 2"));

        module->ResetData();
        QVERIFY(module->GetSections().empty());
        QVERIFY(LoadProject(*module, first));
        QVERIFY(!module->IsModified());
        const std::set<SnipSection>& after = module->GetSections();
        QCOMPARE(after.size(), before.size());
        auto b = before.begin();
        for (const SnipSection& s : after)
        {
            QCOMPARE(s.SectionName, b->SectionName);
            QCOMPARE(s.Groups.size(), b->Groups.size());
            QCOMPARE(s.Circulations.size(), b->Circulations.size());
            QCOMPARE(s.SecondExpenseGeneral, b->SecondExpenseGeneral);
            QCOMPARE(s.CirculatingGVS, b->CirculatingGVS);
            QCOMPARE(s.SwimmingPoolDay, b->SwimmingPoolDay);
            QCOMPARE(s.SwimmingPoolHour, b->SwimmingPoolHour);
            if (!s.Groups.empty())
                QCOMPARE(s.Groups.begin()->CategoryName, kFlatsCategory);
            ++b;
        }
        const QString second = SaveNewProject(*module, dir.filePath(QStringLiteral("b.xml")));
        QCOMPARE(ReadAll(second), bytes);
    }

    void emptyModuleWritesEmptyElement()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QTemporaryDir dir;
        const QString path = SaveNewProject(*module, dir.filePath(QStringLiteral("e.xml")));
        QVERIFY(ReadAll(path).contains("<QuorelWaterExpenceSnip/>"));
    }

    void saveToUnwritablePathFails()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetSections().insert(SnipSection(QStringLiteral("1")));
        VerifyFailedWriteReported(*module, kTitle);
        QVERIFY(module->IsModified());
    }

    void loadEdgeCases()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        // Two sections of one name: the first stays.
        QVERIFY(LoadText(*module,
                         QStringLiteral("<root><QuorelWaterExpenceSnip>"
                                        "<Section><SectionName value=\"A\"/><TempWinterXVS value=\"3\"/></Section>"
                                        "<Section><SectionName value=\"A\"/><TempWinterXVS value=\"9\"/></Section>"
                                        "</QuorelWaterExpenceSnip></root>")));
        QCOMPARE(module->GetSections().size(), std::size_t(1));
        QCOMPARE(module->GetSections().begin()->TempWinterXVS, 3.0);
        // A project without the module's element opens with new-project values.
        QVERIFY(LoadText(*module, QStringLiteral("<root><Other/></root>")));
        QVERIFY(module->GetSections().empty());
        QCOMPARE(module->GetPage()->form()->sectionNumCmb->count(), 0);
        QVERIFY(!module->IsModified());
        // No root: empty module, still loaded.
        module->GetSections().insert(SnipSection(QStringLiteral("1")));
        QVERIFY(LoadText(*module, QStringLiteral("<other/>")));
        QVERIFY(module->GetSections().empty());
    }

    // A count beyond what the group dialog takes (1e6), or a number that is
    // none, reads 0 and the load reports the element; what could be read is shown.
    void outOfRangeNumbersMarkElement()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(!LoadText(*module,
                          QStringLiteral("<root><QuorelWaterExpenceSnip><Section><SectionName value=\"A\"/>"
                                         "<TempWinterXVS value=\"4\"/>"
                                         "<ConsumerParams><ConsumerParamId value=\"1\"/>" ES_FLATS_NAMES
                                         "<NumberDevice value=\"1000000000\"/><UserBase value=\"250\"/>"
                                         "</ConsumerParams>"
                                         "<SectionCirculation><SectionCirculationId value=\"1\"/>"
                                         "<Length value=\"nan\"/><Temp value=\"20\"/></SectionCirculation>"
                                         "</Section></QuorelWaterExpenceSnip></root>")));
        QCOMPARE(module->GetSections().size(), std::size_t(1));
        const SnipSection& section = *module->GetSections().begin();
        QCOMPARE(section.TempWinterXVS, 4.0);
        QCOMPARE(section.Groups.begin()->NumberDevice, 0);
        QCOMPARE(section.Groups.begin()->UserBase, 250);
        QCOMPARE(section.Circulations.begin()->Length, 0.0);
        QCOMPARE(section.Circulations.begin()->Temp, 20.0);
        QCOMPARE(module->GetPage()->form()->sectionNumCmb->currentText(), QStringLiteral("A"));
        QVERIFY(LoadText(*module,
                         QStringLiteral("<root><QuorelWaterExpenceSnip><Section><SectionName value=\"A\"/>"
                                        "<ConsumerParams><ConsumerParamId value=\"1\"/>" ES_FLATS_NAMES
                                        "<NumberDevice value=\"1000000\"/></ConsumerParams>"
                                        "</Section></QuorelWaterExpenceSnip></root>")));
        QCOMPARE(module->GetSections().begin()->Groups.begin()->NumberDevice, 1000000);
    }

    // The manual's example opens without a word and saves the module's
    // element byte for byte as the file holds it.
    void exampleOpensSilentlyAndSavesIdentically()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QByteArray example = ReadAll(ExamplePath());
        QVERIFY(!example.isEmpty());
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(LoadProject(*module, ExamplePath()));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QVERIFY(!module->IsModified());
        QTemporaryDir dir;
        const QString saved = SaveNewProject(*module, dir.filePath(QStringLiteral("example.xml")));
        QVERIFY(!saved.isEmpty());
        QCOMPARE(ModuleElementBytes(ReadAll(saved)), ModuleElementBytes(example));
    }

    // The example with one whole number spoilt: a group's or run's number,
    // or a flag, that is no whole number within its range is refused when
    // the project opens, the element and attribute named; every group and
    // run is kept with its values, a refused number replaced by the first
    // number free in the section (here: the one the example gave, as every
    // other is taken), never 0 or another record's.
    void exampleWithBadWholeNumber_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("text");
        for (const QString& text : {QStringLiteral("2.5"), QStringLiteral("-1"), QStringLiteral("1e12"),
                                    QStringLiteral("nan"), QString()})
        {
            const QString shown = text.isEmpty() ? QStringLiteral("empty") : text;
            for (int occurrence = 0; occurrence < 4; ++occurrence)
                QTest::newRow(qPrintable(QStringLiteral("ConsumerParamId %1 of group %2").arg(shown).arg(occurrence + 1)))
                    << QStringLiteral("ConsumerParamId") << occurrence << text;
            QTest::newRow(qPrintable(QStringLiteral("SectionCirculationId %1").arg(shown)))
                << QStringLiteral("SectionCirculationId") << 0 << text;
            QTest::newRow(qPrintable(QStringLiteral("GVS %1").arg(shown))) << QStringLiteral("GVS") << 0 << text;
            QTest::newRow(qPrintable(QStringLiteral("WashTap %1").arg(shown)))
                << QStringLiteral("WashTap") << 0 << text;
        }
    }

    void exampleWithBadWholeNumber()
    {
        QFETCH(QString, element);
        QFETCH(int, occurrence);
        QFETCH(QString, text);
        QString project = QuorelAuxiliary::FromProjectFileBytes(ReadAll(ExamplePath()));
        QVERIFY(!project.isEmpty());
        // The occurrence-th <element value="..."/> of the example gets the text.
        const QRegularExpression value(QStringLiteral("<%1 value=\"[^\"]*\"/>").arg(element));
        QRegularExpressionMatchIterator it = value.globalMatch(project);
        QRegularExpressionMatch match;
        for (int i = 0; i <= occurrence; ++i)
        {
            QVERIFY(it.hasNext());
            match = it.next();
        }
        project.replace(match.capturedStart(), match.capturedLength(),
                        QStringLiteral("<%1 value=\"%2\"/>").arg(element, text));

        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!LoadText(*module, project));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QVERIFY2(refusal.element.endsWith(QStringLiteral("/") + element), qPrintable(refusal.element));
        QCOMPARE(refusal.attribute, QStringLiteral("value"));
        QCOMPARE(refusal.text, text);
        const QString said = QuorelAuxiliary::ReadRefusalText(refusal);
        QVERIFY2(said.contains(element) && said.contains(QStringLiteral("атрибут \"value\"")), qPrintable(said));

        QCOMPARE(module->GetSections().size(), std::size_t(1));
        const SnipSection& section = *module->GetSections().begin();
        QCOMPARE(section.Groups.size(), std::size_t(4));
        QCOMPARE(section.Circulations.size(), std::size_t(1));
        QStringList numbers;
        QStringList kinds;
        for (const ConsumerParams& group : section.Groups)
        {
            numbers << QString::number(group.ConsumerParamId);
            kinds << group.SubCategoryName;
        }
        QCOMPARE(numbers, (QStringList{"1", "2", "3", "4"}));
        if (element == QLatin1String("ConsumerParamId"))
        {
            // The group of the refused number is kept (its kind and counts),
            // under the number free in the section.
            const QStringList exampleKinds{QStringLiteral("Жилой дом с ваннами (образец)"),
                                           QStringLiteral("Приготовление пищи, реализуемой в обеденном зале (образец)"),
                                           QStringLiteral("Поливка травяного покрова"),
                                           QStringLiteral("Пополнение бассейна")};
            QCOMPARE(QSet<QString>(kinds.begin(), kinds.end()),
                     QSet<QString>(exampleKinds.begin(), exampleKinds.end()));
        }
        QCOMPARE(section.Circulations.begin()->SectionCirculationId, 1u);
        QCOMPARE(section.Circulations.begin()->Length, 800.0);
        QVERIFY(!section.WashTap);
        QVERIFY(!section.GVS);
    }

    // More devices without hot water than devices (W > N) is no group the
    // dialog accepts: the reader refuses W, says it by the rule it breaks
    // (element, attribute, value) and takes a new group's W = 0; the rest of
    // the group is read as stored.
    void moreDevicesWithoutHotWaterThanDevices()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!LoadText(*module,
                          QStringLiteral("<root><QuorelWaterExpenceSnip><Section><SectionName value=\"A\"/>"
                                         "<ConsumerParams><ConsumerParamId value=\"1\"/>" ES_FLATS_NAMES
                                         "<NumberDevice value=\"10\"/><WithoutGVS value=\"15\"/>"
                                         "<UserBase value=\"40\"/></ConsumerParams>"
                                         "</Section></QuorelWaterExpenceSnip></root>")));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(QuorelAuxiliary::ReadRefusalText(refusal),
                 QStringLiteral("элемент <QuorelWaterExpenceSnip/Section/ConsumerParams/WithoutGVS>, атрибут "
                                "\"value\": приборов без ГВС 15 больше, чем приборов в группе (NumberDevice 10): "
                                "приборов без ГВС не может быть больше, чем приборов."));
        QCOMPARE(module->GetSections().size(), std::size_t(1));
        SnipSection section = *module->GetSections().begin();
        QCOMPARE(section.Groups.begin()->NumberDevice, 10);
        QCOMPARE(section.Groups.begin()->WithoutGVS, 0);
        QCOMPARE(section.Groups.begin()->UserBase, 40);
        SectionCalcParams params;
        CalcSectionProbabilities(section, params);
        QCOMPARE(params.SumDevices, qint64(10));
        QCOMPARE(params.SumDevicesGVS, qint64(10));
        // W = N and W < N are well formed and read as stored.
        for (int without : {10, 3})
        {
            QVERIFY(LoadText(*module,
                             QStringLiteral("<root><QuorelWaterExpenceSnip><Section><SectionName value=\"A\"/>"
                                            "<ConsumerParams><ConsumerParamId value=\"1\"/>" ES_FLATS_NAMES
                                            "<NumberDevice value=\"10\"/><WithoutGVS value=\"%1\"/>"
                                            "</ConsumerParams></Section></QuorelWaterExpenceSnip></root>")
                                 .arg(without)));
            QCOMPARE(module->GetSections().begin()->Groups.begin()->WithoutGVS, without);
        }
    }

    // A clicked group is found by the number its row keeps, never by the
    // text of the row's number cell: a row whose text was changed to another
    // group's number shows its own group's norms (qutot 140, not 300).
    void clickedGroupFoundByItsNumberNotByItsText()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        SnipSection section(QStringLiteral("1"));
        section.Groups.insert(WaterSnipTestData::Apartments(1));
        ConsumerParams other = WaterSnipTestData::Apartments(2);
        other.qutot = 140;
        section.Groups.insert(other);
        module->GetSections().insert(section);
        module->GetPage()->OnActivated(1);
        Ui_ES_CTab01* ui = module->GetPage()->form();
        QCOMPARE(ui->sectionsTable->rowCount(), 2);
        QCOMPARE(ui->sectionsTable->item(1, 0)->text(), QStringLiteral("2"));
        ui->sectionsTable->item(1, 0)->setText(QStringLiteral("1"));
        module->GetPage()->OnCellClickedS(1, 1);
        QCOMPARE(ui->lineEdit_1->text(), QStringLiteral("140"));
        module->GetPage()->OnCellClickedS(0, 1);
        QCOMPARE(ui->lineEdit_1->text(), QStringLiteral("300"));
    }

    // After a load the combo lists the names in text order and shows the
    // first; results with five decimals, norms of a clicked group with two.
    void pageShowsSections()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetSections().insert(CalculatedSection(QStringLiteral("2")));
        module->GetSections().insert(CalculatedSection(QStringLiteral("10")));
        QTemporaryDir dir;
        const QString path = SaveNewProject(*module, dir.filePath(QStringLiteral("p.xml")));
        QVERIFY(LoadProject(*module, path));
        Ui_ES_CTab01* ui = module->GetPage()->form();
        QCOMPARE(ui->sectionNumCmb->count(), 2);
        QCOMPARE(ui->sectionNumCmb->itemText(0), QStringLiteral("10"));
        QCOMPARE(ui->sectionNumCmb->currentText(), QStringLiteral("10"));
        QCOMPARE(ui->sectionsTable->rowCount(), 1);
        QVERIFY(ui->sectionsTable->isColumnHidden(0));
        QCOMPARE(ui->sectionsTable->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(ui->sectionsTable->item(0, 1)->text(), kFlatsCategory + QStringLiteral(": ") + kFlatsSubCategory);
        QCOMPARE(ui->sectionsTable->item(0, 2)->text(), QStringLiteral("250"));
        QCOMPARE(ui->sectionsTable->item(0, 4)->text(), QStringLiteral("100"));
        QCOMPARE(ui->sectionsTable->item(0, 1)->background().color(), QColor(255, 255, 222));
        QCOMPARE(ui->sectionsTable2->rowCount(), 13);
        QCOMPARE(ui->sectionsTable2->columnCount(), 5);
        const SnipSection& shown = *module->GetSections().begin();
        // Results with the digits they have, up to three decimals, as the
        // report shows them.
        QCOMPARE(ui->sectionsTable2->item(4, 0)->text(), ShownValue(shown.SecondExpenseGeneral, ResultDecimals));
        QCOMPARE(ui->sectionsTable2->item(8, 3)->text(), ShownValue(shown.CirculatingGVS, ResultDecimals));
        QVERIFY(ui->sectionsTable2->item(8, 0)->text().isEmpty());
        QVERIFY(ui->sectionsTable2->item(0, 4)->text().isEmpty());
        // P = U qhr,u / (3600 N q0) = 250 x 15.6 / (3600 x 100 x 0.3) = 0.0361111:
        // four significant digits.
        QCOMPARE(ui->sectionsTable2->item(0, 0)->text(), QStringLiteral("0.03611"));
        QVERIFY(ui->lineEdit_1->text().isEmpty());
        module->GetPage()->OnCellClickedS(0, 1);
        // Apartments: qutot 300 l/day, q0hrtot 300 l/h.
        QCOMPARE(ui->lineEdit_1->text(), QStringLiteral("300"));
        QCOMPARE(ui->lineEdit_10->text(), QStringLiteral("300"));
        // Choosing the other section shows it and empties the norms.
        ui->sectionNumCmb->setCurrentIndex(1);
        QCOMPARE(ui->sectionsTable->rowCount(), 1);
        QVERIFY(ui->lineEdit_1->text().isEmpty());
    }

    // The section dialog shows the losses of the section's runs at the
    // section's own hot-water temperature. The example's section «Жилой дом»
    // holds a catering group, so its hot water is at 65 °C (55 °C without
    // one). Its run: 800 m of 50 mm, not insulated, in air of 20 °C:
    //   Q = 0.036738 x 50 x 800 x (65 - 20) = 1469.52 x 45 = 66128.4 W
    // (at 55 °C it would be 1469.52 x 35 = 51433.2 W). The circulation flow
    // of equal resistance (beta 1.3, drop 8.5 K):
    //   66128.4 x 1.3 x 0.001 / (4.2 x 8.5) = 85.96692 / 35.7 = 2.408037 l/s,
    // as the file stores them both. Opened first, before any other section.
    void exampleSectionDialogShowsStoredLoss()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(LoadProject(*module, ExamplePath()));
        Ui_ES_CTab01* page = module->GetPage()->form();
        QCOMPARE(page->sectionNumCmb->currentText(), QStringLiteral("Жилой дом"));
        QString lossShown;
        QString lossHeader;
        double loss = 0.0;
        double flow = 0.0;
        QuorelTest::AnswerNextDialogOf<CSectionDialog>([&](CSectionDialog* dialog) {
            QTableWidget* runs = dialog->form()->circulationTable;
            lossHeader = runs->horizontalHeaderItem(5)->text();
            lossShown = runs->rowCount() == 1 && runs->item(0, 5) ? runs->item(0, 5)->text() : QString();
            const SnipSection& edited = dialog->GetSection();
            loss = edited.Circulations.begin()->Waste;
            flow = edited.CirculatingGVS;
            dialog->form()->cancelBtn->click();
        });
        page->modSectionBtn->click();
        QCOMPARE(lossHeader, QStringLiteral("Потери, Вт"));
        QCOMPARE(lossShown, QStringLiteral("66128.4"));
        QVERIFY(std::abs(loss - 66128.4) < 1e-6);
        QVERIFY(std::abs(flow - 2.408037) < 1e-6);
        // Cancelled untouched: nothing asked, nothing changed.
        QVERIFY(!module->IsModified());
        QVERIFY(std::abs(module->GetSections().begin()->Circulations.begin()->Waste - 66128.4) < 1e-6);
    }

    // The page of the manual's example at the tab area of the main window
    // at 1280 x 800 (and a narrower one): every text whole, the groups'
    // units too («% вместимости бассейна в сутки»), no column out of view
    // and no sideways scrolling; only a group's long name is shortened
    // (whole in its tool tip), never while another column is wider than it
    // needs.
    void pageTextsWholeAtTheTabArea()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(LoadProject(*module, ExamplePath()));
        CTab_01* page = module->GetPage();
        // 942 x 758: the tab area of the main window at 1280 x 800.
        for (const QSize& area : {QSize(942, 758), QSize(900, 700)})
        {
            const QStringList cut = QuorelTest::CutTexts(page, area, {}, false);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            page->resize(area);
            page->show();
            QCoreApplication::processEvents();
            // The section shown again (as after its dialog is accepted), the
            // page keeping its size.
            page->RefreshSections();
            QCoreApplication::processEvents();
            QStringList cells = QuorelTest::CutTableCells(page->form()->sectionsTable, 1);
            cells << QuorelTest::CutTableCells(page->form()->sectionsTable2);
            QVERIFY2(cells.isEmpty(), qPrintable(cells.join(QLatin1Char('\n'))));
            QTableWidget* groups = page->form()->sectionsTable;
            QCOMPARE(groups->rowCount(), 4);
            for (int row = 0; row < groups->rowCount(); ++row)
                QCOMPARE(groups->item(row, 1)->toolTip(), groups->item(row, 1)->text());
            page->hide();
        }
    }

    // The page shows results with the digits they have, as the report does:
    // a second flow of 7.5 l/s as 7.5, a daily flow of 50.8544 m3 as 50.854,
    // a probability of 0.0108333 as 0.01083, a heat flow of 0 as 0; norms
    // of 15.6 and 300 l as 15.6 and 300.
    void pageResultsWithoutTails()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        SnipSection section(QStringLiteral("1"));
        section.Groups.insert(WaterSnipTestData::Apartments(1));
        section.SecondExpenseGeneral = 7.5;
        section.DailyGeneral = 50.8544;
        section.ProbabilityActionGeneral = 0.0108333;
        module->GetSections().insert(section);
        module->GetPage()->RefreshSections();
        Ui_ES_CTab01* ui = module->GetPage()->form();
        QCOMPARE(ui->sectionsTable2->item(0, 0)->text(), QStringLiteral("0.01083"));
        QCOMPARE(ui->sectionsTable2->item(4, 0)->text(), QStringLiteral("7.5"));
        QCOMPARE(ui->sectionsTable2->item(5, 0)->text(), QStringLiteral("50.854"));
        QCOMPARE(ui->sectionsTable2->item(10, 2)->text(), QStringLiteral("0"));
        module->GetPage()->OnCellClickedS(0, 1);
        QCOMPARE(ui->lineEdit_1->text(), QStringLiteral("300"));
        QCOMPARE(ui->lineEdit_4->text(), QStringLiteral("15.6"));
    }

    void deleteSection()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetSections().insert(CalculatedSection(QStringLiteral("1")));
        module->GetSections().insert(SnipSection(QStringLiteral("2")));
        module->GetPage()->RefreshSections();
        Ui_ES_CTab01* ui = module->GetPage()->form();
        QuorelTest::ExpectMessageBox(QStringLiteral("Подтверждаете удаление участка?"), QMessageBox::No);
        ui->delSectionBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text, QStringLiteral("Подтверждаете удаление участка?"));
        QCOMPARE(module->GetSections().size(), std::size_t(2));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление участка?"));
        ui->delSectionBtn->click();
        QCOMPARE(module->GetSections().size(), std::size_t(1));
        QCOMPARE(ui->sectionNumCmb->count(), 1);
        QCOMPARE(ui->sectionNumCmb->currentText(), QStringLiteral("2"));
        QCOMPARE(ui->sectionsTable->rowCount(), 0);
        QCOMPARE(ui->sectionsTable2->item(4, 0)->text(), QStringLiteral("0"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление участка?"));
        ui->delSectionBtn->click();
        QVERIFY(module->GetSections().empty());
        QCOMPARE(ui->sectionNumCmb->count(), 0);
        QVERIFY(ui->sectionsTable2->item(4, 0)->text().isEmpty());
        // Nothing left: delete does nothing.
        ui->delSectionBtn->click();
    }

    void reportWithoutManager()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelTest::ExpectMessageBox(QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
        module->GetPage()->form()->reportPDFBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text,
                 QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!"));
    }

    // The page count comes from the report writer, after a reset.
    void reportPageCount()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CPageRowsManager manager;
        QCOMPARE(module->GetPage()->CountReportPages(&manager), CountSnipReportPages(module->GetSections()));
        QCOMPARE(manager.resets, 1);
        for (int s = 1; s <= 6; ++s)
        {
            SnipSection section(QString::number(s));
            for (unsigned id = 1; id <= 6; ++id)
                section.Groups.insert(ConsumerParams(id));
            module->GetSections().insert(section);
        }
        const int pages = module->GetPage()->CountReportPages(&manager);
        QCOMPARE(pages, CountSnipReportPages(module->GetSections()));
        QVERIFY(pages >= 3);
    }
};

QTEST_MAIN(TestWaterSnipModule)
#include "tst_waterexpencesnip_module.moc"
