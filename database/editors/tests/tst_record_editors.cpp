// The pipe and DIN-device editors: one level whose entries are the records
// themselves, every value kept as typed text.
#include "EditorTestSupport.h"

#include "DINRedactorDialog.h"
#include "PipeRedactorDialog.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using QuorelDeviceDINDatabase::CDINRedactorDialog;
using QuorelPipeDatabase::CPipeRedactorDialog;

namespace
{

// Tests the pipe and DIN-device editors from the typed text to the reopened file. Pipe cases pair
// a dialog script with a database check; one test accepts them and checks the result both in
// memory and after reopening, another cancels them and compares the file's bytes. Other tests
// cover a save blocked by a lock, refused names and refused values, the latter two on a dialog
// loaded directly without saving. Dialog answers are queued before the action that needs them, and
// the queue must be empty afterwards wherever a test checks it.
struct CCase
{
    const char* name;
    // Runs while the editor is open, and is used for both accepted and cancelled sessions, so what
    // it verifies itself must hold before either outcome.
    std::function<void(CPipeRedactorDialog*)> pipeScript;
    // Runs after an accepted session, once on the live database and once on the reopened one, so
    // it must change nothing.
    std::function<void(CCommonDatabaseSet&)> check;
};

// The table is a local static, so references to its entries stay valid for the whole run. The
// expected counts assume the fixture's five pipes.
const std::vector<CCase>& PipeCases()
{
    static const std::vector<CCase> cases = {
        {"add",
         [](CPipeRedactorDialog* d) {
             // The name must be queued before the click, which opens the input box. The added pipe
             // then becomes the one shown, so the cells typed below belong to it.
             QuorelTest::AnswerNextInputDialog(QStringLiteral("PP-R 25x3.5"), true, QStringLiteral("Добавление нового типа трубы"));
             d->m_pAdd1->click();
             TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("18"));
             // A pipe is stored with the values the next load needs.
             TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("25"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 2, QStringLiteral("0,007"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 3, QStringLiteral("0.24"));
         },
         [](CCommonDatabaseSet& h) {
             const auto& pipes = h.GetPipeDatabase()->GetPipes();
             // Five pipes from the fixture and the new one, which is appended at the end.
             QCOMPARE(int(pipes.size()), 6);
             QCOMPARE(pipes.back().pipeType, QStringLiteral("PP-R 25x3.5"));
             QCOMPARE(pipes.back().d_outside, QStringLiteral("25"));
             QCOMPARE(pipes.back().d_inside, QStringLiteral("18"));
             // Typed as "0,007": the text is stored with a point, whichever separator was used.
             QCOMPARE(pipes.back().roughness, QStringLiteral("0.007"));
             QCOMPARE(pipes.back().lamda, QStringLiteral("0.24"));
         }},
        {"rename",
         [](CPipeRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Медь 15x1")));
             QuorelTest::AnswerNextInputDialog(QStringLiteral("Медь 15x1,0"), true, QStringLiteral("Изменение типа трубы"));
             d->m_pMod1->click();
         },
         [](CCommonDatabaseSet& h) {
             const auto* pipe = h.GetPipeDatabase()->FindPipe(QStringLiteral("Медь 15x1,0"));
             QVERIFY(pipe);
             // A rename changes the name alone; the values stay with the record.
             QCOMPARE(pipe->d_outside, QStringLiteral("15"));
             QCOMPARE(pipe->lamda, QStringLiteral("390"));
             QVERIFY(!h.GetPipeDatabase()->FindPipe(QStringLiteral("Медь 15x1")));
         }},
        {"delete",
         [](CPipeRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Сталь ВГП 20")));
             QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
             d->m_pDel1->click();
             // The list shrinks from five to four at once, before the editor is accepted.
             QCOMPARE(d->m_pComboBox1->count(), 4);
         },
         [](CCommonDatabaseSet& h) {
             QCOMPARE(int(h.GetPipeDatabase()->GetPipes().size()), 4);
             QVERIFY(!h.GetPipeDatabase()->FindPipe(QStringLiteral("Сталь ВГП 20")));
         }},
        {"cell edit",
         [](CPipeRedactorDialog* d) {
             QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("PE-Xa 16x2.0")));
             // Pins the starting value, so that the 0.41 checked later can come from nothing but
             // the edit.
             QCOMPARE(Cell(d->m_pDataTableWidget, 0, 3), QStringLiteral("0.35"));
             TypeIntoCell(d->m_pDataTableWidget, 0, 3, QStringLiteral("0,41"));
         },
         [](CCommonDatabaseSet& h) {
             const auto* pipe = h.GetPipeDatabase()->FindPipe(QStringLiteral("PE-Xa 16x2.0"));
             QVERIFY(pipe);
             QCOMPARE(pipe->lamda, QStringLiteral("0.41"));
             QCOMPARE(pipe->roughness, QStringLiteral("0.007"));
             QCOMPARE(pipe->d_outside, QStringLiteral("16"));
         }},
    };
    return cases;
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and for the data-driven ones
// around each row, so queued answers do not leak from one row into the next.
class TestRecordEditors : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init() { QuorelTest::ClearAnswers(); }

    void pipeRoundTrip_data()
    {
        // Rows carry an index and not the case itself, since a struct holding std::function would
        // first have to be registered as a metatype.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(PipeCases().size()); ++i)
            QTest::newRow(PipeCases()[i].name) << i;
    }

    void pipeRoundTrip()
    {
        QFETCH(int, index);
        const CCase& c = PipeCases()[index];
        CEditorFixture fixture;
        QVERIFY(RunEditor<CPipeRedactorDialog>(fixture.Holder().GetPipeDatabase().data(), c.pipeScript));
        c.check(fixture.Holder());
        // The check above sees the records in memory; this one sees what was written, so a value
        // that was changed but not saved fails here.
        c.check(fixture.Reopen());
        // An answer left over means that a dialog the script expected did not open.
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }

    void pipeCancelLeavesFileUnchanged()
    {
        CEditorFixture fixture;
        const QByteArray before = fixture.Bytes();
        // All the cases share one fixture, so each also proves that the one before it left nothing
        // behind: the delete script counts four pipes, which would be five if the cancelled "add"
        // had stayed.
        for (const CCase& c : PipeCases())
        {
            QVERIFY(RunEditor<CPipeRedactorDialog>(fixture.Holder().GetPipeDatabase().data(), c.pipeScript, false));
            QCOMPARE(fixture.Bytes(), before);
        }
        QCOMPARE(int(fixture.Holder().GetPipeDatabase()->GetPipes().size()), 5);
        QCOMPARE(fixture.Holder().GetPipeDatabase()->FindPipe(QStringLiteral("PE-Xa 16x2.0"))->lamda,
                 QStringLiteral("0.35"));
    }

    // A save that fails (another program holds the file locked) is reported
    // and leaves the file byte for byte as it was.
    void failedSaveLeavesFile()
    {
        CEditorFixture fixture;
        const QByteArray before = fixture.Bytes();
        {
            // The locker and its query live in this inner block because Qt wants no open query or
            // QSqlDatabase copy left when the connection is removed by name below.
            QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            locker.setDatabaseName(fixture.Path());
            // Applies to this connection alone: if it cannot get the lock it fails at once instead
            // of waiting.
            locker.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            QVERIFY(locker.open());
            QSqlQuery lock(locker);
            // Takes SQLite's exclusive lock right away, where a plain BEGIN would wait for the
            // first read or write, so the editor's save meets a locked file.
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            // The result must be true even though the save fails: the failure is reported through
            // the message box, not through this return value.
            QVERIFY(RunEditor<CPipeRedactorDialog>(fixture.Holder().GetPipeDatabase().data(), [](CPipeRedactorDialog* d) {
                TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("22"));
                // Queued last in the script, because the box comes up when the editor saves, after
                // the script has ended.
                QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось сохранить таблицу PIPES в базе данных."));
            }));
            QCOMPARE(QuorelTest::PendingAnswers(), 0);
            QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).icon, int(QMessageBox::Critical));
            // Ends the locker's transaction without writing, so the file can be read and reopened
            // below and any change in its bytes would come from the editor.
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            locker.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        QCOMPARE(fixture.Bytes(), before);
        // The first pipe still has 21.3 and not the 22 that was typed.
        QCOMPARE(fixture.Reopen().GetPipeDatabase()->GetPipes()[0].d_outside, QStringLiteral("21.3"));
    }

    void pipeWindowShowsCaption()
    {
        CEditorFixture fixture;
        QString title;
        // The title is copied out while the dialog exists, and the session is then cancelled.
        QVERIFY(RunEditor<CPipeRedactorDialog>(
            fixture.Holder().GetPipeDatabase().data(), [&](CPipeRedactorDialog* d) { title = d->windowTitle(); },
            false));
        QCOMPARE(title, QStringLiteral("Диалоговое окно редактирования базы \"Трубы\""));
    }

    // Refused names: a duplicate and a blank name each get their message and
    // change nothing; renaming to the same name does nothing.
    void refusedNames_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("add duplicate") << false << "Сталь ВГП 15" << "Категория с таким именем уже существует!";
        // Three spaces, not an empty text: a name made of blanks alone has to be refused as well.
        QTest::newRow("add blank") << false << "   " << "Название не может быть пустым!";
        QTest::newRow("rename to another") << true << "Сталь ВГП 20" << "Категория с таким именем уже существует!";
        QTest::newRow("rename blank") << true << "" << "Название не может быть пустым!";
        // An empty message means that no box may appear, though the name typed is already in the
        // list.
        QTest::newRow("rename to itself") << true << "Сталь ВГП 15" << "";
    }

    void refusedNames()
    {
        QFETCH(bool, rename);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CEditorFixture fixture;
        CPipeRedactorDialog dialog;
        dialog.LoadRecords(fixture.Holder().GetPipeDatabase()->GetPipes());
        const QStringList before = ComboItems(dialog.m_pComboBox1);
        // Matched by the prompt, which adding and renaming share, so one line serves both buttons.
        QuorelTest::AnswerNextInputDialog(typed, true, QStringLiteral("Введите название:"));
        if (!message.isEmpty())
            QuorelTest::ExpectMessageBox(message);
        (rename ? dialog.m_pMod1 : dialog.m_pAdd1)->click();
        // Shows that the name was asked for and, where a message is due, that it was shown.
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(ComboItems(dialog.m_pComboBox1), before);
        QCOMPARE(int(dialog.GetEditedRecords().size()), 5);
        if (!message.isEmpty())
            QCOMPARE(ShownTexts().last(), message);
    }

    // Values are numbers kept as text: a comma or a point, stored with a
    // point; an empty cell stays empty; other text is refused.
    void typedValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("comma") << "0,5" << "0.5" << "0.5" << "";
        QTest::newRow("point") << "0.5" << "0.5" << "0.5" << "";
        // The conductivity of the wall is required, above 0 and up to 1000;
        // a refused cell keeps what was typed.
        QTest::newRow("empty") << "" << "58" << ""
                               << "Значение не задано. Введите число больше 0 и не больше 1000.";
        QTest::newRow("letters") << "толстая" << "58" << "толстая"
                                 << "Значение \"толстая\" не является числом. Введите число больше 0 и не больше 1000, "
                                    "например 0,5 или 0.5.";
        // Zero is a number, so it gets the out-of-range message and not the one for "толстая". The
        // lower bound itself is excluded.
        QTest::newRow("zero") << "0" << "58" << "0"
                              << "Значение \"0\" вне допустимых пределов. Введите число больше 0 и не больше 1000.";
    }

    void typedValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        CEditorFixture fixture;
        CPipeRedactorDialog dialog;
        dialog.LoadRecords(fixture.Holder().GetPipeDatabase()->GetPipes());
        // Ties the cell edited below to record 0, whose conductivity starts at 58, the value the
        // refused rows expect to find kept.
        QCOMPARE(dialog.m_pComboBox1->currentText(), QStringLiteral("Сталь ВГП 15"));
        // The three messages share this first word; the full text is compared at the end of the
        // test.
        if (!message.isEmpty())
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Значение"));
        TypeIntoCell(dialog.m_pDataTableWidget, 0, 3, typed);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(dialog.GetEditedRecords()[0].lamda, stored);
        QCOMPARE(Cell(dialog.m_pDataTableWidget, 0, 3), shown);
        // Compares the whole list, so a second box, or any box for an accepted value, fails too.
        QCOMPARE(ShownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void dinRoundTrip()
    {
        CEditorFixture fixture;
        auto* database = fixture.Holder().GetDeviceDINDatabase().data();
        QStringList headers;
        // One session adds, renames, deletes and edits, so the checks below also show that these
        // steps do not disturb one another.
        QVERIFY(RunEditor<CDINRedactorDialog>(database, [&](CDINRedactorDialog* d) {
            for (int c = 0; c < d->m_pDataTableWidget->columnCount(); ++c)
                headers << d->m_pDataTableWidget->horizontalHeaderItem(c)->text();
            // Pressure, cold, hot of the first device.
            QCOMPARE(Cell(d->m_pDataTableWidget, 0, 0), QStringLiteral("1.0"));
            QuorelTest::AnswerNextInputDialog(QStringLiteral("Душ"), true, QStringLiteral("Добавление нового прибора"));
            d->m_pAdd1->click();
            // The new device is selected after the click, so this is its cold flow; its pressure
            // is left blank on purpose for the check below.
            TypeIntoCell(d->m_pDataTableWidget, 0, 1, QStringLiteral("0,2"));
            QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Мойка")));
            QuorelTest::AnswerNextInputDialog(QStringLiteral("Мойка кухонная"), true, QStringLiteral("Изменение типа прибора"));
            d->m_pMod1->click();
            QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Ванна")));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
            d->m_pDel1->click();
            QVERIFY(ChooseItem(d->m_pComboBox1, QStringLiteral("Смывной бачок")));
            TypeIntoCell(d->m_pDataTableWidget, 0, 2, QStringLiteral("0.1"));
        }));
        QCOMPARE(headers, QStringList({"Давление, МПа", "Расход ХВ, л/с", "Расход ГВ, л/с"}));
        auto& reopened = *fixture.Reopen().GetDeviceDINDatabase();
        QStringList types;
        for (const auto& device : reopened.GetDevices())
            types << device.Type;
        // The renamed device keeps its place, the deleted one is gone and the new one comes last.
        QCOMPARE(types, QStringList({"Умывальник", "Мойка кухонная", "Смывной бачок", "Душ"}));
        QCOMPARE(reopened.GetDevices()[3].ExpenditureCold, QStringLiteral("0.2"));
        QCOMPARE(reopened.GetDevices()[3].Pressure, QString());
        QCOMPARE(reopened.GetDevices()[2].ExpenditureHot, QStringLiteral("0.1"));
        // Typing the hot flow of this device leaves its cold flow as it was.
        QCOMPARE(reopened.GetDevices()[2].ExpenditureCold, QStringLiteral("0.13"));
    }

    void dinCancelLeavesFileUnchanged()
    {
        CEditorFixture fixture;
        const QByteArray before = fixture.Bytes();
        QVERIFY(RunEditor<CDINRedactorDialog>(
            fixture.Holder().GetDeviceDINDatabase().data(),
            [](CDINRedactorDialog* d) {
                // An edit and a deletion are both pending when the session is cancelled; neither
                // may reach the file.
                TypeIntoCell(d->m_pDataTableWidget, 0, 0, QStringLiteral("9"));
                QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
                d->m_pDel1->click();
            },
            false));
        QCOMPARE(fixture.Bytes(), before);
        QCOMPARE(int(fixture.Reopen().GetDeviceDINDatabase()->GetDevices().size()), 4);
    }

    // With no records the table is empty and deleting asks, then names an
    // empty entry as not found.
    void emptyDatabaseDelete()
    {
        CDINRedactorDialog dialog;
        dialog.LoadRecords({});
        QCOMPARE(dialog.m_pComboBox1->count(), 0);
        QCOMPARE(dialog.m_pDataTableWidget->rowCount(), 0);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
        // One click opens two boxes, so the answers are queued in the order they appear. The gap
        // before the "!" is where the name of the missing entry would stand.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось найти категорию !"));
        dialog.m_pDel1->click();
        QCOMPARE(ShownTexts(), QStringList({"Подтверждаете удаление категории?", "Не удалось найти категорию !"}));
    }
};

QTEST_MAIN(TestRecordEditors)
#include "tst_record_editors.moc"
