#pragma once

#include "FieldValue.h"
#include "RecordDialog.h"
#include "HD_DataTypes.h"
#include "HD_Message.h"

#include <QDialog>
#include <QSharedPointer>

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
    void slotNodeChanged(int index);
    void slotKInputChanged(int index);
    void slotKOutputChanged(int index);
    void slotCalcClicked(bool val);

protected:
    // The node's record as the project file would hold it: the node, the
    // valves, the tick and every committed value write it as they change.
    QString EditedState() const override;

private:
    void ResetWidgets();
    void UpdateLeakingState();
    void ShowNodeImage(const QuorelConnectionNodesDatabase::CConnectionNodeEntry& node);
    // The valve list of one side: the database's valves, and with stored
    // the record's valve selected with its own capacity; otherwise the
    // first valve with the database's capacity.
    void FillValves(bool input, bool stored);
    // The record as it came in, its node's picture when the catalogue has it.
    void ShowStoredNode(const std::vector<QuorelConnectionNodesDatabase::CConnectionNodeEntry>& nodes);
    const std::vector<QuorelConnectionNodesDatabase::CConnectionNodeEntry>& Nodes() const;
    void BlockInputs(bool block);
    void SetEditable(QLineEdit* edit, bool editable);

    std::unique_ptr<Ui_DH_CKLeakingDialog> m_pUi;
    CQuorelHeatingDevices* m_pModule;
    QSharedPointer<CMessage> m_pMessages;
    int m_systemType = 0;
    int m_group = -1;
    CKLeakingData m_data;
    // The record as it came in, and whether it holds a node of its own.
    CKLeakingData m_stored;
    bool m_storedOwn = false;
    // The coefficient's and its inputs' values, the fields their views: a
    // committed value is written to the record (and the coefficient is
    // calculated anew while it is calculated).
    QuorelModuleSkeleton::CFieldValues m_values;
};

} // namespace QuorelHeatingDevices
