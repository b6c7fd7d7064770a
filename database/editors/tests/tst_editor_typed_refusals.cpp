// Numbers typed key by key into the reference editors: a text that is no
// number, no whole number where whole numbers belong, or a number past the
// range is refused aloud where it is typed, the message naming the column
// (or the field) and the reason; the cell or field then shows the value in
// force, the record keeps it, and OK takes the editor's records as they are
// (the refused text is not said again, nor stored).
#include "EditorCaseSupport.h"
#include "EditorKeys.h"

#include "CoolantRedactorDialog.h"
#include "HeatingDevicesRedactorDialog.h"
#include "KMSRedactorDialog.h"
#include "MaterialRedactorDialog.h"
#include "PipeRedactorDialog.h"

#include <QApplication>
#include <QLineEdit>

using QuorelCoolantDatabase::CCoolantRedactorDialog;
using QuorelHeatingDevicesDatabase::CHeatingDeviceEntry;
using QuorelHeatingDevicesDatabase::CHeatingDevicesRedactorDialog;
using QuorelKmsDatabase::CKMSRedactorDialog;
using QuorelMaterialDatabase::CMaterialRedactorDialog;
using QuorelPipeDatabase::CPipeRedactorDialog;

namespace
{

// One number column of an editor: how the editor is made and shown, the
// cell typed into and the record's value of that cell.
struct CColumnCase
{
    std::function<QDialog*()> make;
    int row;
    int column;
    QString header;
    std::function<QString(QDialog*)> stored;
};

// A column of the heating-device editor: the record's value of that cell
// (a whole number or a number with its digits).
template <class T>
CColumnCase HeatingDeviceCase(int column, const QString& header, T CHeatingDeviceEntry::*field)
{
    return {[] {
                auto* d = new CHeatingDevicesRedactorDialog;
                d->LoadRecords(Fixture().Holder().GetHeatingDevicesDatabase()->GetGroups());
                return d;
            },
            0, column, header,
            [field](QDialog* dialog) {
                auto* d = static_cast<CHeatingDevicesRedactorDialog*>(dialog);
                for (const auto& group : d->GetEditedRecords())
                    if (group.groupName == d->m_pComboBox1->currentText() && !group.devices.empty())
                        return std::is_integral<T>::value ? QString::number(group.devices[0].*field)
                                                          : QString::number(double(group.devices[0].*field), 'g',
                                                                            QLocale::FloatingPointShortest);
                return QStringLiteral("?");
            }};
}

std::map<QString, CColumnCase>& ColumnCases()
{
    static std::map<QString, CColumnCase> cases = {
        {QStringLiteral("pipes"),
         {[] {
              auto* d = new CPipeRedactorDialog;
              d->LoadRecords(Fixture().Holder().GetPipeDatabase()->GetPipes());
              return d;
          },
          0, 0, QStringLiteral("Наружный Ø, мм"),
          [](QDialog* dialog) {
              auto* d = static_cast<CPipeRedactorDialog*>(dialog);
              for (const auto& pipe : d->GetEditedRecords())
                  if (pipe.pipeType == d->m_pComboBox1->currentText())
                      return pipe.d_outside;
              return QStringLiteral("?");
          }}},
        {QStringLiteral("materials"),
         {[] {
              auto* d = new CMaterialRedactorDialog;
              d->LoadRecords(Fixture().Holder().GetMaterialDatabase()->GetMaterialGroups());
              return d;
          },
          0, 1, QStringLiteral("К теплопроводности, Вт/м К"),
          [](QDialog* dialog) {
              auto* d = static_cast<CMaterialRedactorDialog*>(dialog);
              for (auto& group : d->GetEditedRecords())
                  if (group.GetName() == d->m_pComboBox1->currentText())
                      for (auto& material : group.GetMaterials())
                          if (material.GetName() == d->m_pComboBox2->currentText())
                              return material.GetK2();
              return QStringLiteral("?");
          }}},
        {QStringLiteral("KMS bore"),
         {[] {
              auto* d = new CKMSRedactorDialog;
              d->LoadRecords(Fixture().Holder().GetKmsDatabase()->GetCategories());
              return d;
          },
          0, 0, QStringLiteral("Диаметр условного прохода"),
          [](QDialog* dialog) {
              auto* d = static_cast<CKMSRedactorDialog*>(dialog);
              for (auto& category : d->GetEditedRecords())
                  if (category.CategoryName == d->m_pComboBox1->currentText())
                      for (auto& device : category.devices)
                          if (device.DevicesHeating == d->m_pComboBox2->currentText())
                              for (auto& mark : device.marks)
                                  if (mark.Number_Mark == d->m_pComboBox3->currentText() && !mark.entries.empty())
                                      return mark.entries[0].DUP;
              return QStringLiteral("?");
          }}},
        // The heating-device editor's sizes (whole millimetres) and heat
        // flows, as the first device of the first type holds them.
        {QStringLiteral("device height"), HeatingDeviceCase(5, QStringLiteral("Высота, мм"), &CHeatingDeviceEntry::height)},
        {QStringLiteral("device Q usual"),
         HeatingDeviceCase(8, QStringLiteral("Q ряд, Вт"), &CHeatingDeviceEntry::heatFlowUsual)},
        {QStringLiteral("device Q last"),
         HeatingDeviceCase(9, QStringLiteral("Q зам, Вт"), &CHeatingDeviceEntry::heatFlowLast)},
    };
    return cases;
}


// The editor of the case, shown and active, with a valid number typed into
// the case's cell by keys and taken (the record holds it).
void OpenWithValid(const CColumnCase& shown, const QString& valid, std::unique_ptr<QDialog>& dialog,
                   QTableWidget*& table)
{
    dialog.reset(shown.make());
    QVERIFY(ShowActive(dialog.get()));
    table = dialog->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
    QVERIFY(table);
    QCOMPARE(HeaderOf(table, shown.column), shown.header);
    TypeIntoCellByKeys(dialog.get(), table, shown.row, shown.column, valid);
    QCOMPARE(Cell(table, shown.row, shown.column), valid);
    QCOMPARE(shown.stored(dialog.get()), valid);
    QCOMPARE(MessageBoxTexts(), QStringList());
}

} // namespace

