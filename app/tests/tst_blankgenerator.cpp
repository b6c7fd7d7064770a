// The blank-form generator: its dialog, the blank it makes through the
// report manager, and the whole command from the main window with the real
// project settings module and report manager installed next to the program.

#include "CBlankGeneraror.h"
#include "MainWindow.h"
#include "ModalAnswerer.h"
#include "QuorelReportManager.h"
#include "ReportTestSupport.h"
#include "WorkbookSheet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using QuorelReportManager::CQuorelReportManager;
using QuorelReportManager::CWorkbookSheet;

namespace
{

// Read while statics are set up, before main() makes the application object. If the variable is
// not set this is an empty string, the source paths in fromMainWindow() then start at the root
// folder, and the first Copy there decides the test.
const QString AppDir = QString::fromLocal8Bit(qgetenv("QUOREL_APP_DIR"));

// A function and not a constant like AppDir: applicationDirPath() needs the application object,
// which exists only once main() has started.
QString Here()
{
    return QCoreApplication::applicationDirPath();
}

bool Copy(const QString& source, const QString& target)
{
    // QFile::copy() does not overwrite, so a library left by an earlier run would make it fail.
    // The result of remove() is ignored because a missing target is the normal first case.
    QFile::remove(target);
    return QFile::copy(source, target);
}

// The workbook path named in the box that says it could not be opened.
QString WorkbookPathFromBox()
{
    const QStringList texts = QuorelTest::AnsweredTexts();
    if (texts.isEmpty())
        return QString();
    // The path is expected alone on the last line: a text ending in ":\n/tmp/a.xlsx" gives
    // "/tmp/a.xlsx". A text without a line break comes back whole, and with no answered box the
    // result is empty.
    const QStringList lines = texts.last().split(QLatin1Char('\n'));
    return QDir::fromNativeSeparators(lines.last());
}

} // namespace

