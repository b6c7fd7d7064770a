// The reference editors driven by the keyboard, key by key: a new row's first
// cell takes what is typed and Enter commits it there (no button of the
// editor is pressed, no row added); after a refusal the refused cell has the
// keyboard; a DIN device without a flow is refused at OK; a type number that
// another type has is refused; choosing another entry while a refused text
// is shown asks first.
#include "EditorCaseSupport.h"
#include "EditorKeys.h"

#include "ChemicalResistanceRedactorDialog.h"
#include "ConnectionNodesRedactorDialog.h"
#include "CoolantRedactorDialog.h"
#include "DINRedactorDialog.h"
#include "EmbrasureRedactorDialog.h"
#include "HeatingDevicesRedactorDialog.h"
#include "KMSRedactorDialog.h"
#include "PipeRedactorDialog.h"
#include "RadiatorValvesRedactorDialog.h"

#include <QApplication>
#include <QLineEdit>

using QuorelChemicalResistanceDatabase::CChemicalResistanceEntry;
using QuorelChemicalResistanceDatabase::CChemicalResistanceRedactorDialog;
using QuorelConnectionNodesDatabase::CConnectionNodeEntry;
using QuorelConnectionNodesDatabase::CConnectionNodesRedactorDialog;
using QuorelCoolantDatabase::CCoolantEntry;
using QuorelCoolantDatabase::CCoolantRedactorDialog;
using QuorelCoolantDatabase::CCoolantRow;
using QuorelDeviceDINDatabase::CDINRedactorDialog;
using QuorelEmbrasureDatabase::CEmbrasureRedactorDialog;
using QuorelHeatingDevicesDatabase::CHeatingDeviceGroup;
using QuorelHeatingDevicesDatabase::CHeatingDevicesRedactorDialog;
using QuorelKmsDatabase::CKMSRedactorDialog;
using QuorelPipeDatabase::CPipeRedactorDialog;
using QuorelRadiatorValvesDatabase::CRadiatorValvesRedactorDialog;

namespace
{

// One editor with an add-row button: how to build it with records, which button to click, and what
// to type into the row that appears.
struct CRowCase
{
    const char* name;
    // Hands out a new dialog that the caller owns; the test puts it into a unique_ptr at once.
    std::function<QDialog*()> make;
    const char* addButton;
    // Also the column where the current cell must stand after the click: 1 for connection nodes, 0
    // for KMS.
    int column; // the first shown column
    QString typed;
    QString shown;
};

// Built once and kept, since the data rows carry indexes into it. The dialogs are created when
// make is called, so listing the cases for the data function creates no widget.
const std::vector<CRowCase>& RowCases()
{
    static const std::vector<CRowCase> cases = {
        {"connection nodes",
         [] {
             auto* d = new CConnectionNodesRedactorDialog;
             // The records are loaded before the dialog is shown, so the row added later joins
             // rows that are already there.
             d->LoadRecords(Fixture().Holder().GetConnectionNodesDatabase()->GetNodes());
             return d;
         },
         "m_pAddItem", 1, QStringLiteral("2"), QStringLiteral("2")},
        {"KMS",
         [] {
             auto* d = new CKMSRedactorDialog;
             d->LoadRecords(Fixture().Holder().GetKmsDatabase()->GetCategories());
             return d;
         },
         "m_pAddToTable", 0, QStringLiteral("300"), QStringLiteral("300")},
        {"chemical resistance",
         [] {
             // The typed text holds a blank on purpose: a blank sent to a focused button clicks
             // it, so this would add another row if the focus had stayed on the add button.
             auto* d = new CChemicalResistanceRedactorDialog;
             d->LoadRecords(Fixture().Holder().GetChemicalResistanceDatabase()->GetRecords());
             return d;
         },
         "m_pAdd2", 0, QStringLiteral("Серная кислота"), QStringLiteral("Серная кислота")},
        {"radiator valves",
         [] {
             auto* d = new CRadiatorValvesRedactorDialog;
             d->LoadRecords(Fixture().Holder().GetRadiatorValvesDatabase()->GetGroups());
             return d;
         },
         "m_pAdd2", 1, QStringLiteral("Тест узел"), QStringLiteral("Тест узел")},
        {"heating devices",
         [] {
             auto* d = new CHeatingDevicesRedactorDialog;
             d->LoadRecords(Fixture().Holder().GetHeatingDevicesDatabase()->GetGroups());
             return d;
         },
         "m_pAdd2", 1, QStringLiteral("Завод В"), QStringLiteral("Завод В")},
        // A coolant without a row at 0 °C: the new row (0 °C) stands first.
        {"coolants",
         [] {
             // The rows stand at 10 and 20 degrees. The typed 5 is still below 10, so the new row
             // keeps its place at the top and the row index remembered by the test stays right
             // after the commit.
             CCoolantEntry brine(QStringLiteral("Рассол"), 3);
             brine.AddRow(CCoolantRow(10, 3500, 1100, 2));
             brine.AddRow(CCoolantRow(20, 3510, 1095, 1.8));
             auto* d = new CCoolantRedactorDialog;
             d->LoadRecords({brine});
             return d;
         },
         "m_pAddToTable", 0, QStringLiteral("5"), QStringLiteral("5")},
    };
    return cases;
}

} // namespace

