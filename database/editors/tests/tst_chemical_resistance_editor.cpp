// The chemical-resistance editor: all substances as table rows, checked and
// rebuilt from the table on OK; the header turns the material names.
#include "EditorCaseSupport.h"

#include "ChemicalResistanceRedactorDialog.h"
#include "HeaderViewExt.h"

#include <QHeaderView>
#include <QImage>

using QuorelChemicalResistanceDatabase::CChemicalResistanceEntry;
using QuorelChemicalResistanceDatabase::CChemicalResistanceRedactorDialog;
using QuorelChemicalResistanceDatabase::HeaderViewExt;

namespace
{

// Columns: 0 name, 1 concentration, 2 formula, 3 ABS, 4 PP, 5 PVC ... 23
// aluminium, 24 copper.
const int NameColumn = 0;
const int PPColumn = 4;
const int PVCColumn = 5;
const int CopperColumn = 24;

// Returns the first record of that name, or null when there is none. The pointer leads into the
// record list of this holder's database, so use it before the fixture is reopened.
const CChemicalResistanceEntry* Find(CCommonDatabaseSet& h, const QString& name)
{
    for (const CChemicalResistanceEntry& e : h.GetChemicalResistanceDatabase()->GetRecords())
        if (e.name == name)
            return &e;
    return nullptr;
}

// Names come in stored order, so comparing the whole list checks the order and the number of
// records as well as their texts.
QStringList Names(CCommonDatabaseSet& h)
{
    QStringList names;
    for (const CChemicalResistanceEntry& e : h.GetChemicalResistanceDatabase()->GetRecords())
        names << e.name;
    return names;
}

using CCase = CEditorCase<CChemicalResistanceRedactorDialog>;

// Built on the first call and then shared: the index in a data row is a position in this vector.
// Row numbers in the scripts count from the fixture's three substances, rows 0 to 2. The cancelled
// run plays the same scripts, so a script has to leave the dialog open and use up the answers it
// queues.
const std::vector<CCase>& Cases()
{
    static const std::vector<CCase> cases = {
        {"add",
         [](CChemicalResistanceRedactorDialog* d) {
             // The new row goes to the end, so with three substances loaded it is row 3.
             d->m_pAdd2->click();
             QTableWidget* t = d->m_pDataTableWidget;
             QCOMPARE(t->rowCount(), 4);
             // The mark cells of a new row have items at once, centred, before anything is typed
             // into them.
             QCOMPARE(t->item(3, PPColumn)->textAlignment(), int(Qt::AlignCenter));
             TypeIntoCell(t, 3, NameColumn, QStringLiteral("Этанол"));
             TypeIntoCell(t, 3, 1, QStringLiteral("96"));
             TypeIntoCell(t, 3, 2, QStringLiteral("C2H5OH"));
             TypeIntoCell(t, 3, PPColumn, QStringLiteral("+"));
             TypeIntoCell(t, 3, CopperColumn, QStringLiteral("-"));
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(Names(h), QStringList({"Ацетон", "Серная кислота", "Морская вода", "Этанол"}));
             const CChemicalResistanceEntry* e = Find(h, QStringLiteral("Этанол"));
             QCOMPARE(e->concentration, QStringLiteral("96"));
             QCOMPARE(e->formula, QStringLiteral("C2H5OH"));
             QCOMPARE(e->PP, QStringLiteral("+"));
             QCOMPARE(e->copper, QStringLiteral("-"));
             // The script never typed into the ABS cell: a mark left alone is saved as an empty
             // text.
             QCOMPARE(e->ABS, QString());
         }},
        {"rename",
         [](CChemicalResistanceRedactorDialog* d) {
             TypeIntoCell(d->m_pDataTableWidget, 0, NameColumn, QStringLiteral("Ацетон технический"));
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(Names(h), QStringList({"Ацетон технический", "Серная кислота", "Морская вода"}));
             // Finding the record by its new name and reading the old formula shows that the
             // rename changed the record in place and kept its other fields.
             QCOMPARE(Find(h, QStringLiteral("Ацетон технический"))->formula, QStringLiteral("C3H6O"));
         }},
        {"delete",
         [](CChemicalResistanceRedactorDialog* d) {
             // The row of the current cell is the one deleted; the column plays no part in the
             // expected result. Row 1 is "Серная кислота", the name missing from the list checked
             // afterwards.
             d->m_pDataTableWidget->setCurrentCell(1, 3);
             // The answer is queued before the click, because the click opens a modal question and
             // returns only once it is closed. No keeps the 3 rows, the Yes below leaves 2.
             QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Подтверждаете удаление элемента?"));
             d->m_pDel2->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 3);
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление элемента?"));
             d->m_pDel2->click();
             QCOMPARE(d->m_pDataTableWidget->rowCount(), 2);
         },
         [](CCommonDatabaseSet& h) { QCOMPARE(Names(h), QStringList({"Ацетон", "Морская вода"})); }},
        {"cellEdit",
         [](CChemicalResistanceRedactorDialog* d) {
             // Row 2 is "Морская вода". One mark is replaced and one emptied, so the check covers
             // both kinds of edit in the same record.
             TypeIntoCell(d->m_pDataTableWidget, 2, PVCColumn, QStringLiteral("-"));
             TypeIntoCell(d->m_pDataTableWidget, 2, CopperColumn, QString());
         },
         [](CCommonDatabaseSet& h) {
             const CChemicalResistanceEntry* e = Find(h, QStringLiteral("Морская вода"));
             QCOMPARE(e->PVC, QStringLiteral("-"));
             QCOMPARE(e->copper, QString());
             // Aluminium is the column just left of the emptied copper and was not typed into.
             // Together with the two "+" marks below it shows that the edits reached their own
             // columns and no neighbours.
             QCOMPARE(e->aluminum, QString());
             QCOMPARE(e->stainlessSteel316, QStringLiteral("+"));
             QCOMPARE(e->ABS, QStringLiteral("+"));
         }},
    };
    return cases;
}

