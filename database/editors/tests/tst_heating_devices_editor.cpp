// The heating-device editor: device types with numbers, devices with their
// sketches; a sketch keeps its bytes unless the user changes the picture.
#include "EditorCaseSupport.h"

#include "HeatingDevicesRedactorDialog.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>

using QuorelHeatingDevicesDatabase::CHeatingDeviceGroup;
using QuorelHeatingDevicesDatabase::CHeatingDevicesRedactorDialog;

namespace
{

// The editor shows this type first, yet it is the last one in the edited records. That is why the
// sketch test reads back() while working on the table shown at the start.
const QString Steel = QStringLiteral("Радиаторы стальные панельные");
const QString CastIron = QStringLiteral("Радиаторы чугунные секционные");

// Gives null for an unknown type name; the rename case uses this to show that the old name is
// gone.
const CHeatingDeviceGroup* Find(CCommonDatabaseSet& h, const QString& name)
{
    return h.GetHeatingDevicesDatabase()->FindGroup(name);
}

using CCase = CEditorCase<CHeatingDevicesRedactorDialog>;

// The helpers get a function instead of a pointer, so the database is taken from whichever holder
// they pass in. The holder keeps ownership; the raw pointer is only borrowed.
auto Database = [](CCommonDatabaseSet& h) { return h.GetHeatingDevicesDatabase().data(); };

// An edit drives the open editor by table columns, and its check reads the named fields of the
// database. Column 1 is the vendor, 2 the model, 3 the brand, 5 the height, 8 the heat flow and 10
// its exponent, so moving a column means changing both halves of a case.
const std::vector<CCase>& Cases()
{
    static const std::vector<CCase> cases = {
        {"add",
         [](CHeatingDevicesRedactorDialog* d) {
             QCOMPARE(d->m_pComboBox1->currentText(), Steel);
             d->m_pAdd2->click();
             // The fixture has one device of this type, so the added one is row 1, and the cells
             // below are typed into that row.
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 2);
             TypeIntoCell(d->m_pDataTableWidget, 1, 3, QStringLiteral("22-600"));
             TypeIntoCell(d->m_pDataTableWidget, 1, 5, QStringLiteral("600"));
             // The decimal comma must be understood as a point: the check expects the number
             // 1750.25.
             TypeIntoCell(d->m_pDataTableWidget, 1, 8, QStringLiteral("1750,25"));
             // A device computed with has its depth, width and exponents.
             TypeIntoCell(d->m_pDataTableWidget, 1, 6, QStringLiteral("100"));
             TypeIntoCell(d->m_pDataTableWidget, 1, 7, QStringLiteral("1000"));
             TypeIntoCell(d->m_pDataTableWidget, 1, 10, QStringLiteral("0.3"));
             TypeIntoCell(d->m_pDataTableWidget, 1, 11, QStringLiteral("0.3"));
             // An empty list shows that none of the values typed above was refused.
             QCOMPARE(MessageBoxTexts(), QStringList());
         },
         [](CCommonDatabaseSet& h) {
             const CHeatingDeviceGroup* g = Find(h, Steel);
             QCOMPARE(int(g->devices.size()), 2);
             QCOMPARE(g->devices[1].brand, QStringLiteral("22-600"));
             QCOMPARE(g->devices[1].height, 600);
             QCOMPARE(g->devices[1].heatFlowUsual, 1750.25);
             // The id is not typed by the user; the new device must get one that differs from its
             // neighbour's.
             QVERIFY(g->devices[1].id != g->devices[0].id);
         }},
        {"rename",
         [](CHeatingDevicesRedactorDialog* d) {
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Панельные радиаторы"), true, QStringLiteral("Изменение типа прибора"));
             d->m_pMod1->click();
         },
         [](CCommonDatabaseSet& h) {
             QVERIFY(!Find(h, Steel));
             // Only the name changes: the type keeps its number 2, so it is still the same record
             // and not a new one.
             QCOMPARE(Find(h, QStringLiteral("Панельные радиаторы"))->groupId, 2);
         }},
        {"delete",
         [](CHeatingDevicesRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, CastIron));
             // Deletion acts on the current row, so the first device is made current before the
             // button is pressed.
             d->m_pDataTableWidget->setCurrentCell(0, 1);
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление прибора?"));
             d->m_pDel2->click();
         },
         [](CCommonDatabaseSet& h) {
             const CHeatingDeviceGroup* g = Find(h, CastIron);
             QCOMPARE(int(g->devices.size()), 1);
             // Checking the brand of the device that is left proves that the chosen row was
             // deleted, not just some row.
             QCOMPARE(g->devices[0].brand, QStringLiteral("МС-140-300"));
         }},
        {"cell edit",
         [](CHeatingDevicesRedactorDialog* d) {
             TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("Завод В"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 10, QStringLiteral("1.33"));
         },
         [](CCommonDatabaseSet& h) {
             const CHeatingDeviceGroup* g = Find(h, Steel);
             QCOMPARE(g->devices[0].vendor, QStringLiteral("Завод В"));
             QCOMPARE(g->devices[0].exponentUsual, 1.33);
             // The heat flow was not typed into, so it must keep the fixture's value beside the
             // changed exponent.
             QCOMPARE(g->devices[0].heatFlowUsual, 1490.0);
         }},
    };
    return cases;
}

