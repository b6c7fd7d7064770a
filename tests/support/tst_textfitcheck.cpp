// The table check of the text-fit measure: a column shown only behind the
// scroll bar a table brings once it has more rows, or a column whose cells
// run past the view, is reported; a table that leaves room for the bar is
// not. So is a button in a cell that fits only while the bar is hidden,
// and a spin box's text its line edit cannot show whole.

#include "TextFit.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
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

    // A button in a table's cell is measured against the part of the table
    // shown beside the vertical scroll bar the table brings once it has
    // more rows: a button that fits only while the bar is hidden is cut.
    void cellButton_data()
    {
        QTest::addColumn<int>("spare"); // what the viewport has beyond the button, in scroll bar widths
        QTest::addColumn<bool>("reported");
        QTest::newRow("room for the scroll bar") << 2 << false;
        QTest::newRow("behind a scroll bar still to come") << 0 << true;
    }

    void cellButton()
    {
        QFETCH(int, spare);
        QFETCH(bool, reported);
        QTableWidget table(2, 1);
        table.horizontalHeader()->hide();
        table.verticalHeader()->hide();
        auto* button = new QPushButton(QStringLiteral("Рассчитать"));
        table.setCellWidget(0, 0, button);
        table.resize(400, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QVERIFY(!table.verticalScrollBar()->isVisible());
        const int bar = table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table.verticalScrollBar());
        // The column holds the button and the grid's line.
        const int column = button->sizeHint().width() + (table.showGrid() ? 1 : 0);
        table.resize(table.width() + column + spare * bar - table.viewport()->width(), table.height());
        table.setColumnWidth(0, column);
        QApplication::processEvents();
        QCOMPARE(table.viewport()->width(), column + spare * bar);
        const QStringList cut = QuorelTest::CutTexts(&table, table.size(), {}, false);
        QVERIFY2(cut.join(QLatin1Char('\n')).contains(QStringLiteral("beside its scroll bar")) == reported,
                 qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // A spin box shows its text, or the widest text it may have to show,
    // within its line edit, which would scroll a longer one out of sight.
    void spinBoxText_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<bool>("reported");
        QTest::newRow("its own text") << QString() << false;
        QTest::newRow("a text of many more digits") << QStringLiteral("123456789.123456") << true;
    }

    void spinBoxText()
    {
        QFETCH(QString, sample);
        QFETCH(bool, reported);
        QDoubleSpinBox box;
        box.setRange(0.0, 24.0);
        box.setDecimals(2);
        box.setValue(8.5);
        box.resize(box.sizeHint());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QHash<const QLineEdit*, QString> samples;
        if (!sample.isEmpty())
            samples.insert(box.findChild<QLineEdit*>(), sample);
        const QStringList cut = QuorelTest::CutTexts(&box, box.size(), samples, false);
        QCOMPARE(cut.join(QLatin1Char('\n')).contains(QStringLiteral("(text)")), reported);
    }
};

QTEST_MAIN(TestTextFitCheck)
#include "tst_textfitcheck.moc"