// Tests that look at the dialog alone load it from the shared Fixture() or from records made on
// the spot. Those that check what reaches the database use a CEditorFixture of their own and open
// the editor through RunEditor, so their saving does not touch the shared records.
class TestEditorKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init() { QuorelTest::ClearAnswers(); }
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QuorelTest::ClearAnswers();
    }

    void newRowTakesTheTypedText_data();
    void newRowTakesTheTypedText();
    void addedEntryTakesTheTypedText_data();
    void addedEntryTakesTheTypedText();
    void enterAfterRefusalStaysInTheTable();
    void dinDeviceWithoutFlowIsRefusedAtOk();
    void repeatedTypeNumberIsRefused_data();
    void repeatedTypeNumberIsRefused();
    void storedRepeatedNumberIsRefusedAtOk();
    void switchWithRefusedTextAsks_data();
    void switchWithRefusedTextAsks();
};

void TestEditorKeyboard::newRowTakesTheTypedText_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(RowCases().size()); ++i)
        QTest::newRow(RowCases()[size_t(i)].name) << i;
}

// A click on the add-row button, then the text (blanks included) and Enter:
// the text stands in the new row's first cell, and nothing else happened.
void TestEditorKeyboard::newRowTakesTheTypedText()
{
    QFETCH(int, index);
    const CRowCase& rowCase = RowCases()[size_t(index)];
    const std::unique_ptr<QDialog> editor(rowCase.make());
    // The key helpers name no widget, so the keys depend on the focus, and there is no focus
    // widget unless a window of the application is active.
    QVERIFY(ShowActive(editor.get()));
    QTableWidget* table = Table(editor.get());
    const int rows = table->rowCount();

    QPushButton* add = Button(editor.get(), rowCase.addButton);
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(table->rowCount(), rows + 1);
    // Asked from the table, not taken as the last row: the new coolant row, for one, stands first.
    const int row = table->currentRow();
    QCOMPARE(table->currentColumn(), rowCase.column);
    // With the focus still on the button, a blank or Enter would press it again instead of going
    // into the cell.
    QVERIFY(QApplication::focusWidget() != add);

    // A dialog opened by a key after all fails the test as unexpected.
    TypeKeys(rowCase.typed);
    PressEnter();
    QTRY_COMPARE(Cell(table, row, rowCase.column), rowCase.shown);
    // Once the cell's editor has closed, the focus must be back on the table, so that the next
    // Enter goes there.
    QTRY_VERIFY(QApplication::focusWidget() == table);
    // A second Enter with no edit going on. In a dialog this key can press a default button, which
    // would add a row or close the editor; the checks below rule out both.
    PressEnter();
    // That nothing happens can be checked only after giving it time to happen, so events are run
    // first.
    QTest::qWait(50);
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(table->rowCount(), rows + 1);
    QCOMPARE(MessageBoxTexts(), QStringList());
    QVERIFY(editor->isVisible());
}

