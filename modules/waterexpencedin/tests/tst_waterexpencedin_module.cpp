// The DIN plug-in: loading through its factory, identity, CreateLayout
// checks, the page's calculation path and the project round trip. What
// every module object passes is checked by the functions of ModuleChecks.h.
// Loading through the module manager is checked for every plug-in by
// tests/plugins.

#include "FieldKeys.h"
#include "CQuorelWaterExpenceDin.h"
#include "CTab_01.h"
#include "ChoiceValue.h"
#include "DIN_Xml.h"
#include "DinPageDriver.h"
#include "ExampleValues.h"
#include "FieldRange.h"
#include "ModuleChecks.h"
#include "ProjectChanges.h"
#include "ProjectFileText.h"
#include "TextFit.h"

#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace QuorelWaterExpenceDin;
using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Потребность в воде по ДИН");

} // namespace

// Laid out without the report manager, its box forgotten, and reset as
// for a new project.
class TestWaterExpenceDinModule : public CModuleFixture<CQuorelWaterExpenceDin>
{
    Q_OBJECT

public:
    TestWaterExpenceDinModule()
        : CModuleFixture(LayoutPlace::WithoutReportManagerForgotten, LayoutDatabase::Fixture, AfterLayout::Reset)
    {
    }

private:
    // The module's element in the bytes of a project file: residential with
    // baths, four consumers, no results yet, and the device elements given.
    static QByteArray DinElement(const QByteArray& devices)
    {
        return "<QuorelWaterExpenceDin>\n"
               " <ExpColdWaterMin value=\"0\"/>\n <ExpHotWaterMin value=\"0\"/>\n"
               " <ExpColdWaterMax value=\"0\"/>\n <ExpHotWaterMax value=\"0\"/>\n"
               " <ConsumerNumber value=\"4\"/>\n"
               " <ExpenditureCalcCold value=\"0\"/>\n <ExpenditureCalcHot value=\"0\"/>\n"
               " <BuildingType value=\"\xC6\xE8\xEB\xEE\xE5 \xF1 \xE2\xE0\xED\xED\xFB\xEC\xE8\"/>\n"
               + devices + "</QuorelWaterExpenceDin>\n";
    }

    static void AddRow(CTab_01* page, const QString& device, const QString& count)
    {
        page->Form().m_pAddDeviceBtn->click();
        QTableWidget* table = page->Form().m_pDevicesTable;
        const int row = table->rowCount() - 1;
        QCOMPARE(table->item(row, 1)->text(), QStringLiteral("0"));
        QVERIFY2(DinPageDriver::PickDevice(table, row, device + QStringLiteral("; (")), qPrintable(device));
        QCOMPARE(page->RowDevice(row), device);
        table->item(row, 1)->setText(count);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(OpenDatabase());
        auto& devices = m_holder->GetDeviceDINDatabase()->GetDevices();
        devices.clear();
        devices.emplace_back(QStringLiteral("Умывальник"), QStringLiteral("0,07"), QStringLiteral("0.07"),
                             QStringLiteral("1"));
        devices.emplace_back(QStringLiteral("Ванна"), QStringLiteral("0.15"), QStringLiteral("0.15"),
                             QStringLiteral("1"));
        devices.emplace_back(QStringLiteral("Смывной бак"), QStringLiteral("0.13"), QStringLiteral("0"),
                             QStringLiteral("1"));
    }

    void loadsThroughFactory()
    {
        VerifyLoadsThroughFactory(&m_tabs, {QStringLiteral("QuorelWaterExpenceDin.so"), 15, kModuleName,
                                            QStringLiteral("Водоснабжение и канализация"), QStringLiteral("3.0.0"),
                                            QString()});
    }

