// Unsaved changes in every reference editor, driven by keys: the editor is
// changed while its records differ from the table as it was loaded. A value
// typed and then typed back as it was, a refused text, leave nothing to ask
// about when the editor is closed; a value changed, or a row added, ask
// «Изменения не сохранены» first.
#include "EditorCaseSupport.h"
#include "EditorKeys.h"

#include "ChemicalResistanceRedactorDialog.h"
#include "ConnectionNodesRedactorDialog.h"
#include "ConsumerRedactorDialog.h"
#include "ConsumerSPRedactorDialog.h"
#include "CoolantRedactorDialog.h"
#include "DINRedactorDialog.h"
#include "EmbrasureRedactorDialog.h"
#include "HeatingDevicesRedactorDialog.h"
#include "KMSRedactorDialog.h"
#include "MaterialRedactorDialog.h"
#include "PipeRedactorDialog.h"
#include "RadiatorValvesRedactorDialog.h"

#include <QApplication>

using QuorelChemicalResistanceDatabase::CChemicalResistanceRedactorDialog;
using QuorelConnectionNodesDatabase::CConnectionNodesRedactorDialog;
using QuorelConsumerDatabase::CConsumerRedactorDialog;
using QuorelConsumerSPDatabase::CConsumerSPRedactorDialog;
using QuorelCoolantDatabase::CCoolantRedactorDialog;
using QuorelDeviceDINDatabase::CDINRedactorDialog;
using QuorelEmbrasureDatabase::CEmbrasureRedactorDialog;
using QuorelHeatingDevicesDatabase::CHeatingDevicesRedactorDialog;
using QuorelKmsDatabase::CKMSRedactorDialog;
using QuorelMaterialDatabase::CMaterialRedactorDialog;
using QuorelPipeDatabase::CPipeRedactorDialog;
using QuorelRadiatorValvesDatabase::CRadiatorValvesRedactorDialog;

