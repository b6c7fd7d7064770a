#pragma once

#include "CDeviceTable.h"
#include "ChoiceValue.h"
#include "FieldValue.h"
#include "HD_Calculation.h"
#include "HD_DataTypes.h"
#include "RecordDialog.h"
#include "HD_Message.h"

#include <QDialog>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

class Ui_DH_CBranchHeatingDialog;
class QComboBox;
class QLabel;
class QPushButton;

namespace QuorelHeatingDevicesDatabase
{
struct CHeatingDeviceGroup;
struct CHeatingDeviceEntry;
}

namespace QuorelHeatingDevices
{

class CQuorelHeatingDevices;
class CKLeakingDialog;
class CGroupSectionsDialog;
class CPatternDialog;

// One branch of a heating system: its name, number of devices, start
// temperature, load and system type, and the transposed device table of its
// devices (CDeviceTable). Its numbers are value objects (the count, the
// start temperature, and per device the typed rows of the device table):
// the branch follows committed values only.
class CBranchHeatingDialog : public QuorelModuleSkeleton::CRecordDialog, public CDeviceTableRows
{
    Q_OBJECT

public:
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
    CDeviceTable* DeviceTable() const { return m_pDeviceTable; }
    // The label and the button of a button cell (rows 12, 13, 17), the combo
    // of a cell.
    QLabel* CellLabel(int row, int column) const;
    QPushButton* CellButton(int row, int column) const;
    QComboBox* CellCombo(int row, int column) const;

public slots:
    void slotOkClicked();
    void slotCalcClicked();
    void slotMakeAsFirstButton(int row);
    void slotVetkaIdChanged(QString text);
    // A count taken: devices added, or after the user's yes the last ones
    // dropped (no: the count in force again).
    void slotKolPribChanged(double count);
    // A start temperature taken: it replaces one calculated from pipe
    // sections after the user's yes (no: the temperature in force again).
    void slotT1VetChanged(double temperature);
    void slotCellFlowInDeviceClicked(int column);
    void slotCellTempInDeviceClicked(int column);
    void slotCellLeakingKoefClicked(int column);
    void slotCalcT1VetClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The branch as the project file would hold it: every input writes it
    // as it changes, so Cancel asks when it differs from what the dialog
    // was given.
    QString EditedState() const override;

private:
    void AddDeviceColumn(const CDeviceData& device, int column);
    void ShowDeviceResults(const CDeviceData& device, int column);
    void SetDeviceCount(int n);
    void UpdateBranchLoad();
    bool CheckDeviceRow(int row);
    // The typed rows of a device's column as views of value objects of the
    // device's numbers; DropDeviceCells forgets those of the columns from
    // `column` on.
    void BindDeviceCells(int column);
    void DropDeviceCells(int column);
    // The choices and the tick of a device's column (type, model, size,
    // direction, second device) as views of the device's values: a type
    // picked lists its models and takes the device's model when it has it
    // (the first otherwise), a model its sizes likewise, a size the
    // database's catalogue values; the one shown picked again brings back
    // what the device held with it.
    void BindDeviceChoices(int column);
    void TypePicked(int column, const QString& type);
    void ModelPicked(int column, const QString& model);
    void MarkaPicked(int column);
    // What follows a device's choice changed: the column and the results.
    void DeviceChoiceChanged(int column);
    QStringList DeviceTypeNames() const;
    QStringList DeviceModelNames(const QString& type) const;
    QStringList DeviceMarkaNames(const QString& type, const QString& model) const;
    // Every device has its room temperature and load; otherwise the first
    // row that lacks one is said (CheckDeviceRow).
    bool CheckDeviceInputs();
    void CreateSameValueButtons();
    void BlockBranchInputs(bool block);
    // The scheme of the branch's system type and the inlet buttons it
    // shows (the type is the record's: a stored name is kept as stored).
    void ShowBranchType();
    // Opens at least at the size of its form; wider, up to the available
    // area of its screen, when its devices need more room.
    void FitToScreen();
    // Wider by what the device table lacks to show all its columns side by
    // side, as far as the screen leaves room: a column added by the count
    // is shown whole (its buttons included), not cut at the table's edge.
    void WidenToDeviceTable();
    // The column of "same value" buttons: as wide as its buttons, and
    // beside the device table's rows however that table is scrolled.
    void FitSameValueColumn();
    void FollowDeviceTable();
    bool DeviceIndexValid(int column) const;
    // An input of the branch changed: the results follow it at once when
    // every device has its room temperature and load (what the calculation
    // has to say is said by "Рассчитать параметры таблицы"); until then the
    // results are shown empty, never as current. Nothing while the branch
    // is being shown.
    void InputChanged();
    // Every device has its room temperature and load (nothing said).
    bool DeviceInputsComplete() const;
    // The database's entry of the device's type, model and size; null when
    // the database holds none.
    const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry* DatabaseEntry(const CDeviceCommonData& device) const;
    // The devices whose catalogue values the database no longer holds, said
    // over the buttons (the branch keeps its own values); hidden when none.
    void ShowDatabaseDifferences();
    const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* FindDeviceGroup(const QString& name) const;
    // The flow-in coefficient the device's flow stands for (the given one,
    // or in a one-pipe branch the share of the branch flow it takes).
    double FlowInCoefficient(const CDeviceData& device) const;
    // A number of the device in the column, from the branch's record.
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
    CDeviceTable* m_pDeviceTable = nullptr;
    CBranchData m_branch;
    QuorelModuleSkeleton::CFieldValues m_values;
    // Per device column, the value objects of its typed rows.
    std::vector<std::vector<QuorelModuleSkeleton::CFieldValue*>> m_cellValues;
    // Per device column, the values of its choices and of its tick (each
    // owned by its cell's widget: it goes with its column).
    struct CDeviceChoices
    {
        QPointer<QuorelModuleSkeleton::CChoiceValue> type;
        QPointer<QuorelModuleSkeleton::CChoiceValue> model;
        QPointer<QuorelModuleSkeleton::CChoiceValue> marka;
        QPointer<QuorelModuleSkeleton::CChoiceValue> direction;
        QPointer<QuorelModuleSkeleton::CFlagValue> second;
    };
    std::vector<CDeviceChoices> m_cellChoices;
    // The branch's system type: its text the choice, its number what the
    // branch is calculated with.
    QuorelModuleSkeleton::CChoiceValue* m_pBranchType = nullptr;
    // The branch is being shown (SetBranch, columns being built): what the
    // cells say then is no change of the user's.
    bool m_showing = false;
    // What the last calculation said of each device (DeviceProblem bits);
    // empty for a branch shown as it was stored.
    std::vector<int> m_problems;
    // The module's data (a new project's without a module) and its coolant
    // database.
    const CHeatingDevicesData& ModuleData() const;
    const QuorelCoolantDatabase::CCoolantDatabase* Coolants() const;
    // Calculates the branch with the coolant's constants it takes; what the
    // calculation said is kept for the views.
    CBranchCalculation CalculateBranch();
};

} // namespace QuorelHeatingDevices
