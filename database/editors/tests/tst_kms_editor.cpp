// The KMS editor: categories, devices and marks on three levels, one table
// row per nominal bore with its sketch, and the mark's own picture.
#include "EditorCaseSupport.h"

#include "KMSRedactorDialog.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

using QuorelKmsDatabase::CKmsCategory;
using QuorelKmsDatabase::CKmsDevice;
using QuorelKmsDatabase::CKmsEntry;
using QuorelKmsDatabase::CKmsMark;
using QuorelKmsDatabase::CKMSRedactorDialog;

namespace
{

// These names must match the records the fixture loads, because the cases pick combo items and
// look up marks by exact text. The delete case also fixes the amounts: after Valve and Radiators
// go, Bend must be the one device left and Fittings the one category left.
const QString Fittings = QStringLiteral("Арматура");
const QString Radiators = QStringLiteral("Отопительные приборы");
const QString Bend = QStringLiteral("Отвод 90°");
const QString Bent = QStringLiteral("Гнутый");
const QString Valve = QStringLiteral("Задвижка");

// Walks category, device, mark, and gives null as soon as one level is missing, so a caller must
// test the result before reading it. That null is also how a check sees that a name was not
// stored.
const CKmsMark* FindMark(CCommonDatabaseSet& h, const QString& category, const QString& device, const QString& mark)
{
    const CKmsCategory* c = h.GetKmsDatabase()->FindCategory(category);
    const CKmsDevice* d = c ? c->FindDevice(device) : nullptr;
    return d ? d->FindMark(mark) : nullptr;
}

// Keeps the stored order, so comparing the list checks both which bores exist and where they
// stand. The mark must not be null.
QStringList Bores(const CKmsMark* mark)
{
    QStringList bores;
    for (const CKmsEntry& e : mark->entries)
        bores << e.DUP;
    return bores;
}

// Shows the bend's mark: Арматура / Отвод 90° / Гнутый (bores 15, 20, 25).
void ShowBend(CKMSRedactorDialog* d)
{
    // The category comes first because the device list depends on it. The helper returns void
    // since QVERIFY and QCOMPARE leave a function with a plain return.
    QVERIFY(ChooseItem(d->m_pComboBox1, Fittings));
    QVERIFY(ChooseItem(d->m_pComboBox2, Bend));
    // The mark is not chosen here: the editor must select it on its own once the device is picked.
    QCOMPARE(d->m_pComboBox3->currentText(), Bent);
    QCOMPARE(d->m_pDataTableWidget->rowCount(), 3);
}

using CCase = CEditorCase<CKMSRedactorDialog>;

// Each case pairs an edit made through the dialog's widgets with a check made on the database
// afterwards. The table is built once, on the first call, and the returned reference stays valid,
// so a test row can carry just an index into it. The same edits are used for accepting and for
// cancelling, so an edit must start from the stored data and not rely on another case.
const std::vector<CCase>& Cases()
{
    static const std::vector<CCase> cases = {
        {"add",
         [](CKMSRedactorDialog* d) {
             // The answer is queued before the click because the dialog opens, and has to be
             // answered, while the click is still running.
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Теплообменники"), true, QStringLiteral("Добавление новой категории"));
             d->m_pAdd1->click();
             // A new category has no devices, so an empty second combo shows that the editor has
             // moved to it. Had the old category stayed current, its devices would still be listed
             // and the next add would go to the wrong parent.
             QCOMPARE(d->m_pComboBox2->count(), 0);
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Пластинчатый"), true, QStringLiteral("Добавление новой подкатегории"));
             d->m_pAdd2->click();
             QCOMPARE(d->m_pComboBox3->count(), 0);
             QuorelTest::AnswerNextInputDialog(QStringLiteral("ПТ-1"), true, QStringLiteral("Добавление новой подкатегории"));
             d->m_pAdd3->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 0);
             d->m_pAddToTable->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 1);
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 1), QStringLiteral("0"));
             // Column 0 is the bore, 1 the coefficient and 2 the comment. The comma in "2,75" is a
             // decimal separator, so the check expects the number 2.75.
             TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("32"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("2,75"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 2, QStringLiteral("вход"));
         },
         [](CCommonDatabaseSet& h) {
             const CKmsMark* m = FindMark(h, QStringLiteral("Теплообменники"), QStringLiteral("Пластинчатый"),
                                          QStringLiteral("ПТ-1"));
             QVERIFY(m);
             QCOMPARE(int(m->entries.size()), 1);
             QCOMPARE(m->entries[0].DUP, QStringLiteral("32"));
             QCOMPARE(m->entries[0].KMS, 2.75);
             QCOMPARE(m->entries[0].Comment, QStringLiteral("вход"));
             // Nothing in the edit adds a picture, so both the row's sketch and the mark's picture
             // must be stored as empty bytes.
             QVERIFY(m->entries[0].Image.isEmpty());
             QVERIFY(m->DevicesHeatingImage.isEmpty());
         }},
        {"rename",
         [](CKMSRedactorDialog* d) {
             ShowBend(d);
             // The renames climb from mark to category. Each one must leave the same branch
             // selected, or the next button would rename something else; the three rows counted at
             // the end confirm that the bend's mark is still shown.
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Гнутый r=2d"), true, QStringLiteral("Изменение подкатегории"));
             d->m_pMod3->click();
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Отвод 90 градусов"), true, QStringLiteral("Изменение подкатегории"));
             d->m_pMod2->click();
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Фитинги"), true, QStringLiteral("Изменение категории"));
             d->m_pMod1->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 3);
         },
         [](CCommonDatabaseSet& h) {
             // The old name must be gone as well as the new one present, which tells a rename from
             // a copy.
             QVERIFY(!h.GetKmsDatabase()->FindCategory(Fittings));
             const CKmsMark* m = FindMark(h, QStringLiteral("Фитинги"), QStringLiteral("Отвод 90 градусов"),
                                          QStringLiteral("Гнутый r=2d"));
             QVERIFY(m);
             QCOMPARE(Bores(m), QStringList({"15", "20", "25"}));
             // The mark's picture bytes stay as they were stored.
             QCOMPARE(m->DevicesHeatingImage, QByteArray::fromHex("424D1E000000"));
         }},
        {"delete",
         [](CKMSRedactorDialog* d) {
             ShowBend(d);
             // The row the user chose goes, after a question.
             d->m_pDataTableWidget->setCurrentCell(1, 1);
             // Row 1 is bore 20, so of 15, 20 and 25 the bores 15 and 25 stay.
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление коэффициентов местных сопротивлений?"));
             d->m_pDelToTable->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 2);
             QVERIFY(ChooseItem(d->m_pComboBox2, Valve));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
             d->m_pDel2->click();
             QCOMPARE(ComboItems(d->m_pComboBox2), QStringList{Bend});
             QVERIFY(ChooseItem(d->m_pComboBox1, Radiators));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
             d->m_pDel1->click();
             QCOMPARE(ComboItems(d->m_pComboBox1), QStringList{Fittings});
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(int(h.GetKmsDatabase()->GetCategories().size()), 1);
             const CKmsMark* m = FindMark(h, Fittings, Bend, Bent);
             QVERIFY(m);
             QCOMPARE(Bores(m), QStringList({"15", "25"}));
             // Bore 25 has moved up to index 1 and must bring its own coefficient along.
             QCOMPARE(m->entries[1].KMS, 1.0);
             QCOMPARE(int(h.GetKmsDatabase()->FindCategory(Fittings)->devices.size()), 1);
         }},
        {"cellEdit",
         [](CKMSRedactorDialog* d) {
             ShowBend(d);
             // Each row gets one edit in a different column, so the check can also confirm the
             // neighbouring values: row 0 keeps 1.5 while its comment changes, and row 1 keeps its
             // comment while its bore goes from 20 to 22.
             TypeIntoCell(d->m_pDataTableWidget, 2, 1, QStringLiteral("0,85"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 2, QStringLiteral("r = 1,5d"));
             TypeIntoCell(d->m_pDataTableWidget, 1, 0, QStringLiteral("22"));
         },
         [](CCommonDatabaseSet& h) {
             const CKmsMark* m = FindMark(h, Fittings, Bend, Bent);
             QVERIFY(m);
             QCOMPARE(Bores(m), QStringList({"15", "22", "25"}));
             QCOMPARE(m->entries[2].KMS, 0.85);
             QCOMPARE(m->entries[0].KMS, 1.5);
             // The comma stays in a comment; it is read as a decimal separator in the coefficient
             // column.
             QCOMPARE(m->entries[0].Comment, QStringLiteral("r = 1,5d"));
             QCOMPARE(m->entries[1].Comment, QStringLiteral("r = 2d"));
         }},
    };
    return cases;
}

