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

const std::vector<CConnectionNodeEntry>& Nodes(CCommonDatabaseSet& h)
{
    return h.GetConnectionNodesDatabase()->GetNodes();
}

using CCase = CEditorCase<CConnectionNodesRedactorDialog>;

auto Database = [](CCommonDatabaseSet& h) { return h.GetConnectionNodesDatabase().data(); };

const std::vector<CCase>& Cases()
{
    static const std::vector<CCase> cases = {
        {"add",
         [](CConnectionNodesRedactorDialog* d) {
             d->m_pAddItem->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 4);
             TypeIntoCell(d->m_pDataTableWidget, 3, 4, QStringLiteral("Верхнее подключение"));
             TypeIntoCell(d->m_pDataTableWidget, 3, 2, QStringLiteral("0,95"));
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(int(Nodes(h).size()), 4);
             QCOMPARE(Nodes(h)[3].description, QStringLiteral("Верхнее подключение"));
             QCOMPARE(Nodes(h)[3].rate, 0.95);
             QCOMPARE(Nodes(h)[3].id, 4);
             QCOMPARE(Nodes(h)[2].id, 3);
         }},
        {"rename",
         [](CConnectionNodesRedactorDialog* d) {
             TypeIntoCell(d->m_pDataTableWidget, 0, 4, QStringLiteral("Боковое подключение"));
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(Nodes(h)[0].description, QStringLiteral("Боковое подключение"));
             QCOMPARE(Nodes(h)[0].id, 1);
             QCOMPARE(Nodes(h)[1].description, QStringLiteral("Нижнее подключение"));
         }},
        {"delete",
         [](CConnectionNodesRedactorDialog* d) {
             d->m_pDataTableWidget->setCurrentCell(1, 4);
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes);
             d->m_pDelItem->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 2);
             QCOMPARE(d->m_pDataTableWidget->rowHeight(1), 120);
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(int(Nodes(h).size()), 2);
             QCOMPARE(Nodes(h)[0].description, QStringLiteral("Боковое одностороннее подключение"));
             QCOMPARE(Nodes(h)[1].description, QStringLiteral("Диагональное подключение"));
             QCOMPARE(Nodes(h)[1].image, QByteArray::fromHex("424D1E000000"));
         }},
        {"cell edit",
         [](CConnectionNodesRedactorDialog* d) {
             // The last row holds the node numbered 3: its own fields change.
             TypeIntoCell(d->m_pDataTableWidget, 2, 1, QStringLiteral("4"));
             TypeIntoCell(d->m_pDataTableWidget, 2, 3, QStringLiteral("0.55"));
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(Nodes(h)[2].sysNum, 4);
             QCOMPARE(Nodes(h)[2].leaking, 0.55);
             QCOMPARE(Nodes(h)[2].rate, 0.9);
             QCOMPARE(Nodes(h)[2].image, QByteArray::fromHex("424D1E000000"));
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

    // A sketch from a PNG file is stored as BMP; a letter typed as the system
    // number is refused; removing one row's sketch touches only that node.
    void sketchesAndBadNumbers()
    {
        CEditorFixture fixture;
        QImage image(5, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString png = fixture.Dir() + QStringLiteral("/node.png");
        QVERIFY(image.save(png, "PNG"));

        CConnectionNodesRedactorDialog dialog;
        dialog.LoadRecords(Nodes(fixture.Holder()));
        QCOMPARE(dialog.m_pDataTableWidget->rowHeight(0), 120);
        QuorelTest::AnswerNextFileDialog(png);
        QVERIFY(TriggerTableAction(dialog.m_pDataTableWidget, 0, 4, QStringLiteral("Добавить эскиз")));
        const QByteArray stored = dialog.GetEditedRecords()[0].image;
        QBuffer buffer;
        buffer.setData(stored);
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(QImageReader::imageFormat(&buffer), QByteArray("bmp"));
        QCOMPARE(QImage::fromData(stored).size(), QSize(5, 2));

        QuorelTest::AnswerNextMessageBox();
        TypeIntoCell(dialog.m_pDataTableWidget, 1, 1, QStringLiteral("два"));
        QCOMPARE(ShownTexts().last(),
                 QStringLiteral("Значение \"два\" не является целым числом. Введите целое число от 0 до 1000."));
        QCOMPARE(dialog.GetEditedRecords()[1].sysNum, 1);
        // The refused cell keeps what was typed, with the reason.
        QCOMPARE(Cell(dialog.m_pDataTableWidget, 1, 1), QStringLiteral("два"));
        QCOMPARE(dialog.m_pDataTableWidget->item(1, 1)->toolTip(), ShownTexts().last());

        QVERIFY(TriggerTableAction(dialog.m_pDataTableWidget, 0, 4, QStringLiteral("Удалить эскиз")));
        QVERIFY(dialog.GetEditedRecords()[0].image.isEmpty());
        QCOMPARE(dialog.GetEditedRecords()[2].image, QByteArray::fromHex("424D1E000000"));
    }

    void emptyDatabase()
    {
        CConnectionNodesRedactorDialog dialog;
        dialog.LoadRecords({});
        QCOMPARE(dialog.m_pDataTableWidget->rowCount(), 0);
        dialog.m_pDelItem->click();
        dialog.m_pAddItem->click();
        QCOMPARE(dialog.GetEditedRecords().size(), size_t(1));
        QCOMPARE(dialog.GetEditedRecords()[0].id, 0);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 0);
    }
};

QTEST_MAIN(TestConnectionNodesEditor)
#include "tst_connection_nodes_editor.moc"
