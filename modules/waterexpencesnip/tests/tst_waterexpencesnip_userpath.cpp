// The running program's path, headless: the module manager loads the SNiP
// water plug-in; on its page a user adds a section of a residential building
// with apartments, a catering group, watering and a pool refill, with a
// circulation run, reads the results table, saves and reopens the project
// unchanged and prints the report as PDF and as a workbook. Everything is reached through the
// widgets by their object names, as a user reaches it; the consumers come
// from the reference database the program ships.

#include "ModalAnswerer.h"
#include "ProgramFixture.h"
#include "RecordingReportManager.h"
#include "ReportSettings.h"
#include "ReportTestSupport.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Потребность в воде по СНиП");
const char kElement[] = "QuorelWaterExpenceSnip";

void Choose(QDialog* dialog, const QString& category, const QString& subCategory)
{
    QComboBox* categories = Child<QComboBox>(dialog, "categoryCmb");
    categories->setCurrentIndex(categories->findText(category));
    QComboBox* subCategories = Child<QComboBox>(dialog, "subCategoryCmb");
    subCategories->setCurrentIndex(subCategories->findText(subCategory));
}

void SetInt(QDialog* dialog, const char* name, int value)
{
    Child<QSpinBox>(dialog, name)->setValue(value);
}

void SetReal(QDialog* dialog, const char* name, double value)
{
    Child<QDoubleSpinBox>(dialog, name)->setValue(value);
}

// One group through the group dialog, opened by "Добавить" of the groups box.
void AddGroup(QDialog* section, std::function<void(QDialog*)> fill)
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Группа потребителей"), [fill](QDialog* group) {
        fill(group);
        Child<QPushButton>(group, "okBtn")->click();
    });
    Child<QPushButton>(section, "addGroupBtn")->click();
}

// The results table of the page, row by row.
QStringList Results(QTableWidget* table)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

} // namespace

// The plug-in under the module manager beside the test project settings
// plug-in.
class TestWaterSnipUserPath : public QuorelTest::CProgramTest
{
    Q_OBJECT

private slots:
    void userPath()
    {
        QTemporaryDir dir;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(dir, QStringLiteral("QuorelWaterExpenceSnip.so"), 12, kModuleName, program,
                               QStringLiteral(QUOREL_TEST_PLUGIN_DIR), QStringLiteral("QuorelTestProject.so")))
            return;
        QuorelInterfaces::IQuorelModuleManager* manager = program.manager;
        QWidget* page = program.page;
        manager->NewProject();

