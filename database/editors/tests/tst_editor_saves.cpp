// Saving an editor writes back the rows nobody touched exactly as they were
// read: every editor changes one cell of the first entry it shows and is
// accepted; every other row of its table is then the same, cell for cell
// and of the same storage class (NULL stays NULL, no blank added, "58"
// stays the text "58"), in the same order, and in the edited row only the
// edited cell differs. Run on the fixture and on the application's
// reference database (the real data, with its NULL cells and unpadded
// texts).
#include "EditorCaseSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace
{

using Pick = QuorelInterfaces::IQuorelCommonDatabase* (*)(CCommonDatabaseSet&);

struct CEdit
{
    const char* name;
    const char* table;
    Pick database;
    int column; // the cell of row 0 that is changed
};

const std::vector<CEdit>& Edits()
{
    static const std::vector<CEdit> edits = {
        {"KMS", "KMS", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetKmsDatabase().data(); }, 1},
        {"pipes", "PIPES", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetPipeDatabase().data(); }, 3},
        {"coolants", "COOLANTS", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetCoolantDatabase().data(); }, 2},
        {"SNiP consumers", "CONSUMERS", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetConsumerDatabase().data(); }, 2},
        {"SP consumers", "SPCONSUMERS", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetConsumerSPDatabase().data(); }, 1},
        {"materials", "MATERIALS", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetMaterialDatabase().data(); }, 1},
        {"openings", "EMBRASURES", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetEmbrasureDatabase().data(); }, 4},
        {"DIN devices", "DEVICES_DIN", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetDeviceDINDatabase().data(); }, 0},
        {"heating devices", "HEATING_DEVICES", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetHeatingDevicesDatabase().data(); }, 8},
        {"connection nodes", "CONNECTING_NODES", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetConnectionNodesDatabase().data(); }, 2},
        {"radiator valves", "RADIATOR_VALVES", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetRadiatorValvesDatabase().data(); }, 5},
        {"chemical resistance", "CHEMICAL_RESISTANCE", [](CCommonDatabaseSet& h) -> QuorelInterfaces::IQuorelCommonDatabase* { return h.GetChemicalResistanceDatabase().data(); }, 1},
    };
    return edits;
}

// The rows of a table, each cell as SQLite quotes it (its storage class
// shows: 'text', 58, 1.5, NULL, X'..'), the row number left out, in table
// order; read through a connection of its own.
QList<QStringList> QuotedRows(const QString& path, const QString& table)
{
    QList<QStringList> rows;
    const QString connection = QStringLiteral("quoted");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open())
        {
            QStringList columns;
            QSqlQuery info(db);
            info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
            while (info.next())
                if (info.value(5).toInt() == 0)
                    columns << QStringLiteral("quote(%1)").arg(info.value(1).toString());
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns.join(QStringLiteral(", ")), table));
            while (query.next())
            {
                QStringList cells;
                for (int i = 0; i < columns.size(); ++i)
                    cells << query.value(i).toString();
                rows << cells;
            }
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

// A value within every edited quantity's range that differs from the text.
QString OtherValue(const QString& text)
{
    return text.trimmed().toDouble() == 1.0 ? QStringLiteral("2") : QStringLiteral("1");
}

} // namespace

class TestEditorSaves : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init() { QuorelTest::ClearAnswers(); }
    void untouchedRowsAreWrittenAsRead_data();
    void untouchedRowsAreWrittenAsRead();
    void addedDeviceKeepsTheGroupsInPlace();
};

void TestEditorSaves::untouchedRowsAreWrittenAsRead_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("realData");
    for (int i = 0; i < int(Edits().size()); ++i)
    {
        QTest::newRow(qPrintable(QStringLiteral("%1, fixture").arg(QLatin1String(Edits()[size_t(i)].name)))) << i << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, reference data").arg(QLatin1String(Edits()[size_t(i)].name))))
            << i << true;
    }
}