    void createLayoutChecks()
    {
        ModulePtr module = Created();
        // Both null: the holder is tested first (message 7).
        VerifyLayoutRefused(*module, nullptr, nullptr, QString(),
                            QStringLiteral("Не удалось получить указатель на внешние данные!"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!")); // report manager
        QVERIFY(module->CreateLayout(&m_project, m_holder.get()));
        QCOMPARE(module->GetLayouts()->size(), std::size_t(1));
        VerifySecondLayoutRefused(*module, &m_project, m_holder.get());
        QCOMPARE(module->GetSectionTitle(1), QStringLiteral("Определение расчётных расходов воды"));
        QVERIFY(module->GetSectionTitle(2).isEmpty());
        QCOMPARE(module->GetSectionNote(2), QStringLiteral("Расчет ведется в соответствии с DIN 1988 ч.3"));
    }

    void residentialBuildingRoundTrip()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        page->activatePage();
        QCOMPARE(page->Form().m_pBuildingPurposeCmb->currentText(), QStringLiteral("Жилое с ванными"));
        page->Form().m_pNumConsumers->setText(QStringLiteral("10"));
        AddRow(page, QStringLiteral("Умывальник"), QStringLiteral("2"));
        AddRow(page, QStringLiteral("Умывальник"), QStringLiteral("3"));
        AddRow(page, QStringLiteral("Смывной бак"), QStringLiteral("1"));
        page->Form().m_pCalculateBtn->click();
        // Rows merged: 5 basins (0.35 l/s cold and hot) and one cistern (0.13 cold).
        QCOMPARE(page->Form().m_pDevicesTable->rowCount(), 2);
        const CDinValues& values = page->GetValues();
        QCOMPARE(int(values.devices.size()), 2);
        // cold: x = 0.48, rule 1: 0.48^0.45 = exp(0.45 ln 0.48) = exp(-0.33029) = 0.71871
        //       q = 0.682 * 0.71871 - 0.14 = 0.35016
        // hot:  x = 0.35, rule 1: 0.28522
        QVERIFY(qAbs(values.expenditureCalcCold - 0.35016) < 5e-5);
        QVERIFY(qAbs(values.expenditureCalcHot - 0.28522) < 5e-5);
        QCOMPARE(page->Form().lineEdit_7->text(), QStringLiteral("0.48"));
        // 10 * 120 = 1200 l/day split 0.35016 : 0.28522 -> cold 1200 * 0.35016 / 0.63538 = 661.3
        QVERIFY(qAbs(values.expColdWaterMin - 661.32) < 0.05);
        QVERIFY(qAbs(values.expColdWaterMin + values.expHotWaterMin - 1200.0) < 1e-9);
        QVERIFY(module->IsModified());

        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        QVERIFY(module->SaveData(first));
        const QByteArray saved = ReadAll(first);
        QVERIFY(saved.contains("QuorelWaterExpenceDin"));

        ModulePtr other = LaidOut();
        QDomDocument document;
        QVERIFY(document.setContent(ProjectWith(saved)));
        QVERIFY(other->LoadData(&document));
        QVERIFY(other->GetPage()->GetValues() == values);
        QVERIFY(!other->IsModified());
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        QVERIFY(other->SaveData(second));
        QCOMPARE(ReadAll(second), saved);
    }

    // What the user typed is saved even before "Рассчитать", with the
    // results brought up to it.
    void typedInputIsSavedWithoutCalculating()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        page->activatePage();
        QVERIFY(!module->IsModified());

        QLineEdit* consumers = page->Form().m_pNumConsumers;
        consumers->selectAll();
        QTest::keyClicks(consumers, QStringLiteral("10"));
        AddRow(page, QStringLiteral("Умывальник"), QStringLiteral("5"));
        AddRow(page, QStringLiteral("Смывной бак"), QStringLiteral("1"));
        QVERIFY(module->HasChanges());
        QVERIFY(module->IsModified());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("typed.xml"));
        QVERIFY(module->SaveData(path));
        ModulePtr other = LaidOut();
        QDomDocument document;
        QVERIFY(document.setContent(ProjectWith(ReadAll(path))));
        QVERIFY(other->LoadData(&document));
        const CDinValues& values = other->GetPage()->GetValues();
        QCOMPARE(values.consumerNumber, 10);
        QCOMPARE(int(values.devices.size()), 2);
        // 5 basins (0.35 l/s cold and hot) and one cistern (0.13 cold):
        // cold x = 0.48 -> 0.682 * 0.48^0.45 - 0.14 = 0.35016, hot x = 0.35 -> 0.28522.
        QVERIFY(qAbs(values.expenditureCalcCold - 0.35016) < 5e-5);
        QVERIFY(qAbs(values.expenditureCalcHot - 0.28522) < 5e-5);
        // 10 consumers * 120 l/day = 1200 l/day in all.
        QVERIFY(qAbs(values.expColdWaterMin + values.expHotWaterMin - 1200.0) < 1e-9);
        // The page shows what was typed and the results the save wrote.
        QCOMPARE(consumers->text(), QStringLiteral("10"));
        QCOMPARE(page->Form().m_pDevicesTable->rowCount(), 2);
        QCOMPARE(page->Form().lineEdit_5->text(), QStringLiteral("0.3502"));
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());
    }

    // A count cell holding text that is no number is refused where it is
    // typed: the cell shows its count again and a box says why, and the
    // inputs that follow are taken as usual (the title's mark, the save).
    void unreadableCellIsRefusedWhereTyped()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        page->activatePage();
        QLineEdit* consumers = page->Form().m_pNumConsumers;
        consumers->selectAll();
        QTest::keyClicks(consumers, QStringLiteral("55"));
        QuorelTest::LeaveField(consumers);
        AddRow(page, QStringLiteral("Умывальник"), QStringLiteral("2"));
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        QVERIFY(module->SaveData(first));
        QVERIFY(!module->HasChanges());

        QTableWidget* table = page->Form().m_pDevicesTable;
        QuorelTest::ClearAnswers();
        // Said with the column and the row's device, the text quoted.
        const QString cellRefused = QStringLiteral("«Количество, шт» (Умывальник):\nЗначение \"x\" не является числом!");
        QuorelTest::ExpectMessageBox(cellRefused);
        QLineEdit* editor = DinPageDriver::TypeCount(table, 0, QStringLiteral("x"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over once the event loop runs.
        QCoreApplication::processEvents();
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{cellRefused});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Модуль расчета расходов по ДИН"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(page->GetValues().devices.begin()->count, 2);
        QVERIFY(!module->HasChanges());

        // The consumers change after it is taken and marks the project.
        consumers->selectAll();
        QTest::keyClicks(consumers, QStringLiteral("66"));
        QuorelTest::LeaveField(consumers);
        QCOMPARE(page->GetValues().consumerNumber, 66);
        QVERIFY(module->HasChanges());
        QVERIFY(module->IsModified());
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        QVERIFY(module->SaveData(second));
        QVERIFY(ReadAll(second).contains("<ConsumerNumber value=\"66\"/>"));
        QVERIFY(ReadAll(second).contains("Count=\"2\""));
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);

        // A consumers text that is no number is refused when its edit ends.
        consumers->selectAll();
        QTest::keyClicks(consumers, QStringLiteral("abc"));
        const QString consumersRefused =
            QStringLiteral("«Количество потребителей, шт»:\nЗначение \"abc\" не является числом!");
        QuorelTest::ExpectMessageBox(consumersRefused);
        QuorelTest::LeaveField(consumers);
        QCOMPARE(QUOREL_ANSWERED_TEXT(1), consumersRefused);
        QCOMPARE(consumers->text(), QStringLiteral("66"));
        QVERIFY(!module->IsModified());
    }

    // A count or a number of consumers typed by keys that the field cannot
    // take - past the range with a valid prefix, a fraction, emptied - is
    // refused when the edit ends: the box names the field (and, for a
    // count, the row's device) and quotes what was typed; the cell or field
    // shows the value in force, and the saved element holds it.
    void refusalNamesFieldAndDevice_data()
    {
        QTest::addColumn<bool>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        const QString count = QStringLiteral("«Количество, шт» (Умывальник):\n");
        const QString consumers = QStringLiteral("«Количество потребителей, шт»:\n");
        QTest::newRow("count past the range")
            << true << "1000005" << count + QStringLiteral("Значение 1000005 вне допустимых пределов: от 0 до 1000000.");
        QTest::newRow("count 2.5") << true << "2.5" << count + QStringLiteral("Значение \"2.5\" не является целым числом!");
        QTest::newRow("count emptied") << true << "" << count + QStringLiteral("Значение не задано.");
        QTest::newRow("consumers past the range")
            << false << "1000005"
            << consumers + QStringLiteral("Значение 1000005 вне допустимых пределов: от 0 до 1000000.");
        QTest::newRow("consumers 2,5")
            << false << "2,5" << consumers + QStringLiteral("Значение \"2,5\" не является целым числом!");
        QTest::newRow("consumers emptied") << false << "" << consumers + QStringLiteral("Значение не задано.");
    }

    void refusalNamesFieldAndDevice()
    {
        QFETCH(bool, cell);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        page->activatePage();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QLineEdit* consumers = page->Form().m_pNumConsumers;
        consumers->setFocus();
        consumers->selectAll();
        QTest::keyClicks(consumers, QStringLiteral("55"));
        QuorelTest::LeaveField(consumers);
        AddRow(page, QStringLiteral("Умывальник"), QStringLiteral("2"));
        QTemporaryDir dir;
        const QString before = dir.filePath(QStringLiteral("before.xml"));
        QVERIFY(module->SaveData(before));

        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(said);
        QTableWidget* table = page->Form().m_pDevicesTable;
        if (cell)
        {
            QLineEdit* editor = DinPageDriver::TypeCount(table, 0, typed);
            QVERIFY(editor);
            if (typed.isEmpty())
                QTest::keyClick(editor, Qt::Key_Delete);
            QTest::keyClick(editor, Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        else
        {
            consumers->setFocus();
            consumers->selectAll();
            if (typed.isEmpty())
                QTest::keyClick(consumers, Qt::Key_Delete);
            else
                QTest::keyClicks(consumers, typed);
            QuorelTest::LeaveField(consumers);
        }
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, QStringLiteral("Модуль расчета расходов по ДИН"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(consumers->text(), QStringLiteral("55"));
        QCOMPARE(page->GetValues().devices.begin()->count, 2);
        QCOMPARE(page->GetValues().consumerNumber, 55);
        const QString after = dir.filePath(QStringLiteral("after.xml"));
        QVERIFY(module->SaveData(after));
        QCOMPARE(ReadAll(after), ReadAll(before));
        page->hide();
    }

    // A save while a cell is still being edited takes what the cell holds,
    // as does a save while the consumers field is being typed.
    void openEditIsTakenBySave()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        page->activatePage();
        AddRow(page, QStringLiteral("Умывальник"), QStringLiteral("2"));
        QTableWidget* table = page->Form().m_pDevicesTable;
        QVERIFY(DinPageDriver::TypeCount(table, 0, QStringLiteral("7")));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2"));
        QLineEdit* consumers = page->Form().m_pNumConsumers;
        consumers->selectAll();
        QTest::keyClicks(consumers, QStringLiteral("12"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("open-edit.xml"));
        QVERIFY(module->SaveData(path));
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        const QByteArray saved = ReadAll(path);
        QVERIFY2(saved.contains("Count=\"7\""), saved.constData());
        QVERIFY(saved.contains("<ConsumerNumber value=\"12\"/>"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("7"));
        QVERIFY(!table->indexWidget(table->model()->index(0, 1)));
        QVERIFY(!module->IsModified());
    }

    // Every change the user makes is said to the main window at once;
    // typing alone says nothing and writes nothing. The mark is the
    // record's difference: a change put back leaves none.
    void changesAreSaidWithoutWriting()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        page->activatePage();
        QVERIFY(!module->HasChanges());
        QSignalSpy said(QuorelAuxiliary::CProjectChanges::Instance(), &QuorelAuxiliary::CProjectChanges::Changed);
        const qint64 written = QuorelAuxiliary::ProjectElementOutputsMade();

        QLineEdit* consumers = page->Form().m_pNumConsumers;
        consumers->selectAll();
        QTest::keyClicks(consumers, QStringLiteral("40"));
        QCOMPARE(said.count(), 0); // typing alone changes nothing yet
        QCOMPARE(QuorelAuxiliary::ProjectElementOutputsMade(), written);
        QuorelTest::LeaveField(consumers);
        QCOMPARE(said.count(), 1);
        QVERIFY(module->HasChanges());
        // Put back: no mark.
        QuorelTest::TypeOverAndLeave(consumers, QStringLiteral("0"));
        QVERIFY(!module->HasChanges());
        QuorelTest::TypeOverAndLeave(consumers, QStringLiteral("40"));
        QVERIFY(module->HasChanges());
        AddRow(page, QStringLiteral("Ванна"), QStringLiteral("3"));
        QVERIFY(DinPageDriver::ChoosePurpose(page->Form().m_pBuildingPurposeCmb, QStringLiteral("Офис")));
        QCOMPARE(page->GetValues().buildingType, QStringLiteral("Офис"));
        QTableWidget* table = page->Form().m_pDevicesTable;
        table->setCurrentCell(0, 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление прибора?"));
        page->Form().m_pDelDeviceBtn->click();
        QVERIFY(page->GetValues().devices.empty());
        QVERIFY(said.count() >= 5);
        QVERIFY(module->HasChanges());
        QVERIFY(module->IsModified());
    }

    // "Рассчитать" keeps the rows in the order the user listed them (a
    // device listed twice counts once, in the place of its first row); the
    // order survives a save and a reopen.
    void calculationKeepsUserOrder()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        page->activatePage();
        page->Form().m_pNumConsumers->setText(QStringLiteral("4"));
        AddRow(page, QStringLiteral("Умывальник"), QStringLiteral("2"));
        AddRow(page, QStringLiteral("Смывной бак"), QStringLiteral("1"));
        AddRow(page, QStringLiteral("Ванна"), QStringLiteral("1"));
        AddRow(page, QStringLiteral("Смывной бак"), QStringLiteral("2"));
        page->Form().m_pCalculateBtn->click();
        QTableWidget* table = page->Form().m_pDevicesTable;
        const auto rowNames = [page, table]() {
            QStringList names;
            for (int r = 0; r < table->rowCount(); ++r)
                names << page->RowDevice(r);
            return names;
        };
        const QStringList expected{QStringLiteral("Умывальник"), QStringLiteral("Смывной бак"), QStringLiteral("Ванна")};
        QCOMPARE(rowNames(), expected);
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("3"));
        QStringList stored;
        for (const DeviceRow& row : page->GetValues().devices)
            stored << row.name;
        QCOMPARE(stored, expected);
        // 2 x 0.07 + 3 x 0.13 + 0.15 = 0.68 l/s cold; 2 x 0.07 + 0.15 = 0.29 l/s hot.
        QCOMPARE(page->Form().lineEdit_7->text(), QStringLiteral("0.68"));
        QCOMPARE(page->Form().lineEdit_8->text(), QStringLiteral("0.29"));
        // A second press changes nothing.
        page->Form().m_pCalculateBtn->click();
        QCOMPARE(rowNames(), expected);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("order.xml"));
        QVERIFY(module->SaveData(path));
        ModulePtr other = LaidOut();
        QDomDocument document;
        QVERIFY(document.setContent(ProjectWith(ReadAll(path))));
        QVERIFY(other->LoadData(&document));
        QTableWidget* reopened = other->GetPage()->Form().m_pDevicesTable;
        QCOMPARE(reopened->rowCount(), 3);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(other->GetPage()->RowDevice(r), expected[r]);
    }

    // A device of the project that the device database lacks (another
    // installation's database, or no DEVICES_DIN table at all) keeps its
    // stored name and flows, marked as not in the database; a save writes
    // them back unchanged. A new count scales the stored flows.
    void deviceNotInDatabaseKeepsStoredValues()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QByteArray element =
            DinElement(" <Device Name=\"\xC4\xF3\xF8\" Count=\"2\" ExpenditureCold=\"0.3\" ExpenditureHot=\"0.2\"/>\n"
                       " <Device Name=\"\xC2\xE0\xED\xED\xE0\" Count=\"1\" ExpenditureCold=\"0.15\" "
                       "ExpenditureHot=\"0.15\"/>\n");
        QDomDocument document;
        QVERIFY(document.setContent(ProjectWith(element)));
        QVERIFY(module->LoadData(&document));
        CTab_01* page = module->GetPage();
        const CDinValues& values = page->GetValues();
        QCOMPARE(int(values.devices.size()), 2);
        const DeviceRow& shower = *values.devices.begin();
        QCOMPARE(shower.name, QStringLiteral("Душ"));
        QCOMPARE(shower.coldFlow, 0.3);
        QCOMPARE(shower.hotFlow, 0.2);
        QTableWidget* table = page->Form().m_pDevicesTable;
        QCOMPARE(DinPageDriver::RowText(table, 0), QStringLiteral("Душ (нет в базе)"));
        QCOMPARE(page->RowDevice(0), QStringLiteral("Душ"));
        // Its list offers it, marked, before the database's devices.
        QComboBox* list = DinPageDriver::OpenDeviceList(table, 0);
        QVERIFY(list);
        QCOMPARE(list->currentText(), QStringLiteral("Душ (нет в базе)"));
        QCOMPARE(list->currentData().toString(), QStringLiteral("Душ"));
        QCOMPARE(list->count(), 4);
        page->CollectValues();
        // 0.3 + 0.15 cold, 0.2 + 0.15 hot.
        QCOMPARE(page->Form().lineEdit_7->text(), QStringLiteral("0.45"));
        QCOMPARE(page->Form().lineEdit_8->text(), QStringLiteral("0.35"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.xml"));
        QVERIFY(module->SaveData(path));
        QDomDocument written;
        QVERIFY(written.setContent(ProjectWith(ReadAll(path))));
        const QDomElement showerElement =
            written.documentElement().firstChildElement(QStringLiteral("QuorelWaterExpenceDin")).firstChildElement(
                QStringLiteral("Device"));
        QCOMPARE(showerElement.attribute(QStringLiteral("Name")), QStringLiteral("Душ"));
        QCOMPARE(showerElement.attribute(QStringLiteral("Count")), QStringLiteral("2"));
        QCOMPARE(showerElement.attribute(QStringLiteral("ExpenditureCold")), QStringLiteral("0.3"));
        QCOMPARE(showerElement.attribute(QStringLiteral("ExpenditureHot")), QStringLiteral("0.2"));
        // Three showers: the stored flow of one shower (0.15 cold, 0.1 hot) times 3.
        table->item(0, 1)->setText(QStringLiteral("3"));
        page->Form().m_pCalculateBtn->click();
        QVERIFY(qAbs(page->GetValues().devices.begin()->coldFlow - 0.45) < 1e-12);
        QVERIFY(qAbs(page->GetValues().devices.begin()->hotFlow - 0.3) < 1e-12);
        QCOMPARE(page->GetValues().devices.begin()->name, QStringLiteral("Душ"));
    }

    // A stored flow the device database gives otherwise stays: the project
    // stores 1.5 l/s of cold water for 20 basins where the database's
    // 0.07 l/s a basin gives 20 · 0.07 = 1.4 l/s. Opened, calculated
    // untouched and saved, the row keeps 1.5 and the page says the
    // database's flows beside the project's; a new count scales the
    // project's flow of one basin (1.5 / 20 · 10 = 0.75 l/s); the row
    // deleted and added again takes the database's.
    void storedFlowOtherThanTheDatabaseStays()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QByteArray element = DinElement(" <Device Name=\"\xD3\xEC\xFB\xE2\xE0\xEB\xFC\xED\xE8\xEA\" "
                                              "Count=\"20\" ExpenditureCold=\"1.5\" ExpenditureHot=\"1.4\"/>\n");
        QDomDocument document;
        QVERIFY(document.setContent(ProjectWith(element)));
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(module->LoadData(&document));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        CTab_01* page = module->GetPage();
        const auto row = [page] { return *page->GetValues().devices.begin(); };
        QCOMPARE(row().name, QStringLiteral("Умывальник"));
        QCOMPARE(row().coldFlow, 1.5);
        QCOMPARE(row().hotFlow, 1.4);
        const QString said = QStringLiteral("В базе приборов по DIN другие расходы воды:\n"
                                            "Умывальник, 20 шт.: в базе расход ХВ 1.4 л/с, расход ГВ 1.4 л/с; "
                                            "в проекте 1.5 и 1.4 л/с\n"
                                            "Проект сохраняет свои.");
        QLabel* notice = page->Form().m_pDeviceNotice;
        QVERIFY(!notice->isHidden());
        QCOMPARE(notice->text(), said);
        // 1.5 + 0 cold, 1.4 hot.
        QCOMPARE(page->Form().lineEdit_7->text(), QStringLiteral("1.5"));

        // Calculated untouched and switched to again: nothing changes.
        page->Form().m_pCalculateBtn->click();
        page->activatePage();
        QCOMPARE(row().coldFlow, 1.5);
        QVERIFY(!module->IsModified());
        QCOMPARE(notice->text(), said);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.xml"));
        QVERIFY(module->SaveData(path));
        QDomDocument written;
        QVERIFY(written.setContent(ProjectWith(ReadAll(path))));
        const QDomElement device = written.documentElement()
                                       .firstChildElement(QStringLiteral("QuorelWaterExpenceDin"))
                                       .firstChildElement(QStringLiteral("Device"));
        QCOMPARE(device.attribute(QStringLiteral("ExpenditureCold")), QStringLiteral("1.5"));
        QCOMPARE(device.attribute(QStringLiteral("ExpenditureHot")), QStringLiteral("1.4"));

        // Ten basins: the project's flow of one basin, ten times.
        QTableWidget* table = page->Form().m_pDevicesTable;
        table->item(0, 1)->setText(QStringLiteral("10"));
        QVERIFY(qAbs(row().coldFlow - 0.75) < 1e-12);
        QVERIFY(qAbs(row().hotFlow - 0.7) < 1e-12);
        QVERIFY2(notice->text().contains(QStringLiteral("Умывальник, 10 шт.: в базе расход ХВ 0.7 л/с, расход ГВ 0.7 л/с; "
                                                       "в проекте 0.75 и 0.7 л/с")),
                qPrintable(notice->text()));

        // Deleted and added again: the database's flows, nothing said.
        table->setCurrentCell(0, 0);
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление прибора?"));
        page->Form().m_pDelDeviceBtn->click();
        QCOMPARE(table->rowCount(), 0);
        AddRow(page, QStringLiteral("Умывальник"), QStringLiteral("20"));
        QVERIFY(qAbs(row().coldFlow - 1.4) < 1e-12);
        QVERIFY(qAbs(row().hotFlow - 1.4) < 1e-12);
        QVERIFY(notice->isHidden());
        QuorelTest::ClearAnswers();
    }

    // A database entry whose flows are no usable number (1e308, negative,
    // text) never gives an infinite flow: choosing it is refused with the
    // device named, and the row keeps its device.
    void unusableDatabaseFlowsAreRefused()
    {
        auto& devices = m_holder->GetDeviceDINDatabase()->GetDevices();
        const auto saved = devices;
        devices.emplace_back(QStringLiteral("Гидрант"), QStringLiteral("1e308"), QStringLiteral("0"),
                             QStringLiteral("1"));
        ModulePtr module = LaidOut();
        QVERIFY(module);
        CTab_01* page = module->GetPage();
        page->activatePage();
        page->Form().m_pNumConsumers->setText(QStringLiteral("4"));
        AddRow(page, QStringLiteral("Умывальник"), QStringLiteral("2"));
        page->Form().m_pCalculateBtn->click();
        const CDinValues before = page->GetValues();
        QTableWidget* table = page->Form().m_pDevicesTable;
        QuorelTest::ClearAnswers();
        QuorelTest::ExpectMessageBox(QStringLiteral("У прибора \"Гидрант\" в базе приборов по DIN нет допустимых "
                                                    "расходов воды (от 0 до 100 л/с).\n"
                                                    "Исправьте базу приборов или выберите другой прибор."));
        QVERIFY(DinPageDriver::PickDevice(table, 0, QStringLiteral("Гидрант; (")));
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList{QStringLiteral("У прибора \"Гидрант\" в базе приборов по DIN нет допустимых расходов воды "
                                            "(от 0 до 100 л/с).\nИсправьте базу приборов или выберите другой прибор.")});
        QCOMPARE(page->RowDevice(0), QStringLiteral("Умывальник"));
        QVERIFY(page->GetValues() == before);
        QVERIFY(std::isfinite(page->GetValues().sumCold));
        page->Form().m_pCalculateBtn->click();
        QVERIFY(page->GetValues() == before);
        QCOMPARE(page->Form().lineEdit_7->text(), QStringLiteral("0.14"));
        devices = saved;
    }

    void schoolAndRefusals()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetPage();
        page->activatePage();
        QVERIFY(DinPageDriver::ChoosePurpose(page->Form().m_pBuildingPurposeCmb, QStringLiteral("Школа")));
        page->Form().m_pNumConsumers->setText(QStringLiteral("400"));
        AddRow(page, QStringLiteral("Ванна"), QStringLiteral("20"));
        page->Form().m_pCalculateBtn->click();
        // x = 3 l/s each, school: rule 11, 3^0.27 = exp(0.29662) = 1.34532 -> 4.4 * 1.34532 - 3.41 = 2.50941
        const CDinValues& values = page->GetValues();
        QVERIFY(qAbs(values.expenditureCalcCold - 2.50941) < 5e-5);
        // 400 * 5 = 2000 l/day split equally.
        QCOMPARE(values.expColdWaterMax, 1000.0);

        // A negative number of consumers is refused and nothing changes.
        page->Form().m_pNumConsumers->setText(QStringLiteral("-5"));
        QuorelTest::ClearAnswers();
        const QString negative =
            QStringLiteral("«Количество потребителей, шт»:\nЗначение -5 вне допустимых пределов: от 0 до 1000000.");
        QuorelTest::ExpectMessageBox(negative);
        page->Form().m_pCalculateBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(0), negative);
        QCOMPARE(page->GetValues().consumerNumber, 400);
        // Text that is no number is refused.
        page->Form().m_pNumConsumers->setText(QStringLiteral("abc"));
        QuorelTest::ClearAnswers();
        const QString noNumber =
            QStringLiteral("«Количество потребителей, шт»:\nЗначение \"abc\" не является числом!");
        QuorelTest::ExpectMessageBox(noNumber);
        page->Form().m_pCalculateBtn->click();
        QCOMPARE(QUOREL_ANSWERED_TEXT(0), noNumber);
        QCOMPARE(page->GetValues().consumerNumber, 400);
        QCOMPARE(page->GetValues().expColdWaterMax, 1000.0);
    }

    // The consumers field and a device row's count take the range with which
    // the project reader reads them back: the bounds are taken and read back
    // well formed, a step beyond is refused by the reader and, with the range
    // named, by "Рассчитать", which then changes nothing.
    void fieldRangesAreTheReaders_data()
    {
        QTest::addColumn<QString>("field");    // "consumers" or "count"
        QTest::addColumn<QString>("element"); // the reader's element or attribute
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("consumers") << "consumers" << "<ConsumerNumber value=\"%1\"/>" << 0.0 << 1e6;
        QTest::newRow("device count")
            << "count" << "<Device Name=\"Ванна\" Count=\"%1\" ExpenditureCold=\"0\" ExpenditureHot=\"0\"/>"
            << 0.0 << 1e6;
    }

    void fieldRangesAreTheReaders()
    {
        QFETCH(QString, field);
        QFETCH(QString, element);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        auto wellFormed = [&element](double value) {
            QDomDocument document;
            document.setContent(QStringLiteral("<QuorelWaterExpenceDin>%1</QuorelWaterExpenceDin>")
                                    .arg(element.arg(QString::number(value, 'f', 0))));
            CDinValues values;
            return ReadDinElement(document.documentElement(), values);
        };
        QVERIFY(wellFormed(minimum));
        QVERIFY(wellFormed(maximum));
        QVERIFY(!wellFormed(minimum - 1));
        QVERIFY(!wellFormed(maximum + 1));

        ModulePtr module = LaidOut();
        CTab_01* page = module->GetPage();
        page->activatePage();
        if (field == QLatin1String("consumers"))
        {
            bool bound = false;
            const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(
                page->Form().m_pNumConsumers, &bound);
            QVERIFY(bound);
            QCOMPARE(range.minimum, minimum);
            QCOMPARE(range.maximum, maximum);
        }
        page->Form().m_pNumConsumers->setText(QStringLiteral("10"));
        AddRow(page, QStringLiteral("Ванна"), QStringLiteral("2"));
        // (A calculation fills the table anew: the count's cell is looked up
        // each time.)
        auto type = [&](const QString& text) {
            if (field == QLatin1String("consumers"))
                page->Form().m_pNumConsumers->setText(text);
            else
                page->Form().m_pDevicesTable->item(0, 1)->setText(text);
        };

        // The upper bound is taken: 1,000,000 consumers of a dwelling with
        // baths at 100..130 l/day each, or 1,000,000 baths at 0.15 l/s.
        type(QString::number(maximum, 'f', 0));
        page->Form().m_pCalculateBtn->click();
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        const CDinValues taken = page->GetValues();
        if (field == QLatin1String("consumers"))
            QCOMPARE(double(taken.consumerNumber), maximum);
        else
            QCOMPARE(double(taken.devices.begin()->count), maximum);
        // What was taken reads back well formed.
        QDomDocument document;
        QVERIFY(document.setContent(DinElementText(taken)));
        CDinValues read;
        QVERIFY(ReadDinElement(document.documentElement(), read));
        QVERIFY(read == taken);

        const QString beyond = QString::number(maximum + 1, 'f', 0);
        // Said with the field's name (and the row's device).
        const QString refused = (field == QLatin1String("consumers")
                                     ? QStringLiteral("«Количество потребителей, шт»:\n")
                                     : QStringLiteral("«Количество, шт» (Ванна):\n"))
            + QStringLiteral("Значение %1 вне допустимых пределов: от 0 до 1000000.").arg(beyond);
        if (field == QLatin1String("consumers"))
        {
            // Typed into the field: refused when the edit ends, the field
            // shows the value in force again.
            QLineEdit* consumers = page->Form().m_pNumConsumers;
            consumers->setFocus();
            consumers->selectAll();
            QTest::keyClicks(consumers, beyond);
            QVERIFY(page->GetValues() == taken);
            QuorelTest::ExpectMessageBox(refused);
            QuorelTest::LeaveField(consumers);
            QCOMPARE(consumers->text(), QString::number(maximum, 'f', 0));
        }
        else
        {
            // Typed into the cell: refused at once, the cell shows the
            // count in force again.
            QuorelTest::ExpectMessageBox(refused);
            type(beyond);
            QCOMPARE(page->Form().m_pDevicesTable->item(0, 1)->text(), QString::number(maximum, 'f', 0));
        }
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refused});
        QVERIFY(page->GetValues() == taken);
        // The consumers field set without the user: "Рассчитать" refuses it.
        if (field == QLatin1String("consumers"))
        {
            QuorelTest::ClearAnswers();
            type(beyond);
            QuorelTest::ExpectMessageBox(refused);
            page->Form().m_pCalculateBtn->click();
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refused});
            QVERIFY(page->GetValues() == taken);
        }
    }

    // Two rows of one device count once with their counts added; a count
    // that would take the sum beyond the range of a count is refused where
    // it is typed.
    void addedCountsStayInTheirRange()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetPage();
        page->activatePage();
        page->Form().m_pNumConsumers->setText(QStringLiteral("10"));
        AddRow(page, QStringLiteral("Ванна"), QStringLiteral("600000"));
        AddRow(page, QStringLiteral("Ванна"), QStringLiteral("400000"));
        page->Form().m_pCalculateBtn->click();
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QCOMPARE(page->GetValues().devices.begin()->count, 1000000);
        // 1,000,000 baths at 0.15 l/s.
        QCOMPARE(page->GetValues().sumCold, 150000.0);
        const CDinValues taken = page->GetValues();
        page->Form().m_pAddDeviceBtn->click();
        QTableWidget* table = page->Form().m_pDevicesTable;
        const int row = table->rowCount() - 1;
        QVERIFY(DinPageDriver::PickDevice(table, row, QStringLiteral("Ванна; (")));
        const QString refused =
            QStringLiteral("«Количество, шт» (Ванна):\nЗначение 1000001 вне допустимых пределов: от 0 до 1000000.");
        QuorelTest::ExpectMessageBox(refused);
        table->item(row, 1)->setText(QStringLiteral("1"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refused});
        QCOMPARE(table->item(row, 1)->text(), QStringLiteral("0"));
        QVERIFY(page->GetValues() == taken);
        page->Form().m_pCalculateBtn->click();
        QCOMPARE(QuorelTest::AnsweredTexts().size(), 1);
        QVERIFY(page->GetValues() == taken);
    }

    // Every text of the page fits at its opening size: its results with
    // nine digits before the point, the device table's headers.
    void textsFit()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetPage();
        page->activatePage();
        AddRow(page, QStringLiteral("Ванна"), QStringLiteral("2"));
        QHash<const QLineEdit*, QString> samples;
        for (const QLineEdit* result : {page->Form().lineEdit_1, page->Form().lineEdit_2, page->Form().lineEdit_3,
                                        page->Form().lineEdit_4, page->Form().lineEdit_5, page->Form().lineEdit_6,
                                        page->Form().lineEdit_7, page->Form().lineEdit_8})
            samples[result] = QStringLiteral("999999999.99");
        samples[page->Form().m_pNumConsumers] = QStringLiteral("1000000");
        const QStringList cut = QuorelTest::CutTexts(page, QSize(980, 700), samples);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void deviceRowsAndButtons()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetPage();
        page->activatePage();
        // The buttons carry their icons.
        for (QPushButton* button : {page->Form().m_pAddDeviceBtn, page->Form().m_pDelDeviceBtn})
            QVERIFY2(!button->icon().pixmap(16, 16).isNull(), qPrintable(button->text()));
        // A new row shows the database's first device with its flows as
        // stored, and the count 0.
        page->Form().m_pAddDeviceBtn->click();
        QTableWidget* table = page->Form().m_pDevicesTable;
        QCOMPARE(DinPageDriver::RowText(table, 0), QStringLiteral("Умывальник; (Расход ХВ: 0,07, Расход ГВ: 0.07)"));
        QComboBox* list = DinPageDriver::OpenDeviceList(table, 0);
        QVERIFY(list);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentText(), QStringLiteral("Умывальник; (Расход ХВ: 0,07, Расход ГВ: 0.07)"));
        page->CollectValues();
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("0"));
        // Counted 0, the row is kept with no flow.
        page->Form().m_pCalculateBtn->click();
        QCOMPARE(int(page->GetValues().devices.size()), 1);
        QCOMPARE(page->GetValues().devices.begin()->name, QStringLiteral("Умывальник"));
        QCOMPARE(page->GetValues().sumCold, 0.0);
        // Deleting asks once; No keeps the row, Yes removes it.
        table->setCurrentCell(0, 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Подтверждаете удаление прибора?"));
        page->Form().m_pDelDeviceBtn->click();
        QCOMPARE(table->rowCount(), 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление прибора?"));
        page->Form().m_pDelDeviceBtn->click();
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(QuorelTest::AnsweredTexts(),
                 QStringList({QStringLiteral("Подтверждаете удаление прибора?"),
                              QStringLiteral("Подтверждаете удаление прибора?")}));
    }

    // "Добавить" lists the first device not yet listed, counted 0: a row of
    // its own that a save writes, so the title's mark follows at once. Once
    // every device is listed, the new row shows the first one again; counted
    // 0 it adds nothing to that device's row and the project stays as saved,
    // until a count typed in it adds to the row.
    void addingRowMarksTheChange()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetPage();
        page->activatePage();
        QSignalSpy said(QuorelAuxiliary::CProjectChanges::Instance(), &QuorelAuxiliary::CProjectChanges::Changed);
        QTemporaryDir dir;
        const QStringList devices{QStringLiteral("Умывальник"), QStringLiteral("Ванна"), QStringLiteral("Смывной бак")};
        for (int row = 0; row < devices.size(); ++row)
        {
            QVERIFY(module->SaveData(dir.filePath(QStringLiteral("before %1.xml").arg(row))));
            QVERIFY(!module->HasChanges());
            const int saidBefore = said.count();
            page->Form().m_pAddDeviceBtn->click();
            QCOMPARE(page->RowDevice(row), devices[row]);
            QVERIFY(module->HasChanges());
            QVERIFY(said.count() > saidBefore);
            QCOMPARE(int(page->GetValues().devices.size()), row + 1);
            QVERIFY(module->IsModified());
        }
        const QString path = dir.filePath(QStringLiteral("rows.xml"));
        QVERIFY(module->SaveData(path));
        QCOMPARE(ReadAll(path).count("Count=\"0\""), 3);

        page->Form().m_pAddDeviceBtn->click();
        QTableWidget* table = page->Form().m_pDevicesTable;
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(page->RowDevice(3), devices[0]);
        QCOMPARE(int(page->GetValues().devices.size()), 3);
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());
        table->item(3, 1)->setText(QStringLiteral("2"));
        QCOMPARE(page->GetValues().devices.begin()->count, 2);
        QVERIFY(module->HasChanges());
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // The results shown are those of the rows and the consumers shown: none
    // without rows, none while a count or the consumers are being typed,
    // those of the values in force again once the edit is taken, refused
    // or cancelled. Dwelling with baths, 120 to 200 l/day a resident; the
    // basin draws 0.07 l/s cold and hot.
    void shownResultsBelongToShownRows()
    {
        ModulePtr module = LaidOut();
        CTab_01* page = module->GetPage();
        page->activatePage();
        Ui_ED_CTab01& form = page->Form();
        QLineEdit* const results[] = {form.lineEdit_1, form.lineEdit_2, form.lineEdit_3, form.lineEdit_4,
                                      form.lineEdit_5, form.lineEdit_6, form.lineEdit_7, form.lineEdit_8};
        auto shown = [&results] {
            QStringList texts;
            for (const QLineEdit* edit : results)
                texts << edit->text();
            return texts;
        };
        const QStringList none{"", "", "", "", "", "", "", ""};
        QCOMPARE(shown(), none);
        QLineEdit* consumers = form.m_pNumConsumers;
        consumers->selectAll();
        QTest::keyClicks(consumers, QStringLiteral("4"));
        QuorelTest::LeaveField(consumers);
        QCOMPARE(shown(), none);

        // A basin counted 0: 4 x 120 = 480 and 4 x 200 = 800 l/day, with no
        // flow at all every litre of it cold.
        form.m_pAddDeviceBtn->click();
        QCOMPARE(shown(), (QStringList{"480", "0", "800", "0", "0", "0", "0", "0"}));

        // Typing a count hides the results until it is taken.
        QTableWidget* table = form.m_pDevicesTable;
        QLineEdit* editor = DinPageDriver::TypeCount(table, 0, QStringLiteral("1"));
        QVERIFY(editor);
        QCOMPARE(shown(), none);
        QCOMPARE(page->GetValues().devices.begin()->count, 0);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        // One basin, x = 0.07: q = 0.682 * 0.07^0.45 - 0.14 = 0.682 * 0.302200 - 0.14 = 0.066100 l/s, cold
        // and hot alike, so the day splits in halves: 240 / 240 and 400 / 400.
        const QStringList oneBasin{"240", "240", "400", "400", "0.0661", "0.0661", "0.07", "0.07"};
        QCOMPARE(shown(), oneBasin);

        // Cancelled: the results of the count in force come back.
        editor = DinPageDriver::TypeCount(table, 0, QStringLiteral("3"));
        QVERIFY(editor);
        QCOMPARE(shown(), none);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("1"));
        QCOMPARE(shown(), oneBasin);

        // "Рассчитать" takes a count still being typed: two basins, x = 0.14:
        // q = 0.682 * 0.14^0.45 - 0.14 = 0.682 * 0.412817 - 0.14 = 0.141541 l/s.
        QVERIFY(DinPageDriver::TypeCount(table, 0, QStringLiteral("2")));
        form.m_pCalculateBtn->click();
        const QStringList twoBasins{"240", "240", "400", "400", "0.1415", "0.1415", "0.14", "0.14"};
        QCOMPARE(shown(), twoBasins);

        // The consumers being typed hide the daily demand only.
        consumers->selectAll();
        QTest::keyClicks(consumers, QStringLiteral("6"));
        QCOMPARE(shown(), (QStringList{"", "", "", "", "0.1415", "0.1415", "0.14", "0.14"}));
        QuorelTest::LeaveField(consumers);
        // 6 x 120 = 720 and 6 x 200 = 1200 l/day, in halves.
        QCOMPARE(shown(), (QStringList{"360", "360", "600", "600", "0.1415", "0.1415", "0.14", "0.14"}));
        consumers->selectAll();
        QTest::keyClicks(consumers, QStringLiteral("x"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Количество потребителей, шт»:"));
        QuorelTest::LeaveField(consumers);
        QCOMPARE(consumers->text(), QStringLiteral("6"));
        QCOMPARE(shown().first(), QStringLiteral("360"));

        // The last row deleted: no results shown; the results stored stay.
        table->setCurrentCell(0, 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление прибора?"));
        form.m_pDelDeviceBtn->click();
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(shown(), none);
        QCOMPARE(page->GetValues().expColdWaterMin, 360.0);
    }

    // Every whole number of the example project given as a fraction, a
    // negative number, a giant one, no number or nothing is refused when the
    // project opens, with its element and attribute (the module manager says
    // the refusal).
    void wholeNumbersReadWholeOrRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("text");
        const struct
        {
            const char* path;
            const char* attribute;
        } places[] = {{"ConsumerNumber", "value"}, {"Device", "Count"}};
        for (const auto& place : places)
            for (const char* text : {"2.5", "-1", "1e12", "nan", "abc", ""})
                QTest::addRow("%s %s %s", place.path, place.attribute, text)
                    << QString::fromLatin1(place.path) << QString::fromLatin1(place.attribute)
                    << QString::fromLatin1(text);
    }

    void wholeNumbersReadWholeOrRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, attribute);
        QFETCH(QString, text);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        const QString element = DinElementName() + QLatin1Char('/') + path;
        const QString project =
            ProjectWithValue(ExampleProjectBytes(QStringLiteral("waterdin.xml")), element, attribute, text);
        QVERIFY(!project.isEmpty());
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(!LoadText(*module, project));
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, element);
        QCOMPARE(refusal.attribute, attribute);
        QCOMPARE(refusal.text, text);
    }

    // The example project opens without a word and its element is saved
    // again byte for byte.
    void exampleOpensSilentlyAndSavesIdentically()
    {
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QuorelAuxiliary::ClearReadRefusal();
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("waterdin.xml"))));
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
        QTemporaryDir dir;
        const QString saved = SaveNewProject(*module, dir.filePath(QStringLiteral("example.xml")));
        QVERIFY(!saved.isEmpty());
        const QByteArray element =
            ElementBytes(ExampleProjectBytes(QStringLiteral("waterdin.xml")), (DinElementName()).toLatin1());
        QVERIFY(!element.isEmpty());
        QCOMPARE(ElementBytes(ReadAll(saved), (DinElementName()).toLatin1()), element);
    }

    // A purpose the list lacks, an empty one too, is the project's: the
    // example «Школа» with the purpose emptied or renamed opens with one box
    // naming element and attribute, the list shows it marked «(нет в базе)»
    // (an empty one: none chosen, never the list's first),
    // no peak flow is shown or calculated for it (never the default
    // purpose's 0.93 l/s), and the save writes purpose and flows back.
    void storedPurposeTheListLacksKept_data()
    {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("item");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("unknown") << QStringLiteral("Бассейн") << QStringLiteral("Бассейн (нет в базе)");
    }

    void storedPurposeTheListLacksKept()
    {
        QFETCH(QString, purpose);
        QFETCH(QString, item);
        QString text = QuorelAuxiliary::FromProjectFileBytes(ExampleProjectBytes(QStringLiteral("waterdin.xml")));
        const QString school = QStringLiteral("<BuildingType value=\"Школа\"/>");
        QVERIFY(text.contains(school));
        text.replace(school, QStringLiteral("<BuildingType value=\"%1\"/>").arg(purpose));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("purpose.xml"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QuorelAuxiliary::ToProjectFileBytes(text));
        }
        ModulePtr module = LaidOut();
        ExpectMessageBox(QStringLiteral("Проект хранит назначение здания \"%1\" (элемент QuorelWaterExpenceDin/"
                                        "BuildingType, атрибут value), которого нет в списке назначений. Проект "
                                        "сохраняет его; расчетные расходы с ним не вычисляются, пока не выбрано "
                                        "назначение из списка.")
                             .arg(purpose));
        QVERIFY(LoadProject(*module, path));
        QCOMPARE(PendingAnswers(), 0);
        CTab_01* page = module->GetPage();
        QCOMPARE(page->GetValues().buildingType, purpose);
        QCOMPARE(page->Form().m_pBuildingPurposeCmb->currentText(), item);
        QCOMPARE(page->Form().lineEdit_5->text(), QString());
        QVERIFY(!module->IsModified());

        // Calculating with it changes nothing the file holds.
        page->Form().m_pCalculateBtn->click();
        QCOMPARE(page->GetValues().buildingType, purpose);
        QCOMPARE(page->GetValues().expenditureCalcCold, 2.343351299006681);

        const QString saved = SaveNewProject(*module, dir.filePath(QStringLiteral("saved.xml")));
        QVERIFY(!saved.isEmpty());
        const QString written = QuorelAuxiliary::FromProjectFileBytes(ReadAll(saved));
        QVERIFY2(written.contains(QStringLiteral("<BuildingType value=\"%1\"/>").arg(purpose)), qPrintable(written));
        QVERIFY2(written.contains(QStringLiteral("<ExpenditureCalcCold value=\"2.343351299006681\"/>")),
                 qPrintable(written));

        // Choosing a purpose of the list calculates with it; choosing the
        // stored one again puts the record back.
        QComboBox* combo = page->Form().m_pBuildingPurposeCmb;
        QVERIFY(DinPageDriver::ChoosePurpose(combo, QStringLiteral("Школа")));
        QVERIFY(module->HasChanges());
        QCOMPARE(page->GetValues().buildingType, QStringLiteral("Школа"));
        QVERIFY(!page->Form().lineEdit_5->text().isEmpty());
    }

    // The purpose list is the view of the record's declared purpose: a
    // purpose picked by keys is the record's (the module has changes), the
    // example's «Школа» picked back leaves none, and the record holds what
    // the list shows, never read from the list's text.
    void purposeListIsTheRecordsView()
    {
        ModulePtr module = LaidOut();
        QVERIFY(LoadProject(*module, ExampleProjectPath(QStringLiteral("waterdin.xml"))));
        CTab_01* page = module->GetPage();
        QComboBox* combo = page->Form().m_pBuildingPurposeCmb;
        const QuorelModuleSkeleton::CChoiceValue* purpose = QuorelModuleSkeleton::ChoiceValueOf(combo);
        QVERIFY2(purpose, "the purpose list is no view of a declared choice");
        QCOMPARE(purpose->Spec().Key(), QStringLiteral("BuildingType"));
        QCOMPARE(purpose->Value(), QStringLiteral("Школа"));
        QVERIFY(!module->HasChanges());
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const int shown = combo->currentIndex();
        const bool down = shown + 1 < combo->count();
        combo->setFocus();
        QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(combo->currentIndex() != shown);
        QCOMPARE(page->GetValues().buildingType, combo->currentData().toString());
        QVERIFY(module->HasChanges());
        QTest::keyClick(combo, down ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(page->GetValues().buildingType, QStringLiteral("Школа"));
        QVERIFY(!module->HasChanges());
    }

    void projectWithoutElementKeepsNewProjectValues()
    {
        ModulePtr module = LaidOut();
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root/>")));
        QVERIFY(module->LoadData(&document));
        QCOMPARE(module->GetPage()->GetValues().buildingType, QStringLiteral("Жилое с ванными"));
        QCOMPARE(module->GetPage()->Form().m_pBuildingPurposeCmb->currentText(), QStringLiteral("Жилое с ванными"));
        QVERIFY(!module->IsModified());
    }

    // A project file that cannot be written: said once, naming the file,
    // and the save fails without leaving a file.
    void failedSaveIsReported()
    {
        ModulePtr module = LaidOut();
        VerifyFailedWriteReported(*module, QStringLiteral("Модуль расчета расходов по ДИН"));
    }
};

QTEST_MAIN(TestWaterExpenceDinModule)
#include "tst_waterexpencedin_module.moc"