class TestEditorTypedRefusals : public QObject
{
    Q_OBJECT

private slots:
    void init() { QuorelTest::ClearAnswers(); }
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QuorelTest::ClearAnswers();
    }

    void refusedCellShowsTheValueInForce_data();
    void refusedCellShowsTheValueInForce();
    void refusedCellKeepsTheCursor_data();
    void refusedCellKeepsTheCursor();
    void acceptedCellShowsTheValueAsStored_data();
    void acceptedCellShowsTheValueAsStored();
    void typeNumberTakesOnlyWholeNumbers_data();
    void typeNumberTakesOnlyWholeNumbers();
    void refusedEditsAloneLeaveNothingToAsk_data();
    void refusedEditsAloneLeaveNothingToAsk();
    void realChangeStillAsks_data();
    void realChangeStillAsks();
};

void TestEditorTypedRefusals::refusedCellShowsTheValueInForce_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("reason");
    const QString pipeRange = QStringLiteral("больше 0 и не больше 10000");
    QTest::newRow("pipe 25 then 100005")
        << "pipes" << "25" << "100005"
        << QStringLiteral("Значение \"100005\" вне допустимых пределов. Введите число %1.").arg(pipeRange);
    QTest::newRow("pipe 25 then abc")
        << "pipes" << "25" << "abc"
        << QStringLiteral("Значение \"abc\" не является числом. Введите число %1, например 0,5 или 0.5.").arg(pipeRange);
    const QString lambdaRange = QStringLiteral("больше 0 и не больше 1000");
    QTest::newRow("material 2.1 then abc")
        << "materials" << "2.1" << "abc"
        << QStringLiteral("Значение \"abc\" не является числом. Введите число %1, например 0,5 или 0.5.")
               .arg(lambdaRange);
    QTest::newRow("material 2.1 then 10005")
        << "materials" << "2.1" << "10005"
        << QStringLiteral("Значение \"10005\" вне допустимых пределов. Введите число %1.").arg(lambdaRange);
    const QString boreRange = QStringLiteral("больше 0 и не больше 10000");
    QTest::newRow("bore 32 then abc")
        << "KMS bore" << "32" << "abc"
        << QStringLiteral("Значение \"abc\" не является целым числом. Введите целое число %1.").arg(boreRange);
    QTest::newRow("bore 32 then 2,5")
        << "KMS bore" << "32" << "2,5"
        << QStringLiteral("Значение \"2,5\" не является целым числом. Введите целое число %1.").arg(boreRange);
    QTest::newRow("bore 32 then 3000005")
        << "KMS bore" << "32" << "3000005"
        << QStringLiteral("Значение \"3000005\" вне допустимых пределов. Введите число %1.").arg(boreRange);
    QTest::newRow("bore 32 then 0")
        << "KMS bore" << "32" << "0"
        << QStringLiteral("Значение \"0\" вне допустимых пределов. Введите число %1.").arg(boreRange);
    // A space typed over the bore leaves the cell blank.
    QTest::newRow("bore 32 then blank")
        << "KMS bore" << "32" << " " << QStringLiteral("Значение не задано. Введите число %1.").arg(boreRange);
}