void TestEditorKeyboard::addedEntryTakesTheTypedText_data()
{
    QTest::addColumn<int>("editor");
    // The numbers select the branch in the test's switch; 2 falls to its default branch.
    QTest::newRow("DIN device: its pressure") << 0;
    QTest::newRow("pipe: its outer diameter") << 1;
    QTest::newRow("heating-device type: its number") << 2;
}

// An entry added by name: typing goes on in its row's first cell or, for a
// group of items, in its number.
void TestEditorKeyboard::addedEntryTakesTheTypedText()
{
    QFETCH(int, editor);
    std::unique_ptr<QDialog> dialog;
    // Kept by the pipe branch; the other two replace it with a text that suits their field.
    QString typed = QStringLiteral("20");
    switch (editor)
    {
    case 0:
    {
        auto* d = new CDINRedactorDialog;
        d->LoadRecords(Fixture().Holder().GetDeviceDINDatabase()->GetDevices());
        dialog.reset(d);
        typed = QStringLiteral("0,2");
        break;
    }
    case 1:
    {
        auto* d = new CPipeRedactorDialog;
        d->LoadRecords(Fixture().Holder().GetPipeDatabase()->GetPipes());
        dialog.reset(d);
        break;
    }
    default:
    {
        auto* d = new CHeatingDevicesRedactorDialog;
        d->LoadRecords(Fixture().Holder().GetHeatingDevicesDatabase()->GetGroups());
        dialog.reset(d);
        typed = QStringLiteral("7");
        break;
    }
    }
    QVERIFY(ShowActive(dialog.get()));
    QPushButton* add = Button(dialog.get(), "m_pAdd1");
    // The answer is registered before the click, because the click itself opens the input dialog
    // and the next line already expects it answered.
    QuorelTest::AnswerNextInputDialog(QStringLiteral("Новая запись"), true, QStringLiteral("Добавление нового"));
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("m_pComboBox1"))->currentText(),
             QStringLiteral("Новая запись"));
    // Another window had the activation while the name was asked for, and focusWidget() is null as
    // long as no window of the application is active.
    QVERIFY(Reactivate(dialog.get()));
    // The null test comes first: no focus at all must count as not ready yet, not as a focus that
    // has left the button.
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != add);

    TypeKeys(typed);
    PressEnter();
    QTableWidget* table = Table(dialog.get());
    // "0,2" is typed and "0.2" expected: the comma is taken as a decimal sign and shown as a
    // point.
    if (editor == 0)
        QTRY_COMPARE(Cell(table, 0, 0), QStringLiteral("0.2"));
    else if (editor == 1)
        QTRY_COMPARE(Cell(table, 0, 0), QStringLiteral("20"));
    else
    {
        // Holds because the default branch above, the one that leads here, built a dialog of
        // exactly this type.
        auto* d = static_cast<CHeatingDevicesRedactorDialog*>(dialog.get());
        QCOMPARE(d->m_lineEditId->text(), typed);
        // The field showing 7 does not prove that the number was taken, so the new group is looked
        // up in the edited records and its groupId compared as well.
        const auto& groups = d->GetEditedRecords();
        const auto group = std::find_if(groups.begin(), groups.end(), [](const CHeatingDeviceGroup& g) {
            return g.groupName == QStringLiteral("Новая запись");
        });
        QVERIFY(group != groups.end());
        QCOMPARE(group->groupId, 7);
    }
    QTest::qWait(50);
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(MessageBoxTexts(), QStringList());
}