// Builds a picture 4 wide and 3 high in memory and encodes it as BMP, whatever the function's name
// suggests. The format matters to both sketch tests: a stored PNG proves that a picture file was
// converted, and a sketch that was silently encoded again would no longer match byte for byte.
QByteArray PngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

class TestHeatingDevicesEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init() { QuorelTest::ClearAnswers(); }

    void roundTrip_data() { AddCaseRows(Cases()); }

    void roundTrip()
    {
        QFETCH(int, index);
        RunAcceptedCase(Cases()[index], Database);
    }

    void cancelLeavesFileUnchanged()
    {
        CEditorFixture fixture;
        RunCancelledCases(fixture, Cases(), Database);
    }

    // Stored sketch bytes, readable or not, survive edits of other cells
    // byte for byte.
    void sketchSurvivesUnrelatedEdit_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("picture") << PngBytes();
        // An editor that decoded and encoded sketches on every save would lose these six bytes, so
        // they survive only if the raw data is carried along.
        QTest::newRow("bytes that do not decode") << QByteArray::fromHex("424D1E000000");
    }

    void sketchSurvivesUnrelatedEdit()
    {
        QFETCH(QByteArray, image);
        CEditorFixture fixture;
        // The bytes are put straight into the record, past the editor's own way of adding a
        // sketch, so they are not converted to PNG first.
        fixture.Holder().GetHeatingDevicesDatabase()->FindGroup(Steel)->devices[0].image = image;
        QVERIFY(fixture.Holder().GetHeatingDevicesDatabase()->SaveTable());
        // Confirms that saving and loading alone keep the bytes. If the comparison at the end
        // fails, the editor's pass is to blame.
        QCOMPARE(Find(fixture.Reopen(), Steel)->devices[0].image, image);
        QVERIFY(RunEditor<CHeatingDevicesRedactorDialog>(fixture.Holder().GetHeatingDevicesDatabase().data(),
                                                         [](CHeatingDevicesRedactorDialog* d) {
                                                             TypeIntoCell(d->m_pDataTableWidget, 0, 2,
                                                                          QStringLiteral("Тип 33"));
                                                         }));
        // The file is reopened once more and the type looked up again, so the check reads what the
        // editor saved and not records left in memory.
        const CHeatingDeviceGroup* g = Find(fixture.Reopen(), Steel);
        QCOMPARE(g->devices[0].model, QStringLiteral("Тип 33"));
        QCOMPARE(g->devices[0].image, image);
    }

    // A sketch from a picture file is stored as PNG; a file that is not a
    // picture is refused with a message; deleting stores no picture.
    void addAndDeleteSketch()
    {
        CEditorFixture fixture;
        const QString picture = fixture.Dir() + QStringLiteral("/sketch.bmp");
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(PngBytes());
        // Closing flushes the data to disk before the editor opens the file.
        file.close();
        // The name ends like a picture's while the content is plain text, so the refusal has to
        // come from reading the content.
        const QString notPicture = fixture.Dir() + QStringLiteral("/notes.png");
        QFile text(notPicture);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();

        CHeatingDevicesRedactorDialog dialog;
        dialog.LoadRecords(fixture.Holder().GetHeatingDevicesDatabase()->GetGroups());
        QuorelTest::AnswerNextFileDialog(picture, QStringLiteral("Открыть эскиз"));
        QVERIFY(TriggerTableAction(dialog.m_pDataTableWidget, 0, 1, QStringLiteral("Добавить эскиз")));
        // A copy of the bytes is kept, to be compared again after the refused file.
        const QByteArray stored = dialog.GetEditedRecords().back().devices[0].image;
        // Makes sure that back() really is the type whose table is shown; otherwise the sketch
        // checks would look at another device.
        QCOMPARE(dialog.GetEditedRecords().back().groupName, Steel);
        QBuffer buffer;
        buffer.setData(stored);
        buffer.open(QIODevice::ReadOnly);
        // The format is recognised from the stored bytes themselves. The source file was a BMP, so
        // "png" means the editor converted it, and the size below shows that the picture stayed
        // whole.
        QCOMPARE(QImageReader::imageFormat(&buffer), QByteArray("png"));
        QCOMPARE(QImage::fromData(stored).size(), QSize(4, 3));

        QuorelTest::AnswerNextFileDialog(notPicture, QStringLiteral("Открыть эскиз"));
        // Both answers are queued in the order the dialogs appear: first the file choice, then the
        // refusal.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("не является изображением!"));
        QVERIFY(TriggerTableAction(dialog.m_pDataTableWidget, 0, 1, QStringLiteral("Добавить эскиз")));
        QCOMPARE(ShownTexts().last(), QStringLiteral("Файл %1 не является изображением!").arg(notPicture));
        // A refused file must leave the sketch added before it in place.
        QCOMPARE(dialog.GetEditedRecords().back().devices[0].image, stored);

        QVERIFY(TriggerTableAction(dialog.m_pDataTableWidget, 0, 1, QStringLiteral("Удалить эскиз")));
        QVERIFY(dialog.GetEditedRecords().back().devices[0].image.isEmpty());
    }

    void okRefusesTypeWithoutNumber()
    {
        CEditorFixture fixture;
        QStringList shown;
        QVERIFY(RunEditor<CHeatingDevicesRedactorDialog>(
            fixture.Holder().GetHeatingDevicesDatabase().data(), [&](CHeatingDevicesRedactorDialog* d) {
                QuorelTest::AnswerNextInputDialog(QStringLiteral("Конвекторы"), true, QStringLiteral("Добавление нового типа прибора"));
                d->m_pAdd1->click();
                // A new type starts with an empty number field, not with 0, which would be a valid
                // number.
                QCOMPARE(d->m_lineEditId->text(), QString());
                QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не задан номер типа \"Конвекторы\"! Введите номер типа (целое"));
                d->m_pOKBtn->click();
                // The refused OK must leave the editor open, so that the number can still be
                // typed.
                QVERIFY(d->isVisible());
                // The texts are copied out while the editor is open, so they can be compared in
                // full after it has closed.
                shown = ShownTexts();
                // With the number given the editor can be accepted; without it OK would be refused
                // again and nothing would be saved.
                QTest::keyClicks(d->m_lineEditId, QStringLiteral("5"));
            }));
        QCOMPARE(shown.last(), QStringLiteral("Не задан номер типа \"Конвекторы\"! Введите номер типа (целое число от 0)."));
        // The number is read back from the reopened file, so it was saved together with the new
        // type.
        QCOMPARE(Find(fixture.Reopen(), QStringLiteral("Конвекторы"))->groupId, 5);
    }
};

QTEST_MAIN(TestHeatingDevicesEditor)
#include "tst_heating_devices_editor.moc"