// A valid number typed, then a refused one: the refusal names the row, the
// column and the reason; the cell shows the valid number again, the record
// holds it, and OK accepts the editor without a word.
void TestEditorTypedRefusals::refusedCellShowsTheValueInForce()
{
    QFETCH(QString, editor);
    QFETCH(QString, valid);
    QFETCH(QString, refused);
    QFETCH(QString, reason);
    const CColumnCase& shown = ColumnCases().at(editor);
    std::unique_ptr<QDialog> dialog;
    QTableWidget* table = nullptr;
    OpenWithValid(shown, valid, dialog, table);
    if (QTest::currentTestFailed())
        return;

    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение в строке 1, столбце \""));
    TypeIntoCellByKeys(dialog.get(), table, shown.row, shown.column, refused);
    QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(MessageBoxTexts(), QStringList{QStringLiteral("Значение в строке %1, столбце \"%2\" не принято. %3")
                                                .arg(shown.row + 1)
                                                .arg(shown.header, reason)});
    QCOMPARE(Cell(table, shown.row, shown.column), valid);
    QCOMPARE(shown.stored(dialog.get()), valid);

    // OK takes the records as they are: nothing refused is said again.
    QuorelTest::ClearAnswers();
    QVERIFY(Reactivate(dialog.get()));
    dialog->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    QTest::qWait(20);
    QCOMPARE(MessageBoxTexts(), QStringList());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(shown.stored(dialog.get()), valid);
}

void TestEditorTypedRefusals::refusedCellKeepsTheCursor_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("next"); // typed into the cell afterwards
    QTest::newRow("Q usual abc") << "device Q usual" << "180" << "abc" << "181";
    QTest::newRow("height 2.5") << "device height" << "500" << "2.5" << "501";
    QTest::newRow("Q last -5") << "device Q last" << "150" << "-5" << "151";
    QTest::newRow("pipe 100005") << "pipes" << "25" << "100005" << "26";
    QTest::newRow("material abc") << "materials" << "2.1" << "abc" << "2.2";
    QTest::newRow("bore 2,5") << "KMS bore" << "32" << "2,5" << "33";
}

