#pragma once

#include "HD_DataTypes.h"
#include "XmlValue.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace QuorelHeatingDevicesDatabase
{
struct CHeatingDeviceGroup;
}

namespace QuorelHeatingDevices
{

// The rows of the transposed device table: one column per device, one row
// per parameter or result.
struct CDeviceTableRows
{
    enum Row
    {
        RowNumber = 0,
        RowSecond = 1,
        RowType = 2,
        RowModel = 3,
        RowMarka = 4,
        RowQr70 = 5,
        RowQz70 = 6,
        RowNr = 7,
        RowNz = 8,
        RowDirection = 9,
        RowRoomTemp = 10,
        RowLoad = 11,
        RowLeaking = 12,
        RowInletTemp = 13,
        RowFlow = 14,
        RowOutletTemp = 15,
        RowKPipe = 16,
        RowPipeHeat = 17,
        RowHead = 18,
        RowSections = 19,
        RowLength = 20,
        RowCount = 21
    };

    // The caption of a row, on one line, as messages name the row (the
    // table shows a long one on two lines).
    static QString RowCaption(int row);

    // The range of the value a typed row takes (room temperature, load, share
    // of the pipes' heat), as the project reader reads it back.
    static QuorelAuxiliary::CValueRange RowRange(int row);
};

// The delegate of the device table: it knows the editor open in a cell, so
// that the value typed there is neither lost nor refused twice when a
// message box takes the focus from it.
class CCellEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // Before a box about cell (row, column): an editor open in another cell
    // gives its value to the table first; the editor of that very cell
    // shows the value the cell holds again.
    void Settle(int row, int column);

private:
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_index;
};

// The device table of a branch on a table widget of a form: it builds a
// device's column with its cell widgets and shows a device's values and
// results in it (the typed rows are views of the dialog's value objects;
// no number is ever read back from a cell). The widgets of a column
// say their changes with the column's index; Return in the table commits
// the cell and presses no button of the window.
class CDeviceTable : public QObject, public CDeviceTableRows
{
    Q_OBJECT

public:
    // Sets the table up: its rows and their captions, no column, its
    // delegate.
    explicit CDeviceTable(QTableWidget* table, QObject* parent = nullptr);

    int ColumnCount() const;

    // Inserts the column of a device at `column`, the table's signals
    // blocked: its number, the typed rows with the device's values, the
    // second-device check box, the type, model and size combos (the type
    // combo lists the types of `groups`, the device's selected, its signals
    // blocked; the other two are left empty), the coolant direction, and the
    // button cells of the inlet temperature, flow-in coefficient and pipe
    // heat, whose buttons are shown as given (the flow-in coefficient's
    // always).
    void InsertColumn(const CDeviceData& device, int column,
                      const std::vector<QuorelHeatingDevicesDatabase::CHeatingDeviceGroup>* groups,
                      bool inletButton, bool pipeHeatButton);
    // Keeps the first `count` columns, the table's signals blocked.
    void KeepColumns(int count);
    // Removes every column.
    void Clear();

    // The label, the button and the combo of a cell (button cells: rows 12,
    // 13 and 17); null where the cell has none.
    QLabel* CellLabel(int row, int column) const;
    QPushButton* CellButton(int row, int column) const;
    QComboBox* CellCombo(int row, int column) const;
    // The name of the entry chosen in a combo cell (type, model, size), as
    // the record holds it; empty when none is chosen.
    QString ChosenName(int row, int column) const;
    // Shows or hides the inlet temperature's buttons of every column.
    void SetInletButtonsVisible(bool visible);

    // The results of a device: inlet temperature, the flow-in coefficient
    // given (flowIn), pipe heat, flow, outlet temperature, head, sections
    // and length.
    void ShowResults(const CDeviceData& device, double flowIn, int column);
    // The same with the inlet temperature the device was calculated with
    // and what kept it from being sized (DeviceProblem bits): a device not
    // calculated shows no result, one whose load its flow cannot bring no
    // sections and no length.
    void ShowResults(const CDeviceData& device, double inlet, double flowIn, int problems, int column);
    // The results of an input changed since they were calculated: empty,
    // never shown as current.
    void ShowResultsOutOfDate(int column);
    void ShowInletTemperature(double temperature, int column);
    void ShowFlowInCoefficient(double coefficient, int column);
    void ShowPipeHeat(double heat, int column);
    // The catalogue values of the device (flux and exponents).
    void ShowCatalogueValues(const CDeviceCommonData& device, int column);
    // The stored type, model and size designation of a device the database
    // does not hold, marked so, beside the models and sizes `group` (may be
    // null) offers; the combos' signals blocked.
    void ShowStoredDevice(const CDeviceCommonData& device,
                          const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group, int column);
    // Takes the entries marked as not in the database out of the column's
    // type, model and size combos, except the one selected.
    void DropStoredEntries(int column);
    // Widens a device column to what its combos' entries and button cells
    // need (never below the usual width).
    void FitColumn(int column);

    // See CCellEditorDelegate::Settle.
    void Settle(int row, int column);

    static void SetCellReadOnly(QTableWidgetItem* item);

signals:
    void secondChanged(bool state, int column);
    void typeChanged(QString text, int column);
    void modelChanged(QString text, int column);
    void markChanged(QString text, int column);
    void directionChanged(QString text, int column);
    void inletClicked(int column);
    void leakingClicked(int column);
    void pipeHeatClicked(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeButtonCell(int column, const QString& value, bool buttonVisible);
    void SetItemText(int row, int column, const QString& text);
    void SetLabelText(int row, int column, const QString& text);

    QTableWidget* m_pTable;
    CCellEditorDelegate* m_pCellDelegate;
};

} // namespace QuorelHeatingDevices
