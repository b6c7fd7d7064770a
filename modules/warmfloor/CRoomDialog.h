#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "RecordDialog.h"
#include "SL_LayerTable.h"
#include "SL_Pipes.h"
#include "WF_Calculation.h"
#include "WF_DataTypes.h"
#include "WF_Message.h"

#include <QDialog>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QStringList>

namespace Ui
{
class WF_CRoomDialog;
}
class QLineEdit;
class QTableWidget;

class QLabel;

namespace QuorelWarmFloor
{

class CQuorelWarmFloor;

// The heated-floor room: name, temperatures, slab, layers over and under
// the pipes, pipe, main and edge zone; "Рассчитать" calculates the room in
// the mode of the mode box in use, "Принять" completes the record.
class CRoomDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CRoomDialog(CQuorelWarmFloor* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CRoomDialog() override;

    // Loads a room before exec().
    void SetRoom(const CFloorRoomData& room);
    // The working room (read after Accepted).
    const CFloorRoomData& GetRoom() const { return m_room; }

    // Runs the checks and the calculation; the message number shown, 0 when calculated.
    int CalculateFloorRoom(bool fluxGiven);
    void BlockInputSignals(bool block);
    void ResetResults();
    void UpdateResultDisplay();

    Ui::WF_CRoomDialog* Form() const { return m_pUi.data(); }
    // The layers over (over) or under the pipes.
    QuorelSurfaceLoops::CLayerTableValues* LayerValues(bool over) const
    {
        return over ? m_pLayersOver : m_pLayersUnder;
    }

public slots:
    void slotClickedBtnOAdd();
    void slotClickedBtnOModify();
    void slotClickedBtnODelete();
    void slotClickedBtnUAdd();
    void slotClickedBtnUModify();
    void slotClickedBtnUDelete();
    void slotClickedBtnOk();
    void slotToggledRegZone(bool bChecked);
    void slotClickedBtnCalculate();
    void slotCellDoubleClickedO(int nRow, int nCol);
    void slotCellDoubleClickedU(int nRow, int nCol);
    void slotChangeRoomName(const QString& text);

protected:
    // Opened with its title bar on the screen, in the middle of the
    // available area where it fits, at the size its contents need.
    void showEvent(QShowEvent* event) override;
    // The room as "Принять" would store it now, as the project file holds it.
    QString EditedState() const override;

private:
    // The room as "Принять" stores it: calculated again where its mode value
    // is given (as it stands where the calculation refuses it), its edge
    // zone emptied where it has none, the main zone's area what the edge
    // zone leaves of the floor.
    CFloorRoomData AcceptedRoom() const;
    void ClearEdgeResults();
    // A mode value committed: the upward flux (flux) or the mean coolant
    // temperature given, the other one out of use while it is not 0.
    void ModeValueCommitted(bool flux, double value);
    // A layer added, changed or removed: the room takes the tables' layers.
    void LayersChanged();
    void DeleteLayer(QTableWidget* table);
    // The current row of a layer table; false after saying that none is chosen.
    bool ChosenLayerRow(QTableWidget* table, int& row);
    double UnderLayerLimit() const;
    // Ends the edits under way and takes every value and both layer tables
    // into the working room; false after a message naming the first field
    // refused or left empty.
    bool ReadInputs();
    void ShowMessage(int number, bool critical = false);
    // Another slab picked: its coefficient from the list and the
    // temperature below that goes with it.
    void SlabPicked(const QString& slab);
    // The room's pipe numbers: the room takes them and the boxes show them;
    // where the pipe database holds others for the room's pipe, the notice
    // beside the pipe says so.
    void ShowRoomPipe(const QuorelSurfaceLoops::CPipeValues& pipe);
    // Under the temperatures: where a floor on the ground has another
    // temperature below than the climate database gives the project's
    // settlement, the database's value is said; the room's stays.
    void ShowClimateNotice();

    QScopedPointer<Ui::WF_CRoomDialog> m_pUi;
    CQuorelWarmFloor* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    CFloorRoomData m_room;
    // The typed numbers of the room and the values of its layer tables.
    QuorelModuleSkeleton::CFieldValues m_values;
    QuorelSurfaceLoops::CLayerTableValues* m_pLayersOver = nullptr;
    QuorelSurfaceLoops::CLayerTableValues* m_pLayersUnder = nullptr;
    // The room's slab and pipe: the lists are their views; the shown one
    // picked again brings back the values the room held with it.
    QuorelModuleSkeleton::CChoiceValue* m_pSlab = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pPipe = nullptr;
    // The names of the module's other rooms: "Принять" refuses them.
    QStringList m_takenNames;
    double m_dResistUnder = 0.0;
    double m_dResistOver = 0.0;
    QLabel* m_pClimateNotice = nullptr;
    QLabel* m_pPipeNotice = nullptr;
    // The edge zone's step is the rule's (half the main step) and follows
    // the main step; one the user gave (typed, or stored) stays.
    bool m_bEdgeStepByRule = false;
};

} // namespace QuorelWarmFloor