// A number refused where it was typed, as in every field of the program:
// the message names the row, the column and the text typed; the cell then
// shows the value in force (the record keeps it), not marked as a refused
// text, and is the current cell of the table, which has the keyboard, so
// that typing goes on there.
void TestEditorTypedRefusals::refusedCellKeepsTheCursor()
{
    QFETCH(QString, editor);
    QFETCH(QString, valid);
    QFETCH(QString, refused);
    QFETCH(QString, next);
    const CColumnCase& shown = ColumnCases().at(editor);
    std::unique_ptr<QDialog> dialog;
    QTableWidget* table = nullptr;
    OpenWithValid(shown, valid, dialog, table);
    if (QTest::currentTestFailed())
        return;

    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение в строке 1, столбце \""));
    TypeIntoCellByKeys(dialog.get(), table, shown.row, shown.column, refused);
    QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
    const QStringList said = MessageBoxTexts();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith(QStringLiteral("Значение в строке %1, столбце \"%2\" не принято.")
                                         .arg(shown.row + 1)
                                         .arg(shown.header)),
             qPrintable(said.first()));
    QVERIFY2(said.first().contains(QStringLiteral("\"%1\"").arg(refused)), qPrintable(said.first()));
    // The window system gives the editor the keyboard back once the box has
    // closed (the offscreen platform leaves that to the test).
    QVERIFY(Reactivate(dialog.get()));
    QCOMPARE(Cell(table, shown.row, shown.column), valid);
    QCOMPARE(shown.stored(dialog.get()), valid);
    QVERIFY(!table->item(shown.row, shown.column)->data(Qt::BackgroundRole).isValid());
    QCOMPARE(table->currentRow(), shown.row);
    QCOMPARE(table->currentColumn(), shown.column);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus == table || (focus && table->isAncestorOf(focus)),
             qPrintable(focus ? focus->metaObject()->className() : QStringLiteral("nothing")));
    // Typing goes on in that cell: a valid number typed now is taken there.
    QuorelTest::ClearAnswers();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QWidget* cellEditor = QApplication::focusWidget();
    QVERIFY(cellEditor && cellEditor != table && table->isAncestorOf(cellEditor));
    QTest::keyClick(cellEditor, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(next);
    PressEnter();
    QTest::qWait(20);
    QCOMPARE(MessageBoxTexts(), QStringList());
    QCOMPARE(shown.stored(dialog.get()), next);
    QCOMPARE(Cell(table, shown.row, shown.column), next);
}

void TestEditorTypedRefusals::acceptedCellShowsTheValueAsStored_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Q usual 2,5") << "device Q usual" << "2,5" << "2.5";
    QTest::newRow("Q last 150,0") << "device Q last" << "150,0" << "150";
    QTest::newRow("height 0500") << "device height" << "0500" << "500";
    QTest::newRow("pipe 26,8") << "pipes" << "26,8" << "26.8";
    QTest::newRow("material 0,045") << "materials" << "0,045" << "0.045";
}

// A number taken with a decimal comma (or with digits that say nothing) is
// shown as it is stored, as the cell shows it when the entry is shown again:
// one value, one text.
void TestEditorTypedRefusals::acceptedCellShowsTheValueAsStored()
{
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const CColumnCase& shown = ColumnCases().at(editor);
    std::unique_ptr<QDialog> dialog(shown.make());
    QVERIFY(ShowActive(dialog.get()));
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
    QVERIFY(table);
    TypeIntoCellByKeys(dialog.get(), table, shown.row, shown.column, typed);
    QCOMPARE(MessageBoxTexts(), QStringList());
    QCOMPARE(shown.stored(dialog.get()), stored);
    QCOMPARE(Cell(table, shown.row, shown.column), stored);
}

void TestEditorTypedRefusals::typeNumberTakesOnlyWholeNumbers_data()
{
    QTest::addColumn<bool>("coolants");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // The field's name, then what is wrong with the text quoted.
    const QString notWhole = QStringLiteral("«Номер типа»:\nЗначение \"%1\" не является целым числом!");
    const QString notNumber = QStringLiteral("«Номер типа»:\nЗначение \"%1\" не является числом!");
    const QString outside = QStringLiteral("«Номер типа»:\nЗначение %1 вне допустимых пределов: от 0 до 999999.");
    for (const bool coolants : {false, true})
    {
        const char* editor = coolants ? "coolants" : "heating devices";
        QTest::addRow("%s 2.5", editor) << coolants << "2.5" << notWhole.arg(QStringLiteral("2.5"));
        QTest::addRow("%s 2,5", editor) << coolants << "2,5" << notWhole.arg(QStringLiteral("2,5"));
        QTest::addRow("%s abc", editor) << coolants << "abc" << notNumber.arg(QStringLiteral("abc"));
        QTest::addRow("%s 99999999999", editor)
            << coolants << "99999999999" << outside.arg(QStringLiteral("99999999999"));
        QTest::addRow("%s -1", editor) << coolants << "-1" << outside.arg(QStringLiteral("-1"));
    }
}