        QuorelTest::AnswerNextDialog(QStringLiteral("Участок"), [](QDialog* section) {
            QCOMPARE(Child<QLineEdit>(section, "sectionName")->text(), QStringLiteral("1"));
            Child<QLineEdit>(section, "sectionName")->setText(QStringLiteral("Жилой дом"));
            Child<QComboBox>(section, "circulationTypeCmb")->setCurrentIndex(3); // equal resistance
            Child<QComboBox>(section, "sectionLayoutCmb")->setCurrentIndex(0);   // from the substation

            // 500 residents on 200 devices, 24 h.
            AddGroup(section, [](QDialog* g) {
                Choose(g, QStringLiteral("Образец (не норматив; заменить данными СНиП 2.04.01-85*)"),
                       QStringLiteral("Жилой дом с ваннами (образец)"));
                SetInt(g, "numDevices", 200);
                SetInt(g, "numConsumers", 500);
                SetReal(g, "shift", 24);
            });
            // A restaurant of 50 seats (1.5 seatings): 2.2 x 50 x 1.5 = 165 dishes an hour, 10 devices, 12 h.
            AddGroup(section, [](QDialog* g) {
                Choose(g, QStringLiteral("Предприятия общественного питания"),
                       QStringLiteral("Приготовление пищи, реализуемой в обеденном зале (образец)"));
                QComboBox* type = Child<QComboBox>(g, "enterpriseTypeCmb");
                type->setCurrentIndex(type->findText(QStringLiteral("Ресторан")));
                SetReal(g, "enterprise1", 50);
                SetInt(g, "numDevices", 10);
                SetReal(g, "shift", 12);
            });
            // Lawn of 1000 m2 watered twice a day from 4 taps: 3 x 1000 x 2 / 4 = 1500 l/day a tap.
            AddGroup(section, [](QDialog* g) {
                Choose(g, QStringLiteral("Поливка территории"), QStringLiteral("Поливка травяного покрова"));
                SetReal(g, "wateringArea1", 1000);
                SetReal(g, "wateringArea2", 2);
                SetReal(g, "wateringArea3", 4);
            });
            // A pool of 100 m3 refilled by 10 % a day over 10 h: 10000 l/day, 1000 l/h.
            AddGroup(section, [](QDialog* g) {
                Choose(g, QStringLiteral("Бассейны плавательные"), QStringLiteral("Пополнение бассейна"));
                SetReal(g, "swimmingPool1", 10);
                SetReal(g, "swimmingPool2", 100);
                SetReal(g, "swimmingPool3", 10);
            });
            QTableWidget* groups = Child<QTableWidget>(section, "groupsTable");
            QCOMPARE(groups->rowCount(), 4);
            QCOMPARE(groups->item(1, 2)->text(), QStringLiteral("165"));

            // One run: 800 m of 50 mm at 20 degC around, hot water 65 degC (catering):
            // 0.036738 x 50 x 800 x 45 = 66128.4 W.
            Child<QPushButton>(section, "addCirculationBtn")->click();
            QTableWidget* runs = Child<QTableWidget>(section, "circulationTable");
            runs->item(0, 1)->setText(QStringLiteral("800"));
            runs->item(0, 2)->setText(QStringLiteral("50"));
            runs->item(0, 3)->setText(QStringLiteral("20"));
            QCOMPARE(runs->item(0, 5)->text(), QStringLiteral("66128.4"));
            Child<QPushButton>(section, "okBtn")->click();
        });
        Child<QPushButton>(page, "addSectionBtn")->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY2(QuorelTest::AnsweredDialogs().size() == 5, qPrintable(QuorelTest::AnsweredTexts().join('\n')));
        QCOMPARE(Child<QComboBox>(page, "sectionNumCmb")->currentText(), QStringLiteral("Жилой дом"));
        QCOMPARE(Child<QTableWidget>(page, "sectionsTable")->rowCount(), 4);

