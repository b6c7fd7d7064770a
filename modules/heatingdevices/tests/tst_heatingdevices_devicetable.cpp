// The device table of the branch dialog on a bare table widget: the column
// a device gets, what its cells read back, the stored devices the database
// does not hold, and the changes its cell widgets say.

#include "CDeviceTable.h"
#include "HeatingDevicesDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace QuorelHeatingDevices;
using QuorelHeatingDevicesDatabase::CHeatingDeviceEntry;
using QuorelHeatingDevicesDatabase::CHeatingDeviceGroup;

namespace
{

CHeatingDeviceEntry Entry(const QString& model, const QString& brand)
{
    CHeatingDeviceEntry entry;
    entry.model = model;
    entry.brand = brand;
    return entry;
}

// Two types; the first twice (its name is listed once).
std::vector<CHeatingDeviceGroup> Groups()
{
    CHeatingDeviceGroup radiators(QStringLiteral("Радиаторы"), 3);
    radiators.devices = {Entry(QStringLiteral("М-140"), QStringLiteral("500/80")),
                         Entry(QStringLiteral("М-140"), QStringLiteral("300/80")),
                         Entry(QStringLiteral("МС-90"), QStringLiteral("500/90"))};
    CHeatingDeviceGroup convectors(QStringLiteral("Конвекторы"), 5);
    return {radiators, convectors, CHeatingDeviceGroup(QStringLiteral("Радиаторы"), 3)};
}

CDeviceData Device(int number)
{
    CDeviceData device(number);
    device.common.deviceType = QStringLiteral("Конвекторы");
    device.common.vtor = true;
    device.common.direction = 2;
    device.common.t_pom = 20.0;
    device.common.moshprib = 1500.0;
    device.common.kPipe = 0.9;
    device.common.t1_prib = 90.0;
    device.heatFlux.heatFluxSum = 12.5;
    return device;
}

QString Text(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

} // namespace

class TestHeatingDevicesDeviceTable : public QObject
{
    Q_OBJECT

private slots:
    // A device's column: its number, its typed values, its check box,
    // types, direction and button cells; only the typed rows take input.
    void columnOfADevice()
    {
        QTableWidget widget;
        CDeviceTable table(&widget);
        QCOMPARE(widget.rowCount(), int(CDeviceTable::RowCount));
        const std::vector<CHeatingDeviceGroup> groups = Groups();
        QSignalSpy cells(&widget, &QTableWidget::cellChanged);
        table.InsertColumn(Device(1), 0, &groups, true, false);
        table.InsertColumn(Device(2), 1, nullptr, false, true);
        QCOMPARE(cells.count(), 0);
        QCOMPARE(table.ColumnCount(), 2);

        QCOMPARE(Text(widget, CDeviceTable::RowNumber, 1), QStringLiteral("2"));
        // Typed values with the digits they have, no tail of zeros.
        QCOMPARE(Text(widget, CDeviceTable::RowRoomTemp, 0), QStringLiteral("20"));
        QCOMPARE(Text(widget, CDeviceTable::RowLoad, 0), QStringLiteral("1500"));
        QCOMPARE(Text(widget, CDeviceTable::RowKPipe, 0), QStringLiteral("0.9"));
        QVERIFY(widget.cellWidget(CDeviceTable::RowSecond, 0)->findChild<QCheckBox*>()->isChecked());
        QCOMPARE(table.CellCombo(CDeviceTable::RowDirection, 0)->currentData().toInt(), 2);
        QCOMPARE(table.CellLabel(CDeviceTable::RowInletTemp, 0)->text(), QStringLiteral("90"));
        QCOMPARE(table.CellLabel(CDeviceTable::RowPipeHeat, 0)->text(), QStringLiteral("12.5"));

        // Each type once, the device's selected; no database, no types.
        QComboBox* types = table.CellCombo(CDeviceTable::RowType, 0);
        QCOMPARE(types->count(), 2);
        QCOMPARE(types->currentText(), QStringLiteral("Конвекторы"));
        QCOMPARE(table.CellCombo(CDeviceTable::RowType, 1)->count(), 0);

        // Buttons as given; the flow-in coefficient's always.
        QVERIFY(!table.CellButton(CDeviceTable::RowInletTemp, 0)->isHidden());
        QVERIFY(table.CellButton(CDeviceTable::RowPipeHeat, 0)->isHidden());
        QVERIFY(table.CellButton(CDeviceTable::RowInletTemp, 1)->isHidden());
        QVERIFY(!table.CellButton(CDeviceTable::RowPipeHeat, 1)->isHidden());
        QVERIFY(!table.CellButton(CDeviceTable::RowLeaking, 1)->isHidden());
        table.SetInletButtonsVisible(false);
        QVERIFY(table.CellButton(CDeviceTable::RowInletTemp, 0)->isHidden());

        for (int row = 0; row < CDeviceTable::RowCount; ++row)
        {
            const bool typed = row == CDeviceTable::RowRoomTemp || row == CDeviceTable::RowLoad
                               || row == CDeviceTable::RowKPipe || row == CDeviceTable::RowSecond
                               || (row >= CDeviceTable::RowType && row <= CDeviceTable::RowMarka)
                               || row == CDeviceTable::RowDirection;
            QCOMPARE(bool(widget.item(row, 0)->flags() & Qt::ItemIsEnabled), typed);
        }

        table.KeepColumns(1);
        QCOMPARE(widget.columnCount(), 1);
        QCOMPARE(cells.count(), 0);
        table.Clear();
        QCOMPARE(widget.columnCount(), 0);
    }

