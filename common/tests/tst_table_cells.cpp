// Rows and columns of a table removed with the widgets set on their cells:
// the widgets go, the cells left keep theirs, and an editor made later
// where a removed widget was is closed when its edit ends, so a text typed
// by keys reaches its cell.

#include "CellEditing.h"
#include "TableCells.h"

#include <QApplication>
#include <QPointer>
#include <QTableWidget>
#include <QtTest>

#include <vector>

using QuorelModuleSkeleton::RemoveTableColumns;
using QuorelModuleSkeleton::RemoveTableRows;

class TestTableCells : public QObject
{
    Q_OBJECT

private slots:
    // A table of 4 x 4 cells, a widget on every cell of the diagonal; the
    // cells (0, 1) and (1, 0) are typed into afterwards.
    void removedWithTheirWidgets_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("left");
        QTest::newRow("rows in the middle") << true << 2 << 1 << 3;
        QTest::newRow("rows up to the end") << true << 2 << 2 << 2;
        QTest::newRow("rows past the end") << true << 2 << 9 << 2;
        QTest::newRow("columns in the middle") << false << 2 << 1 << 3;
        QTest::newRow("columns up to the end") << false << 2 << 2 << 2;
    }

    void removedWithTheirWidgets()
    {
        QFETCH(bool, rows);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, left);
        QTableWidget table(4, 4);
        std::vector<QPointer<QWidget>> widgets;
        for (int i = 0; i < 4; ++i)
        {
            for (int j = 0; j < 4; ++j)
                table.setItem(i, j, new QTableWidgetItem(QString::number(i * 4 + j)));
            widgets.emplace_back(new QWidget);
            table.setCellWidget(i, i, widgets.back());
        }
        table.show();
        table.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&table));
        auto* inPlace = new QuorelTest::CEditorInPlace(widgets[2].data(), &table);
        table.setItemDelegate(inPlace);

        if (rows)
            RemoveTableRows(&table, first, count);
        else
            RemoveTableColumns(&table, first, count);
        QCOMPARE(rows ? table.rowCount() : table.columnCount(), left);
        QCOMPARE(rows ? table.columnCount() : table.rowCount(), 4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(widgets[i].isNull(), i >= first && i < first + count);
        for (int i = 0; i < 4 && i < left; ++i)
            QCOMPARE(table.cellWidget(i, i), widgets[i].data());
        QUOREL_RESERVE_PLACE(inPlace);

        // Typed twice over: every editor is closed when its edit ends.
        for (int pass = 0; pass < 2; ++pass)
            for (const QPoint& cell : {QPoint(1, 0), QPoint(0, 1)})
            {
                const QString typed = QStringLiteral("typed %1").arg(pass);
                QVERIFY(QuorelTest::TypeIntoCell(&table, cell.y(), cell.x(), typed));
                QCOMPARE(table.item(cell.y(), cell.x())->text(), typed);
                QVERIFY(!QuorelTest::CellEditor(&table, cell.y(), cell.x()));
            }
        QVERIFY(inPlace->Placed());
    }

    // Nothing to remove, or no table: nothing happens.
    void nothingToRemove()
    {
        RemoveTableRows(nullptr, 0, 1);
        RemoveTableColumns(nullptr, 0, 1);
        QTableWidget table(2, 2);
        RemoveTableRows(&table, 2, 1);
        RemoveTableRows(&table, 0, 0);
        RemoveTableColumns(&table, -1, 1);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.columnCount(), 2);
    }
};

QTEST_MAIN(TestTableCells)
#include "tst_table_cells.moc"