        // Worked by hand from the norms of the database rows (per group: U, N, q_hr,u tot/cold/hot,
        // q0 tot/cold/hot l/s, q0,hr l/h, q_u day tot/cold/hot):
        //   flats   500, 200, 15/5/10,   0.3/0.2/0.2, 300/200/200, 300/180/120 (device discharge 1.6 l/s)
        //   dining  165,  10, 12/8/4,    0.3/0.2/0.2, 300/200/200,  12/8/4
        //   lawn      4,   4 (none hot), 62.5/1080/0, 0.3/0.3/0, 1080/1080/0, 1500/1500/0
        //   pool      1,   1, no norms
        // P = U q_hr / (3600 N q0); the section sums N P over the groups:
        //   tot  500x15/1080 + 165x12/1080 + 4x62.5/1080  = 6.94444 + 1.83333 + 0.23148 = 9.00926
        //   cold 500x5/720 + 165x8/720 + 4x1080/1080       = 3.47222 + 1.83333 + 4       = 9.30556
        //   hot  500x10/720 + 165x4/720                    = 6.94444 + 0.91667          = 7.86111
        //   P_hr = 3600 P q0 / q0,hr: 25 + 6.6 + 0.23148 = 31.83148; 12.5 + 6.6 + 4 = 23.1; 25 + 3.3 = 28.3
        // N = 215 (211 with hot water) > 200: every alpha from table 2 at N P:
        //   9.00926 -> 3.828 + 0.0926 x 0.30 = 3.83078;  9.30556 -> 3.918 + 0.0556 x 0.30 = 3.91967
        //   7.86111 -> 3.462 + 0.6111 x 0.31 = 3.48094; 31.83148 -> 9.832 + 0.66296 x 0.125 = 9.91487
        //   23.1    -> 7.677 + 0.2 x 0.129   = 7.70280; 28.3     -> 8.955 + 0.6 x 0.126      = 9.03060
        // q0 weighted by N P: tot 0.3; cold (3.47222 x 0.2 + 1.83333 x 0.2 + 4 x 0.3) / 9.30556 = 0.242985; hot 0.2;
        //   q0,hr tot (7500 + 1980 + 250) / 31.83148 = 305.672; cold (2500 + 1320 + 4320) / 23.1 = 352.381; hot 200.
        // Second flow q = 5 q0 alpha (+ pool 1000/3600 l/s on total and cold):
        //   tot 1.5 x 3.83078 + 0.27778 = 6.02394; cold 1.214925 x 3.91967 + 0.27778 = 5.03988; hot 3.48094
        // Max hour q_hr = 0.005 q0,hr alpha (+ pool 1 m3/h): 16.15350, 14.57160, 9.03060
        // Day: the restaurant's dishes of its working day U T phi = 165 x 12 x 0.55 = 1089 (the others' U):
        //   500 x 300 + 1089 x 12 + 4 x 1500 = 169068 l + 10 m3 = 179.068; cold 500 x 180 + 1089 x 8 + 6000 =
        //   104712 l + 10 = 114.712; hot 500 x 120 + 1089 x 4 = 64.356 m3; average hour /24 h:
        //   7.46117, 4.77967, 2.68150
        // Sewage: second 6.02394 + 1.6 (the device with the largest discharge of the groups: the flats'
        //   WC with a cistern) - 0.27778 - 0.2 (one watering group) = 7.14617; watering
        //   6000 l/day off day, average and max hour: 173.068, 7.21117, 15.90350
        // Circulation: 66128.4 W x 1.3 x 0.001 / (4.2 x 8.5) = 2.40804 l/s; 3.48094 / 2.40804 = 1.44555
        //   -> k = 0.43 - 0.4555 x 0.03 = 0.41633; hot with circulation 1.41633 x 3.48094 = 4.93018
        // Heat: 1.16 x 9.0306 x (65 - 15 | 65 - 5) = 523.7748 | 628.52976; 1.16 x 2.6815 x 50 | 60 =
        //   155.527 | 186.6324; 4.187 x 4.93018 x 50 | 60 = 1032.13331 | 1238.55997
        // Shown as the report shows them: up to three decimals, a value below 1 with four significant
        // digits, no tail of zeros (2.6815, 16.1535 and 15.9035 lie halfway and round as their doubles do).
        const QStringList expected = {
            "0.0419", "0.04328", "0.03726", "0.03726", "",
            "0.1481", "0.1074", "0.1341", "0.1341", "",
            "3.831", "3.92", "3.481", "3.481", "",
            "9.915", "7.703", "9.031", "9.031", "",
            "6.024", "5.04", "3.481", "3.481", "7.146",
            "179.068", "114.712", "64.356", "64.356", "173.068",
            "7.461", "4.78", "2.682", "2.682", "7.211",
            "16.154", "14.572", "9.031", "9.031", "15.904",
            "", "", "2.408", "2.408", "",
            "", "", "4.93", "4.93", "",
            "", "", "523.775", "628.53", "",
            "", "", "155.527", "186.632", "",
            "", "", "1032.133", "1238.56", ""};
        QTableWidget* results = Child<QTableWidget>(page, "sectionsTable2");
        QCOMPARE(Results(results), expected);

        // Save, reopen: the same element and the same results.
        const QString path = dir.filePath(QStringLiteral("проект.xml"));
        QVERIFY(manager->SaveProject(path));
        const QByteArray saved = ModuleElement(ReadAll(path), kElement);
        QVERIFY(!saved.isEmpty());
        QVERIFY(saved.contains("\xC6\xE8\xEB\xEE\xE9 \xE4\xEE\xEC")); // "Жилой дом" in Windows-1251
        manager->NewProject();
        QCOMPARE(Child<QComboBox>(page, "sectionNumCmb")->count(), 0);
        QVERIFY(manager->OpenProject(path));
        QCOMPARE(Child<QComboBox>(page, "sectionNumCmb")->currentText(), QStringLiteral("Жилой дом"));
        QCOMPARE(Results(results), expected);
        // Just opened, and its page shown again, the project is not modified.
        QVERIFY(!manager->GetModuleByType(12)->IsModified());
        qobject_cast<QDialog*>(page)->done(1);
        QVERIFY(!manager->GetModuleByType(12)->IsModified());
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(manager->SaveProject(again));
        QCOMPARE(ModuleElement(ReadAll(again), kElement), saved);

