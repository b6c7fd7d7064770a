#pragma once

#include "FieldValue.h"
#include "RecordDialog.h"
#include "WW_DataTypes.h"
#include "WW_Message.h"

#include <QDialog>
#include <QStringList>
#include <QScopedPointer>
#include <QSharedPointer>

namespace Ui
{
class WW_CRoomsDialog;
}

namespace QuorelWarmWall
{

class CQuorelWarmWall;
class CWallDialog;

// One room of the wall-heating module: name, air temperature and its heated
// walls, each edited and calculated in the wall dialog.
class CRoomDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CRoomDialog(CQuorelWarmWall* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CRoomDialog() override;

    // Names of the module's other rooms: "Принять" refuses them, the dialog
    // stays open.
    void SetTakenNames(const QStringList& names) { m_takenNames = names; }
    void SetRoom(const CWallRoomData& room);
    const CWallRoomData& GetRoom() const { return m_room; }
    CWallDialog* WallDialog() const { return m_pWallDialog; }
    Ui::WW_CRoomsDialog* Form() const { return m_pUi.data(); }

public slots:
    void slotClickedBtnWallAdd();
    void slotClickedBtnWallModify();
    void slotClickedBtnWallDelete();
    void slotClickedBtnOk();
    void slotCellDoubleClickedWall(int nRow, int nCol);
    // The room's temperature taken: every wall is calculated again.
    void slotTempInRoomChanged(double temperature);
    void slotRoomNameChanged(const QString& sRoomName);

protected:
    // The room as the project file holds it: its name, temperature and
    // walls follow the dialog as they change.
    QString EditedState() const override;

private:
    void WriteWallRow(int row, const CHeatedWallData& wall);
    void FillWalls();
    void UpdateTotals();

    QScopedPointer<Ui::WW_CRoomsDialog> m_pUi;
    QWidget* m_pParentWidget = nullptr;
    CQuorelWarmWall* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    QuorelModuleSkeleton::CFieldValues m_values;
    CWallDialog* m_pWallDialog = nullptr;
    CWallRoomData m_room;
    QStringList m_takenNames;
    QStringList WallNames(const QString& except) const;
};

} // namespace QuorelWarmWall