// "abc" typed into the cold flow of a DIN device and Enter: refused; the
// refused cell is current with the keyboard on the table, so the next Enter
// opens nothing (the add button is no default button).
void TestEditorKeyboard::enterAfterRefusalStaysInTheTable()
{
    CDINRedactorDialog editor;
    editor.LoadRecords(Fixture().Holder().GetDeviceDINDatabase()->GetDevices());
    QVERIFY(ShowActive(&editor));
    QTableWidget* table = editor.m_pDataTableWidget;
    table->setFocus();
    // Column 1 is the cold flow, which the message names by its header.
    table->setCurrentCell(0, 1);
    const QString inForce = Cell(table, 0, 1);
    // Must be in place before Enter, which raises the box. The complete text is compared
    // afterwards.
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение в строке 1, столбце \"Расход ХВ, л/с\" не принято."));
    TypeKeys(QStringLiteral("abc"));
    PressEnter();
    QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(MessageBoxTexts(), QStringList{QStringLiteral(
                                    "Значение в строке 1, столбце \"Расход ХВ, л/с\" не принято. "
                                    "Значение \"abc\" не является числом. Введите число от 0 до 100, например 0,5 или 0.5.")});
    // The message box took the activation; the window needs it back before the focus can be
    // judged.
    QVERIFY(Reactivate(&editor));
    QTRY_VERIFY(QApplication::focusWidget() == table);
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->currentColumn(), 1);
    // The cell shows the value in force again, never the refused text.
    QCOMPARE(Cell(table, 0, 1), inForce);

    // If Enter still reached the add button, its input dialog would open here with no answer
    // prepared for it.
    PressEnter();
    PressEnter();
    QTest::qWait(50);
    QCOMPARE(QuorelTest::PendingAnswers(), 0);
    // The count is pinned: an entry added by one of the Enter keys would make it 5.
    QCOMPARE(ComboItems(editor.m_pComboBox1).size(), 4);
    QVERIFY(editor.isVisible());
}

// A new device type without values: OK names its cold flow and stays open;
// with a flow typed the device is stored and usable.
void TestEditorKeyboard::dinDeviceWithoutFlowIsRefusedAtOk()
{
    CEditorFixture fixture;
    // These are filled inside the script and compared after RunEditor returns, when the dialog can
    // no longer be asked.
    QStringList refusals;
    bool openAfterOk = false;
    QVERIFY(RunEditor<CDINRedactorDialog>(fixture.Holder().GetDeviceDINDatabase().data(),
                                          [&](CDINRedactorDialog* d) {
                                              QuorelTest::AnswerNextInputDialog(QStringLiteral("Test device"), true, QStringLiteral("Добавление нового прибора"));
                                              d->m_pAdd1->click();
                                              // Set before OK is clicked, as the refusal box opens
                                              // during the click.
                                              QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Расход ХВ, л/с"));
                                              d->m_pOKBtn->click();
                                              // Taken right after the refused OK; later the dialog
                                              // closes in the normal way and would look the same
                                              // as if it had closed here.
                                              openAfterOk = d->isVisible();
                                              refusals = MessageBoxTexts();
                                              // Column 2 is the hot flow. One flow is enough: the
                                              // cold one stays empty, and the saved device is
                                              // expected with "0.1" and an empty text.
                                              TypeIntoCell(d->m_pDataTableWidget, 0, 2, QStringLiteral("0,1"));
                                          }));
    QVERIFY(openAfterOk);
    QCOMPARE(refusals, QStringList{QStringLiteral(
                           "Значение в строке 1, столбце \"Расход ХВ, л/с\" не принято. Не задан ни расход холодной, "
                           "ни расход горячей воды. Введите хотя бы один расход, число от 0 до 100.")});
    // Both iterators compared below come from this one object, as iterators of different
    // containers must not be compared.
    auto& devices = *fixture.Reopen().GetDeviceDINDatabase();
    const auto device = devices.FindDevice(QStringLiteral("Test device"));
    QVERIFY(device != devices.GetDevices().end());
    QCOMPARE(device->ExpenditureHot, QStringLiteral("0.1"));
    QCOMPARE(device->ExpenditureCold, QString());
    // The reopened set must report no problem either, so a device with a single flow can be read
    // back as well as saved.
    QCOMPARE(fixture.Holder().GetLoadProblems(), QStringList());
}

void TestEditorKeyboard::repeatedTypeNumberIsRefused_data()
{
    // group is the type whose number gets edited, holder the type that already has number 1 and is
    // named in the refusal.
    QTest::addColumn<int>("editor");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("holder");
    QTest::newRow("heating devices") << 0 << QStringLiteral("Радиаторы стальные панельные")
                                     << QStringLiteral("Радиаторы чугунные секционные");
    QTest::newRow("radiator valves") << 1 << QStringLiteral("Запорные клапаны")
                                     << QStringLiteral("Термостатические клапаны");
}

