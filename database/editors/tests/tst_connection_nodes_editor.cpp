// The connection-node editor: every node a row; a cell writes one field of
// the node of its row, whatever the node's number; sketches keep their bytes.
#include "EditorCaseSupport.h"

#include "ConnectionNodesRedactorDialog.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

using QuorelConnectionNodesDatabase::CConnectionNodeEntry;
using QuorelConnectionNodesDatabase::CConnectionNodesRedactorDialog;

namespace
{

// Refers to the database's own list, in table-row order. The reference belongs to the holder it
// was taken from, so take a new one after Reopen().
const std::vector<CConnectionNodeEntry>& Nodes(CCommonDatabaseSet& h)
{
    return h.GetConnectionNodesDatabase()->GetNodes();
}

using CCase = CEditorCase<CConnectionNodesRedactorDialog>;

// Gives the concrete database type, so it serves both as the pick of the case helpers and for
// direct calls such as SetTableNodes() and FindNode().
auto Database = [](CCommonDatabaseSet& h) { return h.GetConnectionNodesDatabase().data(); };

// The fixture holds three nodes, numbered 1 to 3, in rows 0 to 2. The columns typed into are 1
// system number, 2 rate, 3 leaking and 4 description. The scripts run both accepted and cancelled,
// so they leave closing the dialog to the helper.
const std::vector<CCase>& Cases()
{
    static const std::vector<CCase> cases = {
        {"add",
         [](CConnectionNodesRedactorDialog* d) {
             d->m_pAddItem->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 4);
             TypeIntoCell(d->m_pDataTableWidget, 3, 4, QStringLiteral("Верхнее подключение"));
             // A decimal comma is accepted and saved as 0.95; the "cell edit" case types its
             // number with a point.
             TypeIntoCell(d->m_pDataTableWidget, 3, 2, QStringLiteral("0,95"));
             // A node belongs to one of the systems 1 to 4.
             TypeIntoCell(d->m_pDataTableWidget, 3, 1, QStringLiteral("2"));
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(int(Nodes(h).size()), 4);
             QCOMPARE(Nodes(h)[3].description, QStringLiteral("Верхнее подключение"));
             QCOMPARE(Nodes(h)[3].rate, 0.95);
             // The new node is numbered one past the highest, 3 + 1 = 4, and the node before it
             // keeps its 3.
             QCOMPARE(Nodes(h)[3].id, 4);
             QCOMPARE(Nodes(h)[2].id, 3);
         }},
        {"rename",
         [](CConnectionNodesRedactorDialog* d) {
             TypeIntoCell(d->m_pDataTableWidget, 0, 4, QStringLiteral("Боковое подключение"));
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(Nodes(h)[0].description, QStringLiteral("Боковое подключение"));
             // The number stays with the node when its description changes, and the node in the
             // next row is left as it was.
             QCOMPARE(Nodes(h)[0].id, 1);
             QCOMPARE(Nodes(h)[1].description, QStringLiteral("Нижнее подключение"));
         }},
        {"delete",
         [](CConnectionNodesRedactorDialog* d) {
             d->m_pDataTableWidget->setCurrentCell(1, 4);
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление узла?"));
             d->m_pDelItem->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 2);
             // The node that was in row 2 has moved up to row 1 and must still have the height
             // that leaves room for its sketch.
             QCOMPARE(d->m_pDataTableWidget->rowHeight(1), 120);
         },
         [](CCommonDatabaseSet& h) {
             // The nodes numbered 1 and 3 keep their numbers.
             QCOMPARE(int(Nodes(h).size()), 2);
             QCOMPARE(Nodes(h)[0].description, QStringLiteral("Боковое одностороннее подключение"));
             QCOMPARE(Nodes(h)[0].id, 1);
             QCOMPARE(Nodes(h)[1].description, QStringLiteral("Диагональное подключение"));
             // From here on position and number differ: the node at index 1 is number 3. Code that
             // took the row for the number would reach the wrong node.
             QCOMPARE(Nodes(h)[1].id, 3);
             // The sketch moved up with its node, and its bytes are compared exactly as stored.
             QCOMPARE(Nodes(h)[1].image, QByteArray::fromHex("424D1E000000"));
         }},
        {"cell edit",
         [](CConnectionNodesRedactorDialog* d) {
             // The last row holds the node numbered 3: its own fields change.
             TypeIntoCell(d->m_pDataTableWidget, 2, 1, QStringLiteral("4"));
             // Column 3 is written while column 2 next to it is left alone; the check reads both,
             // 0.55 and the old 0.9.
             TypeIntoCell(d->m_pDataTableWidget, 2, 3, QStringLiteral("0.55"));
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(Nodes(h)[2].sysNum, 4);
             QCOMPARE(Nodes(h)[2].leaking, 0.55);
             QCOMPARE(Nodes(h)[2].rate, 0.9);
             QCOMPARE(Nodes(h)[2].image, QByteArray::fromHex("424D1E000000"));
             // The node in the row above keeps its system, so the 4 typed into row 2 went to that
             // row's node only.
             QCOMPARE(Nodes(h)[1].sysNum, 1);
         }},
    };
    return cases;
}

} // namespace