// «Номер типа»: the number of the shown type selected and a refused text
// typed over it, Enter: refused aloud naming the field; the field shows the
// type's number again, the type keeps it, and OK stores it. A whole number
// typed then is taken.
void TestEditorTypedRefusals::typeNumberTakesOnlyWholeNumbers()
{
    QFETCH(bool, coolants);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    std::unique_ptr<QDialog> dialog;
    QLineEdit* idField = nullptr;
    std::function<int()> number;
    if (coolants)
    {
        auto* d = new CCoolantRedactorDialog;
        d->LoadRecords(Fixture().Holder().GetCoolantDatabase()->GetCoolants());
        dialog.reset(d);
        idField = d->m_lineEditId;
        number = [d] {
            for (const auto& coolant : d->GetEditedRecords())
                if (coolant.coolantName == d->m_pComboBox1->currentText())
                    return coolant.groupId;
            return -2;
        };
    }
    else
    {
        auto* d = new CHeatingDevicesRedactorDialog;
        d->LoadRecords(Fixture().Holder().GetHeatingDevicesDatabase()->GetGroups());
        dialog.reset(d);
        idField = d->m_lineEditId;
        number = [d] {
            for (const auto& group : d->GetEditedRecords())
                if (group.groupName == d->m_pComboBox1->currentText())
                    return group.groupId;
            return -2;
        };
    }
    QVERIFY(ShowActive(dialog.get()));
    const int inForce = number();
    QVERIFY(inForce >= 0);
    QCOMPARE(idField->text(), QString::number(inForce));

    idField->setFocus();
    idField->selectAll();
    TypeKeys(typed);
    // What is typed stays as typed until the edit ends.
    QCOMPARE(idField->text(), typed);
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("«Номер типа»"));
    PressEnter();
    QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(MessageBoxTexts(), QStringList{reason});
    QCOMPARE(idField->text(), QString::number(inForce));
    QCOMPARE(number(), inForce);
    QVERIFY(dialog->isVisible());

    // A whole number is taken when the edit ends.
    QuorelTest::ClearAnswers();
    QVERIFY(Reactivate(dialog.get()));
    idField->setFocus();
    idField->selectAll();
    TypeKeys(QStringLiteral("77"));
    PressEnter();
    QTest::qWait(20);
    QCOMPARE(MessageBoxTexts(), QStringList());
    QCOMPARE(number(), 77);
    dialog->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
    QTest::qWait(20);
    QCOMPARE(MessageBoxTexts(), QStringList());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestEditorTypedRefusals::refusedEditsAloneLeaveNothingToAsk_data()
{
    // column -1: the type number field; else a column of the water table's
    // row (row 1 holds 10 °C, row 2 holds 20 °C).
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<QString>("said");
    QTest::newRow("type number abc") << 0 << -1 << "abc" << false << "«Номер типа»";
    QTest::newRow("type number 2.5") << 0 << -1 << "2.5" << false << "«Номер типа»";
    QTest::newRow("type number abc, Tab") << 0 << -1 << "abc" << true << "«Номер типа»";
    QTest::newRow("type number emptied, Tab") << 0 << -1 << "" << true << "";
    QTest::newRow("heat capacity abc") << 0 << 1 << "abc" << false << "\"abc\"";
    QTest::newRow("heat capacity 99999999999") << 0 << 1 << "99999999999" << false << "\"99999999999\"";
    QTest::newRow("heat capacity emptied") << 0 << 1 << "" << false << "Значение не задано";
    QTest::newRow("density 0") << 0 << 2 << "0" << false << "\"0\"";
    QTest::newRow("temperature 2.5") << 1 << 0 << "2.5" << false << "\"2.5\"";
    // 10 °C retyped as 20 °C, which another row holds.
    QTest::newRow("temperature of another row") << 1 << 0 << "20" << false << "температурой 20";
    // The value in force typed again: taken, and nothing changed either.
    QTest::newRow("temperature retyped") << 1 << 0 << "10" << false << "";
}