        // The report as PDF.
        const QString pdf = dir.filePath(QStringLiteral("расходы.pdf"));
        QuorelTest::AnswerNextFileDialog(pdf, QStringLiteral("Сохранить отчет в pdf-файл"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Файл с отчетом успешно сгенерирован!"));
        Child<QPushButton>(page, "reportPDFBtn")->click();
        QVERIFY(QFileInfo(pdf).size() > 0);
        if (QuorelTest::HaveTool(QStringLiteral("pdftotext")))
        {
            QString text;
            for (int p = 1; p <= QuorelTest::PdfPageCount(pdf); ++p)
                text += QuorelTest::PdfPageText(pdf, p);
            QVERIFY(text.contains(QStringLiteral("Жилой дом")));
            QVERIFY(text.contains(QStringLiteral("Ресторан")) || text.contains(QStringLiteral("Приготовление пищи")));
        }

        // The report as a workbook: written beside the project file and named
        // in the notice (no spreadsheet program headless).
        qApp->setProperty(QuorelInterfaces::ProjectPathProperty, dir.filePath(QStringLiteral("проект.xml")));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
        Child<QPushButton>(page, "reportExcelBtn")->click();
        const QStringList workbooks = QDir(dir.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
        QCOMPARE(workbooks.size(), 1);
        QVERIFY(QFileInfo(dir.filePath(workbooks.first())).size() > 0);
        QVERIFY(QUOREL_ANSWERED_TEXT(-1).contains(workbooks.first()));
        // Printing is no change.
        QVERIFY(!manager->GetModuleByType(12)->IsModified());

        // After the pool refill: an ordinary group, and a refused second
        // dining group, leave the pool values; deleting the pool group clears them.
        QuorelTest::AnswerNextDialog(QStringLiteral("Участок"), [](QDialog* section) {
            AddGroup(section, [](QDialog* g) {
                Choose(g, QStringLiteral("Образец (не норматив; заменить данными СНиП 2.04.01-85*)"),
                       QStringLiteral("Общежитие с общими душевыми (образец)"));
                SetInt(g, "numDevices", 20);
                SetInt(g, "numConsumers", 40);
                SetReal(g, "shift", 24);
            });
            QuorelTest::AnswerNextDialog(QStringLiteral("Группа потребителей"), [](QDialog* g) {
                Choose(g, QStringLiteral("Предприятия общественного питания"),
                       QStringLiteral("Приготовление пищи, реализуемой в обеденном зале (образец)"));
                SetReal(g, "enterprise1", 10);
                SetInt(g, "numDevices", 2);
                Child<QPushButton>(g, "okBtn")->click();
            });
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Выбранный потребитель уже добавлен!")); // "Выбранный потребитель уже добавлен!"
            Child<QPushButton>(section, "addGroupBtn")->click();
            QCOMPARE(Child<QTableWidget>(section, "groupsTable")->rowCount(), 5);
            Child<QPushButton>(section, "okBtn")->click();
        });
        Child<QPushButton>(page, "modSectionBtn")->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), QStringLiteral("Выбранный потребитель уже добавлен!"));
        QVERIFY(manager->SaveProject(again));
        QVERIFY(ModuleElement(ReadAll(again), kElement).contains("<SwimmingPoolDay value=\"10000\"/>"));
        QVERIFY(ModuleElement(ReadAll(again), kElement).contains("<SwimmingPoolHour value=\"1000\"/>"));

        QuorelTest::AnswerNextDialog(QStringLiteral("Участок"), [](QDialog* section) {
            QTableWidget* groups = Child<QTableWidget>(section, "groupsTable");
            groups->setCurrentCell(3, 1); // the pool refill
            QCOMPARE(groups->item(3, 1)->text(), QStringLiteral("Бассейны плавательные: Пополнение бассейна"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление группы потребителей?"));
            Child<QPushButton>(section, "delGroupBtn")->click();
            Child<QPushButton>(section, "okBtn")->click();
        });
        Child<QPushButton>(page, "modSectionBtn")->click();
        QVERIFY(manager->SaveProject(again));
        QVERIFY(ModuleElement(ReadAll(again), kElement).contains("<SwimmingPoolDay value=\"0\"/>"));
        QVERIFY(ModuleElement(ReadAll(again), kElement).contains("<SwimmingPoolSec value=\"0\"/>"));
        delete manager;
    }

    // The manual's example, opened, every dialog of its section accepted
    // untouched (each group's dialog, then the section's, which works the
    // section again by today's rules) and saved: the module's element is the
    // example's, byte for byte. The example holds what the program itself
    // works out of its inputs (the figures above: sewage 7.146 l/s).
    void exampleAcceptedUntouched()
    {
        QTemporaryDir dir;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(dir, QStringLiteral("QuorelWaterExpenceSnip.so"), 12, kModuleName, program,
                               QStringLiteral(QUOREL_TEST_PLUGIN_DIR), QStringLiteral("QuorelTestProject.so")))
            return;
        QuorelInterfaces::IQuorelModuleManager* manager = program.manager;
        QWidget* page = program.page;
        const QString example = qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/watersnip.xml");
        const QByteArray stored = ModuleElement(ReadAll(example), kElement);
        QVERIFY(!stored.isEmpty());
        // The test plug-in of the project particulars keeps their element
        // as it stands and says so; the module reads its own without a word.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("В проекте есть данные модулей, которых в программе нет:"));
        QVERIFY(manager->OpenProject(example));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QVERIFY2(QUOREL_ANSWERED_TEXT(0).contains(QStringLiteral("QuorelProjectManager")),
                 qPrintable(QUOREL_ANSWERED_TEXT(0)));
        QuorelTest::ClearAnswers();
        QCOMPARE(Child<QComboBox>(page, "sectionNumCmb")->currentText(), QStringLiteral("Жилой дом"));
        QStringList shown;
        QuorelTest::AnswerNextDialog(QStringLiteral("Участок"), [&shown](QDialog* section) {
            QTableWidget* groups = Child<QTableWidget>(section, "groupsTable");
            QCOMPARE(groups->rowCount(), 4);
            for (int row = 0; row < groups->rowCount(); ++row)
            {
                groups->setCurrentCell(row, 1);
                QuorelTest::AnswerNextDialog(QStringLiteral("Группа потребителей"), [&shown](QDialog* group) {
                    for (QAbstractSpinBox* box : group->findChildren<QAbstractSpinBox*>())
                        if (box->isEnabled())
                            shown << box->objectName() + QLatin1Char('=') + box->text();
                    Child<QPushButton>(group, "okBtn")->click();
                });
                Child<QPushButton>(section, "modGroupBtn")->click();
            }
            Child<QPushButton>(section, "okBtn")->click();
        });
        Child<QPushButton>(page, "modSectionBtn")->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        // Five dialogs answered, no message among them.
        QCOMPARE(QuorelTest::AnsweredTexts(), (QStringList{QString(), QString(), QString(), QString(), QString()}));
        // The stored inputs shown as stored: the restaurant's 1.5 seatings,
        // the lawn's 1000 m2, the pool's 100 m3 over 10 h.
        QVERIFY2(shown.contains(QStringLiteral("enterprise2=1.5")), qPrintable(shown.join(' ')));
        QVERIFY2(shown.contains(QStringLiteral("wateringArea1=1000")), qPrintable(shown.join(' ')));
        QVERIFY2(shown.contains(QStringLiteral("swimmingPool3=10")), qPrintable(shown.join(' ')));
        QCOMPARE(Child<QTableWidget>(page, "sectionsTable2")->item(4, 4)->text(), QStringLiteral("7.146"));
        const QString path = dir.filePath(QStringLiteral("example.xml"));
        QVERIFY(manager->SaveProject(path));
        const QByteArray saved = ModuleElement(ReadAll(path), kElement);
        if (saved != stored)
            qWarning().noquote() << QString::fromLatin1(saved);
        QCOMPARE(saved, stored);
        delete manager;
    }
};

QTEST_MAIN(TestWaterSnipUserPath)
#include "tst_waterexpencesnip_userpath.moc"