// Qt Test calls the private slots by itself: init() before and cleanup() after each test function,
// and for blank() around every row of blank_data(). Tests therefore share no dialog answers and
// must queue their own.
class TestBlankGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QuorelTest::ClearAnswers();
    }

    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        // An answer still waiting means that a box the test expected never opened. This has to be
        // checked before ClearAnswers() empties the queue.
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
    }

    void dialog()
    {
        QWidget parent;
        Quorel::CBlankGeneraror generator(&parent);
        QCOMPARE(generator.objectName(), QStringLiteral("CBlankGeneraror"));
        QCOMPARE(generator.windowTitle(), QStringLiteral("Генератор бланков"));
        QCOMPARE(generator.GetName(), QStringLiteral("генератор"));
        QCOMPARE(generator.GetModuleType(), 0);
        QVERIFY(generator.GetVersion().isEmpty());
        QVERIFY(generator.IsLandscape());
        QVERIFY(generator.IsPipeTableOn());
        QVERIFY(generator.radioButton_1->isChecked());
        QVERIFY(generator.m_pPipesGenCB->isChecked());
        QCOMPARE(generator.radioButton_1->text(), QStringLiteral("Альбомная "));
        // Each text field shows a title of forty characters whole.
        generator.show();
        // The field widths are settled by the layout when the window is shown, so they are
        // measured only after that.
        QVERIFY(QTest::qWaitForWindowExposed(&generator));
        for (QLineEdit* edit : {generator.lineEdit_1, generator.lineEdit_2, generator.lineEdit_3})
            QVERIFY(edit->width() >= edit->fontMetrics().averageCharWidth() * 40);
        generator.hide();

        generator.lineEdit_1->setText(QStringLiteral("Расчет"));
        generator.lineEdit_2->setText(QStringLiteral("Пояснение"));
        generator.lineEdit_3->setText(QStringLiteral("Штамп"));
        QCOMPARE(generator.GetSectionTitle(7), QStringLiteral("Расчет"));
        QCOMPARE(generator.GetSectionNote(1), QStringLiteral("Пояснение"));
        QCOMPARE(generator.GetStampText(), QStringLiteral("Штамп"));
        // The orientation is changed by checking the other button, since unchecking the checked
        // one of an exclusive pair has no effect in Qt.
        generator.radioButton_2->setChecked(true);
        QVERIFY(!generator.IsLandscape());
        generator.radioButton_1->setChecked(true);
        QVERIFY(generator.IsLandscape());
        generator.m_pPipesGenCB->setChecked(false);
        QVERIFY(!generator.IsPipeTableOn());

        // Without a report manager nothing is called.
        generator.GenerateBlank(nullptr);
    }

    void blank_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("pipeTable");
        QTest::newRow("landscape with pipe table") << true << true;
        QTest::newRow("landscape without pipe table") << true << false;
        // The table is asked for but must not appear, which shows that the orientation outweighs
        // the check box.
        QTest::newRow("portrait, pipe table asked") << false << true;
    }

    void blank()
    {
        QFETCH(bool, landscape);
        QFETCH(bool, pipeTable);
        CQuorelReportManager* manager = CQuorelReportManager::CreateInstance();
        // Paired with the Release() at the end; the sheet and the workbook path are read between
        // the two.
        manager->AddRef();
        QWidget parent;
        Quorel::CBlankGeneraror generator(&parent);
        generator.lineEdit_1->setText(QStringLiteral("Расчет отопления"));
        generator.lineEdit_3->setText(QStringLiteral("Бланк"));
        // For landscape this passes false and changes nothing: the row relies on radioButton_1
        // being checked from the start, as dialog() verifies.
        generator.radioButton_2->setChecked(!landscape);
        generator.m_pPipesGenCB->setChecked(pipeTable);

        // The box opens inside GenerateBlank(), so its answer must be queued before the call.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:")); // the viewer cannot open the book headless
        generator.GenerateBlank(manager);
        const CWorkbookSheet* sheet = manager->GetWorkbookSheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->GetName(), QStringLiteral("генератор"));
        QCOMPARE(manager->GetPageNumber(), 2);
        // Two pages of 50 rows in landscape or 65 in portrait. Page 2 thus starts at row 51 or 66,
        // and the cells checked below follow from that: Y99 is row 49 of the second landscape
        // page, Q129 row 64 of the second portrait page.
        QCOMPARE(int(sheet->RowHeights().size()), landscape ? 100 : 130);
        QCOMPARE(QuorelTest::CellText(sheet, "C2"), QStringLiteral("Расчет отопления"));
        QCOMPARE(QuorelTest::CellText(sheet, landscape ? "O46" : "F61"), QStringLiteral("Бланк"));
        QCOMPARE(QuorelTest::CellText(sheet, landscape ? "Y47" : "Q62"), QStringLiteral("2"));
        QCOMPARE(QuorelTest::CellText(sheet, landscape ? "X47" : "P62"), QStringLiteral("1"));
        // Default particulars: labels with empty values.
        QCOMPARE(QuorelTest::CellText(sheet, landscape ? "J46" : "A61"), QStringLiteral("Разработал"));
        QVERIFY(QuorelTest::CellText(sheet, landscape ? "L46" : "C61").isEmpty());
        QCOMPARE(QuorelTest::CellText(sheet, landscape ? "O43" : "F58"), QStringLiteral("\n"));
        // Page 2: frame and short stamp.
        QCOMPARE(QuorelTest::CellText(sheet, landscape ? "A51" : "A66"), QStringLiteral("QUOREL"));
        QCOMPARE(QuorelTest::CellText(sheet, landscape ? "Y99" : "Q129"), QStringLiteral("2"));
        // The pipe table only in landscape and only when asked.
        const bool table = landscape && pipeTable;
        // A null QString compares equal to an empty one, so this also checks that the cell stays
        // blank when there is no table.
        QCOMPARE(QuorelTest::CellText(sheet, "B42"), table ? QStringLiteral("ДАННЫЕ О ТРУБАХ") : QString());
        if (table)
        {
            QVERIFY(QuorelTest::CellText(sheet, "D43").isEmpty());
            // Values left empty for writing by hand.
            for (const char* value : {"G44", "G45", "G46", "G47"})
                QVERIFY(QuorelTest::CellText(sheet, value).isEmpty());
        }
        const QString path = manager->GetLastWorkbookPath();
        QCOMPARE(WorkbookPathFromBox(), path);
        // QFileInfo gives size 0 for a missing file, so this proves both that the book exists and
        // that it has content.
        QVERIFY(QFileInfo(path).size() > 0);
        QFile::remove(path);
        manager->Release();
    }

    void fromMainWindow()
    {
        // An application folder: the module manager, the reference database,
        // the project settings module and the report manager.
        QVERIFY(Copy(AppDir + QStringLiteral("/QuorelModuleManager.so"), Here() + QStringLiteral("/QuorelModuleManager.so")));
        QVERIFY(Copy(AppDir + QStringLiteral("/QuorelCommonDatabase.sqlite"),
                     Here() + QStringLiteral("/QuorelCommonDatabase.sqlite")));
        // Cleared first so that the folder holds just the two libraries copied below, whatever an
        // earlier run left.
        QDir(Here() + QStringLiteral("/Modules")).removeRecursively();
        QDir().mkpath(Here() + QStringLiteral("/Modules"));
        for (const QString& library : {QStringLiteral("QuorelProjectManager.so"), QStringLiteral("QuorelReportManager.so")})
            QVERIFY(Copy(AppDir + QStringLiteral("/Modules/") + library, Here() + QStringLiteral("/Modules/") + library));

        // Created only after the files are in place, as they are the application folder it starts
        // from.
        std::unique_ptr<Quorel::CMainWindow> window(new Quorel::CMainWindow);
        QVERIFY(window->IsReady());
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());

        // "Сгенерировать бланк": a two-page workbook.
        QuorelTest::AnswerNextDialog(QStringLiteral("Генератор бланков"), [](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_1"))->setText(QStringLiteral("Бланк расчета"));
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Книга с отчетом сохранена, но ее не удалось открыть:"));
        // A direct call returns only after both dialogs are answered. The slot is looked up by
        // name at run time: if it is renamed, nothing opens and the count of 2 below fails.
        QMetaObject::invokeMethod(window.get(), "slotGenBlank", Qt::DirectConnection);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
        const QString path = WorkbookPathFromBox();
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
        const QByteArray workbook = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/workbook.xml"));
        const QByteArray xml = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        const QByteArray strings = QuorelTest::ReadZipEntry(path, QStringLiteral("xl/sharedStrings.xml"));
        // All entries are read by now. The book is deleted before the possible QSKIP, which leaves
        // the function and with it the second use of the dialog.
        QFile::remove(path);
        if (workbook.isEmpty())
            QSKIP("unzip is not installed");
        QVERIFY(workbook.contains(QStringLiteral("<sheet name=\"генератор\"").toUtf8()));
        // An xlsx file keeps shared cell texts in this entry, while the sheet's own XML refers to
        // them by index.
        QVERIFY(strings.contains(QStringLiteral("Бланк расчета").toUtf8()));
        QVERIFY(strings.contains(QStringLiteral("ДАННЫЕ О ТРУБАХ").toUtf8()));
        const QString sheetXml = QString::fromUtf8(xml);
        // Row 100 is the last row of page 2 (2 × 50). The [^>]* part allows other attributes
        // before the height but keeps the match inside one row tag.
        QVERIFY(QRegularExpression(QStringLiteral("<row r=\"100\"[^>]* ht=\"11.6\"")).match(sheetXml).hasMatch());
        QVERIFY(sheetXml.contains(QStringLiteral("<mergeCell ref=\"G98:X100\"/>")));

        // The entries stay for the next use, and "Выйти" calls nothing.
        // (The same dialog cannot be answered twice in a row; the message
        // box above stood between the two uses.)
        QString kept;
        // Forgets the first two dialogs, so that the count and index 0 below refer to the second
        // use alone.
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextDialog(QStringLiteral("Генератор бланков"), [&kept](QDialog* dialog) {
            kept = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_1"))->text();
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
        QMetaObject::invokeMethod(window.get(), "slotGenBlank", Qt::DirectConnection);
        QCOMPARE(kept, QStringLiteral("Бланк расчета"));
        // Only the form itself was answered: a generated book would have brought up the message
        // box as well.
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QCOMPARE(QUOREL_ANSWERED_DIALOG(0).className, QStringLiteral("Quorel::CBlankGeneraror"));
        window.reset();
    }
};

// Supplies main() with the application object. The moc output is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestBlankGenerator)
#include "tst_blankgenerator.moc"