namespace
{

const QString DiscardQuestion = QStringLiteral("Изменения не сохранены");

// One editor: how it is made on the fixture's records, a number cell of the
// table it shows first, a value to type there that it does not hold, and
// how a row is added (a button, and the name asked for where the row is a
// named entry).
struct CEditorKind
{
    const char* name;
    std::function<QDialog*()> make;
    int row;
    int column;
    QString header;
    QString typed;
    const char* addButton;
    QString newName; // empty: the button asks for no name
    const char* deleteButton; // deletes what was added (the current entry or the selected rows)
};

template <class Dialog, class Records>
std::function<QDialog*()> Maker(Records (*records)(CCommonDatabaseSet&))
{
    return [records] {
        auto* dialog = new Dialog;
        dialog->LoadRecords(records(Fixture().Holder()));
        return dialog;
    };
}

const std::vector<CEditorKind>& Kinds()
{
    static const std::vector<CEditorKind> kinds = {
        {"chemical resistance",
         Maker<CChemicalResistanceRedactorDialog>(
             +[](CCommonDatabaseSet& h) { return h.GetChemicalResistanceDatabase()->GetRecords(); }),
         0, 1, QStringLiteral("Концентрация, %"), QStringLiteral("37.25"), "m_pAdd2", QString(), "m_pDel2"},
        {"connection nodes",
         Maker<CConnectionNodesRedactorDialog>(
             +[](CCommonDatabaseSet& h) { return h.GetConnectionNodesDatabase()->GetNodes(); }),
         0, 2, QStringLiteral("Коэф. расхода"), QStringLiteral("0.3725"), "m_pAddItem", QString(), "m_pDelItem"},
        {"consumers",
         Maker<CConsumerRedactorDialog>(+[](CCommonDatabaseSet& h) { return h.GetConsumerDatabase()->GetCategories(); }),
         0, 1, QStringLiteral("Сутки общий, л/сут"), QStringLiteral("500.25"), "m_pAdd2",
         QStringLiteral("Новый потребитель"), "m_pDel2"},
        {"consumers SP",
         Maker<CConsumerSPRedactorDialog>(
             +[](CCommonDatabaseSet& h) { return h.GetConsumerSPDatabase()->GetCategories(); }),
         0, 1, QStringLiteral("Сутки общий, л/сут"), QStringLiteral("500.25"), "m_pAdd2",
         QStringLiteral("Новый потребитель"), "m_pDel2"},
        {"coolants",
         Maker<CCoolantRedactorDialog>(+[](CCommonDatabaseSet& h) { return h.GetCoolantDatabase()->GetCoolants(); }),
         0, 1, QStringLiteral("Теплоёмкость, Дж/кг К"), QStringLiteral("4100.5"), "m_pAdd1",
         QStringLiteral("Рассол"), "m_pDel1"},
        {"DIN devices",
         Maker<CDINRedactorDialog>(+[](CCommonDatabaseSet& h) { return h.GetDeviceDINDatabase()->GetDevices(); }),
         0, 0, QStringLiteral("Давление, МПа"), QStringLiteral("0.3725"), "m_pAdd1", QStringLiteral("Новый прибор"), "m_pDel1"},
        {"openings",
         Maker<CEmbrasureRedactorDialog>(+[](CCommonDatabaseSet& h) { return h.GetEmbrasureDatabase()->GetGroups(); }),
         0, 0, QStringLiteral("D1, кг/м2 ч"), QStringLiteral("12.375"), "m_pAdd1", QStringLiteral("Новый проём"), "m_pDel1"},
        {"heating devices",
         Maker<CHeatingDevicesRedactorDialog>(
             +[](CCommonDatabaseSet& h) { return h.GetHeatingDevicesDatabase()->GetGroups(); }),
         0, 8, QStringLiteral("Q ряд, Вт"), QStringLiteral("155.375"), "m_pAdd2", QString(), "m_pDel2"},
        {"KMS",
         Maker<CKMSRedactorDialog>(+[](CCommonDatabaseSet& h) { return h.GetKmsDatabase()->GetCategories(); }), 0, 1,
         QStringLiteral("Коэффициент местных сопротивлений"), QStringLiteral("2.375"), "m_pAddToTable", QString(), "m_pDelToTable"},
        {"materials",
         Maker<CMaterialRedactorDialog>(
             +[](CCommonDatabaseSet& h) { return h.GetMaterialDatabase()->GetMaterialGroups(); }),
         0, 1, QStringLiteral("К теплопроводности, Вт/м К"), QStringLiteral("0.7725"), "m_pAdd2",
         QStringLiteral("Новый материал"), "m_pDel2"},
        {"pipes",
         Maker<CPipeRedactorDialog>(+[](CCommonDatabaseSet& h) { return h.GetPipeDatabase()->GetPipes(); }), 0, 0,
         QStringLiteral("Наружный Ø, мм"), QStringLiteral("425.5"), "m_pAdd1", QStringLiteral("Новая труба"), "m_pDel1"},
        {"radiator valves",
         Maker<CRadiatorValvesRedactorDialog>(
             +[](CCommonDatabaseSet& h) { return h.GetRadiatorValvesDatabase()->GetGroups(); }),
         0, 5, QStringLiteral("Пропуск. способность, м3/ч"), QStringLiteral("1.375"), "m_pAdd2", QString(), "m_pDel2"},
    };
    return kinds;
}


} // namespace

class TestEditorUnsavedChanges : public QObject
{
    Q_OBJECT

private slots:
    void init() { QuorelTest::ClearAnswers(); }
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QuorelTest::ClearAnswers();
    }

    void changedValueAsks_data() { EditorRows(); }
    void changedValueAsks();
    void valueTypedBackAsksNothing_data() { EditorRows(); }
    void valueTypedBackAsksNothing();
    void refusedTextAsksNothing_data() { EditorRows(); }
    void refusedTextAsksNothing();
    void addedRowAsks_data() { EditorRows(); }
    void addedRowAsks();
    void rowAddedAndDeletedAsksNothing_data() { EditorRows(); }
    void rowAddedAndDeletedAsksNothing();
    void acceptedEditorIsUnchanged_data() { EditorRows(); }
    void acceptedEditorIsUnchanged();

