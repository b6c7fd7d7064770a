/*
 * Checks the worksheet model and the xlsx writer from outside, through their public calls. Range
 * texts are parsed into zero-based corners, and the later tests use those ranges to merge cells,
 * draw outlines and set fonts on a fresh sheet. The merge rule is tested twice, by a table of
 * small cases and by a pseudo-random run against a plain model kept in the test. Saving is tested
 * last, by reading entries back out of the written archive. Tests share no state, so each can run
 * alone.
 */
#include "ReportTestSupport.h"
#include "WorkbookSheet.h"
#include "XlsxWriter.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using QuorelReportManager::CCell;
using QuorelReportManager::CCellRange;
using QuorelReportManager::CWorkbookSheet;
using QuorelReportManager::CXlsxWriter;

namespace
{
// Parses a range the test itself wrote, so a failure means a mistyped test and the run is aborted.
// QVERIFY cannot be used here, because on failure it returns without a value from the function it
// stands in.
CCellRange Range(const QString& text)
{
    CCellRange range;
    if (!CCellRange::Parse(text, &range))
        qFatal("bad range in test");
    return range;
}
} // namespace

// QtTest runs the private slots as test functions, and a slot ending in _data supplies the rows
// for the slot of the same name without that ending. A new column must be added in the data slot
// and fetched under exactly the same name and type.
class TestWorkbookSheet : public QObject
{
    Q_OBJECT

private slots:
    // Expected corners count from zero, so B2:Y2 is row 1, columns 1 to 24. For refused texts the
    // four numbers are only fillers to complete the row; parseRange never reads them.
    void parseRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("lastColumn");
        QTest::newRow("row of a page") << "B2:Y2" << true << 1 << 1 << 1 << 24;
        QTest::newRow("one cell written twice") << "Y46:Y46" << true << 45 << 24 << 45 << 24;
        QTest::newRow("single reference") << "a1" << true << 0 << 0 << 0 << 0;
        QTest::newRow("absolute") << "$A$1:$B$2" << true << 0 << 0 << 1 << 1;
        // The corners are sorted per axis: AA10 is row 9, column 26 and B2 is row 1, column 1,
        // which gives rows 1 to 9 and columns 1 to 26.
        QTest::newRow("corners reversed") << "AA10:B2" << true << 1 << 1 << 9 << 26;
        QTest::newRow("empty") << "" << false << 0 << 0 << 0 << 0;
        QTest::newRow("no row") << "A" << false << 0 << 0 << 0 << 0;
        QTest::newRow("half") << "A1:B" << false << 0 << 0 << 0 << 0;
        QTest::newRow("row zero") << "A0:B2" << false << 0 << 0 << 0 << 0;
        QTest::newRow("three parts") << "A1:B2:C3" << false << 0 << 0 << 0 << 0;
        // XFE is 24*676 + 6*26 + 5 = 16385, one past the 16384 columns of a sheet; XFD, used
        // below, is the last one.
        QTest::newRow("beyond the last column") << "XFE1" << false << 0 << 0 << 0 << 0;
        QTest::newRow("digits first") << "1A:2B" << false << 0 << 0 << 0 << 0;
        QTest::newRow("blanks around the parts") << " b2 : $c$4 " << true << 1 << 1 << 3 << 2;
        QTest::newRow("last cell of a sheet") << "XFD1048576" << true << 1048575 << 16383 << 1048575 << 16383;
        QTest::newRow("beyond the last row") << "A1048577" << false << 0 << 0 << 0 << 0;
        // The limit is on the count of digits as well as on the value: this row number is 1 once
        // the zeros are dropped, yet eight digits are refused while seven, in the next row, pass.
        QTest::newRow("eight digits") << "A00000001" << false << 0 << 0 << 0 << 0;
        QTest::newRow("seven digits with leading zeros") << "A0000001" << true << 0 << 0 << 0 << 0;
        QTest::newRow("four letters") << "ABCD1" << false << 0 << 0 << 0 << 0;
        QTest::newRow("colon at the end") << "A1:" << false << 0 << 0 << 0 << 0;
        QTest::newRow("blank inside a reference") << "A 1" << false << 0 << 0 << 0 << 0;
        QTest::newRow("dollar twice") << "$$A1" << false << 0 << 0 << 0 << 0;
        QTest::newRow("tab around") << "\tA1:B2\n" << true << 0 << 0 << 1 << 1;
        // The bytes are the Cyrillic letter that looks like a Latin A. The literal is split before
        // the digit because a hex escape takes every hex digit that follows and would otherwise
        // swallow the 1.
        QTest::newRow("letters not Latin") << QString::fromUtf8("\xD0\x90" "1") << false << 0 << 0 << 0 << 0;
    }

    void parseRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        CCellRange range;
        QCOMPARE(CCellRange::Parse(text, &range), valid);
        // After a refused parse the contents of the range are not part of what is tested, so only
        // the return value counts.
        if (!valid)
            return;
        QFETCH(int, firstRow);
        QFETCH(int, firstColumn);
        QFETCH(int, lastRow);
        QFETCH(int, lastColumn);
        QCOMPARE(range.firstRow, firstRow);
        QCOMPARE(range.firstColumn, firstColumn);
        QCOMPARE(range.lastRow, lastRow);
        QCOMPARE(range.lastColumn, lastColumn);
    }

    void rangeText()
    {
        // Text output is normalised: letters become upper case, and a range of one cell is written
        // as a single reference. The mergeOverlaps test relies on this form when it compares
        // ranges as strings.
        QCOMPARE(Range("b2:y2").ToString(), QStringLiteral("B2:Y2"));
        QCOMPARE(Range("Y46:Y46").ToString(), QStringLiteral("Y46"));
        // Column names take a zero-based index. Z is 25, so AA is 26, and the 26 + 676 names of
        // one or two letters end with ZZ at 701.
        QCOMPARE(CCellRange::ColumnName(26), QStringLiteral("AA"));
        QCOMPARE(CCellRange::ColumnName(701), QStringLiteral("ZZ"));
    }

    void sheetName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "генератор" << "генератор";
        QTest::newRow("forbidden characters") << "Лист[1]: a/b\\c?d*e" << "Лист1 abcde";
        QTest::newRow("31 characters")
            << "Расчет теплопотерь через ограждающие конструкции"
            << "Расчет теплопотерь через огражд";
        QTest::newRow("apostrophes") << "'Отчет'" << "Отчет";
        QTest::newRow("nothing left") << "[]:*?" << "Отчет";
        QTest::newRow("empty") << "" << "Отчет";
    }

    void sheetName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        CWorkbookSheet sheet;
        sheet.SetName(name);
        QCOMPARE(sheet.GetName(), expected);
        // Counting UCS-4 values measures code points, so a character stored as a surrogate pair
        // counts once.
        QVERIFY(sheet.GetName().toUcs4().size() <= 31);
    }

    // A text becomes a number only if the number with its format shows the same text again. Hence
    // 007, +5, .5 and 1e5 stay text, while -3.250 becomes -3.25 with the format 0.000, one zero
    // for each decimal written.
    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        QTest::newRow("integer") << "12" << true << 12.0 << "0";
        QTest::newRow("one decimal") << "1.5" << true << 1.5 << "0.0";
        QTest::newRow("zero with two decimals") << "0.00" << true << 0.0 << "0.00";
        QTest::newRow("negative, trailing zero") << "-3.250" << true << -3.25 << "0.000";
        QTest::newRow("decimal comma") << "1,5" << false << 0.0 << "";
        QTest::newRow("unit after the number") << "12.5 мм" << false << 0.0 << "";
        QTest::newRow("formula text") << "=1+2" << false << 0.0 << "";
        QTest::newRow("leading zeros kept") << "007" << false << 0.0 << "";
        QTest::newRow("exponent") << "1e5" << false << 0.0 << "";
        QTest::newRow("infinity") << "inf" << false << 0.0 << "";
        QTest::newRow("surrounding blank") << " 12" << false << 0.0 << "";
        QTest::newRow("plus sign") << "+5" << false << 0.0 << "";
        QTest::newRow("no integer part") << ".5" << false << 0.0 << "";
        // A double keeps 15 significant decimal digits reliably. With 16 the value could come back
        // changed, so the next row must stay text.
        QTest::newRow("fifteen digits") << "123456789012345" << true << 123456789012345.0 << "0";
        QTest::newRow("sixteen digits") << "1234567890123456" << false << 0.0 << "";
        QTest::newRow("fifteen decimals") << "0.000000000000001" << true << 1e-15 << "0.000000000000000";
        QTest::newRow("sixteen decimals") << "0.0000000000000001" << false << 0.0 << "";
        QTest::newRow("point at the end") << "1." << false << 0.0 << "";
        QTest::newRow("minus alone") << "-" << false << 0.0 << "";
        QTest::newRow("minus inside") << "1-2" << false << 0.0 << "";
        QTest::newRow("two points") << "1.2.3" << false << 0.0 << "";
        QTest::newRow("two minus signs") << "--1" << false << 0.0 << "";
        QTest::newRow("empty") << "" << false << 0.0 << "";
    }

    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        QFETCH(QString, format);
        CWorkbookSheet sheet;
        // Row comes before column, both from zero, so this is D3. The original text must survive
        // in the cell even when it is also stored as a number.
        sheet.SetValue(2, 3, text);
        const CCell* cell = sheet.Cell(2, 3);
        QVERIFY(cell);
        QVERIFY(cell->hasValue);
        QCOMPARE(cell->text, text);
        QCOMPARE(cell->isNumber, isNumber);
        // For text cells the number is left unchecked. QCOMPARE compares doubles with a relative
        // tolerance, so even the 1e-15 row is told apart from zero.
        if (isNumber)
            QCOMPARE(cell->number, value);
        QCOMPARE(cell->NumberFormat(), format);
    }

    // B2:D4 cuts A1:C3 down to the row above it, A1:C1, and leaves E1:F1 alone since the columns
    // do not meet. The shortened range keeps its place in the list and the new one goes to the
    // end, so the order is checked too.
    void laterMergeReplacesOverlapped()
    {
        CWorkbookSheet sheet;
        sheet.Merge(Range("A1:C3"));
        sheet.Merge(Range("E1:F1"));
        sheet.Merge(Range("B2:D4"));
        sheet.Merge(Range("H8:H8")); // one cell is never merged
        // A1:C3 keeps its first row, above B2:D4, where its text stands.
        QCOMPARE(int(sheet.Merges().size()), 3);
        QCOMPARE(sheet.Merges().at(0), Range("A1:C1"));
        QCOMPARE(sheet.Merges().at(1), Range("E1:F1"));
        QCOMPARE(sheet.Merges().at(2), Range("B2:D4"));
    }

    // Each row lists merges in the order they are made and the ranges that must remain, in list
    // order. An older range that overlaps keeps its rows above the new one; if it has none, its
    // columns to the left; if neither, it is removed.
    void mergeOverlaps_data()
    {
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the same range again") << QStringList{"A1:B2", "A1:B2"} << QStringList{"A1:B2"};
        QTest::newRow("columns left of the new one kept")
            << QStringList{"A1:D1", "C1:F1"} << QStringList{"A1:B1", "C1:F1"};
        QTest::newRow("older inside the newer") << QStringList{"B2:C3", "A1:D4"} << QStringList{"A1:D4"};
        QTest::newRow("titles sharing a row with the next")
            << QStringList{"A3:D4", "E3:I4", "A4:K5"} << QStringList{"A3:D3", "E3:I3", "A4:K5"};
        QTest::newRow("one cell left is no merge") << QStringList{"A1:B1", "B1:C1"} << QStringList{"B1:C1"};
        QTest::newRow("apart") << QStringList{"A1:B1", "A2:B2"} << QStringList{"A1:B1", "A2:B2"};
        QTest::newRow("adjacent right") << QStringList{"A1:B2", "C1:D2"} << QStringList{"A1:B2", "C1:D2"};
        QTest::newRow("adjacent below") << QStringList{"A1:B2", "A3:B4"} << QStringList{"A1:B2", "A3:B4"};
        QTest::newRow("touching at a corner only")
            << QStringList{"A1:B2", "C3:D4"} << QStringList{"A1:B2", "C3:D4"};
        QTest::newRow("newer inside the older keeps its rows above")
            << QStringList{"A1:D4", "B2:C3"} << QStringList{"A1:D1", "B2:C3"};
        QTest::newRow("newer below the older's first row, same columns")
            << QStringList{"A1:C3", "A2:C5"} << QStringList{"A1:C1", "A2:C5"};
        // A2:D4 starts below the first row of C1:F5, so no rows lie above. Columns A and B lie to
        // the left and are kept over rows 2 to 4.
        QTest::newRow("columns left kept over all rows")
            << QStringList{"A2:D4", "C1:F5"} << QStringList{"A2:B4", "C1:F5"};
        QTest::newRow("one cell left above is no merge") << QStringList{"A1:A2", "A2:B2"} << QStringList{"A2:B2"};
        QTest::newRow("one taken whole between two kept")
            << QStringList{"A1:B1", "D1:E1", "G1:H1", "D1:E2"} << QStringList{"A1:B1", "G1:H1", "D1:E2"};
        // The last merge, B2:E3, treats each older range on its own: A1:B3 shrinks to A1:B1, C1:D1
        // is not touched, and C2:D3 and E2:F2 go because they have neither rows above nor columns
        // to the left.
        QTest::newRow("several overlapped at once")
            << QStringList{"A1:B3", "C1:D1", "C2:D3", "E2:F2", "B2:E3"}
            << QStringList{"A1:B1", "C1:D1", "B2:E3"};
        // Repeating a merge moves it to the end: after the third step the list is C1:D2, A1:B2,
        // and the fourth turns it round again.
        QTest::newRow("the same range after others")
            << QStringList{"A1:B2", "C1:D2", "A1:B2", "C1:D2"} << QStringList{"A1:B2", "C1:D2"};
    }

    void mergeOverlaps()
    {
        QFETCH(QStringList, merged);
        QFETCH(QStringList, expected);
        CWorkbookSheet sheet;
        for (const QString& range : merged)
            sheet.Merge(Range(range));
        QStringList result;
        for (const CCellRange& range : sheet.Merges())
            result << range.ToString();
        QCOMPARE(result, expected);
        // Every cell belongs to the range left that holds it, and to none
        // outside them.
        for (int row = 0; row < 10; ++row)
        {
            for (int column = 0; column < 10; ++column)
            {
                // The owner lookup is checked separately from the list, since a merge that was
                // shortened or removed must also give up the cells it lost. The ranges left never
                // overlap, so at most one expected range can hold a cell.
                const CCellRange* owner = sheet.MergeAt(row, column);
                QString holder;
                for (const QString& range : expected)
                    if (Range(range).Contains(row, column))
                        holder = range;
                QVERIFY2(owner ? owner->ToString() == holder : holder.isEmpty(),
                         qPrintable(CCellRange::CellName(row, column) + QStringLiteral(": ")
                                    + (owner ? owner->ToString() : QStringLiteral("none")) + QStringLiteral(" for ")
                                    + holder));
            }
        }
        // A later merge over what is left finds the right owners.
        sheet.Merge(Range("A1:Z9"));
        QCOMPARE(int(sheet.Merges().size()), 1);
    }

    void manyOverlappingMerges()
    {
        // Ranges merged over one another in a small grid, against the rule
        // applied the plain way: every older range overlapping the new one
        // keeps its rows above it, or else its columns left of it, or goes;
        // one left with a single cell goes too.
        CWorkbookSheet sheet;
        std::vector<CCellRange> plain;
        quint32 seed = 12345;
        // A linear congruential generator with a fixed seed repeats the same ranges on every run,
        // so a failure can be reproduced. Unsigned overflow wraps by definition, and the upper
        // bits are taken because the low bits of such a generator repeat after short periods.
        auto next = [&seed](int count) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 16) % quint32(count));
        };
        for (int i = 0; i < 400; ++i)
        {
            CCellRange range;
            // First indexes lie in 0 to 11 and up to 3 is added, so no range passes index 14. The
            // 16 by 16 scan below therefore covers them all, with an empty row and column beyond.
            range.firstRow = next(12);
            range.firstColumn = next(12);
            range.lastRow = range.firstRow + next(4);
            range.lastColumn = range.firstColumn + next(4);
            sheet.Merge(range);
            // Merge ignores a single cell, so the model must stay unchanged as well. Leaving out
            // this step would put the two lists out of step from here on.
            if (range.IsSingleCell())
                continue;
            std::vector<CCellRange> kept;
            // Taken by copy because the range may be trimmed before it is kept.
            for (CCellRange old : plain)
            {
                if (old.Intersects(range))
                {
                    // Rows are tried before columns, and the order matters: with an old range over
                    // rows 2 to 5 and columns 2 to 5 and a new one starting at 4, 4, rows 2 to 3
                    // stay at full width instead of columns 2 to 3 at full height.
                    if (old.firstRow < range.firstRow)
                        old.lastRow = range.firstRow - 1;
                    else if (old.firstColumn < range.firstColumn)
                        old.lastColumn = range.firstColumn - 1;
                    else
                        continue;
                    if (old.IsSingleCell())
                        continue;
                }
                kept.push_back(old);
            }
            kept.push_back(range);
            plain = kept;

            // The sizes are compared first because QCOMPARE leaves the test on failure, which
            // keeps the index below within both lists.
            QCOMPARE(int(sheet.Merges().size()), int(plain.size()));
            for (std::size_t k = 0; k < plain.size(); ++k)
                QCOMPARE(sheet.Merges()[k], plain[k]);
            for (int row = 0; row < 16; ++row)
            {
                for (int column = 0; column < 16; ++column)
                {
                    const CCellRange* expected = nullptr;
                    for (const CCellRange& merged : plain)
                        if (merged.Contains(row, column))
                            expected = &merged;
                    const CCellRange* owner = sheet.MergeAt(row, column);
                    // Comparing presence first means that when the owner is not null the expected
                    // pointer is not null either, so both can be dereferenced below.
                    QCOMPARE(bool(owner), bool(expected));
                    if (owner)
                        QCOMPARE(*owner, *expected);
                }
            }
        }
    }

    void outline_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("expected");
        QTest::newRow("thin") << int(QuorelReportManager::BorderThin) << int(QuorelReportManager::BorderThin);
        QTest::newRow("medium") << int(QuorelReportManager::BorderMedium) << int(QuorelReportManager::BorderMedium);
        // A weight that is neither thin nor medium must end up as no border, not be stored as
        // given.
        QTest::newRow("other weight draws nothing") << 5 << int(QuorelReportManager::BorderNone);
    }

    void outline()
    {
        QFETCH(int, weight);
        QFETCH(int, expected);
        CWorkbookSheet sheet;
        // B2:D4 covers rows and columns 1 to 3, so (1, 1) and (3, 3) are opposite corners and (2,
        // 2) is the one inner cell. Each corner gets a line only on its outer sides.
        sheet.SetOutline(Range("B2:D4"), weight);
        // A sheet may hold no cell where nothing was set; a default format then stands in, so that
        // a missing cell reads as one without borders.
        const auto format = [&sheet](int row, int column) {
            const CCell* cell = sheet.Cell(row, column);
            return cell ? cell->format : QuorelReportManager::CCellFormat();
        };
        QCOMPARE(format(1, 1).borderTop, expected);
        QCOMPARE(format(1, 1).borderLeft, expected);
        QCOMPARE(format(1, 1).borderRight, 0);
        QCOMPARE(format(3, 3).borderBottom, expected);
        QCOMPARE(format(3, 3).borderRight, expected);
        QCOMPARE(format(2, 2).borderTop + format(2, 2).borderBottom + format(2, 2).borderLeft
                     + format(2, 2).borderRight,
                 0); // inner cells keep no border
    }

    // Cell (45, 14) is O46 and (49, 21) is V50, the two corners of the first font range, both
    // inside J38:Y50. The later size must win over 12 without touching the text. V50 never gets a
    // value, so setting a font has to create the cell.
    void fontSizeAfterValues()
    {
        CWorkbookSheet sheet;
        sheet.SetValue(45, 14, QStringLiteral("Теплотехнический расчет"));
        sheet.SetFont(Range("O46:V50"), 12, false, false);
        sheet.SetFontSize(Range("J38:Y50"), 8);
        QCOMPARE(sheet.Cell(45, 14)->format.fontSize, 8);
        QCOMPARE(sheet.Cell(49, 21)->format.fontSize, 8);
        QCOMPARE(sheet.Cell(45, 14)->text, QStringLiteral("Теплотехнический расчет"));
    }

    void writesXlsx()
    {
        // The archive is read back with the external unzip tool, so without it the test is
        // skipped, not failed.
        if (!QuorelTest::HaveTool(QStringLiteral("unzip")))
            QSKIP("unzip is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("отчет.xlsx"));

        CWorkbookSheet sheet;
        sheet.SetName(QStringLiteral("Тепло/потери"));
        sheet.PageSetup().landscape = true;
        // Margins are given in points but stored in inches: 5 / 72 = 0.0694, which is why the
        // checks below look for 0.069.
        sheet.PageSetup().leftMargin = 5;
        sheet.PageSetup().headerMargin = 5;
        sheet.SetColumnWidth(0, 5);
        sheet.SetColumnWidth(24, 5);
        sheet.SetRowHeight(0, 11.6);
        sheet.SetValue(0, 0, QStringLiteral("1.5"));
        // This text must not turn into a live formula when the workbook is opened; the checks
        // below want it as a shared string with no formula element anywhere in the sheet.
        sheet.SetValue(1, 0, QStringLiteral("=SUM(A1)"));
        sheet.SetValue(2, 0, QStringLiteral("Помещение 101"));
        sheet.Merge(Range("A3:C4"));
        sheet.SetOutline(Range("A3:C4"), QuorelReportManager::BorderMedium);
        QString error;
        QVERIFY2(CXlsxWriter::Save(sheet, path, &error), qPrintable(error));

        const QByteArray workbook = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/workbook.xml"));
        QVERIFY(workbook.contains(QStringLiteral("<sheet name=\"Теплопотери\"").toUtf8()));
        // The space after the tag name keeps the enclosing sheets element from being counted.
        QCOMPARE(workbook.count("<sheet "), 1);

        const QByteArray xml = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(!xml.isEmpty());
        // The number is a number cell, not a shared string.
        QVERIFY(QRegularExpression(QStringLiteral("<c r=\"A1\" s=\"\\d+\"><v>1.5</v></c>"))
                    .match(QString::fromUtf8(xml))
                    .hasMatch());
        // The text that looks like a formula stays a string.
        QVERIFY(!xml.contains("<f>"));
        // The style attribute is optional here because this cell was given no format; t="s" marks
        // the cell's value as an index into the shared strings, so the text itself is looked for
        // in that entry.
        QVERIFY(QRegularExpression(QStringLiteral("<c r=\"A2\"( s=\"\\d+\")? t=\"s\">"))
                    .match(QString::fromUtf8(xml))
                    .hasMatch());
        const QByteArray strings = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/sharedStrings.xml"));
        QVERIFY(strings.contains("=SUM(A1)"));
        QVERIFY(strings.contains(QStringLiteral("Помещение 101").toUtf8()));
        QCOMPARE(QuorelTest::MergeRefs(xml), QStringList{QStringLiteral("A3:C4")});
        QVERIFY(xml.contains("ht=\"11.6\""));
        // File columns count from 1, so column 0 appears as min and max 1. The stored width is a
        // little more than the 5 that was set, and only its first decimal is fixed here.
        QVERIFY(QRegularExpression(QStringLiteral("<col min=\"1\" max=\"1\" width=\"5.7\\d*\""))
                    .match(QString::fromUtf8(xml))
                    .hasMatch());
        QVERIFY(xml.contains("orientation=\"landscape\""));
        // The test sets no paper size, so this value has to be written without being asked for.
        QVERIFY(xml.contains("paperSize=\"9\""));
        QVERIFY(xml.contains("left=\"0.069"));  // 5 points
        QVERIFY(xml.contains("header=\"0.069"));

        const QByteArray styles = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/styles.xml"));
        // Borders and number formats sit in the style table, not in the sheet: the medium line
        // comes from the outline of A3:C4, and 0.0 from the single decimal of 1.5 in A1.
        QVERIFY(styles.contains("<left style=\"medium\">"));
        QVERIFY(styles.contains("formatCode=\"0.0\""));
    }

    void unwritablePath()
    {
        QTemporaryDir dir;
        CWorkbookSheet sheet;
        sheet.SetValue(0, 0, QStringLiteral("x"));
        QString error;
        // Neither folder exists under the temporary directory. Save must report failure with a
        // message and leave no file there, instead of creating the folders on the way.
        const QString path = dir.filePath(QStringLiteral("missing/folder/report.xlsx"));
        QVERIFY(!CXlsxWriter::Save(sheet, path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included here,
// after the class; without it the meta-object that QtTest uses to find the slots would not link.
QTEST_MAIN(TestWorkbookSheet)
#include "tst_workbooksheet.moc"
