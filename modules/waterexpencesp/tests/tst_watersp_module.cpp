// The SP water plug-in (loading through the module manager is checked for
// every plug-in by tests/plugins): loading through its factory, identity,
// CreateLayout checks, save and load of its sections (Windows-1251,
// byte-identical second save), the page, the section, consumer and
// circulation dialogs driven headless, and the whole path of a user. What
// every module object passes is checked by the functions of ModuleChecks.h.

#include "FieldKeys.h"
#include "CQuorelWaterExpenceSP.h"
#include "ClosingRows.h"
#include "CTab_01.h"
#include "CirculationDialog.h"
#include "ConsumerDialog.h"
#include "CommonDatabaseSet.h"
#include "ConsumerSPDatabase.h"
#include "ExampleValues.h"
#include "ModuleChecks.h"
#include "ProjectChanges.h"
#include "ProjectFileText.h"
#include "ReferenceCombo.h"
#include "XmlValue.h"
#include "TextFit.h"
#include "SP_Calculation.h"
#include "TypedNumberBox.h"
#include "WidgetPlaces.h"
#include "SP_Xml.h"
#include "SectionDialog.h"
#include "WaterSPTestData.h"
#include "ui_SP_CTab01.h"
#include "ui_SP_CirculationDialog.h"
#include "ui_SP_ConsumerDialog.h"
#include "ui_SP_SectionDialog.h"

#include <QDir>
#include <QDomDocument>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelWaterExpenceSP;
using namespace QuorelTest;
using QuorelConsumerSPDatabase::CConsumerSPCategory;
using QuorelConsumerSPDatabase::CConsumerSPSubCategory;
using QuorelConsumerSPDatabase::CConsumerSPSubDevice;
using R = SectionResults;

namespace
{

const QString kModuleName = QStringLiteral("Потребность в воде по СП 2012");
const QString kTitle = QStringLiteral("Модуль расчета СП 2012");

// The consumer kinds the user path needs, in the shape of the SP consumer table.
void AddConsumerKinds(QuorelConsumerSPDatabase::CConsumerSPDatabase& database)
{
    auto& categories = database.GetCategories();
    CConsumerSPCategory catering(QStringLiteral("Предприятия общественного питания"));
    CConsumerSPSubCategory dishes(QStringLiteral("приготовление пищи в зале"));
    dishes.Unit = QStringLiteral("1 условное блюдо");
    dishes.ExpenseGeneral = QStringLiteral("12");
    dishes.ExpenseHour = QStringLiteral("4");
    dishes.DrawDuration = QStringLiteral("12");
    dishes.AddSubDevice(CConsumerSPSubDevice(QStringLiteral("Мойка"), QStringLiteral("60"), QStringLiteral("50"),
                                             QStringLiteral("0.6")));
    catering.AddSubCategory(dishes);
    categories.push_back(catering);

    CConsumerSPCategory watering(QStringLiteral("Расход воды на поливку"));
    CConsumerSPSubCategory lawn(QStringLiteral("травяного покрова"));
    lawn.Unit = QStringLiteral("1 м2");
    lawn.ExpenseGeneral = QStringLiteral("3");
    lawn.ExpenseHour = QStringLiteral("0");
    lawn.DrawDuration = QStringLiteral("2");
    lawn.AddSubDevice(CConsumerSPSubDevice(QStringLiteral("Поливочный кран"), QStringLiteral("1080"),
                                           QStringLiteral("0"), QStringLiteral("0")));
    watering.AddSubCategory(lawn);
    categories.push_back(watering);

    CConsumerSPCategory pools(QStringLiteral("Плавательные бассейны"));
    CConsumerSPSubCategory refill(QStringLiteral("пополнение бассейна"));
    refill.Unit = QStringLiteral("% вместимости бассейна в сутки");
    refill.ExpenseGeneral = QStringLiteral("10");
    refill.ExpenseHour = QStringLiteral("0");
    refill.DrawDuration = QStringLiteral("24");
    refill.AddSubDevice(CConsumerSPSubDevice(QStringLiteral("-"), QStringLiteral("0"), QStringLiteral("0"),
                                             QStringLiteral("0")));
    pools.AddSubCategory(refill);
    categories.push_back(pools);
}

// A consumer counted by devices, as the consumer dialog keeps it.
ConsumerParams DeviceConsumer(unsigned id, const QString& device, int devices, double cold, double hot, double hours)
{
    ConsumerParams c(id);
    c.CalcType = CalcByDevices;
    c.ConsumerName = device;
    c.ConsumerUnit = QStringLiteral("шт");
    c.Device.SubDeviceName = device;
    c.Device.ExpenseXVS = cold;
    c.Device.ExpenseGVS = hot;
    c.DrawDuration = hours;
    c.NumDevices = devices;
    c.NumConsumers = devices;
    return c;
}

// A catering enterprise counted by its dishes, with the fixture's norms
// (12 and 4 l a dish over 12 h) and 6 sinks.
ConsumerParams CateringConsumer(unsigned id, int type, double seats, double seatings, int dishes)
{
    ConsumerParams cafe(id);
    cafe.ConsumerGroup = QStringLiteral("Предприятия общественного питания");
    cafe.ConsumerSubGroup = QStringLiteral("приготовление пищи в зале");
    cafe.Device.SubDeviceName = QStringLiteral("Мойка");
    cafe.ExpenseDayGeneral = 12.0;
    cafe.ExpenseDayGVS = 4.0;
    cafe.DrawDuration = 12.0;
    cafe.Enterprise.Type = type;
    cafe.Enterprise.SeatsNumber = seats;
    cafe.Enterprise.SeatsInHour = seatings;
    cafe.NumConsumers = dishes;
    cafe.NumDevices = 6;
    return cafe;
}

// Chooses calculation type, group and sub-group in an open consumer dialog.
void Choose(ConsumerDialog* dialog, int calcType, const QString& group, const QString& subGroup)
{
    Ui_ConsumerDialog* ui = dialog->form();
    ui->calcTypeBox->setCurrentIndex(calcType);
    ui->group->setCurrentIndex(ui->group->findText(group));
    ui->subGroup->setCurrentIndex(ui->subGroup->findText(subGroup));
}

// Types into a number box by key events as a user does and leaves it (the
// dialog is not active, so leaving the box is stood in for).
void TypeInto(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    box->interpretText();
    QuorelTest::LeaveField(box);
}

// The group and sub-group of each kind of consumer whose boxes a test types
// into: "flats" (by consumers), "watering", "pool", "catering".
const QHash<QString, QPair<QString, QString>>& ConsumerKinds()
{
    static const QHash<QString, QPair<QString, QString>> kinds = {
        {QStringLiteral("flats"),
         {QStringLiteral("Жилые здания"), QStringLiteral("Квартиры с ваннами длиной от 1500 до 1700 мм")}},
        {QStringLiteral("watering"), {QStringLiteral("Расход воды на поливку"), QStringLiteral("травяного покрова")}},
        {QStringLiteral("pool"), {QStringLiteral("Плавательные бассейны"), QStringLiteral("пополнение бассейна")}},
        {QStringLiteral("catering"),
         {QStringLiteral("Предприятия общественного питания"), QStringLiteral("приготовление пищи в зале")}}};
    return kinds;
}

// A consumer (id 1) of that kind.
ConsumerParams ConsumerOfKind(const QString& kind)
{
    ConsumerParams consumer(1);
    consumer.ConsumerGroup = ConsumerKinds().value(kind).first;
    consumer.ConsumerSubGroup = ConsumerKinds().value(kind).second;
    return consumer;
}

// A dialog holding number boxes, each enabled where the consumer's kind
// takes it: "flats" (by consumers), "watering", "pool", "catering", the
// section dialog or the circulation dialog.
std::unique_ptr<QDialog> NumberBoxDialog(const QString& window, CQuorelWaterExpenceSP* module)
{
    if (window == QLatin1String("section"))
    {
        Section section(QStringLiteral("Участок 1"));
        return std::make_unique<SectionDialog>(section, module, module->GetMessage(), nullptr);
    }
    if (window == QLatin1String("circulation"))
        return std::make_unique<CirculationDialog>(SectionCirculation(1), nullptr);
    if (!ConsumerKinds().contains(window))
        return nullptr;
    ConsumerParams consumer = ConsumerOfKind(window);
    consumer.NumConsumers = 4;
    consumer.NumDevices = 3;
    return std::make_unique<ConsumerDialog>(consumer, module->GetDatabases()->GetConsumerSPDatabase(), false,
                                            nullptr);
}

} // namespace

// Laid out without the report manager, its box forgotten.
class TestWaterSPModule : public CModuleFixture<CQuorelWaterExpenceSP>
{
    Q_OBJECT

public:
    TestWaterSPModule() : CModuleFixture(LayoutPlace::WithoutReportManagerForgotten) {}

private slots:
    void initTestCase()
    {
        QVERIFY(OpenDatabase());
        QVERIFY(m_holder->GetConsumerSPDatabase());
        AddConsumerKinds(*m_holder->GetConsumerSPDatabase());
    }

    // A box of a record dialog ticked is a change: Cancel asks before it
    // is thrown away (the section's distribution pipe, the circulation
    // pipe's insulation).
    void tickedBoxAsksBeforeCancel()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        {
            SectionDialog dialog(Section(QStringLiteral("Участок 1")), module.get(), module->GetMessage(), nullptr);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QuorelTest::CheckTickThenCancelAsks(&dialog, dialog.form()->distributionPipe, dialog.form()->cancelBtn);
        }
        if (QTest::currentTestFailed())
            return;
        CirculationDialog dialog(SectionCirculation(1), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QuorelTest::CheckTickThenCancelAsks(&dialog, dialog.form()->hasIsolation, dialog.form()->cancelBtn);
    }

    void loadsThroughFactory()
    {
        VerifyLoadsThroughFactory(&m_tabs, {QStringLiteral("QuorelWaterExpenceSP.so"), 19, kModuleName,
                                            QStringLiteral("Водоснабжение и канализация"), QStringLiteral("1.0.1"),
                                            QString()});
    }

    void newModuleAndReportTexts()
    {
        ModulePtr module = Created();
        QVERIFY(module->GetSections().empty());
        QCOMPARE(int(module->GetFlowTable()->rows().size()), 53);
        QVERIFY(!module->GetDatabases());
        QVERIFY(!module->GetProjectData());
        QVERIFY(!module->GetReportManager());
        QuorelInterfaces::IReportData* report = module->GetReportData();
        QCOMPARE(report->GetModuleType(), 19);
        QCOMPARE(report->GetSectionTitle(1), QStringLiteral("Определение расчётных расходов воды"));
        QVERIFY(report->GetSectionTitle(2).isEmpty());
        QCOMPARE(report->GetSectionNote(2), QStringLiteral("Расчет ведется в соответствии с СП 30.13330.2012"));
        QCOMPARE(report->GetStampText(), QStringLiteral("Определение расчётных расходов воды"));
        report->WriteReportSection(1); // no page: nothing
        module->Notify(10);
    }

    void createLayoutWithoutHolder()
    {
        ModulePtr module = Created();
        VerifyLayoutRefused(*module, &m_project, nullptr, kTitle,
                            QStringLiteral("Не удалось получить указатель на внешние данные!"));
    }

