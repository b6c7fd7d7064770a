#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "RecordDialog.h"
#include "HD_DataTypes.h"
#include "HD_Message.h"

#include <QDialog>
#include <QSharedPointer>

#include <map>
#include <memory>
#include <vector>

class Ui_DH_CKLeakingDialog;
class QLineEdit;

namespace QuorelConnectionNodesDatabase
{
struct CConnectionNodeEntry;
}

namespace QuorelHeatingDevices
{

class CQuorelHeatingDevices;

// The one-pipe connection node of a device and its flow-in coefficient:
// from the node catalogue, typed, or calculated from the node's diameters
// and the valves' capacities.
class CKLeakingDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CKLeakingDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages, QWidget* parent);
    ~CKLeakingDialog() override;

    void SetData(int systemType, int group, const CKLeakingData& data);
    const CKLeakingData& GetData() const { return m_data; }
    Ui_DH_CKLeakingDialog* Form() const { return m_pUi.get(); }

public slots:
    void slotCalculate();
    void slotOkClicked();
    void slotCalcClicked(bool val);

protected:
    // The node's record as the project file would hold it: the node, the
    // valves, the tick and every committed value write it as they change.
    QString EditedState() const override;

private:
    // A node picked: the catalogue's values of the node, the calculation's
    // inputs empty and the first valves of the base with their capacities.
    void NodePicked(const QString& name);
    // The node's catalogue values (its picture, rate and coefficient, or
    // the calculation where it gives none); picked: the inputs start empty
    // and the first valves are taken, otherwise the record's stay.
    void TakeNode(const QString& name, bool picked);
    // The record as it is: its node's picture when the catalogue has it,
    // its valves, coefficients and inputs as chosen, typed or calculated.
    void ShowRecord();
    // A valve picked on one side: the base's capacity.
    void ValvePicked(bool input, const QString& name);
    // The valve lists: the base's valves of each side, with their
    // capacities; the capacity field is typed where the base has none.
    void FillValveLists();
    void ShowValveCapacities();
    void UpdateLeakingState();
    void ShowNodeImage(const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node);
    const std::vector<QuorelConnectionNodesDatabase::CConnectionNodeEntry>& Nodes() const;
    void SetEditable(QLineEdit* edit, bool editable);
    QuorelModuleSkeleton::CChoiceValue* Valve(bool input) const { return input ? m_pInputValve : m_pOutputValve; }

    std::unique_ptr<Ui_DH_CKLeakingDialog> m_pUi;
    CQuorelHeatingDevices* m_pModule;
    QSharedPointer<CMessage> m_pMessages;
    int m_systemType = 0;
    int m_group = -1;
    CKLeakingData m_data;
    // The coefficient's and its inputs' values, the fields their views: a
    // committed value is written to the record (and the coefficient is
    // calculated anew while it is calculated).
    QuorelModuleSkeleton::CFieldValues m_values;
    // The node and the valves: their lists the bases' names. The node shown
    // picked again brings back the whole record it was shown with, a valve
    // shown picked again the capacity it was shown with.
    QuorelModuleSkeleton::CChoiceValue* m_pNode = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pInputValve = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pOutputValve = nullptr;
    // The base's capacity of each valve, by its name (both sides).
    std::map<QString, double> m_capacities;
};

} // namespace QuorelHeatingDevices