// %1 takes the material's name and %2 the row counted from one: table row 2 with a bad copper mark
// gives "Медь" and 3.
const QString BadMark = QStringLiteral("В колонке \"%1\" на строке %2 обнаружены некорректные данные!");

} // namespace

class TestChemicalResistanceEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, so a failed check is reported against the row that
    // caused it.
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    // Runs before each data row, so that MessageBoxTexts() and the count of pending answers speak
    // of this row alone.
    void init() { QuorelTest::ClearAnswers(); }

    void roundTrip_data() { AddCaseRows(Cases()); }

    void roundTrip()
    {
        QFETCH(int, index);
        RunAcceptedCase(Cases()[index],
                        [](CCommonDatabaseSet& h) { return h.GetChemicalResistanceDatabase().data(); });
    }

    void cancelLeavesFileUnchanged()
    {
        CEditorFixture fixture;
        // The cases share one fixture: had a cancelled script left anything behind, the next one
        // would start from the wrong rows.
        RunCancelledCases(fixture, Cases(),
                          [](CCommonDatabaseSet& h) { return h.GetChemicalResistanceDatabase().data(); });
        // The file is compared inside the helper; this looks at the records in memory, which a
        // cancelled edit must not reach either.
        QCOMPARE(Names(fixture.Holder()), QStringList({"Ацетон", "Серная кислота", "Морская вода"}));
    }

    // OK checks the rows from the top: an empty name first, then the
    // leftmost material cell that is not "+", "-" or empty. The dialog stays
    // open and nothing is taken over.
    void okChecksRows_data()
    {
        // Row and column count from zero as the table does, while the expected message counts rows
        // from one.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // The blank is not trimmed away: " +" is a wrong mark although "+" is a right one.
        QTest::newRow("blank before plus") << 0 << PPColumn << " +" << BadMark.arg("Полипропилен PP").arg(1);
        QTest::newRow("double plus") << 2 << CopperColumn << "++" << BadMark.arg("Медь").arg(3);
        QTest::newRow("letter") << 1 << 3 << "x" << BadMark.arg("Акрилобутадиенстирол ABS").arg(2);
        QTest::newRow("empty name") << 1 << NameColumn << "" << QStringLiteral("Не заполнено название вещества на строке 2");
    }

    void okChecksRows()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CEditorFixture fixture;
        bool stayedOpen = false;
        int icon = 0;
        QString said;
        // A failed QCOMPARE in the lambda leaves only the lambda. The results are therefore kept
        // in locals and compared after the editor has closed.
        QVERIFY(RunEditor<CChemicalResistanceRedactorDialog>(
            fixture.Holder().GetChemicalResistanceDatabase().data(), [&](CChemicalResistanceRedactorDialog* d) {
                // A later row with an error too: the first from the top is
                // named. A wrong mark is refused where it is typed already.
                QuorelTest::ExpectMessageBox(QStringLiteral("Значение \"?\" недопустимо."));
                // Setting the text reports the change at once, so the refusal box opens inside
                // this call and has to be expected beforehand.
                TypeIntoCell(d->m_pDataTableWidget, 2, 3, QStringLiteral("?"));
                // In the "double plus" case both errors would share row 2, and ABS in column 3
                // lies left of copper in column 24, so OK would name ABS. Putting "+" back leaves
                // copper as the only wrong mark.
                if (row == 2)
                    TypeIntoCell(d->m_pDataTableWidget, 2, 3, QStringLiteral("+"));
                // Only the material columns refuse a text while it is typed. An emptied name
                // brings no box here and is first reported by OK.
                if (column != NameColumn)
                    QuorelTest::ExpectMessageBox(QStringLiteral("Значение \"%1\" недопустимо.").arg(typed));
                // The refused text stays in the cell, which is why OK finds it again below.
                TypeIntoCell(d->m_pDataTableWidget, row, column, typed);
                QuorelTest::ExpectMessageBox(message);
                d->m_pOKBtn->click();
                stayedOpen = d->isVisible();
                QCOMPARE(int(d->GetEditedRecords().size()), 3);
                // Icon and text are read before Cancel is clicked: its question is a message box
                // too, and would then be the last one answered.
                icon = QUOREL_ANSWERED_DIALOG(-1).icon;
                said = MessageBoxTexts().last();
                // The edits are thrown away on the question.
                QuorelTest::ExpectMessageBox(QStringLiteral("Изменения не сохранены"), QMessageBox::Yes);
                // Closing the dialog here ends the run: RunEditor sees that the editor is no
                // longer visible and does not click OK a second time.
                d->m_pCancelBtn->click();
            }));
        QVERIFY(stayedOpen);
        QCOMPARE(icon, int(QMessageBox::Critical));
        QCOMPARE(said, message);
    }

    // A name of blanks, empty concentrations and formulas are accepted; an
    // empty table saves an empty database.
    void acceptedEdges()
    {
        CEditorFixture fixture;
        QVERIFY(RunEditor<CChemicalResistanceRedactorDialog>(
            fixture.Holder().GetChemicalResistanceDatabase().data(), [](CChemicalResistanceRedactorDialog* d) {
                // Two blanks are not an empty name, so OK lets them through, and they are saved
                // untrimmed.
                TypeIntoCell(d->m_pDataTableWidget, 0, NameColumn, QStringLiteral("  "));
                TypeIntoCell(d->m_pDataTableWidget, 0, 1, QString());
            }));
        QCOMPARE(Names(fixture.Reopen()), QStringList({"  ", "Серная кислота", "Морская вода"}));

        // Reopen() replaced the holder, so the database is fetched from it again. This run starts
        // from the records the first one saved.
        QVERIFY(RunEditor<CChemicalResistanceRedactorDialog>(
            fixture.Holder().GetChemicalResistanceDatabase().data(), [](CChemicalResistanceRedactorDialog* d) {
                while (d->m_pDataTableWidget->rowCount() > 0)
                {
                    // Row 0 is made current on each pass, since the row that was current is gone
                    // after a delete. Each question also needs an answer of its own.
                    d->m_pDataTableWidget->setCurrentCell(0, 0);
                    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление элемента?"));
                    d->m_pDel2->click();
                }
                // Without a current row, delete does nothing.
                d->m_pDel2->click();
            }));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(Names(fixture.Reopen()), QStringList());
    }

    // The header: material columns from 3 on are narrow, fixed and painted
    // turned; the first columns stay interactive.
    void rotatedHeader()
    {
        // The dialog gets no records and is not shown yet: the header and its column widths are
        // ready once it is constructed.
        CChemicalResistanceRedactorDialog d;
        auto* header = qobject_cast<HeaderViewExt*>(d.m_pDataTableWidget->horizontalHeader());
        QVERIFY(header);
        QCOMPARE(header->FirstRotatedColumn(), 3);
        QVERIFY(!header->stretchLastSection());
        QVERIFY(header->sectionsClickable());
        QCOMPARE(header->sectionResizeMode(0), QHeaderView::Interactive);
        QCOMPARE(header->sectionResizeMode(PPColumn), QHeaderView::Fixed);
        QCOMPARE(d.m_pDataTableWidget->columnWidth(0), 350);
        QCOMPARE(d.m_pDataTableWidget->columnWidth(CopperColumn), 30);
        // The hint's width of 100 is not the column's width, which is 350. Its height of 200 is
        // far more than a line of plain text needs.
        QCOMPARE(d.m_pDataTableWidget->horizontalHeaderItem(0)->sizeHint(), QSize(100, 200));
        QVERIFY(d.windowFlags() & Qt::Window);
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));

        // Painted, the turned name of a narrow material section runs through
        // many pixel rows; the plain name of the first column is one line.
        d.resize(1280, 700);
        // Shown and exposed first, so that the layout has settled before the header is grabbed.
        // Section positions then serve as pixel positions in the image, which holds at a device
        // pixel ratio of 1.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QImage image = header->grab().toImage();
        QVERIFY(image.height() >= 150);
        // Counts the pixel rows of one section that contain any ink. The margins keep the
        // section's borders out: a section 30 wide is searched from left + 4 to left + 26, and two
        // rows are skipped at the top and at the bottom.
        const auto inkRows = [&](int column) {
            const int left = header->sectionViewportPosition(column);
            const int width = header->sectionSize(column);
            int rows = 0;
            for (int y = 2; y < image.height() - 2; ++y)
            {
                // Header backgrounds may shade from top to bottom, never
                // across: a row is compared with its own left edge.
                const QColor background = image.pixelColor(left + 2, y);
                for (int x = left + 4; x < left + width - 3; ++x)
                {
                    // Lightness runs from 0 to 255; a difference of up to 40 passes as background,
                    // so faint shading is not taken for text.
                    if (qAbs(image.pixelColor(x, y).lightness() - background.lightness()) > 40)
                    {
                        // One dark pixel is enough, and leaving the inner loop counts the row once
                        // however much ink it has.
                        ++rows;
                        break;
                    }
                }
            }
            return rows;
        };
        // Turned, the name's length runs down the image and fills many rows. Plain, only the
        // height of the letters counts. The limits 40 and 30 leave a gap between the two, and a
        // failure prints the count.
        QVERIFY2(inkRows(PPColumn) > 40, qPrintable(QString::number(inkRows(PPColumn))));
        QVERIFY2(inkRows(NameColumn) < 30, qPrintable(QString::number(inkRows(NameColumn))));
    }
};

QTEST_MAIN(TestChemicalResistanceEditor)
#include "tst_chemical_resistance_editor.moc"