// The defaults address the single mark that OneMark builds. The indexes are not checked, so the
// records must exist, and the reference is into the dialog's own records: call this again after an
// edit instead of keeping it.
const CKmsMark& EditedMark(CKMSRedactorDialog& d, int category = 0, int device = 0, int mark = 0)
{
    return d.GetEditedRecords()[category].devices[device].marks[mark];
}

// One category, device and mark with the given items.
std::vector<CKmsCategory> OneMark(const std::vector<CKmsEntry>& entries, const QByteArray& picture = QByteArray())
{
    CKmsMark mark(QStringLiteral("М"), picture);
    // Entries are added as given, equal bores included; duplicateBores depends on both rows with
    // bore 20 being kept.
    for (const CKmsEntry& e : entries)
        mark.AddEntry(e);
    CKmsDevice device(QStringLiteral("Прибор"));
    device.AddMark(mark);
    CKmsCategory category(QStringLiteral("Категория"));
    category.AddDevice(device);
    return {category};
}

// The format names both the encoder and the file extension. A second call with the same directory
// and format overwrites the same file, and the path is good only while the directory object lives.
// The 6 by 4 size lets a test recognise the picture after conversion.
QString WritePicture(const QTemporaryDir& dir, const char* format)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    const QString path = dir.filePath(QStringLiteral("sketch.") + QLatin1String(format));
    image.save(path, format);
    return path;
}

} // namespace