private:
    static void EditorRows()
    {
        QTest::addColumn<int>("kind");
        for (int i = 0; i < int(Kinds().size()); ++i)
            QTest::newRow(Kinds()[size_t(i)].name) << i;
    }

    // The editor of the data row, shown and active, with its table.
    struct COpened
    {
        const CEditorKind& kind;
        QTableWidget* table;
        std::unique_ptr<QDialog> dialog;

        QDialog* Editor() const { return dialog.get(); }
        // The row's number cell: what it shows, and a text typed into it.
        QString CellText() const { return Cell(table, kind.row, kind.column); }
        void Type(const QString& text) const { TypeIntoCellByKeys(dialog.get(), table, kind.row, kind.column, text); }
    };
    static std::unique_ptr<COpened> OpenRow()
    {
        QFETCH(int, kind);
        const CEditorKind& shown = Kinds()[size_t(kind)];
        std::unique_ptr<QDialog> dialog(shown.make());
        QTableWidget* table = Table(dialog.get());
        if (!ShowActive(dialog.get()) || !table || table->rowCount() <= shown.row)
            return nullptr;
        return std::unique_ptr<COpened>(new COpened{shown, table, std::move(dialog)});
    }

    // Adds a row with the editor's button (a named entry: its name given);
    // the new row's cell, open for typing, is closed untouched by Escape.
    static void AddRow(QDialog* editor, const CEditorKind& kind, QTableWidget* table)
    {
        QPushButton* add = Button(editor, kind.addButton);
        QVERIFY(add);
        if (!kind.newName.isEmpty())
            QuorelTest::AnswerNextInputDialog(kind.newName, true, QStringLiteral("Введите название"));
        QTest::mouseClick(add, Qt::LeftButton);
        QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(MessageBoxTexts(), QStringList());
        QVERIFY(Reactivate(editor));
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != table && table->isAncestorOf(focus))
            QTest::keyClick(focus, Qt::Key_Escape);
        QTest::qWait(20);
        QCOMPARE(MessageBoxTexts(), QStringList());
        QVERIFY(editor->isVisible());
    }

    // Cancel closes the editor without a word.
    static void ClosesSilently(QDialog* editor)
    {
        QVERIFY(!QuorelRedactor::HasChanges(editor));
        QuorelTest::ClearAnswers();
        QVERIFY(Reactivate(editor));
        Button(editor, "m_pCancelBtn")->click();
        QTest::qWait(20);
        QCOMPARE(MessageBoxTexts(), QStringList());
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->result(), int(QDialog::Rejected));
    }

    // Cancel asks: «Нет» keeps the editor open, then Escape asks again and
    // «Да» closes it.
    static void AsksBeforeClosing(QDialog* editor)
    {
        QVERIFY(QuorelRedactor::HasChanges(editor));
        QuorelTest::ClearAnswers();
        QVERIFY(Reactivate(editor));
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, DiscardQuestion);
        Button(editor, "m_pCancelBtn")->click();
        QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(editor->isVisible());
        QVERIFY(Reactivate(editor));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, DiscardQuestion);
        editor->close();
        QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
        QVERIFY(!editor->isVisible());
        QCOMPARE(MessageBoxTexts().size(), 2);
    }
};

// A number typed over the one in force, Enter: Cancel asks.
void TestEditorUnsavedChanges::changedValueAsks()
{
    const std::unique_ptr<COpened> opened = OpenRow();
    QVERIFY(opened);
    QCOMPARE(HeaderOf(opened->table, opened->kind.column), opened->kind.header);
    QVERIFY(!QuorelRedactor::HasChanges(opened->Editor()));
    QVERIFY(opened->CellText() != opened->kind.typed);

    opened->Type(opened->kind.typed);
    QCOMPARE(opened->CellText(), opened->kind.typed);
    QCOMPARE(MessageBoxTexts(), QStringList());
    AsksBeforeClosing(opened->Editor());
}

