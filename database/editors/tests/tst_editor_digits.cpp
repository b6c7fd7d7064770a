// The editors whose cells show numbers held as numbers: a cell shows the
// value with the digits it has (a viscosity of 0.2939 mm2/s is not "0.29",
// 0.005 is not "0.01"), and a cell the user does not touch leaves its value
// as read when another cell of the row is typed into.
#include "EditorTestSupport.h"

#include "ConnectionNodesRedactorDialog.h"
#include "CoolantRedactorDialog.h"
#include "HeatingDevicesRedactorDialog.h"
#include "RadiatorValvesRedactorDialog.h"

using namespace QuorelConnectionNodesDatabase;
using namespace QuorelCoolantDatabase;
using namespace QuorelHeatingDevicesDatabase;
using namespace QuorelRadiatorValvesDatabase;

namespace
{

enum EEditor
{
    Coolants,
    Nodes,
    Valves,
    HeatingDevices
};

// The dialog of one editor holding one record with the value in the cell of
// that column (row 0); read gives the value of the record back.
struct CShown
{
    std::unique_ptr<QDialog> dialog;
    QTableWidget* table = nullptr;
    std::function<double()> read;
};

CShown Show(int editor, int column, double value)
{
    CShown shown;
    switch (editor)
    {
    case Coolants:
    {
        auto* dialog = new CCoolantRedactorDialog;
        CCoolantEntry water(QStringLiteral("Вода"), 1);
        CCoolantRow row(100, 4214.8, 958.54, 0.2939);
        (column == 1 ? row.C : column == 2 ? row.RO : row.VZK) = value;
        water.AddRow(row);
        dialog->LoadRecords({water});
        shown.table = dialog->m_pDataTableWidget;
        shown.read = [dialog, column] {
            const CCoolantRow* row = dialog->GetEditedRecords().begin()->FindRow(100);
            return column == 1 ? row->C : column == 2 ? row->RO : row->VZK;
        };
        shown.dialog.reset(dialog);
        break;
    }
    case Nodes:
    {
        auto* dialog = new CConnectionNodesRedactorDialog;
        CConnectionNodeEntry node(16);
        node.sysNum = 3;
        (column == 2 ? node.rate : node.leaking) = value;
        dialog->LoadRecords({node});
        shown.table = dialog->m_pDataTableWidget;
        shown.read = [dialog, column] {
            const CConnectionNodeEntry& node = dialog->GetEditedRecords().front();
            return column == 2 ? node.rate : node.leaking;
        };
        shown.dialog.reset(dialog);
        break;
    }
    case Valves:
    {
        auto* dialog = new CRadiatorValvesRedactorDialog;
        CRadiatorValveGroup group(QStringLiteral("Клапаны"), 1);
        group.valves.push_back(CRadiatorValveEntry(1, value, QString(), QStringLiteral("RA-N 10"), QString(),
                                                   QString()));
        dialog->LoadRecords({group});
        shown.table = dialog->m_pDataTableWidget;
        shown.read = [dialog] { return dialog->GetEditedRecords().front().valves.front().koef; };
        shown.dialog.reset(dialog);
        break;
    }
    default:
    {
        auto* dialog = new CHeatingDevicesRedactorDialog;
        CHeatingDeviceGroup group(QStringLiteral("Радиаторы"), 1);
        // Columns 8 to 11: heat flows of a section and of the closing one,
        // the two exponents.
        CHeatingDeviceEntry device(1, 500, 100, 80, 0.3, 0.3, 500, 180.0, 0.0, QString(), QStringLiteral("М"),
                                   QStringLiteral("М-500"), QByteArray());
        double* fields[] = {&device.heatFlowUsual, &device.heatFlowLast, &device.exponentUsual,
                            &device.exponentLast};
        *fields[column - 8] = value;
        group.devices.push_back(device);
        dialog->LoadRecords({group});
        shown.table = dialog->m_pDataTableWidget;
        shown.read = [dialog, column] {
            CHeatingDeviceEntry& device = dialog->GetEditedRecords().front().devices.front();
            const double* fields[] = {&device.heatFlowUsual, &device.heatFlowLast, &device.exponentUsual,
                                      &device.exponentLast};
            return *fields[column - 8];
        };
        shown.dialog.reset(dialog);
        break;
    }
    }
    return shown;
}

} // namespace

class TestEditorDigits : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init() { QuorelTest::ClearAnswers(); }

    void cellShowsTheDigitsItHas_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The column typed into afterwards (another value of the row).
        QTest::addColumn<int>("other");

        QTest::newRow("coolant viscosity 0.2939") << int(Coolants) << 3 << 0.2939 << "0.2939" << 2;
        QTest::newRow("coolant density 958.54") << int(Coolants) << 2 << 958.54 << "958.54" << 3;
        QTest::newRow("coolant heat capacity 4214.8") << int(Coolants) << 1 << 4214.8 << "4214.8" << 3;
        QTest::newRow("coolant viscosity 0.000125") << int(Coolants) << 3 << 0.000125 << "0.000125" << 2;
        QTest::newRow("node rate 0.005") << int(Nodes) << 2 << 0.005 << "0.005" << 3;
        QTest::newRow("node flow-in 0.3333") << int(Nodes) << 3 << 0.3333 << "0.3333" << 2;
        QTest::newRow("node rate 1") << int(Nodes) << 2 << 1.0 << "1" << 3;
        QTest::newRow("valve capacity 0.005") << int(Valves) << 5 << 0.005 << "0.005" << 4;
        QTest::newRow("valve capacity 1.125") << int(Valves) << 5 << 1.125 << "1.125" << 4;
        QTest::newRow("device exponent 0.31234") << int(HeatingDevices) << 10 << 0.31234 << "0.31234" << 8;
        QTest::newRow("device heat flow 180.5") << int(HeatingDevices) << 8 << 180.5 << "180.5" << 10;
        QTest::newRow("device closing flow 0") << int(HeatingDevices) << 9 << 0.0 << "0" << 8;
    }

    void cellShowsTheDigitsItHas()
    {
        QFETCH(int, editor);
        QFETCH(int, column);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(int, other);

        CShown shown = Show(editor, column, value);
        QCOMPARE(shown.table->rowCount(), 1);
        QCOMPARE(Cell(shown.table, 0, column), text);
        // The text reads back as the value itself.
        QCOMPARE(text.toDouble(), value);

        // Another cell of the row typed into: this one keeps its value.
        TypeIntoCell(shown.table, 0, other, Cell(shown.table, 0, other) == QStringLiteral("0.5")
                                                 ? QStringLiteral("0.25")
                                                 : QStringLiteral("0.5"));
        QCOMPARE(shown.read(), value);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 0);
    }
};

QTEST_MAIN(TestEditorDigits)
#include "tst_editor_digits.moc"