// The coolant editor with nothing but refused edits (and edits that give a
// value the value it has): each refusal said, the value in force shown
// again, and Cancel, Escape and the window's close button then close it
// without asking about changes, since there are none.
void TestEditorTypedRefusals::refusedEditsAloneLeaveNothingToAsk()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, byTab);
    QFETCH(QString, said);
    for (int closing = 0; closing < 3; ++closing)
    {
        QuorelTest::ClearAnswers();
        auto* d = new CCoolantRedactorDialog;
        std::unique_ptr<QDialog> dialog(d);
        d->LoadRecords(Fixture().Holder().GetCoolantDatabase()->GetCoolants());
        QVERIFY(ShowActive(dialog.get()));
        QCOMPARE(d->m_pComboBox1->currentText(), QStringLiteral("Вода"));
        if (!said.isEmpty())
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, said);
        const auto records = [d] {
            QStringList texts;
            for (const auto& coolant : d->GetEditedRecords())
            {
                texts << QStringLiteral("%1 %2").arg(coolant.coolantName).arg(coolant.groupId);
                for (const auto& values : coolant.rows)
                    texts << QStringLiteral("%1 %2 %3 %4").arg(values.T).arg(values.C).arg(values.RO).arg(values.VZK);
            }
            return texts;
        };
        const QStringList before = records();
        if (column < 0)
        {
            const QString inForce = d->m_lineEditId->text();
            d->m_lineEditId->setFocus();
            d->m_lineEditId->selectAll();
            if (typed.isEmpty())
                QTest::keyClick(d->m_lineEditId, Qt::Key_Delete);
            else
                TypeKeys(typed);
            if (byTab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else
                PressEnter();
            QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
            // An emptied number is a type without a number (said at OK),
            // which the type had not before: the only change of these.
            if (typed.isEmpty())
            {
                QCOMPARE(d->m_lineEditId->text(), QString());
                QVERIFY(QuorelRedactor::HasChanges(d));
                return;
            }
            QCOMPARE(d->m_lineEditId->text(), inForce);
        }
        else
        {
            const QString inForce = Cell(d->m_pDataTableWidget, row, column);
            TypeIntoCellByKeys(dialog.get(), d->m_pDataTableWidget, row, column, typed);
            QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
            QCOMPARE(Cell(d->m_pDataTableWidget, row, column), inForce);
        }
        QCOMPARE(MessageBoxTexts().size(), said.isEmpty() ? 0 : 1);
        QCOMPARE(records(), before);
        QVERIFY(!QuorelRedactor::HasChanges(d));
        QuorelTest::ClearAnswers();
        QVERIFY(Reactivate(dialog.get()));
        if (closing == 0)
            d->m_pCancelBtn->click();
        else if (closing == 1)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->close();
        QTest::qWait(20);
        QCOMPARE(MessageBoxTexts(), QStringList());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
}

void TestEditorTypedRefusals::realChangeStillAsks_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // as the field or the cell shows it
    QTest::newRow("type number") << -1 << "9" << "9";
    // Shown as it is stored.
    QTest::newRow("heat capacity") << 1 << "4100,5" << "4100.5";
    // A refused edit first, then a real one.
    QTest::newRow("density after a refusal") << 2 << "990" << "990";
}

// A value really changed asks before Cancel throws it away; «Нет» keeps the
// editor open with the value.
void TestEditorTypedRefusals::realChangeStillAsks()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    auto* d = new CCoolantRedactorDialog;
    std::unique_ptr<QDialog> dialog(d);
    d->LoadRecords(Fixture().Holder().GetCoolantDatabase()->GetCoolants());
    QVERIFY(ShowActive(dialog.get()));
    if (column == 2)
    {
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("\"abc\""));
        TypeIntoCellByKeys(dialog.get(), d->m_pDataTableWidget, 0, column, QStringLiteral("abc"));
        QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
    }
    if (column < 0)
    {
        d->m_lineEditId->setFocus();
        d->m_lineEditId->selectAll();
        TypeKeys(typed);
        PressEnter();
    }
    else
        TypeIntoCellByKeys(dialog.get(), d->m_pDataTableWidget, 0, column, typed);
    QVERIFY(QuorelRedactor::HasChanges(d));
    QuorelTest::ClearAnswers();
    QVERIFY(Reactivate(dialog.get()));
    QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Изменения не сохранены"));
    d->m_pCancelBtn->click();
    QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
    QVERIFY(dialog->isVisible());
    if (column < 0)
        QCOMPARE(d->m_lineEditId->text(), kept);
    else
        QCOMPARE(Cell(d->m_pDataTableWidget, 0, column), kept);
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Изменения не сохранены"));
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(TestEditorTypedRefusals)
#include "tst_editor_typed_refusals.moc"