    void layoutAndModified()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
        QCOMPARE(module->GetLayouts()->front()->caption, QStringLiteral("Расчёт расходов воды по СП. Этап 1"));
        QVERIFY(!module->IsModified());
        module->GetSections().insert(Section(QStringLiteral("Участок 1")));
        QVERIFY(module->IsModified());
        module->ResetData();
        QVERIFY(!module->IsModified());
    }

    // Every record kind round-trips; the second save is byte-identical and
    // the name "Участок 1" is stored as Windows-1251 bytes.
    void saveAndLoad()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetSections().insert(fullWaterSection(QStringLiteral("Участок 1")));
        module->GetSections().insert(Section(QStringLiteral("Участок 10")));
        calculateAllSections(module->GetFlowTable(), module->GetSections());
        QTemporaryDir dir;
        const QString first = SaveNewProject(*module, dir.filePath(QStringLiteral("a.xml")));
        QVERIFY(!first.isEmpty());
        const QByteArray bytes = ReadAll(first);
        QVERIFY(bytes.contains("<SectionName value=\"\xD3\xF7\xE0\xF1\xF2\xEE\xEA 1\"/>"));
        QVERIFY(!bytes.contains("????"));

        QVERIFY(LoadProject(*module, first));
        QCOMPARE(module->GetSections().size(), std::size_t(2));
        const Section& loaded = *module->GetSections().begin();
        QCOMPARE(loaded.SectionName, QStringLiteral("Участок 1"));
        QCOMPARE(loaded.Consumers.size(), std::size_t(5));
        QCOMPARE(loaded.Circulations.size(), std::size_t(2));
        // Recalculated after loading.
        QVERIFY(loaded.Results[R::SecGeneral] > 0.0);
        const QString second = SaveNewProject(*module, dir.filePath(QStringLiteral("b.xml")));
        QCOMPARE(ReadAll(second), bytes);
    }

    void loadWithoutRootEmptiesModule()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        module->GetSections().insert(Section(QStringLiteral("Участок 1")));
        QDomDocument doc;
        doc.setContent(QStringLiteral("<other/>"));
        QVERIFY(module->LoadData(&doc));
        QVERIFY(module->GetSections().empty());
    }

    // Every whole number of the example project (a flag, a record's number,
    // a count, a kind) given as a fraction, a negative number, one past
    // its range, a giant one, no number or nothing is refused when the
    // project opens, with its element and attribute (the module manager
    // says the refusal): a flag of -1 or 2 is no flag.
    void wholeNumbersReadWholeOrRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        const char* const paths[] = {
            "Section/DistributionPipe",
            "Section/ConsumerParams/ConsumerParamId",
            "Section/ConsumerParams/NumConsumers",
            "Section/ConsumerParams/NumDevices",
            "Section/ConsumerParams/CalcType",
            "Section/ConsumerParams/EnterpriseType/Type",
            "Section/ConsumerParams/Watering/QuantityTap",
            "Section/ConsumerParams/Watering/Quantity",
            "Section/SectionCirculation/SectionCirculationId",
            "Section/SectionCirculation/Isolation",
        };
        for (const char* path : paths)
            for (const char* text : {"2.5", "-1", "1e12", "nan", "abc", ""})
                QTest::addRow("%s %s", path, text) << QString::fromLatin1(path) << QString::fromLatin1(text);
        // One past the range of a flag or a kind.
        QTest::newRow("DistributionPipe 2") << "Section/DistributionPipe" << "2";
        QTest::newRow("Isolation 2") << "Section/SectionCirculation/Isolation" << "2";
        QTest::newRow("CalcType 2") << "Section/ConsumerParams/CalcType" << "2";
        QTest::newRow("Type 3") << "Section/ConsumerParams/EnterpriseType/Type" << "3";
        QTest::newRow("NumConsumers 100001") << "Section/ConsumerParams/NumConsumers" << "100001";
    }

    void wholeNumbersReadWholeOrRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QString project = ProjectWithValue(ExampleProjectBytes(QStringLiteral("watersp.xml")),
                                                 ModuleElementName() + QLatin1Char('/') + path,
                                                 QStringLiteral("value"), text);
        QVERIFY(!project.isEmpty());
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!LoadText(*module, project));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, ModuleElementName() + QLatin1Char('/') + path);
        QCOMPARE(refusal.attribute, QStringLiteral("value"));
        QCOMPARE(refusal.text, text);
        QVERIFY(QuorelAuxiliary::ReadRefusalText(refusal).contains(path.section(QLatin1Char('/'), -1)));
    }

    // The example project (every flag 0 or 1, every number whole) opens
    // without a word and its element is saved again byte for byte.
    void exampleOpensSilentlyAndSavesIdentically()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("watersp.xml"))));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QCOMPARE(module->GetSections().size(), std::size_t(2));
        QTemporaryDir dir;
        const QString saved = SaveNewProject(*module, dir.filePath(QStringLiteral("example.xml")));
        QVERIFY(!saved.isEmpty());
        const QByteArray element = ElementBytes(ExampleProjectBytes(QStringLiteral("watersp.xml")),
                                                ModuleElementName().toLatin1());
        QVERIFY(!element.isEmpty());
        QCOMPARE(ElementBytes(ReadAll(saved), ModuleElementName().toLatin1()), element);
    }

    // A number beyond any project magnitude reads 0 and the load reports the
    // element; what could be read is shown.
    void outOfRangeNumberMarksElement()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral(
            "<root><QuorelWaterExpenceSP><Section><SectionName value=\"A\"/><TempDelta value=\"8\"/>"
            "<SectionCirculation><SectionCirculationId value=\"1\"/><Length value=\"1e300\"/>"
            "</SectionCirculation></Section></QuorelWaterExpenceSP></root>")));
        QVERIFY(!module->LoadData(&doc));
        QCOMPARE(module->GetSections().size(), std::size_t(1));
        QCOMPARE(module->GetSections().begin()->Circulations.begin()->Length, 0.0);
        // A negative circulation diameter is no diameter: 0 and the document reported.
        QDomDocument negative;
        QVERIFY(negative.setContent(QStringLiteral(
            "<root><QuorelWaterExpenceSP><Section><SectionName value=\"A\"/><TempDelta value=\"8\"/>"
            "<SectionCirculation><SectionCirculationId value=\"1\"/><Length value=\"10\"/>"
            "<DiameterExternal value=\"-2\"/></SectionCirculation></Section></QuorelWaterExpenceSP></root>")));
        QVERIFY(!module->LoadData(&negative));
        QCOMPARE(module->GetSections().begin()->Circulations.begin()->DiameterExternal, 0.0);
        QCOMPARE(module->GetSections().begin()->Circulations.begin()->Length, 10.0);
        QDomDocument good;
        QVERIFY(good.setContent(QStringLiteral(
            "<root><QuorelWaterExpenceSP><Section><SectionName value=\"A\"/></Section></QuorelWaterExpenceSP></root>")));
        QVERIFY(module->LoadData(&good));
    }

    void takenNameKeepsTheDialogOpen_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("new section") << true;
        QTest::newRow("renamed section") << false;
    }

    // A name another section has is refused with message 8 where it is typed:
    // the section dialog stays open with everything typed and takes a free
    // name (or, renaming, the section's own) afterwards.
    void takenNameKeepsTheDialogOpen()
    {
        QFETCH(bool, adding);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        for (int i = 1; i <= 2; ++i)
        {
            Section existing(QStringLiteral("Участок %1").arg(i));
            existing.Consumers.insert(ConsumerParams(1));
            module->GetSections().insert(existing);
        }
        module->GetPage()->reloadPage();
        const QString kept = adding ? QStringLiteral("Участок 5") : QStringLiteral("Участок 2");
        // What the refused dialog held, checked once it has closed.
        QString opened;
        QString refusal;
        bool stayedOpen = false;
        QString keptName;
        bool keptPipe = false;
        double keptFlow = 0.0;
        double keptDrop = 0.0;
        QuorelTest::AnswerNextDialogOf<SectionDialog>([&](SectionDialog* dialog) {
            opened = dialog->form()->sectionName->text();
            dialog->form()->sectionName->setText(QStringLiteral("Участок 1"));
            dialog->form()->distributionPipe->click();
            dialog->form()->maxExpense->setValue(2.5);
            dialog->form()->tempDelta->setValue(6.5);
            QuorelTest::ExpectMessageBox(QStringLiteral("Участок с таким именем уже существует!"));
            dialog->form()->okBtn->click();
            refusal = QUOREL_ANSWERED_TEXT(1);
            stayedOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted;
            keptName = dialog->form()->sectionName->text();
            keptPipe = dialog->form()->distributionPipe->isChecked();
            keptFlow = dialog->form()->maxExpense->value();
            keptDrop = dialog->form()->tempDelta->value();
            dialog->form()->sectionName->setText(kept);
            dialog->form()->okBtn->click();
            if (dialog->isVisible())
                QuorelTest::RejectDiscarding(dialog);
        });
        if (adding)
        {
            module->GetPage()->slotSectionAdd();
        }
        else
        {
            module->GetPage()->form()->sectionsTable->setCurrentCell(1, 0);
            module->GetPage()->slotSectionModify();
        }
        QCOMPARE(opened, adding ? QStringLiteral("Участок 3") : kept);
        QCOMPARE(refusal, QStringLiteral("Участок с таким именем уже существует!"));
        QVERIFY(stayedOpen);
        QCOMPARE(keptName, QStringLiteral("Участок 1"));
        QVERIFY(keptPipe);
        QCOMPARE(keptFlow, 2.5);
        QCOMPARE(keptDrop, 6.5);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
        QCOMPARE(module->GetSections().size(), std::size_t(adding ? 3 : 2));
        const auto found = module->GetSections().find(Section(kept));
        QVERIFY(found != module->GetSections().end());
        QVERIFY(found->DistributionPipe);
        QCOMPARE(found->MaxExpense, 2.5);
        QCOMPARE(found->TempDelta, 6.5);
        // The other section keeps its own values.
        const auto first = module->GetSections().find(Section(QStringLiteral("Участок 1")));
        QVERIFY(first != module->GetSections().end());
        QVERIFY(!first->DistributionPipe);
        QCOMPARE(first->Consumers.size(), std::size_t(1));
    }

    // The page marks the design values that draw on a reconstructed row of
    // the flow table and shows the note line under them; a section on a
    // published row shows neither.
    void pageMarksReconstructedValues()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        // The published row 1000 with q 30, 10 and 20; the reconstructed row 24.
        Section published(QStringLiteral("Участок 1"));
        published.Consumers.insert(meanConsumer(1, 1000, 10, 20, 10));
        module->GetSections().insert(published);
        Section reconstructed(QStringLiteral("Участок 2"));
        reconstructed.Consumers.insert(meanConsumer(1, 24, 10, 20, 10));
        module->GetSections().insert(reconstructed);
        CTab_01* page = module->GetPage();
        page->reloadPage();
        QTableWidget* details = page->form()->detailsTable;

        page->form()->sectionsTable->setCurrentCell(0, 0);
        QCOMPARE(details->item(0, 0)->text(), QStringLiteral("15.9")); // row 1000, q 30
        QCOMPARE(details->item(4, 0)->text(), QStringLiteral("48.2"));
        QVERIFY(page->form()->reconstructedNote->text().isEmpty());

        page->form()->sectionsTable->setCurrentCell(1, 0);
        const SectionResults& r = std::next(module->GetSections().begin())->Results;
        // Second flows (row 0) and maximum hourly flows (row 4) of all four
        // columns and the hot second flow with circulation come from the table.
        for (const QPoint& cell : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(3, 0), QPoint(2, 1),
                                   QPoint(0, 4), QPoint(1, 4), QPoint(2, 4), QPoint(3, 4)})
            QVERIFY2(details->item(cell.y(), cell.x())->text().endsWith(QLatin1Char('*')),
                     qPrintable(details->item(cell.y(), cell.x())->text()));
        QCOMPARE(details->item(0, 0)->text(), QuorelAuxiliary::ShownNumber(r[R::SecGeneral], 2) + QStringLiteral("*"));
        // Average and daily flows and the circulation flow are not from the table.
        for (const QPoint& cell : {QPoint(2, 2), QPoint(0, 3), QPoint(0, 5), QPoint(0, 6)})
            QVERIFY2(!details->item(cell.y(), cell.x())->text().contains(QLatin1Char('*')),
                     qPrintable(details->item(cell.y(), cell.x())->text()));
        QCOMPARE(page->form()->reconstructedNote->text(), reconstructedNote());
        QVERIFY(reconstructedNote().startsWith(QStringLiteral("* ")));

        page->form()->sectionsTable->setCurrentCell(0, 0);
        QVERIFY(page->form()->reconstructedNote->text().isEmpty());
        QCOMPARE(details->item(0, 0)->text(), QStringLiteral("15.9"));
    }

    // What a section has: its devices, and consumers only where some row
    // counts them. 1000 sinks by devices (kept with 1000 consumers, as the
    // consumer dialog keeps them) show no consumers on the page, and the
    // section dialog's ИТОГО no consumer total; 250 residents with 100
    // devices by consumers show both, and the total of consumers is theirs.
    void countsShownAsCounted()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const ConsumerParams sinks = DeviceConsumer(1, QStringLiteral("Мойка"), 1000, 10, 20, 10);
        Section devices(QStringLiteral("Участок 1"));
        devices.Consumers.insert(sinks);
        module->GetSections().insert(devices);
        CTab_01* page = module->GetPage();
        page->reloadPage();
        QTableWidget* table = page->form()->sectionsTable;
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 3)->text(), QString());
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("1000"));
        {
            SectionDialog dialog(devices, module.get(), module->GetMessage(), nullptr);
            QTableWidget* consumers = dialog.form()->consumersTable;
            QCOMPARE(consumers->rowCount(), 3);
            QCOMPARE(consumers->item(0, 2)->text(), QString());
            QCOMPARE(consumers->item(0, 3)->text(), QStringLiteral("1000"));
            QCOMPARE(consumers->item(2, 0)->text(), QStringLiteral("ИТОГО"));
            QCOMPARE(consumers->item(2, 2)->text(), QString());
            QCOMPARE(consumers->item(2, 3)->text(), QStringLiteral("1000"));
            // By devices: what to enter instead is said.
            QCOMPARE(dialog.form()->devicesNote->text(), byDevicesAdvice());
        }

        ConsumerParams flats(2);
        flats.ConsumerGroup = QStringLiteral("Жилые здания");
        flats.ConsumerName = QStringLiteral("Жилые здания: квартиры");
        flats.NumConsumers = 250;
        flats.NumDevices = 100;
        flats.ExpenseDayGeneral = 180;
        flats.ExpenseDayGVS = 70;
        flats.DrawDuration = 24;
        devices.Consumers.insert(flats);
        module->GetSections().erase(devices);
        module->GetSections().insert(devices);
        page->reloadPage();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(1, 3)->text(), QStringLiteral("250"));
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("100"));
        SectionDialog dialog(devices, module.get(), module->GetMessage(), nullptr);
        QTableWidget* consumers = dialog.form()->consumersTable;
        QCOMPARE(consumers->item(3, 0)->text(), QStringLiteral("ИТОГО"));
        QCOMPARE(consumers->item(3, 2)->text(), QStringLiteral("250"));
        QCOMPARE(consumers->item(3, 3)->text(), QStringLiteral("1100"));
    }

    // Ten baths by devices: the section dialog says what to enter instead
    // and names the specific flow after q0,hr; the page shows no mean
    // hourly, daily or maximum daily flow, its notes say why and what to
    // enter, every line read whole without scrolling, and the page's parts
    // keep their places when the notes come and go. At the page's opening
    // size and in the main window's tab on a 1280 x 800 screen (942 x 758).
    void pageNotesReadWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("opening size") << QSize(980, 700);
        QTest::newRow("1280 x 800") << QSize(942, 758);
        QTest::newRow("wide") << QSize(1260, 690);
    }

    void pageNotesReadWhole()
    {
        QFETCH(QSize, size);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        ConsumerParams baths = DeviceConsumer(
            1, QStringLiteral("Ванна со смесителем (в том числе общим для ванн и умывальника)"), 10, 200, 200, 24);
        Section flats(QStringLiteral("Участок 1"));
        flats.Consumers.insert(baths);
        {
            SectionDialog dialog(flats, module.get(), module->GetMessage(), nullptr);
            QCOMPARE(dialog.form()->devicesNote->text(), byDevicesAdvice());
            QVERIFY(dialog.form()->devicesNote->isVisibleTo(&dialog));
            QCOMPARE(dialog.form()->groupBox->title(), QStringLiteral("Удельный часовой по q0,hr, л/ч"));
            QCOMPARE(dialog.form()->consumerExpenseGeneral->text(), QStringLiteral("300"));
        }
        Section residents(QStringLiteral("Участок 2"));
        residents.Consumers.insert(meanConsumer(1, 1000, 10, 20, 10));
        module->GetSections().insert(flats);
        module->GetSections().insert(residents);
        CTab_01* page = module->GetPage();
        page->reloadPage();
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(page->size(), size);
        QTableWidget* details = page->form()->detailsTable;
        QLabel* note = page->form()->reconstructedNote;
        QScrollArea* notes = page->form()->notesArea;
        page->form()->sectionsTable->setCurrentCell(1, 0);
        QCoreApplication::processEvents();
        QVERIFY(note->text().isEmpty());
        QCOMPARE(details->item(3, 0)->text(), QStringLiteral("30000"));
        const auto places = [page] {
            const QWidget* note = page->form()->reconstructedNote;
            return QuorelTest::VisibleWidgetPlaces(
                page, [note](const QWidget* widget) { return widget == note || widget->isAncestorOf(note); });
        };
        const QStringList before = places();
        const QRect notesBefore = QRect(notes->mapTo(page, QPoint()), notes->size());

        page->form()->sectionsTable->setCurrentCell(0, 0);
        QCoreApplication::processEvents();
        // Second and maximum hourly flows beyond the table, mean hourly (3),
        // mean daily (5) and maximum daily (6) flows no values: never 3000
        // l/h, 72000 l/day or 79.20 m3/day.
        for (int row : {0, 3, 4, 5, 6})
            for (int column = 0; column < 4; ++column)
                QCOMPARE(details->item(row, column)->text(), undeterminedText());
        QVERIFY(note->text().endsWith(byDevicesNotes().join(QLatin1Char('\n'))));
        QVERIFY(note->text().contains(QStringLiteral("Задайте потребителей участка «По потребителям»")));
        QCOMPARE(places(), before);
        QCOMPARE(QRect(notes->mapTo(page, QPoint()), notes->size()), notesBefore);
        // The notes stand whole in their room: no scrolling.
        QVERIFY2(note->heightForWidth(notes->viewport()->width()) <= notes->viewport()->height(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(note->heightForWidth(notes->viewport()->width()))
                                .arg(notes->viewport()->height())));
        QVERIFY(!notes->verticalScrollBar()->isVisible());
        QVERIFY(note->geometry().bottom() < notes->viewport()->height());
        // The most notes a section can have fit as well.
        note->setText(CTab_01::longestNotes());
        QCoreApplication::processEvents();
        QVERIFY(note->heightForWidth(notes->viewport()->width()) <= notes->viewport()->height());
        QVERIFY(!notes->verticalScrollBar()->isVisible());
        page->hide();
    }

    // The section dialog's note has its room before it is said: adding baths
    // by devices moves nothing (the consumer table and its "Добавить" stay
    // where they were, the section's data keeps its height), and the advice
    // stands whole in its room; so at the fonts of other screens too, where
    // the dialog opens shorter than its groups would take, and in a section
    // without consumers.
    void sectionDialogNoteKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("points"); // the program's font; 0: as it is
        QTest::addColumn<bool>("empty");
        for (const char* style : {"Fusion", "Windows"})
            for (int points : {0, 8, 9, 10, 11})
                for (bool empty : {false, true})
                    QTest::addRow("%s %d pt%s", style, points, empty ? " empty" : "")
                        << QString::fromLatin1(style) << points << empty;
    }

    void sectionDialogNoteKeepsItsPlace()
    {
        QFETCH(QString, style);
        QFETCH(int, points);
        QFETCH(bool, empty);
        const QFont font = QApplication::font();
        const QString styleBefore = QApplication::style()->objectName();
        const auto restore = qScopeGuard([font, styleBefore] {
            QApplication::setFont(font);
            QApplication::setStyle(styleBefore);
        });
        QApplication::setStyle(style);
        if (points > 0)
        {
            QFont shown = font;
            shown.setPointSize(points);
            QApplication::setFont(shown);
        }
        ModulePtr module = LaidOut();
        QVERIFY(module);
        Section section(QStringLiteral("Участок 1"));
        if (!empty)
            section.Consumers.insert(meanConsumer(1, 1000, 10, 20, 10));
        SectionDialog dialog(section, module.get(), module->GetMessage(), module->GetPage());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLabel* note = dialog.form()->devicesNote;
        QVERIFY(note->text().isEmpty());
        QCOMPARE(dialog.form()->groupBox->title(), QStringLiteral("Удельный средний часовой, л/ч"));
        const QSize dialogSize = dialog.size();
        const auto places = [&dialog] {
            return QuorelTest::WidgetPlaces(&dialog, {dialog.form()->consumersTable, dialog.form()->groupBox,
                                                      dialog.form()->groupBox_2, dialog.form()->devicesNote,
                                                      dialog.form()->okBtn, dialog.form()->addConsumerBtn});
        };
        const QStringList before = places();
        QuorelTest::AnswerNextDialogOf<ConsumerDialog>([](ConsumerDialog* consumer) {
            Choose(consumer, 1, QStringLiteral("Жилые здания"),
                   QStringLiteral("Квартиры с ваннами длиной от 1500 до 1700 мм"));
            consumer->form()->deviceType->setCurrentIndex(consumer->form()->deviceType->findText("Ванна"));
            consumer->form()->numDevices->setValue(10);
            consumer->form()->okBtn->click();
        });
        dialog.form()->addConsumerBtn->click();
        QCoreApplication::processEvents();
        QCOMPARE(dialog.form()->consumersTable->rowCount(), empty ? 3 : 4);
        QCOMPARE(note->text(), byDevicesAdvice());
        QCOMPARE(dialog.size(), dialogSize);
        QCOMPARE(places(), before);
        QVERIFY2(note->heightForWidth(note->width()) <= note->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(note->heightForWidth(note->width())).arg(note->height())));
        QCOMPARE(dialog.form()->groupBox->title(), QStringLiteral("Удельный часовой по q0,hr, л/ч"));
        if (empty)
        {
            QuorelTest::RejectDiscarding(&dialog);
            return;
        }
        // The baths' row shows no mean flow (their flow while they draw in
        // the tool tip), nor does the total.
        QTableWidget* table = dialog.form()->consumersTable;
        QCOMPARE(table->item(1, 3)->text(), QStringLiteral("10"));
        for (int column : {4, 5, 6})
        {
            QCOMPARE(table->item(1, column)->text(), undeterminedText());
            QVERIFY(table->item(1, column)->toolTip().contains(QStringLiteral("q0,hr")));
            QCOMPARE(table->item(3, column)->text(), undeterminedText());
            QCOMPARE(table->item(0, column)->text(), column == 4 ? QStringLiteral("30000")
                                                   : column == 5 ? QStringLiteral("10000")
                                                                 : QStringLiteral("20000"));
        }
        QuorelTest::RejectDiscarding(&dialog);
    }

    // A flow below 1 shows up to four significant digits on the page, in
    // the section dialog and in the report alike: the circulation flow of an
    // insulated pipe of 10 m and 20 mm at 20 degC is 146.952 / (4187 x 8) =
    // 0.0043871 l/s, "0.004387", never "0.00".
    void smallFlowsShownWithTheirDigits()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        Section section = smallCirculationSection();
        module->GetSections().insert(section);
        CTab_01* page = module->GetPage();
        page->reloadPage();
        page->form()->sectionsTable->setCurrentCell(0, 0);
        QCOMPARE(page->form()->detailsTable->item(2, 2)->text(), QStringLiteral("0.004387"));
        QCOMPARE(page->form()->detailsTable->item(0, 0)->text(), QStringLiteral("15.9"));
        SectionDialog dialog(section, module.get(), module->GetMessage(), nullptr);
        QCOMPARE(dialog.form()->circulationTable->item(0, 5)->text(), QStringLiteral("146.952"));
        QCOMPARE(dialog.form()->consumerExpenseGeneral->text(), QStringLiteral("30"));
    }

    // The circulation table of the section dialog shows what the user gave
    // with its digits (never 10.00, 20.00) and the losses as results are
    // shown, the total under them: the example's insulated pipe of 10 m,
    // 20 mm in air of 20 degC loses
    //   0.036738 x 20 x 10 x (1 - 0.6) x (70 - 20) = 146.952 W;
    // a pipe of 12.5 m, 32 mm, bare, in air of 18.5 degC
    //   0.036738 x 32 x 12.5 x (70 - 18.5) = 756.8028 W -> "756.803";
    // together 903.7548 W -> "903.755".
    void circulationTableShowsGivenDigitsAndResults()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("watersp.xml"))));
        Section section = *module->GetSections().begin();
        QCOMPARE(section.SectionName, QStringLiteral("Участок 1"));
        SectionCirculation bare(2);
        bare.Length = 12.5;
        bare.DiameterExternal = 32;
        bare.Temp = 18.5;
        section.Circulations.insert(bare);
        SectionDialog dialog(section, module.get(), module->GetMessage(), nullptr);
        QTableWidget* table = dialog.form()->circulationTable;
        QCOMPARE(table->rowCount(), 4);
        const QStringList first{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("20"),
                                QStringLiteral("Да"), QStringLiteral("146.952")};
        const QStringList second{QStringLiteral("2"), QStringLiteral("12.5"), QStringLiteral("32"),
                                 QStringLiteral("18.5"), QStringLiteral("Нет"), QStringLiteral("756.803")};
        for (int column = 0; column < 6; ++column)
        {
            QCOMPARE(table->item(0, column)->text(), first.at(column));
            QCOMPARE(table->item(1, column)->text(), second.at(column));
        }
        QCOMPARE(table->item(3, 0)->text(), QStringLiteral("ИТОГО"));
        QCOMPARE(table->item(3, 5)->text(), QStringLiteral("903.755"));
        // The example's daily flow: 250 residents x 250 l = 62500 l/day.
        CTab_01* page = module->GetPage();
        page->form()->sectionsTable->setCurrentCell(0, 0);
        QCOMPARE(page->form()->detailsTable->item(5, 0)->text(), QStringLiteral("62500"));
    }

    // The manual's example: its first consumer is counted by its consumers,
    // its group one the database lacks. Counted by devices, the dialog takes
    // the database's first group of devices; counted by consumers again, it
    // brings back the consumer as the project holds it (its own group,
    // subgroup, device and norms), asks nothing, and accepted (Enter) gives
    // the consumer as stored.
    void consumerCountingPutBackBringsTheStoredConsumer()
    {
        QuorelTest::ClearAnswers();
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("watersp.xml"))));
        const Section& section = *module->GetSections().begin();
        QVERIFY(!section.Consumers.empty());
        const ConsumerParams stored = *section.Consumers.begin();
        QCOMPARE(stored.CalcType, int(CalcByConsumers));
        QCOMPARE(stored.ConsumerGroup, QStringLiteral("Образец (не норматив; заменить данными СП 30.13330.2012)"));
        const auto consumerText = [](const ConsumerParams& consumer) {
            Section holder;
            holder.Consumers.insert(consumer);
            QDomDocument document;
            QDomElement element = document.createElement(QStringLiteral("Section"));
            writeSection(document, element, holder);
            document.appendChild(element);
            return document.toString(1);
        };

        ConsumerDialog dialog(stored, module->GetDatabases()->GetConsumerSPDatabase(), false, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.HasChanges());
        Ui_ConsumerDialog* ui = dialog.form();
        ui->calcTypeBox->setFocus();
        QTest::keyClick(ui->calcTypeBox, Qt::Key_Down);
        QCOMPARE(ui->calcTypeBox->currentIndex(), int(CalcByDevices));
        QVERIFY(dialog.HasChanges());
        QVERIFY(QuorelDatabase::ReferenceComboName(ui->group) != stored.ConsumerGroup);

        QTest::keyClick(ui->calcTypeBox, Qt::Key_Up);
        QCOMPARE(ui->calcTypeBox->currentIndex(), int(CalcByConsumers));
        QVERIFY(!dialog.HasChanges());
        QCOMPARE(QuorelDatabase::ReferenceComboName(ui->group), stored.ConsumerGroup);
        QCOMPARE(QuorelDatabase::ReferenceComboName(ui->subGroup), stored.ConsumerSubGroup);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(consumerText(dialog.GetConsumer()), consumerText(stored));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList());
    }

    // The kind of enterprise chosen again brings back the seatings an hour
    // the consumer was shown with (the example's 0), not the kind's default
    // (2 for the first kind): put back, the dialog has no changes and gives
    // the consumer as stored.
    void enterpriseKindPutBackBringsTheStoredSeatings()
    {
        QuorelTest::ClearAnswers();
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("watersp.xml"))));
        const ConsumerParams stored = *module->GetSections().begin()->Consumers.begin();
        QCOMPARE(stored.Enterprise.SeatsInHour, 0.0);
        ConsumerDialog dialog(stored, module->GetDatabases()->GetConsumerSPDatabase(), false, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.HasChanges());
        QComboBox* kind = dialog.form()->enterpriseType;
        QVERIFY(kind->count() >= 2);
        const int shown = kind->currentIndex();
        kind->setCurrentIndex(shown == 0 ? 1 : 0);
        QVERIFY(dialog.HasChanges());
        QVERIFY(dialog.GetConsumer().Enterprise.SeatsInHour > 0.0);
        kind->setCurrentIndex(shown);
        QCOMPARE(dialog.GetConsumer().Enterprise.SeatsInHour, 0.0);
        QVERIFY(!dialog.HasChanges());
    }

    // The circulation dialog's box is a view of the pipe's insulation: the
    // tick is the pipe's at once, accepted as ticked.
    void circulationInsulationTakenFromTheTick()
    {
        SectionCirculation pipe(3);
        pipe.Length = 10;
        pipe.DiameterExternal = 20;
        CirculationDialog dialog(pipe, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.GetCirculation().Isolation);
        dialog.form()->hasIsolation->click();
        QVERIFY(dialog.GetCirculation().Isolation);
        dialog.form()->hasIsolation->click();
        QVERIFY(!dialog.GetCirculation().Isolation);
        dialog.form()->hasIsolation->click();
        dialog.form()->okBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.GetCirculation().Isolation);
        QCOMPARE(dialog.GetCirculation().Length, 10.0);
    }

    // The manual's example on the page in the main window's tab of a
    // 1280 x 800 screen (942 x 758) and wider: the consumer's name takes the
    // width the other columns leave, so a name is cut only where the table
    // has no free width; the columns fill the table, none beyond it.
    void pageNameColumnTakesFreeWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280 x 800") << QSize(942, 758);
        QTest::newRow("wide") << QSize(1260, 690);
        QTest::newRow("full screen") << QSize(1280, 800);
    }
    void pageNameColumnTakesFreeWidth()
    {
        QFETCH(QSize, size);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("watersp.xml"))));
        CTab_01* page = module->GetPage();
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCoreApplication::processEvents();
        QTableWidget* table = page->form()->sectionsTable;
        QHeaderView* header = table->horizontalHeader();
        int columns = 0;
        for (int column = 0; column < table->columnCount(); ++column)
            columns += header->sectionSize(column);
        const int viewport = table->viewport()->width();
        int widest = 0;
        for (int row = 0; row < table->rowCount(); ++row)
            if (const QTableWidgetItem* item = table->item(row, 1))
                widest = std::max(widest, table->fontMetrics().horizontalAdvance(item->text()));
        QVERIFY(widest > 0);
        // No free width beside the columns, none hidden beyond the table.
        QCOMPARE(columns, viewport);
        // Every unit is shown whole («1 житель», «% вместимости бассейна в
        // сутки»); a name is cut only where the unit keeps no more than
        // its widest text (or its header) asks; else the name is whole.
        int widestUnit = 0;
        for (int row = 0; row < table->rowCount(); ++row)
            if (const QTableWidgetItem* item = table->item(row, 2))
                widestUnit = std::max(widestUnit, table->fontMetrics().horizontalAdvance(item->text()));
        const int unitNeeds = std::max(header->sectionSizeHint(2), widestUnit + 12);
        const QString sizes = QStringLiteral("name %1 of %2, unit %3 (its widest text %4, header %5)")
                                  .arg(header->sectionSize(1))
                                  .arg(widest)
                                  .arg(header->sectionSize(2))
                                  .arg(widestUnit)
                                  .arg(header->sectionSizeHint(2));
        QVERIFY2(header->sectionSize(2) > widestUnit, qPrintable(sizes));
        if (header->sectionSize(1) <= widest)
            QVERIFY2(header->sectionSize(2) <= unitNeeds, qPrintable(sizes));
        else
            QVERIFY2(header->sectionSize(1) > widest, qPrintable(sizes));
        // The example's long name stands whole beside the columns on the
        // full screen.
        if (size.width() >= 1260)
            QVERIFY2(header->sectionSize(1) > widest, qPrintable(sizes));
        page->hide();
    }

    void deleteSectionRemovesAllItsRows()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        Section section(QStringLiteral("Участок 3"));
        for (unsigned id : {1u, 2u, 3u})
            section.Consumers.insert(ConsumerParams(id));
        module->GetSections().insert(section);
        Section other(QStringLiteral("Участок 10"));
        other.Consumers.insert(ConsumerParams(1));
        module->GetSections().insert(other);
        CTab_01* page = module->GetPage();
        page->reloadPage();
        QCOMPARE(page->form()->sectionsTable->rowCount(), 4);
        // "Участок 10" comes first (text order).
        QCOMPARE(page->form()->sectionsTable->item(0, 0)->text(), QStringLiteral("Участок 10"));
        page->form()->sectionsTable->setCurrentCell(2, 0);
        QCOMPARE(page->form()->detailsTable->item(0, 0)->text(), QStringLiteral("0"));
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить участок?"), QMessageBox::Yes);
        page->slotSectionDelete();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text, QStringLiteral("Удалить участок?"));
        QCOMPARE(page->form()->sectionsTable->rowCount(), 1);
        QCOMPARE(module->GetSections().size(), std::size_t(1));
        // A new section is numbered after the largest number in use.
        QuorelTest::AnswerNextDialogOf<SectionDialog>([](SectionDialog* d) {
            QCOMPARE(d->form()->sectionName->text(), QStringLiteral("Участок 11"));
            QuorelTest::RejectDiscarding(d);
        });
        page->slotSectionAdd();
    }

    // Every text of the page and of the three dialogs fits at its opening
    // size, the tables' headers and the number fields' bounds included.
    void textsFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("page") << "page";
        QTest::newRow("section dialog") << "section";
        QTest::newRow("section dialog, full tables") << "crowded";
        QTest::newRow("consumer dialog") << "consumer";
        QTest::newRow("circulation dialog") << "circulation";
    }

    void textsFit()
    {
        QFETCH(QString, window);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        Section section(QStringLiteral("Участок 1"));
        ConsumerParams flats(1);
        flats.ConsumerGroup = QStringLiteral("Жилые здания");
        flats.NumConsumers = 250;
        flats.NumDevices = 100;
        section.Consumers.insert(flats);
        section.Circulations.insert(SectionCirculation(1));
        QStringList cut;
        if (window == QLatin1String("page"))
        {
            module->GetSections().insert(section);
            module->GetPage()->reloadPage();
            cut = QuorelTest::CutTexts(module->GetPage(), QSize(980, 700));
        }
        else if (window == QLatin1String("section"))
        {
            // It opens at its form's size or, where its tables need more,
            // larger, and never wider than the screen.
            SectionDialog dialog(section, module.get(), module->GetMessage(), nullptr);
            QVERIFY(dialog.width() >= 1149 && dialog.height() >= 590);
            QVERIFY2(dialog.width() <= 1280, qPrintable(QString::number(dialog.width())));
            cut = QuorelTest::CutTexts(&dialog, dialog.size());
        }
        else if (window == QLatin1String("crowded"))
        {
            // More pipes and consumers than the tables show: the scroll bars
            // hide no column header, long names and units included.
            for (unsigned id = 2; id <= 14; ++id)
            {
                ConsumerParams c(id);
                c.CalcType = id % 2 ? CalcByDevices : CalcByConsumers;
                c.ConsumerName = QStringLiteral("Мойка (для предприятий общественного питания) со смесителем %1").arg(id);
                c.ConsumerUnit = QStringLiteral("% вместимости бассейна в сутки");
                c.NumConsumers = 100000;
                c.NumDevices = 100000;
                section.Consumers.insert(c);
                SectionCirculation pipe(id);
                pipe.Length = 12345.5;
                pipe.DiameterExternal = 110;
                section.Circulations.insert(pipe);
            }
            // It opens at its form's size or, where its tables need more,
            // larger, and never wider than the screen.
            SectionDialog dialog(section, module.get(), module->GetMessage(), nullptr);
            QVERIFY(dialog.width() >= 1149 && dialog.height() >= 590);
            QVERIFY2(dialog.width() <= 1280, qPrintable(QString::number(dialog.width())));
            cut = QuorelTest::CutTexts(&dialog, dialog.size());
        }
        else if (window == QLatin1String("consumer"))
        {
            // It opens at its form's size or, where its texts need more, larger.
            ConsumerDialog dialog(flats, m_holder->GetConsumerSPDatabase(), false, nullptr);
            QVERIFY(dialog.width() >= 596 && dialog.height() >= 426);
            cut = QuorelTest::CutTexts(&dialog, dialog.size());
        }
        else
        {
            CirculationDialog dialog(SectionCirculation(1), nullptr);
            cut = QuorelTest::CutTexts(&dialog, QSize(360, 200));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // A stored value with more decimals than its box keeps is shown with
    // every digit and kept as stored until the user sets another; a value
    // past the field's range (which no project file holds) is shown whole,
    // never cut to the bound without a word: OK says it, the field named,
    // and the dialog stays until a value the field takes is typed.
    void circulationDialogKeepsStoredValues()
    {
        SectionCirculation pipe(4);
        pipe.Temp = 150;
        pipe.DiameterExternal = 32.46;
        pipe.Length = 12.345;
        pipe.CircExpense = 0.7;
        {
            CirculationDialog dialog(pipe, nullptr);
            dialog.show();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCOMPARE(dialog.form()->tempOutside->value(), 150.0);
            // Shown with every digit they have, never rounded by the box.
            QCOMPARE(dialog.form()->diamOutside->text(), QStringLiteral("32.46"));
            QCOMPARE(dialog.form()->length->text(), QStringLiteral("12.345"));
            const QString said =
                QStringLiteral("«Окруж.температура, °C»:\nЗначение 150 вне допустимых пределов: от -100 до 100.");
            QuorelTest::ClearAnswers();
            QuorelTest::ExpectMessageBox(said);
            QTest::mouseClick(dialog.form()->okBtn, Qt::LeftButton);
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, kTitle);
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.GetCirculation().Temp, 150.0);
            // 20 typed by keys and left by Tab: taken, and OK keeps the rest
            // as stored.
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QDoubleSpinBox* temperature = dialog.form()->tempOutside;
            temperature->setFocus();
            temperature->selectAll();
            QTest::keyClicks(temperature, QStringLiteral("20"));
            QuorelTest::LeaveField(temperature);
            QTest::mouseClick(dialog.form()->okBtn, Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            const SectionCirculation out = dialog.GetCirculation();
            QCOMPARE(out.Temp, 20.0);
            QCOMPARE(out.DiameterExternal, 32.46);
            QCOMPARE(out.Length, 12.345);
            QCOMPARE(out.SectionCirculationId, 4u);
            QCOMPARE(out.CircExpense, 0.7);
            QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        }
        pipe.Temp = 15;
        // Typed, even as the box showed it: the user's value.
        CirculationDialog dialog(pipe, nullptr);
        QDoubleSpinBox* diameter = dialog.form()->diamOutside;
        diameter->selectAll();
        QTest::keyClicks(diameter, QStringLiteral("32.5"));
        diameter->interpretText();
        QuorelTest::LeaveField(diameter);
        dialog.form()->okBtn->click();
        QCOMPARE(dialog.GetCirculation().DiameterExternal, 32.5);
        QCOMPARE(dialog.GetCirculation().Length, 12.345);
    }

    // Every number box of the section, consumer and circulation dialogs is
    // the suite's typed box. Typed by key events and left, a text it cannot
    // hold as typed is refused aloud with the module's title (a fraction in a
    // box of whole numbers, a number one digit past the range) and the value
    // in force stays; a real box holds 2.5 typed with a point or a comma, a
    // watering area of 1000.25 m2 whole. A refusal names the field by the
    // caption beside its box.
    void numberBoxesTyped_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("message");
        const struct
        {
            const char* window;
            const char* box;
            bool whole;
            const char* past;
            const char* range;
            const char* caption;
        } boxes[] = {
            {"flats", "numDevices", true, "1000000", "от 1 до 100000", "Количество приборов, шт"},
            {"flats", "numConsumers", true, "1000000", "от 1 до 100000", "Количество потребителей, шт"},
            {"watering", "wateringSquare", false, "1000000", "от 0 до 100000", "Площадь, м2"},
            {"watering", "wateringCount", true, "1000000", "от 0 до 100000", "Количество поливок в сутки, шт"},
            {"watering", "wateringTaps", true, "1000000", "от 0 до 100000", "Количество поливочных кранов, шт"},
            {"pool", "swPoolPcnt", false, "1000", "от 0 до 100", "Процент пополнения в сутки, %"},
            {"pool", "swPoolVolume", false, "1000000", "от 0 до 100000", "Объем, м3"},
            {"pool", "swPoolTime", false, "240", "от 1 до 24", "Время пополнения в сутки, час"},
            {"catering", "entTypeNumPlaces", true, "1000000", "от 1 до 100000", "Количество мест"},
            {"catering", "entTypeSeatsInHr", false, "1000000", "от 0 до 100000", "Количество посадок в час"},
            {"section", "maxExpense", false, "1000000", "от 0 до 100000",
             "Максимальный расход стоков от прибора, л/сек"},
            {"section", "tempDelta", false, "1000", "от 0,1 до 100", "Допустимое снижение температуры, °C"},
            {"circulation", "diamOutside", false, "1000000", "от 0 до 100000", "Диаметр наружный, мм"},
            {"circulation", "length", false, "1000000", "от 0 до 100000", "Длина, м"},
            {"circulation", "tempOutside", false, "1000", "от -100 до 100", "Окруж.температура, °C"},
        };
        for (const auto& b : boxes)
        {
            const QString named = QStringLiteral("«%1»:\n").arg(QString::fromUtf8(b.caption));
            for (const char* typed : {"2.5", "2,5"})
                QTest::addRow("%s %s", b.box, typed)
                    << b.window << b.box << typed << 2.5
                    << (b.whole ? named + QStringLiteral("Значение \"%1\" не является целым числом!").arg(typed)
                                : QString());
            QTest::addRow("%s %s", b.box, b.past)
                << b.window << b.box << b.past << 0.0
                << named
                       + QStringLiteral("Значение %1 вне допустимых пределов: %2.")
                             .arg(b.past, QString::fromUtf8(b.range));
        }
        // A pool refill is counted from one: 0 is refused, naming the count.
        QTest::newRow("pool numConsumers 0")
            << "pool" << "numConsumers" << "0" << 0.0
            << QStringLiteral("«Количество потребителей, шт»:\nЗначение 0 вне допустимых пределов: от 1 до 100000.");
        QTest::newRow("pool numDevices 0")
            << "pool" << "numDevices" << "0" << 0.0
            << QStringLiteral("«Количество приборов, шт»:\nЗначение 0 вне допустимых пределов: от 1 до 100000.");
        // A designer's area from the drawing, to the hundredth of a square
        // metre; a thousandth is more than the box keeps.
        QTest::newRow("wateringSquare 1000.25") << "watering" << "wateringSquare" << "1000.25" << 1000.25 << QString();
        QTest::newRow("wateringSquare 1000.255")
            << "watering" << "wateringSquare" << "1000.255" << 0.0
            << QStringLiteral("«Площадь, м2»:\nЗначение \"1000.255\" задано слишком точно: после запятой допускается не более 2 знаков.");
        QTest::newRow("maxExpense 0.15") << "section" << "maxExpense" << "0,15" << 0.15 << QString();
        QTest::newRow("swPoolTime 8.5") << "pool" << "swPoolTime" << "8.5" << 8.5 << QString();
    }

    void numberBoxesTyped()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, held);
        QFETCH(QString, message);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        std::unique_ptr<QDialog> dialog = NumberBoxDialog(window, module.get());
        QVERIFY(dialog);
        auto* spin = dialog->findChild<QAbstractSpinBox*>(box);
        QVERIFY(spin);
        QVERIFY(spin->property(QuorelAuxiliary::TypedNumberBoxProperty()).toBool());
        QVERIFY(spin->isEnabled() && spin->isVisibleTo(dialog.get()) && !spin->isReadOnly());
        const auto value = [spin] {
            if (auto* count = qobject_cast<QSpinBox*>(spin))
                return double(count->value());
            return qobject_cast<QDoubleSpinBox*>(spin)->value();
        };
        const QString before = spin->text();
        const double beforeValue = value();
        QuorelTest::ClearAnswers();
        if (!message.isEmpty())
            QuorelTest::ExpectMessageBox(message);
        QuorelTest::TypeOverAndLeave(spin, typed);
        if (message.isEmpty())
        {
            QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
            QCOMPARE(value(), held);
        }
        else
        {
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, kTitle);
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).icon, int(QMessageBox::Warning));
            QCOMPARE(spin->text(), before);
            QCOMPARE(value(), beforeValue);
        }
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }

    // No plain spin box takes typing anywhere in the module.
    void numberBoxesAreTyped()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        int boxes = 0;
        for (const char* window : {"flats", "section", "circulation"})
        {
            std::unique_ptr<QDialog> dialog = NumberBoxDialog(QString::fromLatin1(window), module.get());
            for (QAbstractSpinBox* spin : dialog->findChildren<QAbstractSpinBox*>())
            {
                QVERIFY2(spin->property(QuorelAuxiliary::TypedNumberBoxProperty()).toBool(),
                         qPrintable(spin->objectName()));
                ++boxes;
            }
        }
        // 12 in the consumer dialog (two of them read only), 2 in the
        // section dialog, 3 in the circulation dialog.
        QCOMPARE(boxes, 17);
        QVERIFY(module->GetPage()->findChildren<QAbstractSpinBox*>().isEmpty());
    }

    // The section and circulation boxes show a value with the digits it
    // has, never a tail of zeros: a 150 mm pipe is «150», not «150.0».
    void sectionAndPipeBoxesShowNoTailOfZeros_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shown");
        QTest::newRow("maxExpense 150") << "section" << "maxExpense" << "150";
        QTest::newRow("tempDelta 10") << "section" << "tempDelta" << "10";
        QTest::newRow("diamOutside 150") << "circulation" << "diamOutside" << "150";
        QTest::newRow("length 12") << "circulation" << "length" << "12";
        QTest::newRow("tempOutside 20") << "circulation" << "tempOutside" << "20";
    }

    void sectionAndPipeBoxesShowNoTailOfZeros()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, shown);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        std::unique_ptr<QDialog> dialog;
        if (window == QLatin1String("section"))
        {
            Section section(QStringLiteral("Участок 1"));
            section.MaxExpense = 150;
            section.TempDelta = 10;
            dialog = std::make_unique<SectionDialog>(section, module.get(), module->GetMessage(), nullptr);
        }
        else
        {
            SectionCirculation pipe(1);
            pipe.DiameterExternal = 150;
            pipe.Length = 12;
            pipe.Temp = 20;
            dialog = std::make_unique<CirculationDialog>(pipe, nullptr);
        }
        auto* spin = dialog->findChild<QAbstractSpinBox*>(box);
        QVERIFY(spin);
        QCOMPARE(spin->text(), shown);
    }

    // Every number box of the consumer dialog is a view of the consumer's
    // value: 100005 typed by keys and Tab is refused with the box's field
    // named and the number quoted, the value in force (with every digit it
    // has) stays and OK gives it; untouched, OK gives every stored digit back
    // and the consumer is the one that came in.
    void consumerBoxKeepsValueInForce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("touched");
        const struct
        {
            const char* kind;
            const char* box;
            double stored;
            const char* caption;
        } rows[] = {
            {"flats", "numDevices", 3, "Количество приборов, шт"},
            {"flats", "numConsumers", 4, "Количество потребителей, шт"},
            {"watering", "wateringSquare", 123.456, "Площадь, м2"},
            {"watering", "wateringCount", 2, "Количество поливок в сутки, шт"},
            {"watering", "wateringTaps", 3, "Количество поливочных кранов, шт"},
            {"pool", "swPoolPcnt", 7.55, "Процент пополнения в сутки, %"},
            {"pool", "swPoolVolume", 12.345, "Объем, м3"},
            {"pool", "swPoolTime", 8.125, "Время пополнения в сутки, час"},
            {"catering", "entTypeNumPlaces", 49, "Количество мест"},
            {"catering", "entTypeSeatsInHr", 2.345, "Количество посадок в час"},
        };
        for (const auto& row : rows)
            for (bool touched : {true, false})
                QTest::addRow("%s %s", row.box, touched ? "100005" : "untouched")
                    << QString::fromLatin1(row.kind) << QString::fromLatin1(row.box) << row.stored
                    << QString::fromUtf8(row.caption) << touched;
    }

    void consumerBoxKeepsValueInForce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, box);
        QFETCH(double, stored);
        QFETCH(QString, caption);
        QFETCH(bool, touched);
        ConsumerParams consumer = ConsumerOfKind(kind);
        consumer.NumConsumers = 4;
        consumer.NumDevices = 3;
        consumer.WateringData.Area = 123.456;
        consumer.WateringData.Quantity = 2;
        consumer.WateringData.QuantityTap = 3;
        consumer.Pool.ProcentFilling = 7.55;
        consumer.Pool.Volume = 12.345;
        consumer.Pool.TimeFilling = 8.125;
        consumer.Enterprise.SeatsNumber = 49;
        consumer.Enterprise.SeatsInHour = 2.345;
        const auto field = [&box](const ConsumerParams& c) -> double {
            const QHash<QString, double> values = {
                {QStringLiteral("numDevices"), double(c.NumDevices)},
                {QStringLiteral("numConsumers"), double(c.NumConsumers)},
                {QStringLiteral("wateringSquare"), c.WateringData.Area},
                {QStringLiteral("wateringCount"), double(c.WateringData.Quantity)},
                {QStringLiteral("wateringTaps"), double(c.WateringData.QuantityTap)},
                {QStringLiteral("swPoolPcnt"), c.Pool.ProcentFilling},
                {QStringLiteral("swPoolVolume"), c.Pool.Volume},
                {QStringLiteral("swPoolTime"), c.Pool.TimeFilling},
                {QStringLiteral("entTypeNumPlaces"), c.Enterprise.SeatsNumber},
                {QStringLiteral("entTypeSeatsInHr"), c.Enterprise.SeatsInHour}};
            return values.value(box, -1.0);
        };
        QCOMPARE(field(consumer), stored);
        ConsumerDialog dialog(consumer, m_holder->GetConsumerSPDatabase(), false, nullptr);
        auto* spin = dialog.findChild<QAbstractSpinBox*>(box);
        QVERIFY(spin);
        QVERIFY(spin->isEnabled() && !spin->isReadOnly());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The stored value shows every digit it has, no tail of zeros.
        const QString inForce = spin->text();
        QCOMPARE(inForce, QString::number(stored, 'g', 10));
        QuorelTest::ClearAnswers();
        if (touched)
        {
            const QString named = QStringLiteral("«%1»:\n").arg(caption);
            QuorelTest::ExpectMessageBox(named);
            spin->setFocus();
            QVERIFY(spin->hasFocus());
            spin->selectAll();
            QTest::keyClicks(spin, QStringLiteral("100005"));
            QTest::keyClick(spin, Qt::Key_Tab);
            QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
            QVERIFY(QUOREL_ANSWERED_TEXT(0).startsWith(named));
            QVERIFY(QUOREL_ANSWERED_TEXT(0).contains(QStringLiteral("100005")));
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, kTitle);
            QCOMPARE(spin->text(), inForce);
        }
        dialog.form()->okBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), touched ? 1 : 0);
        // The record keeps the value in force with every digit it has.
        QCOMPARE(field(dialog.GetConsumer()), stored);
        // No other number changed either: every box gives its stored value.
        const ConsumerParams& taken = dialog.GetConsumer();
        QCOMPARE((QVector<double>{double(taken.NumConsumers), double(taken.NumDevices), taken.WateringData.Area, double(taken.WateringData.Quantity),
                                  double(taken.WateringData.QuantityTap), taken.Pool.ProcentFilling,
                                  taken.Pool.Volume, taken.Pool.TimeFilling, taken.Enterprise.SeatsNumber,
                                  taken.Enterprise.SeatsInHour}),
                 (QVector<double>{4, 3, 123.456, 2, 3, 7.55, 12.345, 8.125, 49, 2.345}));
    }

    // A consumer's stored values with more decimals than their boxes keep
    // (a refill time of 8.5 h and a refill of 7.5 % a day, an area of
    // 250.125 m2) open and are accepted unchanged.
    void consumerKeepsStoredFractions()
    {
        ConsumerParams pool(1);
        pool.ConsumerGroup = QStringLiteral("Плавательные бассейны");
        pool.ConsumerSubGroup = QStringLiteral("пополнение бассейна");
        pool.Pool.TimeFilling = 8.5;
        pool.Pool.ProcentFilling = 7.55;
        pool.Pool.Volume = 120.125;
        ConsumerDialog dialog(pool, m_holder->GetConsumerSPDatabase(), false, nullptr);
        QCOMPARE(dialog.form()->swPoolTime->text(), QStringLiteral("8.5"));
        dialog.form()->okBtn->click();
        QCOMPARE(dialog.GetConsumer().Pool.TimeFilling, 8.5);
        QCOMPARE(dialog.GetConsumer().Pool.ProcentFilling, 7.55);
        QCOMPARE(dialog.GetConsumer().Pool.Volume, 120.125);
        ConsumerParams watering(2);
        watering.ConsumerGroup = QStringLiteral("Расход воды на поливку");
        watering.ConsumerSubGroup = QStringLiteral("травяного покрова");
        watering.WateringData.Area = 250.125;
        ConsumerDialog lawn(watering, m_holder->GetConsumerSPDatabase(), false, nullptr);
        lawn.form()->okBtn->click();
        QCOMPARE(lawn.GetConsumer().WateringData.Area, 250.125);
    }

    // Real fields take a decimal comma as well as a decimal point.
    void decimalCommaAndPoint()
    {
        CirculationDialog dialog(SectionCirculation(1), nullptr);
        QDoubleSpinBox* length = dialog.form()->length;
        length->selectAll();
        QTest::keyClicks(length, QStringLiteral("12,5"));
        length->interpretText();
        QCOMPARE(length->value(), 12.5);
        length->selectAll();
        QTest::keyClicks(length, QStringLiteral("7.5"));
        length->interpretText();
        QCOMPARE(length->value(), 7.5);
        dialog.form()->okBtn->click();
        QCOMPARE(dialog.GetCirculation().Length, 7.5);
    }

    // The consumer count follows the device count only for a by-device
    // consumer; dishes set it only for a catering enterprise.
    void consumerCountsLinkedOnlyWhereMeant()
    {
        auto database = m_holder->GetConsumerSPDatabase();
        ConsumerParams flats(1);
        flats.ConsumerGroup = QStringLiteral("Жилые здания");
        flats.NumConsumers = 250;
        flats.NumDevices = 100;
        ConsumerDialog byConsumers(flats, database, false, nullptr);
        QCOMPARE(byConsumers.form()->numConsumers->value(), 250);
        QVERIFY(!byConsumers.form()->numConsumers->isHidden());
        TypeInto(byConsumers.form()->numDevices, QStringLiteral("120"));
        TypeInto(byConsumers.form()->entTypeSeatsInHr, QStringLiteral("3"));
        QCOMPARE(byConsumers.form()->numConsumers->value(), 250);
        byConsumers.form()->okBtn->click();
        QCOMPARE(byConsumers.GetConsumer().NumConsumers, 250);
        QCOMPARE(byConsumers.GetConsumer().NumDevices, 120);
        QCOMPARE(byConsumers.GetConsumer().ConsumerName,
                 QStringLiteral("Жилые здания: Квартиры с ваннами длиной от 1500 до 1700 мм"));
        QCOMPARE(byConsumers.GetConsumer().ConsumerUnit, QStringLiteral("1 житель"));

        ConsumerParams device(2);
        device.CalcType = CalcByDevices;
        ConsumerDialog byDevices(device, database, false, nullptr);
        QVERIFY(!byDevices.form()->numConsumers->isEnabled());
        // By devices there are no consumers to show: the count that follows
        // the devices is kept, not shown.
        QVERIFY(byDevices.form()->numConsumers->isHidden());
        QVERIFY(byDevices.form()->labelNumConsumers->isHidden());
        TypeInto(byDevices.form()->numDevices, QStringLiteral("7"));
        QCOMPARE(byDevices.form()->numConsumers->value(), 7);
        byDevices.form()->okBtn->click();
        QCOMPARE(byDevices.GetConsumer().ConsumerUnit, QStringLiteral("шт"));
        QCOMPARE(byDevices.GetConsumer().ConsumerName, QStringLiteral("Умывальник"));
        QCOMPARE(byDevices.GetConsumer().Device.ExpenseXVS, 30.0);

        // Catering: 100 seats, type 0, 2 seatings an hour, 12 h:
        // 2.2 x 100 x 2 x 12 x 0.45 = 2376 dishes, the consumer count.
        ConsumerParams cafe(3);
        cafe.ConsumerGroup = QStringLiteral("Предприятия общественного питания");
        ConsumerDialog catering(cafe, database, false, nullptr);
        QVERIFY(!catering.form()->numConsumers->isEnabled());
        QVERIFY(catering.form()->groupBoxEnterpise->isEnabled());
        TypeInto(catering.form()->entTypeNumPlaces, QStringLiteral("100"));
        QCOMPARE(catering.form()->enterpriseType->currentIndex(), 0);
        TypeInto(catering.form()->entTypeSeatsInHr, QStringLiteral("2"));
        QCOMPARE(catering.form()->entTypeSeatsInHr->value(), 2.0);
        QCOMPARE(catering.form()->entTypeNumDishes->value(), 2376);
        QCOMPARE(catering.form()->numConsumers->value(), 2376);
        TypeInto(catering.form()->numDevices, QStringLiteral("3"));
        QCOMPARE(catering.form()->numConsumers->value(), 2376);
    }

    // A count typed for one group stays that group's: 7 consumers typed by
    // key events, a look at the catering group (whose consumers are its
    // dishes, the box shut) and back, and the 7 is accepted; the dialog
    // opened again on that consumer shows its group as the database's (no
    // marked copy) with the 7 in an open box, and the same look changes
    // nothing either.
    void consumerCountStaysWithItsGroup()
    {
        const QString flats = QStringLiteral("Жилые здания");
        const QString catering = QStringLiteral("Предприятия общественного питания");
        // A cafe (irregularity 0.45) of 49 seats at 2 seatings an hour over
        // the catering group's 12 h would make 2.2 x 49 x 2 x 12 x 0.45 =
        // 1164.24, 1164 dishes.
        ConsumerParams consumer(1);
        consumer.Enterprise.SeatsNumber = 49;
        consumer.Enterprise.SeatsInHour = 2;
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            ConsumerDialog dialog(consumer, m_holder->GetConsumerSPDatabase(), false, nullptr);
            Ui_ConsumerDialog* ui = dialog.form();
            QCOMPARE(ui->group->currentText(), flats);
            if (attempt == 0)
                TypeInto(ui->numConsumers, QStringLiteral("7"));
            QCOMPARE(ui->numConsumers->value(), 7);
            ui->group->setCurrentIndex(ui->group->findText(catering));
            QVERIFY(!ui->numConsumers->isEnabled());
            QCOMPARE(ui->entTypeNumDishes->value(), 1164);
            QCOMPARE(ui->numConsumers->value(), 1164);
            ui->group->setCurrentIndex(ui->group->findText(flats));
            QVERIFY(ui->numConsumers->isEnabled());
            QCOMPARE(ui->numConsumers->value(), 7);
            for (QComboBox* combo : {ui->group, ui->subGroup, ui->deviceType})
                for (int i = 0; i < combo->count(); ++i)
                    QVERIFY2(!combo->itemText(i).contains(QStringLiteral("нет в базе")),
                             qPrintable(combo->itemText(i)));
            ui->okBtn->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            consumer = dialog.GetConsumer();
            QCOMPARE(consumer.NumConsumers, 7);
            QCOMPARE(consumer.ConsumerGroup, flats);
            QCOMPARE(consumer.ConsumerName,
                     QStringLiteral("Жилые здания: Квартиры с ваннами длиной от 1500 до 1700 мм"));
        }
    }

    // Seatings an hour stored with more digits than their box of one
    // decimal shows (2.345) are shown whole and kept when the seats are
    // typed: a restaurant (irregularity 0.55) of 60 seats over 12 h makes
    // 2.2 x 60 x 2.345 x 12 x 0.55 = 2042.964, 2042 dishes (2.3 would make
    // 2.2 x 60 x 2.3 x 12 x 0.55 = 2003.76). Accepted untouched, the stored
    // values and counts stay as they are.
    void seatingsKeptWhenSeatsChange()
    {
        // 2.2 x 50 x 2.345 x 12 x 0.55 = 1702.47: 1702 dishes.
        const ConsumerParams cafe = CateringConsumer(2, 2, 50, 2.345, 1702);
        {
            ConsumerDialog dialog(cafe, m_holder->GetConsumerSPDatabase(), false, nullptr);
            QCOMPARE(dialog.form()->entTypeSeatsInHr->text(), QStringLiteral("2.345"));
            QCOMPARE(dialog.form()->entTypeNumDishes->value(), 1702);
            dialog.form()->okBtn->click();
            QCOMPARE(dialog.GetConsumer().Enterprise.SeatsInHour, 2.345);
            QCOMPARE(dialog.GetConsumer().NumConsumers, 1702);
        }
        ConsumerDialog dialog(cafe, m_holder->GetConsumerSPDatabase(), false, nullptr);
        TypeInto(dialog.form()->entTypeNumPlaces, QStringLiteral("60"));
        QCOMPARE(dialog.form()->entTypeSeatsInHr->text(), QStringLiteral("2.345"));
        QCOMPARE(dialog.form()->entTypeNumDishes->value(), 2042);
        QCOMPARE(dialog.form()->numConsumers->value(), 2042);
        dialog.form()->okBtn->click();
        QCOMPARE(dialog.GetConsumer().Enterprise.SeatsInHour, 2.345);
        QCOMPARE(dialog.GetConsumer().Enterprise.SeatsNumber, 60.0);
        QCOMPARE(dialog.GetConsumer().NumConsumers, 2042);
    }

    // The section dialog asks before Cancel, Escape or the window's close
    // button throw away a change (Δt typed 2.5, a consumer «По приборам»
    // added): «Нет» keeps the dialog with the change, «Да» closes it.
    // Untouched, it closes without a question.
    void sectionDialogAsksBeforeDroppingChanges_data() { QuorelTest::AddClosingRows({QStringLiteral("typed"), QStringLiteral("added"), QStringLiteral("none")}); }

    void sectionDialogAsksBeforeDroppingChanges()
    {
        QFETCH(QString, change);
        QFETCH(QString, close);
        QFETCH(int, answer);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        Section section(QStringLiteral("Участок 1"));
        section.TempDelta = 7.5;
        section.Consumers.insert(DeviceConsumer(1, QStringLiteral("Мойка"), 1000, 10, 20, 10));
        SectionDialog dialog(section, module.get(), module->GetMessage(), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget* consumers = dialog.form()->consumersTable;
        const int rows = consumers->rowCount();
        if (change == QLatin1String("typed"))
        {
            TypeInto(dialog.form()->tempDelta, QStringLiteral("2,5"));
            QCOMPARE(dialog.form()->tempDelta->value(), 2.5);
        }
        else if (change == QLatin1String("added"))
        {
            bool added = false;
            QuorelTest::AnswerNextDialogOf<ConsumerDialog>([&added](ConsumerDialog* consumer) {
                consumer->form()->calcTypeBox->setCurrentText(QStringLiteral("По приборам"));
                QTest::keyClick(consumer->form()->okBtn, Qt::Key_Return);
                added = consumer->result() == QDialog::Accepted;
            });
            dialog.form()->addConsumerBtn->click();
            QVERIFY(added);
            QCOMPARE(consumers->rowCount(), rows + 1);
        }
        const QString question = QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion();
        const QStringList before = QuorelTest::AnsweredTexts();
        QuorelTest::CloseAsTold(&dialog, dialog.form()->cancelBtn, change, close, answer, question);
        QCOMPARE(QuorelTest::AnsweredTexts().mid(before.size()),
                 change == QLatin1String("none") ? QStringList() : QStringList{question});
        const bool stays = change != QLatin1String("none") && answer == QMessageBox::No;
        QCOMPARE(dialog.isVisible(), stays);
        if (!stays)
            return;
        // Everything changed is still there, and OK takes it.
        if (change == QLatin1String("typed"))
            QCOMPARE(dialog.form()->tempDelta->value(), 2.5);
        else
            QCOMPARE(consumers->rowCount(), rows + 1);
        QTest::keyClick(dialog.form()->okBtn, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        if (change == QLatin1String("typed"))
            QCOMPARE(dialog.getSection().TempDelta, 2.5);
        else
            QCOMPARE(dialog.getSection().Consumers.size(), std::size_t(2));
    }

    // Cancel, Escape and the window's close button ask before a change is
    // thrown away (a count typed, a count still being typed, another way of
    // counting picked): «Нет» keeps the dialog with the change, which OK
    // then takes; «Да» closes it. Untouched, it closes without a question.
    void consumerDialogAsksBeforeDroppingChanges_data()
    {
        QuorelTest::AddClosingRows({QStringLiteral("typed"), QStringLiteral("being typed"), QStringLiteral("picked"),
                                    QStringLiteral("none")});
    }

    void consumerDialogAsksBeforeDroppingChanges()
    {
        QFETCH(QString, change);
        QFETCH(QString, close);
        QFETCH(int, answer);
        QuorelTest::ClearAnswers();
        ConsumerParams flats = ConsumerOfKind(QStringLiteral("flats"));
        flats.NumConsumers = 250;
        flats.NumDevices = 100;
        ConsumerDialog dialog(flats, m_holder->GetConsumerSPDatabase(), false, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Ui_ConsumerDialog* ui = dialog.form();
        if (change == QLatin1String("typed"))
            TypeInto(ui->numConsumers, QStringLiteral("7"));
        else if (change == QLatin1String("being typed"))
        {
            ui->numConsumers->setFocus();
            ui->numConsumers->selectAll();
            QTest::keyClicks(ui->numConsumers, QStringLiteral("7"));
        }
        else if (change == QLatin1String("picked"))
        {
            ui->calcTypeBox->setFocus();
            QTest::keyClick(ui->calcTypeBox, Qt::Key_Down);
            QCOMPARE(ui->calcTypeBox->currentText(), QStringLiteral("По приборам"));
        }
        const QString question = QStringLiteral("Изменения потребителя не сохранены. Закрыть окно и отказаться от них?");
        QuorelTest::CloseAsTold(&dialog, ui->cancelBtn, change, close, answer, question);
        if (change == QLatin1String("none"))
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList());
        else
        {
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{question});
            QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, kTitle);
        }
        const bool stays = change != QLatin1String("none") && answer == QMessageBox::No;
        QCOMPARE(dialog.isVisible(), stays);
        if (!stays)
        {
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            return;
        }
        // What was typed or picked is still there, and OK (Enter) takes it.
        if (change == QLatin1String("picked"))
            QCOMPARE(ui->calcTypeBox->currentText(), QStringLiteral("По приборам"));
        else
            QCOMPARE(ui->numConsumers->text(), QStringLiteral("7"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        if (change == QLatin1String("picked"))
            QCOMPARE(dialog.GetConsumer().CalcType, int(CalcByDevices));
        else
            QCOMPARE(dialog.GetConsumer().NumConsumers, 7);
    }

    // A count the project reader takes that the consumer's boxes do not (no
    // consumers or no devices: the reader takes 0, the boxes 1 at least) is
    // shown whole, not raised to the box's least; the consumer and its
    // section accepted untouched (Enter) keep it, the project is not
    // marked changed and the element is saved as opened.
    void storedCountBeyondItsBoxKeptWhole_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("no consumers") << QStringLiteral("NumConsumers");
        QTest::newRow("no devices") << QStringLiteral("NumDevices");
    }

    void storedCountBeyondItsBoxKeptWhole()
    {
        QFETCH(QString, element);
        QuorelTest::ClearAnswers();
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QString project =
            ProjectWithValue(ExampleProjectBytes(QStringLiteral("watersp.xml")),
                             QStringLiteral("QuorelWaterExpenceSP/Section/ConsumerParams/") + element,
                             QStringLiteral("value"), QStringLiteral("0"));
        QVERIFY(!project.isEmpty());
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(LoadText(*module, project));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QTemporaryDir dir;
        const QByteArray name = ModuleElementName().toLatin1();
        const QByteArray opened = ElementBytes(ReadAll(SaveNewProject(*module, dir.filePath(QStringLiteral("opened.xml")))), name);
        QVERIFY(opened.contains("<" + element.toLatin1() + " value=\"0\"/>"));
        QVERIFY(!module->IsModified());

        CTab_01* page = module->GetPage();
        QString shown;
        bool consumerAccepted = false;
        bool sectionAccepted = false;
        QuorelTest::AnswerNextDialogOf<SectionDialog>([&](SectionDialog* section) {
            QuorelTest::AnswerNextDialogOf<ConsumerDialog>([&](ConsumerDialog* consumer) {
                const Ui_ConsumerDialog* ui = consumer->form();
                shown = (element == QLatin1String("NumConsumers") ? ui->numConsumers : ui->numDevices)->text();
                QTest::keyClick(consumer, Qt::Key_Return);
                consumerAccepted = consumer->result() == QDialog::Accepted;
            });
            section->form()->consumersTable->setCurrentCell(0, 0);
            QTest::mouseClick(section->form()->modConsumerBtn, Qt::LeftButton);
            QTest::keyClick(section, Qt::Key_Return);
            sectionAccepted = section->result() == QDialog::Accepted;
        });
        page->form()->sectionsTable->setCurrentCell(0, 0);
        QTest::mouseClick(page->form()->modSectionBtn, Qt::LeftButton);
        QVERIFY(consumerAccepted);
        QVERIFY(sectionAccepted);
        QCOMPARE(shown, QStringLiteral("0"));
        // No message box: only the two dialogs were answered.
        QStringList answered;
        for (const QuorelTest::ShownDialog& shownDialog : QuorelTest::AnsweredDialogs())
            answered << shownDialog.className;
        QCOMPARE(answered, QStringList({QStringLiteral("QuorelWaterExpenceSP::SectionDialog"),
                                        QStringLiteral("QuorelWaterExpenceSP::ConsumerDialog")}));
        QVERIFY(!module->IsModified());
        const ConsumerParams& kept = *module->GetSections().begin()->Consumers.begin();
        QCOMPARE(element == QLatin1String("NumConsumers") ? kept.NumConsumers : kept.NumDevices, 0);
        const QByteArray saved = ElementBytes(ReadAll(SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")))), name);
        QCOMPARE(saved, opened);
    }

    // The conventional dishes a day are worked out and shown whole, however
    // many: a canteen (irregularity 1) of 1000 seats, 50 seatings an hour,
    // 12 h: 2.2 x 1000 x 50 x 12 x 1 = 1320000 (the box once stopped at
    // 1000000). Accepted untouched, the stored count stays. When the dishes
    // are to be the count, more than a project holds (100000) is refused at
    // OK naming the field and quoting the number: 2000 seats give 2.2 x
    // 2000 x 50 x 12 = 2640000; 50 seats give 2.2 x 50 x 50 x 12 = 66000,
    // taken.
    void dishesShownWholeAndRefusedBeyondACount()
    {
        QuorelTest::ClearAnswers();
        // Stored with 500 dishes a day.
        const ConsumerParams canteen = CateringConsumer(1, 1, 1000, 50, 500);
        {
            ConsumerDialog dialog(canteen, m_holder->GetConsumerSPDatabase(), false, nullptr);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QCOMPARE(dialog.form()->entTypeNumDishes->text(), QStringLiteral("1320000"));
            QCOMPARE(QuorelModuleSkeleton::FieldValueOf(dialog.form()->entTypeNumDishes)->Spec().Caption(),
                     QStringLiteral("Количество условных блюд в день"));
            QTest::keyClick(&dialog, Qt::Key_Return);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.GetConsumer().NumConsumers, 500);
            QCOMPARE(dialog.GetConsumer().Enterprise.SeatsNumber, 1000.0);
        }
        ConsumerDialog dialog(canteen, m_holder->GetConsumerSPDatabase(), false, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TypeInto(dialog.form()->entTypeNumPlaces, QStringLiteral("2000"));
        QCOMPARE(dialog.form()->entTypeNumDishes->text(), QStringLiteral("2640000"));
        const QString dishes = QStringLiteral("«Количество условных блюд в день»");
        QuorelTest::ExpectMessageBox(dishes);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QVERIFY2(QUOREL_ANSWERED_TEXT(0).contains(QStringLiteral("2640000")),
                 qPrintable(QUOREL_ANSWERED_TEXT(0)));
        QVERIFY(dialog.isVisible());
        TypeInto(dialog.form()->entTypeNumPlaces, QStringLiteral("50"));
        QCOMPARE(dialog.form()->entTypeNumDishes->text(), QStringLiteral("66000"));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetConsumer().NumConsumers, 66000);
        QCOMPARE(dialog.GetConsumer().Enterprise.SeatsNumber, 50.0);
    }

    // A choice picked away by keys and picked back brings back what the
    // consumer held with it: the way of counting, the group, the subgroup
    // and the device the consumer's own norms (195 and 85 l a day over
    // 18 h, the device's 33 and 22 l/h and 0.2 l/s, none of them the
    // database's), the kind of enterprise its seatings an hour (2.345, not
    // the café's 2). Picked away, the dialog has changes and shows the
    // database's values; put back, it has none, and accepted it gives the
    // consumer as accepted untouched. (A café of 49 seats, 2.345 seatings
    // over 12 h: 2.2 x 49 x 2.345 x 12 x 0.45 = 1365.07, 1365 dishes, its
    // stored consumer count.)
    void choicePickedBackBringsTheConsumersValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("combo");
        QTest::newRow("way of counting") << QStringLiteral("devices") << QStringLiteral("calcTypeBox");
        QTest::newRow("group") << QStringLiteral("devices") << QStringLiteral("group");
        QTest::newRow("subgroup") << QStringLiteral("devices") << QStringLiteral("subGroup");
        QTest::newRow("device") << QStringLiteral("devices") << QStringLiteral("deviceType");
        QTest::newRow("kind of enterprise") << QStringLiteral("catering") << QStringLiteral("enterpriseType");
    }

    void choicePickedBackBringsTheConsumersValues()
    {
        QFETCH(QString, kind);
        QFETCH(QString, combo);
        QuorelTest::ClearAnswers();
        // A second subgroup of the flats, with norms and a device of its
        // own, to pick.
        std::vector<CConsumerSPCategory>& categories = m_holder->GetConsumerSPDatabase()->GetCategories();
        const std::vector<CConsumerSPCategory> kept = categories;
        const auto restore = qScopeGuard([&categories, kept] { categories = kept; });
        for (CConsumerSPCategory& category : categories)
            if (category.Category == QStringLiteral("Жилые здания"))
            {
                CConsumerSPSubCategory hostel(QStringLiteral("Общежития с душами"));
                hostel.Unit = QStringLiteral("1 житель");
                hostel.ExpenseGeneral = QStringLiteral("140");
                hostel.ExpenseHour = QStringLiteral("60");
                hostel.DrawDuration = QStringLiteral("24");
                hostel.AddSubDevice(CConsumerSPSubDevice(QStringLiteral("Душ"), QStringLiteral("50"),
                                                         QStringLiteral("40"), QStringLiteral("0.2")));
                category.AddSubCategory(hostel);
            }
        ConsumerParams stored(4);
        if (kind == QLatin1String("devices"))
        {
            stored.CalcType = CalcByDevices;
            stored.ConsumerGroup = QStringLiteral("Жилые здания");
            stored.ConsumerSubGroup = QStringLiteral("Квартиры с ваннами длиной от 1500 до 1700 мм");
            stored.Device.SubDeviceName = QStringLiteral("Ванна");
            stored.ConsumerUnit = DeviceUnit();
            stored.ConsumerName = stored.Device.SubDeviceName;
            stored.ExpenseDayGeneral = 195.0;
            stored.ExpenseDayGVS = 85.0;
            stored.DrawDuration = 18.0;
            stored.Device.ExpenseXVS = 33.0;
            stored.Device.ExpenseGVS = 22.0;
            stored.Device.ExpenseSeparateDevices = 0.2;
            stored.NumConsumers = 40;
            stored.NumDevices = 40;
        }
        else
        {
            stored = ConsumerOfKind(QStringLiteral("catering"));
            stored.ConsumerUnit = QStringLiteral("1 условное блюдо");
            stored.ConsumerName = stored.ConsumerGroup + QStringLiteral(": ") + stored.ConsumerSubGroup;
            stored.ExpenseDayGeneral = 12.0;
            stored.ExpenseDayGVS = 4.0;
            stored.DrawDuration = 12.0;
            stored.Enterprise.Type = 0;
            stored.Enterprise.SeatsNumber = 49;
            stored.Enterprise.SeatsInHour = 2.345;
            stored.NumConsumers = 1365;
            stored.NumDevices = 1;
        }
        const auto database = m_holder->GetConsumerSPDatabase();
        ConsumerParams untouched;
        {
            ConsumerDialog dialog(stored, database, false, nullptr);
            dialog.form()->okBtn->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            untouched = dialog.GetConsumer();
        }
        QCOMPARE(untouched.ExpenseDayGeneral, stored.ExpenseDayGeneral);
        QCOMPARE(untouched.NumConsumers, stored.NumConsumers);

        ConsumerDialog dialog(stored, database, false, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.HasChanges());
        auto* box = dialog.findChild<QComboBox*>(combo);
        QVERIFY2(box && box->isEnabled() && box->count() >= 2, qPrintable(combo + QStringLiteral(": no list to pick from")));
        const int shown = box->currentIndex();
        const bool down = shown + 1 < box->count();
        box->setFocus();
        QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(box->currentIndex() != shown);
        QVERIFY(dialog.HasChanges());
        const ConsumerParams& away = dialog.GetConsumer();
        if (kind == QLatin1String("devices"))
            QVERIFY2(away.ExpenseDayGeneral != 195.0 || away.Device.ExpenseXVS != 33.0
                         || away.Device.ExpenseGVS != 22.0,
                     "picked away, the consumer keeps its own norms");
        else
            QCOMPARE(away.Enterprise.SeatsInHour, defaultSeatsInHour(away.Enterprise.Type));

        QTest::keyClick(box, down ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(box->currentIndex(), shown);
        QVERIFY(!dialog.HasChanges());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(recordText(dialog.GetConsumer()), recordText(untouched));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList());
    }

    // The reader keeps a consumer's group, subgroup and device as stored,
    // one the database lacks and an empty one too (the dialog shows them
    // marked, or none chosen), never a default in their place; a tick
    // other than 0 or 1 is refused, naming element and attribute.
    void storedNamesKeptTicksRefused()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral(
            "<Section><SectionName value=\"x\"/><DistributionPipe value=\"2\"/>"
            "<ConsumerParams><ConsumerParamId value=\"1\"/><ConsumerGroup value=\"Нечто\"/>"
            "<ConsumerSubGroup value=\"\"/><ConsumerDevice><SubDeviceName value=\"Ванна старая\"/></ConsumerDevice>"
            "</ConsumerParams></Section>")));
        QuorelAuxiliary::ClearReadRefusal();
        Section section;
        section.DistributionPipe = true;
        bool wellFormed = true;
        readSection(document.documentElement(), section, &wellFormed);
        QVERIFY(!wellFormed);
        QVERIFY(section.DistributionPipe); // refused: the value in force stays
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, QStringLiteral("Section/DistributionPipe"));
        QCOMPARE(refusal.attribute, QStringLiteral("value"));
        QCOMPARE(refusal.text, QStringLiteral("2"));
        QCOMPARE(section.Consumers.size(), std::size_t(1));
        const ConsumerParams& consumer = *section.Consumers.begin();
        QCOMPARE(consumer.ConsumerGroup, QStringLiteral("Нечто"));
        QCOMPARE(consumer.ConsumerSubGroup, QString());
        QCOMPARE(consumer.Device.SubDeviceName, QStringLiteral("Ванна старая"));
    }

    // "Изменить" on a consumer keeps the norms it was sized with (the
    // fixture gives the flats 180 and 70 l/day over 24 h, the wash basin
    // 30, 20 l/h and 0.15 l/s); a group, subgroup or device the database
    // lacks is listed marked, not replaced by the first; another subgroup
    // takes the database's norms.
    void consumerKeepsItsNorms_data()
    {
        QTest::addColumn<int>("calcType");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("subGroup");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("shown");  // group, subgroup, device items

        const QString flats = QStringLiteral("Квартиры с ваннами длиной от 1500 до 1700 мм");
        QTest::newRow("by consumers") << int(CalcByConsumers) << QStringLiteral("Жилые здания") << flats
                                      << QStringLiteral("Умывальник")
                                      << QStringList{QStringLiteral("Жилые здания"), flats, QStringLiteral("Умывальник")};
        QTest::newRow("by devices") << int(CalcByDevices) << QStringLiteral("Жилые здания") << flats
                                    << QStringLiteral("Ванна")
                                    << QStringList{QStringLiteral("Жилые здания"), flats, QStringLiteral("Ванна")};
        QTest::newRow("subgroup not in the database")
            << int(CalcByConsumers) << QStringLiteral("Жилые здания") << QStringLiteral("Общежития")
            << QStringLiteral("Душ")
            << QStringList{QStringLiteral("Жилые здания"), QStringLiteral("Общежития (нет в базе)"),
                           QStringLiteral("Душ (нет в базе)")};
        QTest::newRow("group not in the database")
            << int(CalcByDevices) << QStringLiteral("Гостиницы") << QStringLiteral("Номера") << QStringLiteral("Душ")
            << QStringList{QStringLiteral("Гостиницы (нет в базе)"), QStringLiteral("Номера (нет в базе)"),
                           QStringLiteral("Душ (нет в базе)")};
    }

    void consumerKeepsItsNorms()
    {
        QFETCH(int, calcType);
        QFETCH(QString, group);
        QFETCH(QString, subGroup);
        QFETCH(QString, device);
        QFETCH(QStringList, shown);

        ConsumerParams stored(4);
        stored.CalcType = calcType;
        stored.ConsumerGroup = group;
        stored.ConsumerSubGroup = subGroup;
        stored.Device.SubDeviceName = device;
        stored.ConsumerUnit = calcType == CalcByDevices ? QStringLiteral("шт") : QStringLiteral("1 житель");
        stored.ConsumerName = calcType == CalcByDevices ? device : group + QStringLiteral(": ") + subGroup;
        stored.ExpenseDayGeneral = 195.0;
        stored.ExpenseDayGVS = 85.0;
        stored.DrawDuration = 18.0;
        stored.Device.ExpenseXVS = 33.0;
        stored.Device.ExpenseGVS = 22.0;
        stored.Device.ExpenseSeparateDevices = 0.2;
        stored.NumConsumers = 40;
        stored.NumDevices = 40;
        ConsumerDialog dialog(stored, m_holder->GetConsumerSPDatabase(), false, nullptr);
        Ui_ConsumerDialog* ui = dialog.form();
        QCOMPARE((QStringList{ui->group->currentText(), ui->subGroup->currentText(), ui->deviceType->currentText()}),
                 shown);
        QCOMPARE(ui->drawDuration->value(), 18.0);
        ui->okBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ConsumerParams& taken = dialog.GetConsumer();
        QCOMPARE((QStringList{taken.ConsumerGroup, taken.ConsumerSubGroup, taken.Device.SubDeviceName,
                              taken.ConsumerName, taken.ConsumerUnit}),
                 (QStringList{group, subGroup, device, stored.ConsumerName, stored.ConsumerUnit}));
        QCOMPARE((QVector<double>{taken.ExpenseDayGeneral, taken.ExpenseDayGVS, taken.DrawDuration,
                                  taken.Device.ExpenseXVS, taken.Device.ExpenseGVS,
                                  taken.Device.ExpenseSeparateDevices}),
                 (QVector<double>{195.0, 85.0, 18.0, 33.0, 22.0, 0.2}));
    }

    // Another group and subgroup take the database's norms.
    void otherSubgroupTakesTheDatabaseNorms()
    {
        ConsumerParams stored(4);
        stored.ConsumerGroup = QStringLiteral("Жилые здания");
        stored.ConsumerSubGroup = QStringLiteral("Квартиры с ваннами длиной от 1500 до 1700 мм");
        stored.Device.SubDeviceName = QStringLiteral("Умывальник");
        stored.ExpenseDayGeneral = 195.0;
        stored.ExpenseDayGVS = 85.0;
        stored.DrawDuration = 18.0;
        ConsumerDialog dialog(stored, m_holder->GetConsumerSPDatabase(), false, nullptr);
        Ui_ConsumerDialog* ui = dialog.form();
        ui->group->setCurrentIndex(ui->group->findText(QStringLiteral("Общественные здания")));
        QCOMPARE(ui->drawDuration->value(), 10.0);
        ui->okBtn->click();
        QCOMPARE(dialog.GetConsumer().ConsumerName, QStringLiteral("Общественные здания: Административные здания"));
        QCOMPARE(dialog.GetConsumer().ExpenseDayGeneral, 12.0);
        QCOMPARE(dialog.GetConsumer().ExpenseDayGVS, 5.0);
        QCOMPARE(dialog.GetConsumer().Device.ExpenseXVS, 40.0);
    }

    // A norm or a device flow the consumer database holds as no number is
    // said when the consumer is picked by keys (the record and the column
    // named, the text quoted, under the module's title) and taken as none,
    // never 0 without a word; the numbers beside it are the database's.
    void referenceTextThatIsNoNumberIsSaid()
    {
        std::vector<CConsumerSPCategory>& categories = m_holder->GetConsumerSPDatabase()->GetCategories();
        const std::vector<CConsumerSPCategory> kept = categories;
        CConsumerSPCategory spoilt(QStringLiteral("Яслями испорченная"));
        CConsumerSPSubCategory rooms(QStringLiteral("комнаты с нормой-текстом"));
        rooms.Unit = QStringLiteral("1 житель");
        rooms.ExpenseGeneral = QStringLiteral("12,5x");
        rooms.ExpenseHour = QStringLiteral("5");
        rooms.DrawDuration = QStringLiteral("10");
        rooms.AddSubDevice(CConsumerSPSubDevice(QStringLiteral("Умывальник"), QStringLiteral("40"),
                                                QStringLiteral("abc"), QStringLiteral("0.15")));
        spoilt.AddSubCategory(rooms);
        categories.push_back(spoilt);

        ConsumerParams stored(4);
        stored.ConsumerGroup = QStringLiteral("Жилые здания");
        stored.ConsumerSubGroup = QStringLiteral("Квартиры с ваннами длиной от 1500 до 1700 мм");
        stored.Device.SubDeviceName = QStringLiteral("Умывальник");
        ConsumerDialog dialog(stored, m_holder->GetConsumerSPDatabase(), false, nullptr);
        Ui_ConsumerDialog* ui = dialog.form();
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());

        const QString norm = QStringLiteral("\"комнаты с нормой-текстом\", столбец ExpenseGeneral: \"12,5x\" - не число");
        const QString flow = QStringLiteral("\"Умывальник\", столбец ExpenseGVS: \"abc\" - не число");
        QuorelTest::ExpectMessageBox(norm);
        QuorelTest::ExpectMessageBox(flow);
        ui->group->setFocus();
        QTest::keyClick(ui->group, Qt::Key_End);
        QCOMPARE(ui->group->currentText(), QStringLiteral("Яслями испорченная"));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 2);
        QVERIFY(QUOREL_ANSWERED_TEXT(0).contains(norm));
        QVERIFY(QUOREL_ANSWERED_TEXT(1).contains(flow));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, kTitle);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(1).title, kTitle);

        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        ui->okBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ConsumerParams& taken = dialog.GetConsumer();
        QCOMPARE(taken.ExpenseDayGeneral, 0.0);
        QCOMPARE(taken.ExpenseDayGVS, 5.0);
        QCOMPARE(taken.DrawDuration, 10.0);
        QCOMPARE(taken.Device.ExpenseXVS, 40.0);
        QCOMPARE(taken.Device.ExpenseGVS, 0.0);
        QCOMPARE(taken.Device.ExpenseSeparateDevices, 0.15);
        categories = kept;
    }

    // A subgroup the database lists without devices is still the
    // consumer's choice: picked by keys, it marks the dialog, and accepted,
    // the consumer is of that group and subgroup with the subgroup's norms
    // (8 and 3 l a day over 16 h) and no device nor device flows.
    void subgroupWithoutDevicesIsTheConsumers()
    {
        std::vector<CConsumerSPCategory>& categories = m_holder->GetConsumerSPDatabase()->GetCategories();
        const std::vector<CConsumerSPCategory> kept = categories;
        const auto restore = qScopeGuard([&categories, kept] { categories = kept; });
        CConsumerSPCategory bare(QStringLiteral("Склады"));
        CConsumerSPSubCategory staff(QStringLiteral("персонал склада"));
        staff.Unit = QStringLiteral("1 работающий");
        staff.ExpenseGeneral = QStringLiteral("8");
        staff.ExpenseHour = QStringLiteral("3");
        staff.DrawDuration = QStringLiteral("16");
        bare.AddSubCategory(staff);
        categories.push_back(bare);

        ConsumerParams flats = ConsumerOfKind(QStringLiteral("flats"));
        flats.NumConsumers = 250;
        ConsumerDialog dialog(flats, m_holder->GetConsumerSPDatabase(), false, nullptr);
        Ui_ConsumerDialog* ui = dialog.form();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.HasChanges());
        ui->group->setFocus();
        QTest::keyClick(ui->group, Qt::Key_End);
        QCOMPARE(QuorelDatabase::ReferenceComboName(ui->group), QStringLiteral("Склады"));
        QCOMPARE(ui->deviceType->count(), 0);
        QVERIFY(dialog.HasChanges());
        ui->okBtn->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ConsumerParams& taken = dialog.GetConsumer();
        QCOMPARE(taken.ConsumerGroup, QStringLiteral("Склады"));
        QCOMPARE(taken.ConsumerSubGroup, QStringLiteral("персонал склада"));
        QCOMPARE(taken.ConsumerName, QStringLiteral("Склады: персонал склада"));
        QCOMPARE(taken.ConsumerUnit, QStringLiteral("1 работающий"));
        QCOMPARE(taken.ExpenseDayGeneral, 8.0);
        QCOMPARE(taken.ExpenseDayGVS, 3.0);
        QCOMPARE(taken.DrawDuration, 16.0);
        QCOMPARE(taken.Device.SubDeviceName, QString());
        QCOMPARE(taken.Device.ExpenseXVS, 0.0);
        QCOMPARE(taken.Device.ExpenseGVS, 0.0);
        QCOMPARE(taken.Device.ExpenseSeparateDevices, 0.0);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList());
    }

    // The pool refill time cannot be set below 1 h; a second pool is refused.
    void poolDialogRules()
    {
        auto database = m_holder->GetConsumerSPDatabase();
        ConsumerParams pool(1);
        pool.ConsumerGroup = QStringLiteral("Плавательные бассейны");
        pool.ConsumerSubGroup = QStringLiteral("пополнение бассейна");
        pool.Pool.TimeFilling = 0;
        ConsumerDialog dialog(pool, database, true, nullptr);
        QCOMPARE(dialog.form()->swPoolTime->value(), 1.0);
        QVERIFY(dialog.form()->groupBoxSwimmingPool->isEnabled());
        QuorelTest::ExpectMessageBox(QStringLiteral("На участке может быть только один бассейн!"));
        dialog.form()->okBtn->click();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).text, QStringLiteral("На участке может быть только один бассейн!"));
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).title, kTitle);
        QVERIFY(dialog.result() != QDialog::Accepted);
    }

    // The path of a user: a residential section by consumers, one by devices
    // with a catering consumer, watering and a pool refill, circulation pipes;
    // the 47 results, a save and a reopen that changes nothing.
    void userPath()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();

        // Section 1: apartments by consumers and a circulation pipe.
        QuorelTest::AnswerNextDialogOf<SectionDialog>([](SectionDialog* dialog) {
            QuorelTest::AnswerNextDialogOf<ConsumerDialog>([](ConsumerDialog* consumer) {
                Choose(consumer, 0, QStringLiteral("Жилые здания"),
                       QStringLiteral("Квартиры с ваннами длиной от 1500 до 1700 мм"));
                TypeInto(consumer->form()->numDevices, QStringLiteral("250"));
                TypeInto(consumer->form()->numConsumers, QStringLiteral("250"));
                consumer->form()->okBtn->click();
            });
            dialog->form()->addConsumerBtn->click();
            QuorelTest::AnswerNextDialogOf<CirculationDialog>([](CirculationDialog* pipe) {
                pipe->form()->length->setValue(10);
                pipe->form()->diamOutside->setValue(20);
                pipe->form()->tempOutside->setValue(20);
                pipe->form()->hasIsolation->setChecked(true);
                pipe->form()->okBtn->click();
            });
            dialog->form()->addCirculationBtn->click();
            QCOMPARE(dialog->form()->consumersTable->rowCount(), 3);
            QCOMPARE(dialog->form()->consumersTable->item(2, 0)->text(), QStringLiteral("ИТОГО"));
            // 0.036738 x 20 x 10 x 0.4 x (70 - 20) = 146.952 W.
            QCOMPARE(dialog->form()->circulationTable->item(0, 5)->text(), QStringLiteral("146.952"));
            dialog->form()->okBtn->click();
        });
        page->slotSectionAdd();

        // Section 2: devices, catering, watering and a pool refill.
        QuorelTest::AnswerNextDialogOf<SectionDialog>([](SectionDialog* dialog) {
            QCOMPARE(dialog->form()->sectionName->text(), QStringLiteral("Участок 2"));
            dialog->form()->distributionPipe->click();
            QuorelTest::AnswerNextDialogOf<ConsumerDialog>([](ConsumerDialog* consumer) {
                Choose(consumer, 1, QStringLiteral("Жилые здания"),
                       QStringLiteral("Квартиры с ваннами длиной от 1500 до 1700 мм"));
                consumer->form()->deviceType->setCurrentIndex(consumer->form()->deviceType->findText("Ванна"));
                TypeInto(consumer->form()->numDevices, QStringLiteral("40"));
                consumer->form()->okBtn->click();
            });
            dialog->form()->addConsumerBtn->click();
            QuorelTest::AnswerNextDialogOf<ConsumerDialog>([](ConsumerDialog* consumer) {
                Choose(consumer, 0, QStringLiteral("Предприятия общественного питания"),
                       QStringLiteral("приготовление пищи в зале"));
                TypeInto(consumer->form()->numDevices, QStringLiteral("6"));
                TypeInto(consumer->form()->entTypeNumPlaces, QStringLiteral("50"));
                consumer->form()->enterpriseType->setCurrentIndex(2);
                consumer->form()->okBtn->click();
            });
            dialog->form()->addConsumerBtn->click();
            QuorelTest::AnswerNextDialogOf<ConsumerDialog>([](ConsumerDialog* consumer) {
                Choose(consumer, 0, QStringLiteral("Расход воды на поливку"), QStringLiteral("травяного покрова"));
                TypeInto(consumer->form()->wateringSquare, QStringLiteral("500"));
                TypeInto(consumer->form()->wateringCount, QStringLiteral("2"));
                TypeInto(consumer->form()->wateringTaps, QStringLiteral("2"));
                consumer->form()->okBtn->click();
            });
            dialog->form()->addConsumerBtn->click();
            QuorelTest::AnswerNextDialogOf<ConsumerDialog>([](ConsumerDialog* consumer) {
                Choose(consumer, 0, QStringLiteral("Плавательные бассейны"), QStringLiteral("пополнение бассейна"));
                TypeInto(consumer->form()->swPoolVolume, QStringLiteral("100"));
                TypeInto(consumer->form()->swPoolPcnt, QStringLiteral("10"));
                TypeInto(consumer->form()->swPoolTime, QStringLiteral("10"));
                consumer->form()->okBtn->click();
            });
            dialog->form()->addConsumerBtn->click();
            QCOMPARE(dialog->form()->consumersTable->rowCount(), 6);
            dialog->form()->okBtn->click();
        });
        page->slotSectionAdd();

        std::set<Section>& sections = module->GetSections();
        QCOMPARE(sections.size(), std::size_t(2));
        QCOMPARE(page->form()->sectionsTable->rowCount(), 5);

        // Section 1: 250 residents x 180 l (70 hot) over 24 h, 250 devices:
        // 45000 l/day, q = 7.5 l/h; 45 m3 x 1.53 = 68.85 m3/day.
        const Section& first = *sections.begin();
        QCOMPARE(first.SectionName, QStringLiteral("Участок 1"));
        QCOMPARE(first.Results[R::DayGeneral], 45000.0);
        QVERIFY(std::fabs(first.Results[R::MaxDayGeneral] - 68.85) < 1e-9);
        QVERIFY(std::fabs(first.Results[R::CircGVS] - 146.952 / (4187.0 * 8)) < 1e-12);

        // Section 2: watering 3 l/m2 x 500 m2 x 2 = 3000 l/day over 2 h; pool
        // 100 m3 x 10 % = 10000 l/day over 10 h.
        const Section& second = *std::next(sections.begin());
        const SectionResults& r = second.Results;
        QCOMPARE(second.Consumers.size(), std::size_t(4));
        // 40 baths and 6 catering devices; the pool refill and the watering
        // taps are no devices of the table (each is a flow of its own).
        QCOMPARE(r[R::DevicesCount], 40.0 + 6.0);
        // 40 baths of 300 + 200 l/h and 1089 dishes x 12 l over 12 h over
        // 46 devices: q = 21089 / 46 = 458.457 l/h, beyond the table's
        // 80 l/h: no total second flow, said, with what to enter instead of
        // the baths by devices; the refill's 1000 / 3600 l/s and the
        // watering's 1500 / 3600 l/s are no design flow on their own.
        QVERIFY(r.isUndetermined(R::SecGeneral));
        QVERIFY(std::fabs(r[R::SpecHourGeneral] - 21089.0 / 46) < 1e-9);
        QVERIFY(designValueNotes(r).join(QLatin1Char('\n')).contains(QStringLiteral("q = 458.457 л/ч")));
        QVERIFY(designValueNotes(r).join(QLatin1Char('\n')).endsWith(byDevicesNotes().join(QLatin1Char('\n'))));
        // By devices no mean flows: the baths' 40 x 500 l/h are their flow
        // while they draw.
        QVERIFY(r.isUndetermined(R::HourGeneral));
        QVERIFY(r.isUndetermined(R::DayGeneral));
        QVERIFY(r.isUndetermined(R::HourSewage));
        QVERIFY(r.isUndetermined(R::MaxDaySewage));
        QVERIFY(std::fabs(r[R::SecCircGVS] - 1.1 * r[R::SecGVS]) < 1e-12);
        // Catering, type 2 with 1.5 seatings, 50 seats, 12 h: 2.2 x 50 x 1.5 x 12 x 0.55 = 1089 dishes.
        const ConsumerParams& cafe = *std::next(second.Consumers.begin());
        QCOMPARE(cafe.NumConsumers, 1089);
        for (const Section& s : sections)
            for (double v : s.Results.values)
                QVERIFY(std::isfinite(v));

        // The details of the selected section show its values.
        page->form()->sectionsTable->setCurrentCell(1, 0);
        page->form()->sectionsTable->setCurrentCell(0, 0);
        QCOMPARE(page->form()->detailsTable->item(5, 0)->text(), QStringLiteral("45000"));
        QVERIFY(page->form()->detailsTable->item(1, 0)->text().isEmpty());

        // Save, reopen, save again: the same bytes and the same results.
        QTemporaryDir dir;
        const QString path = SaveNewProject(*module, dir.filePath(QStringLiteral("p.xml")));
        QVERIFY(!path.isEmpty());
        const std::set<Section> before = sections;
        QVERIFY(LoadProject(*module, path));
        QCOMPARE(module->GetSections().size(), std::size_t(2));
        auto b = before.begin();
        for (const Section& s : module->GetSections())
        {
            QCOMPARE(s.SectionName, b->SectionName);
            QCOMPARE(s.Results.values, b->Results.values);
            ++b;
        }
        const QString again = SaveNewProject(*module, dir.filePath(QStringLiteral("q.xml")));
        QCOMPARE(ReadAll(again), ReadAll(path));
        QCOMPARE(page->form()->sectionsTable->rowCount(), 5);
    }

    // What the module reads it writes back so that it reads it again: a
    // project of 1,000 sections as a generator writes them (sections holding
    // only their names, consumers and pipes without their values, empty
    // values) opens, naming the first value it refuses; its save opens
    // without a word and a second save gives the same bytes.
    void generatedSectionsReopen()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QString text = QStringLiteral("<root><QuorelWaterExpenceSP>");
        for (int i = 1; i <= 1000; ++i)
        {
            text += QStringLiteral("<Section><SectionName value=\"Участок %1\"/>").arg(i);
            if (i % 3 == 0)
                text += QStringLiteral("<TempDelta value=\"\"/><ConsumerParams><NumDevices value=\"\"/>"
                                       "</ConsumerParams>");
            if (i % 5 == 0)
                text += QStringLiteral("<ConsumerParams><ConsumerName value=\"Жилые здания\"/></ConsumerParams>"
                                       "<SectionCirculation/>");
            text += QStringLiteral("</Section>");
        }
        text += QStringLiteral("</QuorelWaterExpenceSP></root>");
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!LoadText(*module, text));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, QStringLiteral("QuorelWaterExpenceSP/Section/TempDelta"));
        QCOMPARE(module->GetSections().size(), std::size_t(1000));
        const Section& third = *module->GetSections().find(Section(QStringLiteral("Участок 3")));
        QCOMPARE(third.TempDelta, 8.0);
        QCOMPARE(third.Consumers.begin()->ConsumerParamId, 1u);
        QCOMPARE(third.Consumers.begin()->NumDevices, 0);

        QTemporaryDir dir;
        QuorelTest::VerifyReopensIdentically(*module, dir.path());
    }

    // A file holding two sections of one name (and a repeated consumer
    // number) keeps everything it holds: the copies are read under new
    // names and numbers, said in one box, and the element counts as read
    // cleanly. Its save opens again without a word, byte-identical.
    void repeatedNamesKeepEverySection()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QString consumer = QStringLiteral(
            "<ConsumerParams><ConsumerParamId value=\"1\"/><ConsumerName value=\"Жилые здания\"/>"
            "<NumConsumers value=\"%1\"/></ConsumerParams>");
        const QString text = QStringLiteral("<root><QuorelWaterExpenceSP>"
                                            "<Section><SectionName value=\"Участок 1\"/>%1%2</Section>"
                                            "<Section><SectionName value=\"Участок 1\"/>%3</Section>"
                                            "</QuorelWaterExpenceSP></root>")
                                 .arg(consumer.arg(10), consumer.arg(20), consumer.arg(30));
        const QString renamed = QStringLiteral("Некоторые записи проекта имеют одинаковые имена или номера.");
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(renamed);
        QVERIFY(LoadText(*module, text));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        const QuorelTest::ShownDialog box = QUOREL_ANSWERED_DIALOG(0);
        QCOMPARE(box.title, kTitle);
        QCOMPARE(box.icon, int(QMessageBox::Warning));
        QCOMPARE(box.text, QStringLiteral("Некоторые записи проекта имеют одинаковые имена или номера. Все записи "
                                          "прочитаны, повторные переименованы:\n"
                                          "участок \"Участок 1\", потребитель \"Жилые здания\": номер 1 → 2\n"
                                          "участок \"Участок 1\" → \"Участок 1 (2)\""));
        QVERIFY(!module->IsModified());
        const std::set<Section>& sections = module->GetSections();
        QCOMPARE(sections.size(), std::size_t(2));
        QStringList kept;
        for (const Section& section : sections)
            for (const ConsumerParams& c : section.Consumers)
                kept << QStringLiteral("%1/%2:%3").arg(section.SectionName).arg(c.ConsumerParamId).arg(c.NumConsumers);
        QCOMPARE(kept, QStringList({"Участок 1/1:10", "Участок 1/2:20", "Участок 1 (2)/1:30"}));
        // The page shows every consumer row.
        QCOMPARE(module->GetPage()->form()->sectionsTable->rowCount(), 3);

        // The reopen shows no box: the answer made ready stays unused (any
        // other box would be unexpected).
        QTemporaryDir dir;
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(renamed);
        QuorelTest::VerifyReopensIdentically(*module, dir.path());
        QCOMPARE(QuorelTest::PendingAnswers(), 1);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QuorelTest::ClearAnswers();
        QCOMPARE(module->GetSections().size(), std::size_t(2));
    }

    // The element the project file gets is the one a document of it gives.
    void textOfTheElementIsTheDocuments()
    {
        std::set<Section> sections{fullWaterSection(QStringLiteral("Участок 1")), Section(QStringLiteral("Участок 2"))};
        calculateAllSections(QSharedPointer<ExpensesTableManager>::create(), sections);
        QDomDocument document;
        writeModuleElement(document, sections);
        QCOMPARE(moduleElementText(sections), QuorelAuxiliary::ProjectElementText(document));
    }

    // The module says each change of its sections at once and writes no
    // element for it: typing in the section dialog writes nothing, an
    // accepted dialog that changed the section, an added and a deleted
    // section are changes; a dialog accepted unchanged is none. Whether the
    // project is modified stays exact.
    void changesSaidWithoutWriting()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        // Values the section dialog's fields hold as they are (one decimal).
        Section stored = fullWaterSection(QStringLiteral("Участок 1"));
        stored.MaxExpense = 1.5;
        module->GetSections().insert(stored);
        QTemporaryDir dir;
        const QString path = SaveNewProject(*module, dir.filePath(QStringLiteral("p.xml")));
        QVERIFY(LoadProject(*module, path));
        CTab_01* page = module->GetPage();
        QSignalSpy said(QuorelAuxiliary::CProjectChanges::Instance(), &QuorelAuxiliary::CProjectChanges::Changed);
        const qint64 outputs = QuorelAuxiliary::ProjectElementOutputsMade();
        QVERIFY(!module->HasChanges());

        // Typed, then cancelled.
        qint64 whileTyping = -1;
        QuorelTest::AnswerNextDialogOf<SectionDialog>([&](SectionDialog* dialog) {
            QTest::keyClicks(dialog->form()->sectionName, QStringLiteral(" x"));
            dialog->form()->tempDelta->selectAll();
            QTest::keyClicks(dialog->form()->tempDelta, QStringLiteral("6,5"));
            dialog->form()->distributionPipe->click();
            whileTyping = QuorelAuxiliary::ProjectElementOutputsMade();
            QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(),
                                         QMessageBox::Yes);
            dialog->form()->cancelBtn->click();
        });
        page->form()->sectionsTable->setCurrentCell(0, 0);
        page->slotSectionModify();
        QCOMPARE(whileTyping, outputs);
        QVERIFY(!module->HasChanges());
        QCOMPARE(said.count(), 0);

        // Accepted as it was.
        QuorelTest::AnswerNextDialogOf<SectionDialog>([](SectionDialog* d) { d->form()->okBtn->click(); });
        page->form()->sectionsTable->setCurrentCell(0, 0);
        page->slotSectionModify();
        QVERIFY(!module->HasChanges());
        QCOMPARE(said.count(), 0);

        // Accepted with another temperature drop: said at once, nothing written.
        const auto setDrop = [page](double drop) {
            QuorelTest::AnswerNextDialogOf<SectionDialog>([drop](SectionDialog* dialog) {
                dialog->form()->tempDelta->setValue(drop);
                dialog->form()->okBtn->click();
            });
            page->form()->sectionsTable->setCurrentCell(0, 0);
            page->slotSectionModify();
        };
        setDrop(6.5);
        QCOMPARE(said.count(), 1);
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), outputs);
        // Asked, the module compares its record with the one it opened.
        QVERIFY(module->HasChanges());
        QVERIFY(module->IsModified());
        setDrop(7.5); // the drop the project holds: no change left
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());

        // An added section, then a deleted one.
        const qint64 beforeAdding = QuorelAuxiliary::ProjectElementOutputsMade();
        QuorelTest::AnswerNextDialogOf<SectionDialog>([](SectionDialog* d) { d->form()->okBtn->click(); });
        page->slotSectionAdd();
        QCOMPARE(module->GetSections().size(), std::size_t(2));
        QVERIFY(module->HasChanges());
        QVERIFY(LoadProject(*module, path));
        QVERIFY(!module->HasChanges());
        page->form()->sectionsTable->setCurrentCell(0, 0);
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить участок?"), QMessageBox::Yes);
        page->slotSectionDelete();
        QVERIFY(module->GetSections().empty());
        QVERIFY(module->HasChanges());
        QCOMPARE(said.count(), 4);
        // The load wrote the element (to know its unmodified state), and
        // each ask after a change compared it.
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), beforeAdding + 3);
    }

    // The header of the page's consumer count reads "Количество
    // потребителей" (on two lines, as the device count's) and every header
    // is shown whole beside a long consumer name at the page's opening
    // size; every unit is shown whole («1 житель», «1 условное блюдо», «%
    // вместимости бассейна в сутки»), and only the consumer's name is
    // shortened, while the counts of one to five digits take no more width
    // than they need.
    void pageHeadersShownWhole()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        Section section(QStringLiteral("Участок 1"));
        ConsumerParams flats(1);
        flats.ConsumerName = QStringLiteral("Жилые здания: Квартиры с ваннами длиной от 1500 до 1700 мм с "
                                            "душами и централизованным горячим водоснабжением");
        flats.ConsumerUnit = QStringLiteral("% вместимости бассейна в сутки");
        flats.NumConsumers = 25000;
        flats.NumDevices = 12000;
        section.Consumers.insert(flats);
        ConsumerParams dishes(2);
        dishes.ConsumerName = QStringLiteral("Предприятия общественного питания: приготовление пищи, реализуемой в "
                                             "обеденном зале");
        dishes.ConsumerUnit = QStringLiteral("1 условное блюдо");
        dishes.NumConsumers = 712;
        dishes.NumDevices = 9;
        section.Consumers.insert(dishes);
        ConsumerParams residents(3);
        residents.ConsumerName = QStringLiteral("Жилые здания: квартиры");
        residents.ConsumerUnit = QStringLiteral("1 житель");
        residents.NumConsumers = 1;
        residents.NumDevices = 1;
        section.Consumers.insert(residents);
        module->GetSections().insert(section);
        CTab_01* page = module->GetPage();
        page->reloadPage();
        // The tab area of the main window at 1280 x 800 (942 x 758), and a narrower one.
        for (const QSize& area : {QSize(942, 758), QSize(900, 700)})
        {
            const QStringList cut = QuorelTest::CutTexts(page, area, {}, false);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            page->resize(area);
            page->show();
            QCoreApplication::processEvents();
            const QStringList cells = QuorelTest::CutTableCells(page->form()->sectionsTable, 1);
            QVERIFY2(cells.isEmpty(), qPrintable(cells.join(QLatin1Char('\n'))));
            page->hide();
        }
        QTableWidget* table = page->form()->sectionsTable;
        QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Количество\nпотребителей"));
        QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("Количество\nприборов"));
        page->show();
        QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < table->columnCount(); ++column)
        {
            const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
            QVERIFY2(right <= table->viewport()->width(), qPrintable(QString::number(column)));
        }
        // The long name is shortened in its cell and whole in its tool tip.
        QCOMPARE(table->item(0, 1)->toolTip(), flats.ConsumerName);
        page->hide();
    }

    // By devices the consumer dialog shows the unit a device is counted in;
    // switching the way of counting leaves the conventional dishes as they
    // are; a catering enterprise shows its dishes from the opening.
    void consumerDialogUnitAndDishes()
    {
        auto database = m_holder->GetConsumerSPDatabase();
        ConsumerParams flats(1);
        flats.ConsumerGroup = QStringLiteral("Жилые здания");
        flats.NumConsumers = 250;
        flats.NumDevices = 100;
        ConsumerDialog dialog(flats, database, false, nullptr);
        Ui_ConsumerDialog* ui = dialog.form();
        QCOMPARE(ui->unit->text(), QStringLiteral("1 житель"));
        const int dishes = ui->entTypeNumDishes->value();
        // 1 seat, no seatings per hour yet: 2.2 x 1 x 0 x 24 x 0.45 = 0 dishes.
        QCOMPARE(dishes, 0);
        ui->calcTypeBox->setCurrentIndex(CalcByDevices);
        QCOMPARE(ui->unit->text(), QStringLiteral("шт"));
        QCOMPARE(ui->entTypeNumDishes->value(), dishes);
        ui->calcTypeBox->setCurrentIndex(CalcByConsumers);
        QCOMPARE(ui->unit->text(), QStringLiteral("1 житель"));
        QCOMPARE(ui->entTypeNumDishes->value(), dishes);
        ui->calcTypeBox->setCurrentIndex(CalcByDevices);
        ui->okBtn->click();
        QCOMPARE(dialog.GetConsumer().ConsumerUnit, QStringLiteral("шт"));

        // 100 seats, type 0 with 2 seatings an hour, 12 h: 2.2 x 100 x 2 x
        // 12 x 0.45 = 2376 dishes, shown at once; the counts stay as stored.
        ConsumerParams cafe(2);
        cafe.ConsumerGroup = QStringLiteral("Предприятия общественного питания");
        cafe.ConsumerSubGroup = QStringLiteral("приготовление пищи в зале");
        cafe.ExpenseDayGeneral = 12;
        cafe.ExpenseDayGVS = 4;
        cafe.DrawDuration = 12;
        cafe.NumConsumers = 2000;
        cafe.NumDevices = 6;
        cafe.Enterprise.SeatsNumber = 100;
        cafe.Enterprise.SeatsInHour = 2;
        ConsumerDialog catering(cafe, database, false, nullptr);
        QCOMPARE(catering.form()->entTypeNumDishes->value(), 2376);
        QCOMPARE(catering.form()->numConsumers->value(), 2000);
    }

    // A project file that cannot be written: said once, naming the file,
    // and the save fails without leaving a file.
    void failedSaveIsReported()
    {
        ModulePtr module = LaidOut();
        VerifyFailedWriteReported(*module, kTitle);
    }
};

QTEST_MAIN(TestWaterSPModule)
#include "tst_watersp_module.moc"
