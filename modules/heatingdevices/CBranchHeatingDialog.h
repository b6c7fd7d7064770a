#pragma once

#include "HD_DataTypes.h"
#include "HD_Message.h"
#include "XmlValue.h"

#include <QDialog>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSharedPointer>
#include <QStyledItemDelegate>

#include <memory>
#include <vector>

class Ui_DH_CBranchHeatingDialog;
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

class CQuorelHeatingDevices;
class CKLeakingDialog;
class CGroupSectionsDialog;
class CPatternDialog;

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

// One branch of a heating system: its name, number of devices, start
// temperature, load and system type, and the transposed device table (one
// column per device, one row per parameter or result).
class CBranchHeatingDialog : public QDialog
{
    Q_OBJECT

public:
    // Rows of the device table.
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

    CBranchHeatingDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages, QWidget* parent);
    ~CBranchHeatingDialog() override;

    void SetBranch(const CBranchData& branch);
    CBranchData& GetBranch() { return m_branch; }

    Ui_DH_CBranchHeatingDialog* Form() const { return m_pUi.get(); }
    // Built when first used.
    CKLeakingDialog* KLeakingDialog();
    // Built when first used.
    CGroupSectionsDialog* GroupSectionsDialog();
    // Built when first used.
    CPatternDialog* PatternDialog();

    // The device table.
    void AddDeviceColumn(const CDeviceData& device, int column);
    void ShowDeviceResults(const CDeviceData& device, int column);
    void SetDeviceCount(int n);
    void UpdateBranchLoad();
    bool CheckDeviceRow(int row);
    void CreateSameValueButtons();
    // Widens a device column to what its combos' entries and button cells
    // need (never below the usual width).
    void FitDeviceColumn(int column);
    static void SetCellReadOnly(QTableWidgetItem* item);
    // The range of the value a typed row takes (room temperature, load, share
    // of the pipes' heat), as the project reader reads it back.
    static QuorelAuxiliary::CValueRange RowRange(int row);
    void BlockBranchInputs(bool block);
    // The label and the button of a button cell (rows 12, 13, 17).
    QLabel* CellLabel(int row, int column) const;
    QPushButton* CellButton(int row, int column) const;
    QComboBox* CellCombo(int row, int column) const;

public slots:
    void slotOkClicked();
    void slotCalcClicked();
    void slotMakeAsFirstButton(int row);
    void slotTableChanged(int row, int column);
    void slotVetkaIdChanged(QString text);
    void slotKolPribChanged(QString text);
    void slotTypVetChanged(int index);
    void slotTypeChanged(QString text, int column);
    void slotModelChanged(QString text, int column);
    void slotMarkChanged(QString text, int column);
    void slotDirectionChanged(QString text, int column);
    void slotVtorChanged(bool state, int column);
    void slotCellFlowInDeviceClicked(int column);
    void slotCellTempInDeviceClicked(int column);
    void slotCellLeakingKoefClicked(int column);
    void slotCalcT1VetClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens at least at the size of its form; wider, up to the available
    // area of its screen, when its devices need more room.
    void FitToScreen();
    // The column of "same value" buttons: as wide as its buttons, and
    // beside the device table's rows however that table is scrolled.
    void FitSameValueColumn();
    void FollowDeviceTable();
    // See CCellEditorDelegate::Settle.
    void SettleOpenEditor(int row, int column);
    bool DeviceIndexValid(int column) const;
    // The device's type, model and size designation as one entry of the
    // heating-device database.
    bool DeviceInDatabase(const CDeviceCommonData& device) const;
    // Shows the stored type, model and size designation of a device the
    // database does not hold, marked so, with the stored catalogue values.
    void ShowStoredDevice(int column);
    // Takes the entries marked as not in the database out of the column's
    // type, model and size combos (the user chose from the database).
    void DropStoredEntries(int column);
    const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* FindDeviceGroup(const QString& name) const;
    void WriteCatalogueRows(int column);
    void SetItemText(int row, int column, const QString& text);
    // The flow-in coefficient the device's flow stands for (the given one,
    // or in a one-pipe branch the share of the branch flow it takes).
    void ShowFlowInCoefficient(const CDeviceData& device, int column);
    QWidget* MakeButtonCell(int column, const QString& value, bool buttonVisible);
    void RestoreCountField();
    double RowValue(int row, int column) const;
    bool RowValueMissing(int row, int column) const;

    std::unique_ptr<Ui_DH_CBranchHeatingDialog> m_pUi;
    CKLeakingDialog* m_pKLeakingDialog = nullptr;
    // The size the form was laid out for.
    QSize m_formSize;
    CGroupSectionsDialog* m_pGroupSectionsDialog = nullptr;
    CQuorelHeatingDevices* m_pModule;
    CPatternDialog* m_pPatternDialog = nullptr;
    QSharedPointer<CMessage> m_pMessages;
    CCellEditorDelegate* m_pCellDelegate = nullptr;
    CBranchData m_branch;
};

void FillDeviceTypeCombo(QComboBox* combo, const std::vector<QuorelHeatingDevicesDatabase::CHeatingDeviceGroup>& groups,
                         const QString& text);
void ClearTableColumns(QTableWidget* table);

} // namespace QuorelHeatingDevices
