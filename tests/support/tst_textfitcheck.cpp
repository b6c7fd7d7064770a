// The table check of the text-fit measure: a column shown only behind the
// scroll bar a table brings once it has more rows, or a column whose cells
// run past the view, is reported; a table that leaves room for the bar is
// not.

#include "TextFit.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QtTest>

class TestTextFitCheck : public QObject
{
    Q_OBJECT

private slots:
    void tableColumns_data()
    {
        QTest::addColumn<int>("spare");
        QTest::addColumn<QString>("cellText");
        QTest::addColumn<QString>("expected");
        // spare: what the three columns leave of the viewport's width, in
        // units of the scroll bar's width. The last column ends inside the
        // view with room for the bar; inside the view only while the table
        // shows no bar; or its cells run past the view's edge.
        QTest::newRow("room for the scroll bar") << 2 << QString() << QString();
        QTest::newRow("behind a scroll bar still to come") << 0 << QString() << QStringLiteral("(beyond the view)");
        QTest::newRow("cells beyond the view") << 5 << QStringLiteral("01234567890123456789")
                                               << QStringLiteral("(cells beyond the view)");
    }

    void tableColumns()
    {
        QFETCH(int, spare);
        QFETCH(QString, cellText);
        QFETCH(QString, expected);
        QTableWidget table(2, 3);
        table.setHorizontalHeaderLabels({QStringLiteral("№"), QStringLiteral("Длина"), QStringLiteral("Теплопотери")});
        table.horizontalHeader()->setStretchLastSection(false);
        table.resize(500, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QVERIFY(!table.verticalScrollBar()->isVisible());
        const int bar = table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table.verticalScrollBar());
        // Two columns and the last as wide as its header, the table as wide
        // as the three and spare.
        table.setColumnWidth(0, 60);
        table.setColumnWidth(1, 100);
        const int last = table.horizontalHeader()->sectionSizeHint(2);
        table.setColumnWidth(2, last);
        table.resize(table.width() + 160 + last + spare * bar - table.viewport()->width(), table.height());
        QApplication::processEvents();
        const int viewport = table.viewport()->width();
        QCOMPARE(viewport, 160 + last + spare * bar);
        if (!cellText.isEmpty())
        {
            // A wide entry in the middle column, which is widened so far
            // that the last column lies past the view: the columns would
            // all fit at their texts' widths, yet the last is pushed out.
            table.setItem(0, 1, new QTableWidgetItem(cellText));
            table.setColumnWidth(1, viewport - 60 - 20);
            table.setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
            table.setColumnWidth(2, 250);
            table.setItem(0, 2, new QTableWidgetItem(cellText));
        }
        QApplication::processEvents();
        const QStringList cut = QuorelTest::CutTexts(&table, table.size(), {}, false);
        if (expected.isEmpty())
        {
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            return;
        }
        QVERIFY2(!cut.isEmpty(), "nothing reported");
        QVERIFY2(cut.join(QLatin1Char('\n')).contains(expected), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTextFitCheck)
#include "tst_textfitcheck.moc"