// A number typed over the one in force, then the one in force typed back
// (as the cell showed it): the records are as loaded, Cancel asks nothing.
void TestEditorUnsavedChanges::valueTypedBackAsksNothing()
{
    const std::unique_ptr<COpened> opened = OpenRow();
    QVERIFY(opened);
    const QString inForce = opened->CellText();
    QVERIFY(!inForce.isEmpty());

    opened->Type(opened->kind.typed);
    QVERIFY(QuorelRedactor::HasChanges(opened->Editor()));
    opened->Type(inForce);
    QCOMPARE(opened->CellText(), inForce);
    QCOMPARE(MessageBoxTexts(), QStringList());
    ClosesSilently(opened->Editor());
}

// «abc» typed over the number in force, Enter: refused naming the cell; the
// cell shows the number in force and Cancel asks nothing.
void TestEditorUnsavedChanges::refusedTextAsksNothing()
{
    const std::unique_ptr<COpened> opened = OpenRow();
    QVERIFY(opened);
    const QString inForce = opened->CellText();

    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение \"abc\""));
    opened->Type(QStringLiteral("abc"));
    QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
    const QStringList said = MessageBoxTexts();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].contains(QStringLiteral("\"%1\"").arg(opened->kind.header)), qPrintable(said[0]));
    // The number in force, as the cell's value shows it ("1.0" stored shows
    // as 1).
    bool shownIsNumber = false;
    bool inForceIsNumber = false;
    const double shownNumber = opened->CellText().toDouble(&shownIsNumber);
    const double inForceNumber = inForce.toDouble(&inForceIsNumber);
    QVERIFY(shownIsNumber && inForceIsNumber);
    QCOMPARE(shownNumber, inForceNumber);
    ClosesSilently(opened->Editor());
}

// A row added (a named entry: its name given): Cancel asks.
void TestEditorUnsavedChanges::addedRowAsks()
{
    const std::unique_ptr<COpened> opened = OpenRow();
    QVERIFY(opened);
    AddRow(opened->Editor(), opened->kind, opened->table);
    AsksBeforeClosing(opened->Editor());
}

// A row added and deleted again: the records are as loaded, Cancel asks
// nothing.
void TestEditorUnsavedChanges::rowAddedAndDeletedAsksNothing()
{
    const std::unique_ptr<COpened> opened = OpenRow();
    QVERIFY(opened);
    AddRow(opened->Editor(), opened->kind, opened->table);
    QVERIFY(QuorelRedactor::HasChanges(opened->Editor()));
    QPushButton* remove = Button(opened->Editor(), opened->kind.deleteButton);
    QVERIFY(remove);
    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление"));
    QTest::mouseClick(remove, Qt::LeftButton);
    QTRY_COMPARE(QuorelTest::PendingAnswers(), 0);
    QCOMPARE(MessageBoxTexts().size(), 1);
    ClosesSilently(opened->Editor());
}

// A value changed, then OK: the records are saved, and the editor holds
// nothing unsaved any more.
void TestEditorUnsavedChanges::acceptedEditorIsUnchanged()
{
    const std::unique_ptr<COpened> opened = OpenRow();
    QVERIFY(opened);
    opened->Type(opened->kind.typed);
    QVERIFY(QuorelRedactor::HasChanges(opened->Editor()));
    QVERIFY(Reactivate(opened->Editor()));
    Button(opened->Editor(), "m_pOKBtn")->click();
    QTest::qWait(20);
    QCOMPARE(MessageBoxTexts(), QStringList());
    QCOMPARE(opened->Editor()->result(), int(QDialog::Accepted));
    QVERIFY(!QuorelRedactor::HasChanges(opened->Editor()));
}

QTEST_MAIN(TestEditorUnsavedChanges)
#include "tst_editor_unsaved_changes.moc"
