#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"
#include "ProjectData.h"
#include "RecordDialog.h"
#include <QSharedPointer>

class QTableWidget;

namespace Ui
{
class HL_CGroupDialog;
}

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;
class CRoomDialog;

// One group of rooms: storey, purpose (a building type of the project) and
// its rooms, edited through the room dialog.
class CGroupDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CGroupDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CGroupDialog() override;

    void SetGroup(const CGroupData& group);
    CGroupData& GetGroup() { return m_group; }
    // Built when first used.
    CRoomDialog* GetRoomDialog();

    // One room's row; fit: the table is sized to its contents after it.
    static void SetTableRow(QTableWidget* table, const int& row, const CRoomData& room, bool fit = true);

public slots:
    void OnBnClickedBtnRoomAdd();
    void OnBnClickedBtnRoomModify();
    void OnBnClickedBtnRoomDelete();
    void OnCellDoubleClickedTable(int, int);

protected:
    // The group with its rooms: an accepted room dialog is a change.
    QString EditedState() const override;

private:
    void RecalculateRooms();
    // The storey chosen: the storey number follows, the rooms are worked
    // out again.
    void OnStoreyChosen(const QString& key);
    // The purpose given: the group takes its building type's values.
    void TakePurpose(const QString& name);
    // A stored group whose purpose the project gives other values: said,
    // the group's values kept.
    void SayPurposeDifference(const std::set<QuorelInterfaces::BuildingType>& types);
    // The height of the room's first wall and the first openings of its
    // first wall and first ceiling, proposed to the room dialog.
    static void RoomDefaults(const CRoomData* room, double& wallHeight, CEmbrasureData& wallOpening,
                             CEmbrasureData& ceilingOpening);
    QuorelInterfaces::BuildingType GroupBuildingType() const;

    Ui::HL_CGroupDialog* m_pUi = nullptr;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    CRoomDialog* m_pRoomDialog = nullptr;
    CGroupData m_group;
    // The group's storey and purpose, views of which are the two lists.
    QuorelModuleSkeleton::CFieldValues m_values;
    QuorelModuleSkeleton::CChoiceValue* m_pStorey = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pPurpose = nullptr;
    bool m_updating = false;
};

} // namespace QuorelHeatLoss