// The type numbered 2 gets 1, the number of another type, typed and Enter:
// refused, said, the type keeps 2 and OK is refused alike; 3 is taken.
void TestEditorKeyboard::repeatedTypeNumberIsRefused()
{
    QFETCH(int, editor);
    QFETCH(QString, group);
    QFETCH(QString, holder);
    const QString refusal = QStringLiteral("Номер 1 уже задан для \"%1\"! Введите другой номер.").arg(holder);
    QStringList said;
    bool openAfterOk = false;
    bool keptItsNumber = false;
    // Generic because the two dialogs are unrelated types that share the member names used here.
    // numberOf reads the number from the record, so that it can be told apart from the text in the
    // field.
    auto script = [&](auto* d, auto numberOf) {
        QVERIFY(ChooseItem(d->m_pComboBox1, group));
        // The rest relies on this starting number: it is the one the type must keep after the
        // refusal.
        QCOMPARE(d->m_lineEditId->text(), QStringLiteral("2"));
        // Without the selection the typed 1 would join the old 2 and not replace it.
        d->m_lineEditId->selectAll();
        QTest::keyClicks(d->m_lineEditId, QStringLiteral("1"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Номер 1 уже задан для \""));
        QTest::keyClick(d->m_lineEditId, Qt::Key_Return);
        // The record is asked, not the field: after the refusal the field still shows 1 while the
        // type must have kept 2.
        keptItsNumber = numberOf(d) == 2;
        // OK meets the same refused number and must refuse again, so a second answer is needed;
        // one answer serves one box.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Номер 1 уже задан для \""));
        d->m_pOKBtn->click();
        openAfterOk = d->isVisible();
        said = MessageBoxTexts();
        QCOMPARE(d->m_lineEditId->text(), QStringLiteral("1"));
        d->m_lineEditId->selectAll();
        // No Enter follows: the number is expected in the saved database although it was not
        // confirmed by a key.
        QTest::keyClicks(d->m_lineEditId, QStringLiteral("3"));
    };
    CEditorFixture fixture;
    QStringList numbers;
    switch (editor)
    {
    case 0:
    {
        QVERIFY(RunEditor<CHeatingDevicesRedactorDialog>(
            fixture.Holder().GetHeatingDevicesDatabase().data(), [&](CHeatingDevicesRedactorDialog* d) {
                script(d, [&](CHeatingDevicesRedactorDialog* e) {
                    // The group is searched by name through the accessor and the result is used at
                    // once, so the group must be among the edited records.
                    return QuorelRedactor::FindNamed(e->GetEditedRecords(), group,
                                                     [](auto& g) -> auto& { return g.groupName; })
                        ->groupId;
                });
            }));
        for (const auto& g : fixture.Reopen().GetHeatingDevicesDatabase()->GetGroups())
            numbers << QString::number(g.groupId);
        break;
    }
    default:
    {
        QVERIFY(RunEditor<CRadiatorValvesRedactorDialog>(
            fixture.Holder().GetRadiatorValvesDatabase().data(), [&](CRadiatorValvesRedactorDialog* d) {
                script(d, [&](CRadiatorValvesRedactorDialog* e) {
                    return QuorelRedactor::FindNamed(e->GetEditedRecords(), group,
                                                     [](auto& g) -> auto& { return g.groupName; })
                        ->groupId;
                });
            }));
        for (const auto& g : fixture.Reopen().GetRadiatorValvesDatabase()->GetGroups())
            numbers << QString::number(g.groupId);
        break;
    }
    }
    // A check that fails inside the script leaves the script alone. These flags start as false, so
    // a script that stopped early is caught here too.
    QVERIFY(keptItsNumber);
    QVERIFY(openAfterOk);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(said, (QStringList{refusal, refusal}));
    // The order of the groups is not under test. Sorting as text gives the numeric order here, the
    // numbers having one digit.
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, (QStringList{"1", "3"}));
}