    // Results and what the cells read back; a convector (group 5) is sized
    // by its length, a sectional radiator (group 3) by its sections, and the
    // row a device lacks stays empty.
    void resultsAndValues()
    {
        QTableWidget widget;
        CDeviceTable table(&widget);
        table.InsertColumn(Device(1), 0, nullptr, true, true);
        table.InsertColumn(Device(2), 1, nullptr, true, true);
        CDeviceData device = Device(1);
        device.common.t1_prib = 86.866667;
        device.common.rasprib = 0.0143;
        device.common.t2_prib = 70.25;
        device.common.napor = 58.3;
        device.common.kol_sek = 9;
        device.common.rek_dlina = 1200.0;
        device.heatFlux.heatFluxSum = 291.39;
        device.common.deviceGroupId = 5;
        table.ShowResults(device, 0.5, 0);
        // Results with at most three decimals, as every view shows them.
        QCOMPARE(table.CellLabel(CDeviceTable::RowInletTemp, 0)->text(), QStringLiteral("86.867"));
        QCOMPARE(table.CellLabel(CDeviceTable::RowLeaking, 0)->text(), QStringLiteral("0.5"));
        QCOMPARE(table.CellLabel(CDeviceTable::RowPipeHeat, 0)->text(), QStringLiteral("291.39"));
        // A small flow keeps its significant digits: 0.0143, not 0.01.
        QCOMPARE(Text(widget, CDeviceTable::RowFlow, 0), QStringLiteral("0.0143"));
        QCOMPARE(Text(widget, CDeviceTable::RowOutletTemp, 0), QStringLiteral("70.25"));
        QCOMPARE(Text(widget, CDeviceTable::RowHead, 0), QStringLiteral("58.3"));
        QCOMPARE(Text(widget, CDeviceTable::RowSections, 0), QString());
        QCOMPARE(Text(widget, CDeviceTable::RowLength, 0), QStringLiteral("1200"));
        CDeviceData radiator = device;
        radiator.common.deviceGroupId = 3;
        radiator.common.rek_dlina = 0.0;
        table.ShowResults(radiator, 0.5, 1);
        QCOMPARE(Text(widget, CDeviceTable::RowSections, 1), QStringLiteral("9"));
        QCOMPARE(Text(widget, CDeviceTable::RowLength, 1), QString());
    }

    // A device the database does not hold shows its stored texts marked so,
    // beside what its type offers; choosing from the database drops them.
    void storedDeviceNotInTheDatabase()
    {
        QTableWidget widget;
        CDeviceTable table(&widget);
        const std::vector<CHeatingDeviceGroup> groups = Groups();
        table.InsertColumn(Device(1), 0, &groups, true, true);
        CDeviceCommonData stored;
        stored.deviceType = QStringLiteral("Радиаторы");
        stored.deviceModel = QStringLiteral("М-140");
        stored.deviceMarka = QStringLiteral("700/80");
        stored.qr70 = 199.5;
        stored.nr = 0.32;
        QSignalSpy types(&table, &CDeviceTable::typeChanged);
        table.ShowStoredDevice(stored, &groups.front(), 0);
        QCOMPARE(types.count(), 0);
        QCOMPARE(Text(widget, CDeviceTable::RowQr70, 0), QStringLiteral("199.5"));
        QCOMPARE(Text(widget, CDeviceTable::RowNr, 0), QStringLiteral("0.32"));
        QComboBox* type = table.CellCombo(CDeviceTable::RowType, 0);
        QComboBox* model = table.CellCombo(CDeviceTable::RowModel, 0);
        QComboBox* marka = table.CellCombo(CDeviceTable::RowMarka, 0);
        QCOMPARE(type->currentText(), QStringLiteral("Радиаторы"));
        QCOMPARE(model->count(), 2); // М-140, МС-90
        QCOMPARE(model->currentText(), QStringLiteral("М-140"));
        QCOMPARE(marka->count(), 3); // 500/80, 300/80 and the stored size
        QCOMPARE(marka->currentText(), QStringLiteral("700/80 (нет в базе)"));

        {
            const QSignalBlocker blocker(marka);
            marka->setCurrentIndex(0);
        }
        table.DropStoredEntries(0);
        QCOMPARE(marka->count(), 2);
        QCOMPARE(marka->currentText(), QStringLiteral("500/80"));
    }