class TestConnectionNodesEditor : public QObject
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
        // Each script runs on the same holder, so a change that survived Cancel would also upset
        // the row counts the next scripts expect.
        RunCancelledCases(fixture, Cases(), Database);
    }

    // A sketch from a PNG file is stored as BMP; a letter typed as the system
    // number is refused; removing one row's sketch touches only that node.
    void sketchesAndBadNumbers()
    {
        CEditorFixture fixture;
        // Width and height differ, so the size check below would notice them being swapped.
        QImage image(5, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString png = fixture.Dir() + QStringLiteral("/node.png");
        QVERIFY(image.save(png, "PNG"));

        CConnectionNodesRedactorDialog dialog;
        // Here the dialog is filled directly and never shown. The edits are read back through
        // GetEditedRecords(), and nothing is saved to the database.
        dialog.LoadRecords(Nodes(fixture.Holder()));
        QCOMPARE(dialog.m_pDataTableWidget->rowHeight(0), 120);
        // The file dialog is modal like the questions, so its answer is queued before the action
        // that opens it.
        QuorelTest::AnswerNextFileDialog(png, QStringLiteral("Открыть эскиз"));
        QVERIFY(TriggerTableAction(dialog.m_pDataTableWidget, 0, 4, QStringLiteral("Добавить эскиз")));
        // A copy of the bytes, which removing the sketch further down does not change.
        const QByteArray stored = dialog.GetEditedRecords()[0].image;
        QBuffer buffer;
        buffer.setData(stored);
        buffer.open(QIODevice::ReadOnly);
        // The format is read from the content of the buffer, which has no file name to go by. This
        // is what shows that the PNG was converted and not stored as it came.
        QCOMPARE(QImageReader::imageFormat(&buffer), QByteArray("bmp"));
        QCOMPARE(QImage::fromData(stored).size(), QSize(5, 2));

        // The queued text is only the beginning of the message; the full wording, with the range 1
        // to 4, is compared after the box has been answered.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение \"два\" не является целым числом. Введите целое"));
        TypeIntoCell(dialog.m_pDataTableWidget, 1, 1, QStringLiteral("два"));
        QCOMPARE(ShownTexts().last(),
                 QStringLiteral("Значение \"два\" не является целым числом. Введите целое число от 1 до 4."));
        // The record keeps its last valid number, 1, while the cell shows the refused text: cell
        // and record differ until a valid number is typed.
        QCOMPARE(dialog.GetEditedRecords()[1].sysNum, 1);
        // The refused cell keeps what was typed, with the reason.
        QCOMPARE(Cell(dialog.m_pDataTableWidget, 1, 1), QStringLiteral("два"));
        QCOMPARE(dialog.m_pDataTableWidget->item(1, 1)->toolTip(), ShownTexts().last());

        QVERIFY(TriggerTableAction(dialog.m_pDataTableWidget, 0, 4, QStringLiteral("Удалить эскиз")));
        QVERIFY(dialog.GetEditedRecords()[0].image.isEmpty());
        // Adding and removing a sketch in row 0 has left the sketch of the third node as it was
        // loaded.
        QCOMPARE(dialog.GetEditedRecords()[2].image, QByteArray::fromHex("424D1E000000"));
    }

    // The heating-device module chooses the calculation scheme of the
    // flow-in coefficient by a node's number (16-19 and 29). Deleting any
    // node, the first or one between them, leaves every other node with its
    // number, so each scheme is still found under its number after the save;
    // a node added afterwards gets the number after the highest.
    void deleteKeepsNumbers_data()
    {
        // The row is a position in the list of the test below: row 0 is node 0, row 3 is node 1,
        // which stands between 17 and 18, and row 2 is node 17.
        QTest::addColumn<int>("row");
        QTest::newRow("first node") << 0;
        QTest::newRow("between schemes") << 3;
        QTest::newRow("scheme node") << 2;
    }

    void deleteKeepsNumbers()
    {
        QFETCH(int, row);
        CEditorFixture fixture;
        // The order of the application's reference data.
        const std::vector<std::pair<int, int>> numbered = {{0, 3}, {16, 3}, {17, 3}, {1, 4},
                                                            {18, 4}, {19, 4}, {29, 4}};
        // The numbers are neither sorted nor without gaps, so a node's row does not tell its
        // number: number 16 is in row 1, number 1 in row 3.
        std::vector<CConnectionNodeEntry> nodes;
        for (const auto& [id, system] : numbered)
        {
            CConnectionNodeEntry node(id);
            node.sysNum = system;
            node.rate = 1.0;
            node.leaking = id >= 16 ? 0.0 : 1.0;
            node.description = QStringLiteral("Узел %1").arg(id);
            nodes.push_back(node);
        }
        auto* database = Database(fixture.Holder());
        // These seven nodes replace the fixture's three and are saved, because the editor below
        // works on a new holder that reads them from the file.
        database->SetTableNodes(nodes);
        QVERIFY(database->SaveTable());
        const int deleted = numbered[size_t(row)].first;

        QVERIFY(RunEditor<CConnectionNodesRedactorDialog>(
            Database(fixture.Reopen()), [&](CConnectionNodesRedactorDialog* d) {
                d->m_pDataTableWidget->setCurrentCell(row, 4);
                QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление узла?"));
                d->m_pDelItem->click();
                // Seven nodes less the deleted one fill rows 0 to 5, so the added node is row 6,
                // whichever row was deleted.
                d->m_pAddItem->click();
                TypeIntoCell(d->m_pDataTableWidget, 6, 4, QStringLiteral("Новый узел"));
                TypeIntoCell(d->m_pDataTableWidget, 6, 1, QStringLiteral("3"));
            }));

        // Taken anew from the reopened holder: the earlier pointer belonged to a holder that
        // Reopen() has since destroyed.
        const auto* reopened = Database(fixture.Reopen());
        QCOMPARE(int(reopened->GetNodes().size()), 7);
        for (const auto& [id, system] : numbered)
        {
            const CConnectionNodeEntry* node = reopened->FindNode(id);
            if (id == deleted)
            {
                // The number of the deleted node stays free; the node added after it does not take
                // it over.
                QVERIFY(!node);
                continue;
            }
            // On failure the message names the missing node's number, since the loop runs over
            // several.
            QVERIFY2(node, qPrintable(QString::number(id)));
            QCOMPARE(node->description, QStringLiteral("Узел %1").arg(id));
            QCOMPARE(node->sysNum, system);
        }
        QCOMPARE(reopened->GetNodes().back().description, QStringLiteral("Новый узел"));
        // The highest number, 29, is not deleted in any of the data rows, so the new node gets 29
        // + 1 = 30 each time.
        QCOMPARE(reopened->GetNodes().back().id, 30);
    }

    void emptyDatabase()
    {
        CConnectionNodesRedactorDialog dialog;
        // With no rows there is nothing to delete, and the click on delete must not ask anything.
        dialog.LoadRecords({});
        QCOMPARE(dialog.m_pDataTableWidget->rowCount(), 0);
        dialog.m_pDelItem->click();
        dialog.m_pAddItem->click();
        QCOMPARE(dialog.GetEditedRecords().size(), size_t(1));
        // With no highest number to count from, the first node gets number 0.
        QCOMPARE(dialog.GetEditedRecords()[0].id, 0);
        // Neither click opened a dialog; init() emptied the list before the test, so the count
        // covers this test alone.
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 0);
    }
};

QTEST_MAIN(TestConnectionNodesEditor)
#include "tst_connection_nodes_editor.moc"