// Two types of one number in the records: OK shows the second and names the
// first.
void TestEditorKeyboard::storedRepeatedNumberIsRefusedAtOk()
{
    CHeatingDevicesRedactorDialog editor;
    // The clash is put into the records directly, since typing a number that is already in use is
    // refused before it gets there.
    editor.LoadRecords({CHeatingDeviceGroup(QStringLiteral("Конвекторы"), 4),
                        CHeatingDeviceGroup(QStringLiteral("Панели"), 4)});
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Номер 4 уже задан для \"Конвекторы\"! Введите другой номер."));
    editor.m_pOKBtn->click();
    QCOMPARE(MessageBoxTexts(),
             QStringList{QStringLiteral("Номер 4 уже задан для \"Конвекторы\"! Введите другой номер.")});
    QCOMPARE(editor.m_pComboBox1->currentText(), QStringLiteral("Панели"));
    // A dialog not yet accepted has the result Rejected, so this shows that OK did not go through.
    QCOMPARE(editor.result(), int(QDialog::Rejected));
}

void TestEditorKeyboard::switchWithRefusedTextAsks_data()
{
    // other is what the next entry holds in the same column. The second row types 0 because the
    // range of that value begins above 0, so it is a number and still refused.
    QTest::addColumn<int>("editor");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    QTest::newRow("DIN devices, «abc» as a flow") << 0 << 1 << QStringLiteral("abc") << QStringLiteral("0.07");
    QTest::newRow("openings, K = 0") << 1 << 4 << QStringLiteral("0") << QStringLiteral("2.3");
}

// A refused text, then the next entry of combo 1 chosen with the keyboard:
// the question; No keeps the entry and the text, Yes shows the next entry.
// Nothing is stored.
void TestEditorKeyboard::switchWithRefusedTextAsks()
{
    QFETCH(int, editor);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    CEditorFixture fixture;
    // The whole database is compared byte by byte at the end, which shows a stray write to any
    // record, not just to the edited one.
    const QByteArray before = fixture.Bytes();
    QStringList said;
    QString keptEntry;
    QString keptText;
    bool keptMark = false;
    QString shownAfterYes;
    auto script = [&](QDialog* d, QComboBox* combo) {
        QTableWidget* table = Table(d);
        const QString first = combo->currentText();
        // This fragment occurs in the refusal and in the question alike; which of them appeared is
        // settled by the exact texts compared at the end.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение \""));
        // Here the refused text is expected to stay in the cell, unlike after an edit ended with
        // Tab or Enter; that leftover text is what the question is about.
        TypeIntoCell(table, 0, column, typed);
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Значение \""));
        combo->setFocus();
        // Down on a focused combo moves to the next item. The answer No must bring the first entry
        // back.
        QTest::keyClick(combo, Qt::Key_Down);
        // Left empty if the entry did change, which the check after the run reports.
        keptEntry = combo->currentText() == first ? first : QString();
        keptText = Cell(table, 0, column);
        keptMark = !table->item(0, column)->toolTip().isEmpty();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Значение \""));
        // The same key again: as No kept the first entry, this step leads to the same next entry,
        // now with the answer Yes.
        QTest::keyClick(combo, Qt::Key_Down);
        shownAfterYes = Cell(table, 0, column);
        said = MessageBoxTexts();
    };
    const QString question =
        QStringLiteral("Значение \"%1\" не принято и не сохранено. Перейти к другой записи и отказаться от него?")
            .arg(typed);
    if (editor == 0)
        QVERIFY(RunEditor<CDINRedactorDialog>(
            fixture.Holder().GetDeviceDINDatabase().data(),
            [&](CDINRedactorDialog* d) { script(d, d->m_pComboBox1); }, false));
    else
        QVERIFY(RunEditor<CEmbrasureRedactorDialog>(
            fixture.Holder().GetEmbrasureDatabase().data(),
            [&](CEmbrasureRedactorDialog* d) { script(d, d->m_pComboBox1); }, false));
    QVERIFY(!keptEntry.isEmpty());
    QCOMPARE(keptText, typed);
    QVERIFY(keptMark);
    QCOMPARE(shownAfterYes, other);
    // Three boxes in this order: the refusal, the question answered No and the question answered
    // Yes. mid(1) drops the refusal and leaves two identical questions.
    QCOMPARE(said.size(), 3);
    QCOMPARE(said.mid(1), (QStringList{question, question}));
    QCOMPARE(fixture.Bytes(), before);
}

QTEST_MAIN(TestEditorKeyboard)
#include "tst_editor_keyboard.moc"