    // A combo cell says the name of the entry chosen, never the text shown:
    // the stored size the database lacks, chosen (with the keys, as a user
    // chooses), is "700/80", not "700/80 (нет в базе)".
    void chosenEntrySaysItsName()
    {
        QTableWidget widget;
        CDeviceTable table(&widget);
        const std::vector<CHeatingDeviceGroup> groups = Groups();
        table.InsertColumn(Device(1), 0, &groups, true, true);
        CDeviceCommonData stored;
        stored.deviceType = QStringLiteral("Радиаторы");
        stored.deviceModel = QStringLiteral("М-140");
        stored.deviceMarka = QStringLiteral("700/80");
        table.ShowStoredDevice(stored, &groups.front(), 0);
        QComboBox* marka = table.CellCombo(CDeviceTable::RowMarka, 0);
        QCOMPARE(marka->currentText(), QStringLiteral("700/80 (нет в базе)"));
        QCOMPARE(table.ChosenName(CDeviceTable::RowMarka, 0), QStringLiteral("700/80"));
        QCOMPARE(table.ChosenName(CDeviceTable::RowType, 0), QStringLiteral("Радиаторы"));
        QCOMPARE(table.ChosenName(CDeviceTable::RowModel, 0), QStringLiteral("М-140"));

        QSignalSpy sizes(&table, &CDeviceTable::markChanged);
        QTest::keyClick(marka, Qt::Key_Home);
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.at(0).at(0).toString(), QStringLiteral("500/80"));
        QTest::keyClick(marka, Qt::Key_End);
        QCOMPARE(sizes.count(), 2);
        QCOMPARE(sizes.at(1).at(0).toString(), QStringLiteral("700/80"));
        QCOMPARE(sizes.at(1).at(1).toInt(), 0);
        QCOMPARE(table.ChosenName(CDeviceTable::RowMarka, 0), QStringLiteral("700/80"));
    }

    // The widgets of a column say their changes with the column's index.
    void cellWidgetsSayTheirColumn()
    {
        QTableWidget widget;
        CDeviceTable table(&widget);
        const std::vector<CHeatingDeviceGroup> groups = Groups();
        table.InsertColumn(Device(1), 0, &groups, true, true);
        table.InsertColumn(Device(2), 1, &groups, true, true);
        QSignalSpy types(&table, &CDeviceTable::typeChanged);
        QSignalSpy directions(&table, &CDeviceTable::directionChanged);
        QSignalSpy seconds(&table, &CDeviceTable::secondChanged);
        QSignalSpy leaking(&table, &CDeviceTable::leakingClicked);
        QSignalSpy inlets(&table, &CDeviceTable::inletClicked);
        QSignalSpy pipes(&table, &CDeviceTable::pipeHeatClicked);
        table.CellCombo(CDeviceTable::RowType, 1)->setCurrentText(QStringLiteral("Радиаторы"));
        QCOMPARE(types.count(), 1);
        QCOMPARE(types.at(0).at(0).toString(), QStringLiteral("Радиаторы"));
        QCOMPARE(types.at(0).at(1).toInt(), 1);
        table.CellCombo(CDeviceTable::RowDirection, 0)->setCurrentIndex(2);
        QCOMPARE(directions.count(), 1);
        QCOMPARE(directions.at(0).at(1).toInt(), 0);
        widget.cellWidget(CDeviceTable::RowSecond, 1)->findChild<QCheckBox*>()->setChecked(false);
        QCOMPARE(seconds.count(), 1);
        QCOMPARE(seconds.at(0).at(0).toBool(), false);
        QCOMPARE(seconds.at(0).at(1).toInt(), 1);
        table.CellButton(CDeviceTable::RowLeaking, 1)->click();
        table.CellButton(CDeviceTable::RowInletTemp, 0)->click();
        table.CellButton(CDeviceTable::RowPipeHeat, 1)->click();
        QCOMPARE(leaking.count(), 1);
        QCOMPARE(leaking.at(0).at(0).toInt(), 1);
        QCOMPARE(inlets.count(), 1);
        QCOMPARE(inlets.at(0).at(0).toInt(), 0);
        QCOMPARE(pipes.count(), 1);
        QCOMPARE(pipes.at(0).at(0).toInt(), 1);
    }
};

QTEST_MAIN(TestHeatingDevicesDeviceTable)
#include "tst_heatingdevices_devicetable.moc"