void TestEditorSaves::untouchedRowsAreWrittenAsRead()
{
    QFETCH(int, index);
    QFETCH(bool, realData);
    const CEdit& edit = Edits()[size_t(index)];
    const QString source = realData ? qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/QuorelCommonDatabase.sqlite")
                                    : QStringLiteral(QUOREL_FIXTURE_DATABASE);
    CFixtureCopy copy(QStringLiteral("QuorelCommonDatabase.sqlite"), source);
    const QString table = QLatin1String(edit.table);
    const QList<QStringList> before = QuotedRows(copy.Path(), table);
    QVERIFY(!before.isEmpty());

    {
        CCommonDatabaseSet holder(copy.Path());
        QVERIFY(holder.IsOpen());
        bool ran = false;
        QuorelTest::AnswerNextDialog(QStringLiteral("Диалоговое окно редактирования базы \""), [&](QDialog* editor) {
            ran = true;
            QTableWidget* cells = editor->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
            QVERIFY(cells && cells->rowCount() > 0);
            TypeIntoCell(cells, 0, edit.column, OtherValue(Cell(cells, 0, edit.column)));
            QCOMPARE(MessageBoxTexts(), QStringList());
            editor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
            QVERIFY(!editor->isVisible());
        });
        edit.database(holder)->ShowRedactor();
        QVERIFY(ran);
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }

    const QList<QStringList> after = QuotedRows(copy.Path(), table);
    QCOMPARE(after.size(), before.size());
    int changedRows = 0;
    for (int row = 0; row < before.size(); ++row)
    {
        if (after[row] == before[row])
            continue;
        ++changedRows;
        int changedCells = 0;
        for (int cell = 0; cell < before[row].size(); ++cell)
            changedCells += after[row][cell] != before[row][cell] ? 1 : 0;
        QVERIFY2(changedCells == 1, qPrintable(QStringLiteral("row %1: %2 -> %3")
                                                   .arg(row + 1)
                                                   .arg(before[row].join(QLatin1Char('|')), after[row].join(QLatin1Char('|')))));
    }
    QCOMPARE(changedRows, 1);
}

// A device added to the first type stands after that type's devices; the
// types keep their order and every other row stays as it was.
void TestEditorSaves::addedDeviceKeepsTheGroupsInPlace()
{
    CFixtureCopy copy;
    const QList<QStringList> before = QuotedRows(copy.Path(), QStringLiteral("HEATING_DEVICES"));
    {
        CCommonDatabaseSet holder(copy.Path());
        QuorelTest::AnswerNextDialog(QStringLiteral("Диалоговое окно редактирования базы \"Отопительные приборы\""), [&](QDialog* editor) {
            auto* combo = editor->findChild<QComboBox*>(QStringLiteral("m_pComboBox1"));
            QVERIFY(ChooseItem(combo, QStringLiteral("Радиаторы чугунные секционные")));
            editor->findChild<QPushButton*>(QStringLiteral("m_pAdd2"))->click();
            // A device is stored with the sizes, heat flow and exponents
            // the next load needs.
            auto* cells = editor->findChild<QTableWidget*>(QStringLiteral("m_pDataTableWidget"));
            const int row = cells->rowCount() - 1;
            for (const auto& [column, text] : {std::pair<int, const char*>{5, "500"}, {6, "80"}, {7, "100"},
                                               {8, "150"}, {10, "0.3"}, {11, "0.3"}})
                TypeIntoCell(cells, row, column, QLatin1String(text));
            editor->findChild<QPushButton*>(QStringLiteral("m_pOKBtn"))->click();
        });
        holder.GetHeatingDevicesDatabase()->ShowRedactor();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }
    QList<QStringList> after = QuotedRows(copy.Path(), QStringLiteral("HEATING_DEVICES"));
    QCOMPARE(after.size(), before.size() + 1);
    // The type's row, its two devices, then the new one.
    QCOMPARE(after[0], before[0]);
    QVERIFY(after[3][2] == QStringLiteral("3") || after[3][2] == QStringLiteral("2"));
    after.removeAt(3);
    QCOMPARE(after, before);
}

QTEST_MAIN(TestEditorSaves)
#include "tst_editor_saves.moc"