// Drives the KMS editor through its widgets, with answers queued in advance for the dialogs it
// opens. The case table runs against a database from the fixture, once with the edits accepted and
// once cancelled, while the remaining tests mostly load small records straight into a dialog and
// read them back with EditedMark. Answers and the log of shown dialogs are shared state, so they
// are cleared before each test and checked after it.
class TestKmsEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after each test function and each data row, so a stray dialog is reported against
        // the row that caused it.
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    // Without this, an answer left over from a failed row could be given to a dialog of the next
    // one.
    void init() { QuorelTest::ClearAnswers(); }

    void roundTrip_data() { AddCaseRows(Cases()); }

    void roundTrip()
    {
        // The row carries a position in Cases(), so the rows and this lookup must use the same
        // table in the same order.
        QFETCH(int, index);
        RunAcceptedCase(Cases()[index], [](CCommonDatabaseSet& h) { return h.GetKmsDatabase().data(); });
    }

    void cancelLeavesFileUnchanged()
    {
        CEditorFixture fixture;
        RunCancelledCases(fixture, Cases(), [](CCommonDatabaseSet& h) { return h.GetKmsDatabase().data(); });
        // The rename, delete and cellEdit cases all touch this mark, so an edit that leaked
        // through a cancel would show up here as a missing mark or changed bores.
        QCOMPARE(Bores(FindMark(fixture.Holder(), Fittings, Bend, Bent)), QStringList({"15", "20", "25"}));
    }

    void windowShowsCaption()
    {
        CEditorFixture fixture;
        QString title;
        QVERIFY(RunEditor<CKMSRedactorDialog>(
            fixture.Holder().GetKmsDatabase().data(), [&](CKMSRedactorDialog* d) { title = d->windowTitle(); }, false));
        QCOMPARE(title, QStringLiteral("Диалоговое окно редактирования базы \"КМС\""));
    }

    // The coefficient is shown with six significant digits; editing any
    // other cell keeps every stored coefficient to the last digit.
    void coefficientsKeepFullPrecision()
    {
        CKMSRedactorDialog d;
        d.LoadRecords(OneMark({CKmsEntry(QStringLiteral("15"), 0.123456789, QByteArray(), QString()),
                               CKmsEntry(QStringLiteral("20"), 2.0, QByteArray(), QString()),
                               CKmsEntry(QStringLiteral("25"), 1.0e-7, QByteArray(), QString())}));
        // Six digits turn 0.123456789 into 0.123457. If an edit read the whole table back from its
        // cells, the stored value would be cut to that text.
        QCOMPARE(Cell(d.m_pDataTableWidget, 0, 1), QStringLiteral("0.123457"));
        QCOMPARE(Cell(d.m_pDataTableWidget, 1, 1), QStringLiteral("2"));
        QCOMPARE(Cell(d.m_pDataTableWidget, 2, 1), QStringLiteral("1e-07"));
        TypeIntoCell(d.m_pDataTableWidget, 1, 1, QStringLiteral("0,5"));
        TypeIntoCell(d.m_pDataTableWidget, 1, 2, QStringLiteral("тройник"));
        // QCOMPARE allows doubles a relative difference of about 1e-12. The rounded 0.123457 is
        // off by about 1.7e-6, so the loss would be caught.
        QCOMPARE(EditedMark(d).entries[0].KMS, 0.123456789);
        QCOMPARE(EditedMark(d).entries[1].KMS, 0.5);
        QCOMPARE(EditedMark(d).entries[2].KMS, 1.0e-7);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList());
    }

    void typedCoefficients_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("comma") << "0,5" << 0.5 << false;
        QTest::newRow("point") << "0.5" << 0.5 << false;
        QTest::newRow("exponent") << "1.5e-3" << 0.0015 << false;
        // A refused row expects 1.3, the value loaded before typing, so a refusal must leave the
        // record untouched.
        QTest::newRow("letters") << "abc" << 1.3 << true;
        QTest::newRow("empty") << "" << 1.3 << true;
        QTest::newRow("not finite") << "nan" << 1.3 << true;
    }

    void typedCoefficients()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(bool, refused);
        CKMSRedactorDialog d;
        d.LoadRecords(OneMark({CKmsEntry(QStringLiteral("15"), 1.3, QByteArray(), QString())}));
        if (refused)
            QuorelTest::ExpectMessageBox(typed.isEmpty() ? QStringLiteral("Значение не задано.") : QStringLiteral("Значение \"%1\"").arg(typed));
        TypeIntoCell(d.m_pDataTableWidget, 0, 1, typed);
        // Nothing pending means the expected message box really appeared; a refusal without a
        // message would fail here.
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(EditedMark(d).entries[0].KMS, stored);
        if (refused)
        {
            // An emptied cell quotes no text: the value must be given.
            QCOMPARE(MessageBoxTexts(),
                     QStringList{typed.isEmpty()
                                     ? QStringLiteral("Значение не задано. Введите число от 0 до 100000.")
                                     : QStringLiteral("Значение \"%1\" не является числом. Введите число от 0 до "
                                                      "100000, например 0,5 или 0.5.")
                                           .arg(typed)});
            // The cell keeps what was typed, with the reason.
            QCOMPARE(Cell(d.m_pDataTableWidget, 0, 1), typed);
            QCOMPARE(d.m_pDataTableWidget->item(0, 1)->toolTip(), MessageBoxTexts().first());
        }
    }

    // A bore that another row of the mark holds is refused, also for a
    // second empty row; delete removes the current row even when stored
    // data hold the same bore twice.
    void duplicateBores()
    {
        CKMSRedactorDialog d;
        d.LoadRecords(OneMark({CKmsEntry(QStringLiteral("15"), 1.0, QByteArray(), QStringLiteral("первая")),
                               CKmsEntry(QStringLiteral("20"), 2.0, QByteArray(), QStringLiteral("вторая")),
                               CKmsEntry(QStringLiteral("20"), 3.0, QByteArray(), QStringLiteral("третья"))}));
        // Typing 20 into the row of bore 15 clashes with stored rows. The cell goes on showing 20
        // with the reason as its tooltip, while the record keeps 15.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Строка с диаметром условного прохода \"20\" уже существует!"));
        TypeIntoCell(d.m_pDataTableWidget, 0, 0, QStringLiteral("20"));
        QCOMPARE(Cell(d.m_pDataTableWidget, 0, 0), QStringLiteral("20"));
        QCOMPARE(d.m_pDataTableWidget->item(0, 0)->toolTip(),
                 QStringLiteral("Строка с диаметром условного прохода \"20\" уже существует!"));
        QCOMPARE(EditedMark(d).entries[0].DUP, QStringLiteral("15"));

        // The first added row has an empty bore, which no other row holds yet. The second would
        // repeat that empty bore, so it is refused and the count stays at 4.
        d.m_pAddToTable->click();
        QCOMPARE(d.m_pDataTableWidget->rowCount(), 4);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Строка с диаметром условного прохода \"\" уже существует!"));
        d.m_pAddToTable->click();
        QCOMPARE(d.m_pDataTableWidget->rowCount(), 4);
        QCOMPARE(MessageBoxTexts(), QStringList({"Строка с диаметром условного прохода \"20\" уже существует!",
                                            "Строка с диаметром условного прохода \"\" уже существует!"}));

        // Row 2 is the second of the two rows with bore 20. A delete that searched by bore would
        // hit row 1 first, so the comments checked below tell the two apart.
        d.m_pDataTableWidget->setCurrentCell(2, 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление коэффициентов местных сопротивлений?"));
        d.m_pDelToTable->click();
        const CKmsMark& mark = EditedMark(d);
        QCOMPARE(int(mark.entries.size()), 3);
        QCOMPARE(mark.entries[1].Comment, QStringLiteral("вторая"));
        QCOMPARE(mark.entries[2].DUP, QString());
        QCOMPARE(d.m_pDataTableWidget->rowCount(), 3);
    }

    // A sketch loaded from a PNG file is stored as BMP; other rows keep their
    // bytes through every edit, also bytes that do not decode.
    void sketchesSurviveEdits()
    {
        QTemporaryDir dir;
        const QByteArray broken = QByteArray::fromHex("424D1E000000");
        // The file object closes when the lambda returns, before the same path is written again
        // for the file dialog.
        const QByteArray png = [&] {
            QFile file(WritePicture(dir, "png"));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        CKMSRedactorDialog d;
        d.LoadRecords(OneMark({CKmsEntry(QStringLiteral("15"), 1.0, broken, QStringLiteral("a")),
                               CKmsEntry(QStringLiteral("20"), 2.0, png, QStringLiteral("b")),
                               CKmsEntry(QStringLiteral("25"), 3.0, QByteArray(), QStringLiteral("c"))}));
        // The PNG bytes decode although the editor's own format is BMP.
        QVERIFY(!d.m_pDataTableWidget->item(1, 2)->data(Qt::DecorationRole).value<QPixmap>().isNull());
        QCOMPARE(Cell(d.m_pDataTableWidget, 1, 2), QStringLiteral("b"));

        // The sketch actions are triggered from columns 0, 1 and 2 in this test, although the
        // picture is drawn in the comment column: the row decides, not the cell.
        QuorelTest::AnswerNextFileDialog(WritePicture(dir, "png"), QStringLiteral("Открыть эскиз"));
        QVERIFY(TriggerTableAction(d.m_pDataTableWidget, 2, 0, QStringLiteral("Добавить эскиз")));
        // This cell holds the comment and also shows the sketch, so changing its text is the edit
        // most likely to disturb the picture bytes.
        TypeIntoCell(d.m_pDataTableWidget, 0, 2, QStringLiteral("изменён"));
        TypeIntoCell(d.m_pDataTableWidget, 1, 1, QStringLiteral("2,5"));

        const CKmsMark& mark = EditedMark(d);
        QCOMPARE(mark.entries[0].Image, broken);
        QCOMPARE(mark.entries[0].Comment, QStringLiteral("изменён"));
        // Equal bytes mean the loaded PNG was not encoded again; conversion to BMP applies to a
        // sketch added from a file.
        QCOMPARE(mark.entries[1].Image, png);
        QVERIFY(mark.entries[2].Image.startsWith("BM"));
        // The format is named so that the bytes must decode as BMP, and the size shows that it is
        // the picture from the file.
        QCOMPARE(QImage::fromData(mark.entries[2].Image, "BMP").size(), QSize(6, 4));
        QCOMPARE(mark.entries[2].Comment, QStringLiteral("c"));

        // Deleting a sketch empties only that row's bytes.
        QVERIFY(TriggerTableAction(d.m_pDataTableWidget, 1, 1, QStringLiteral("Удалить эскиз")));
        QVERIFY(EditedMark(d).entries[1].Image.isEmpty());
        QCOMPARE(EditedMark(d).entries[0].Image, broken);

        // A file that is not a picture is refused with a message.
        QFile text(dir.filePath(QStringLiteral("note.bmp")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        // Closing flushes the text to disk before the editor opens the file.
        text.close();
        QuorelTest::AnswerNextFileDialog(text.fileName(), QStringLiteral("Открыть эскиз"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("не является изображением!"));
        QVERIFY(TriggerTableAction(d.m_pDataTableWidget, 2, 2, QStringLiteral("Добавить эскиз")));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        // The refused file must not cost the row the sketch it already had.
        QVERIFY(EditedMark(d).entries[2].Image.startsWith("BM"));
        QCOMPARE(MessageBoxTexts(), QStringList{QStringLiteral("Файл %1 не является изображением!").arg(text.fileName())});
    }

    // The mark's picture: a PNG file is shown and stored as BMP, a deleted
    // picture empties the label and the bytes.
    void markPicture()
    {
        QTemporaryDir dir;
        CKMSRedactorDialog d;
        // A mark without any rows can still be current and take a picture.
        d.LoadRecords(OneMark({}));
        QVERIFY(d.label_1->pixmap(Qt::ReturnByValue).isNull());
        QuorelTest::AnswerNextFileDialog(WritePicture(dir, "png"), QStringLiteral("Открыть эскиз"));
        d.m_pAddPicture->click();
        QVERIFY(EditedMark(d).DevicesHeatingImage.startsWith("BM"));
        QVERIFY(!d.label_1->pixmap(Qt::ReturnByValue).isNull());
        // QFileDialog returns an empty name when the user cancels, and the picture must then stay
        // as it was.
        QuorelTest::AnswerNextFileDialog(QString(), QStringLiteral("Открыть эскиз"));
        d.m_pAddPicture->click();
        QVERIFY(EditedMark(d).DevicesHeatingImage.startsWith("BM"));
        d.m_pDelPicture->click();
        QVERIFY(EditedMark(d).DevicesHeatingImage.isEmpty());
        QVERIFY(d.label_1->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        // Deleting the picture asks no question, unlike deleting a row or a level.
        QCOMPARE(MessageBoxTexts(), QStringList());
    }

    // With no records, the level buttons still run their lookups.
    void emptyDatabase()
    {
        CKMSRedactorDialog d;
        d.LoadRecords({});
        QCOMPARE(d.m_pComboBox1->count(), 0);
        QCOMPARE(d.m_pDataTableWidget->rowCount(), 0);
        // The question comes first even with nothing selected, and the failed lookup is reported
        // after Yes, so two answers are queued for one click.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось найти категорию !"));
        d.m_pDel1->click();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось найти категорию !"));
        d.m_pAddToTable->click();
        // With no current row this does nothing and shows no message, which is why the list below
        // ends with the message from adding a row.
        d.m_pDelToTable->click();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(MessageBoxTexts(), QStringList({"Подтверждаете удаление категории?", "Не удалось найти категорию !",
                                            "Не удалось найти категорию !"}));
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestKmsEditor)
#include "tst_kms_editor.moc"
