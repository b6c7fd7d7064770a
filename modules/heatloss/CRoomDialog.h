#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "HL_DialogSupport.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"
#include "ProjectData.h"
#include "RecordDialog.h"
#include <QSharedPointer>

class QComboBox;
class QTableWidget;

namespace Ui
{
class HL_CRoomDialog;
}

namespace QuorelHeatLoss
{

class CQuorelHeatLoss;
class CWallDialog;
class CCeilingDialog;
class CFloorDialog;

// The text of a mode in the mode list: "1: (55%; 20°С)".
QString FormatModeText(const CModeData& mode);
// Fills the combo box with the modes' texts and selects `current` (or the first).
void FillModeCombo(QComboBox* combo, const std::set<CModeData>& modes, const QString& current);
// The smallest number from 1 upward that no element of the set bears.
int NextFreeWallId(const std::set<CWallData>& walls);
int NextFreeFloorId(const std::set<CFloorData>& floors);
int NextFreeCeilingId(const std::set<CCeilingData>& ceilings);

// One room of a group: name, mode, sanitary-air inputs, area and its walls,
// floors and ceilings; every change recalculates the whole room.
class CRoomDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CRoomDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent = nullptr);
    ~CRoomDialog() override;

    // The room, its group's building type and storey number, the height
    // proposed for its first wall and the openings proposed for the first
    // opening of a wall and of a ceiling.
    void SetRoom(const CRoomData& room, const QuorelInterfaces::BuildingType& groupType, const int& storey,
                 const double& wallHeight, const CEmbrasureData& wallOpening, const CEmbrasureData& ceilingOpening);
    CRoomData& GetRoom() { return m_room; }

    // Shows the room's results (recalculating first when asked).
    void UpdateTotals(bool recalculate = false);
    // Writes an element's row: number, name (shown as `ShownName(name)`) and
    // area; the number and the name as stored are kept with the row.
    static void SetTableRow(QTableWidget* table, const int& row, const int& number, const QString& name,
                            const double& area);

    // Built when first used.
    CWallDialog* GetWallDialog();
    // Built when first used.
    CCeilingDialog* GetCeilingDialog();
    // Built when first used.
    CFloorDialog* GetFloorDialog();

public slots:
    void slotClickedBtnOk();
    void slotClickedBtnWallAdd();
    void slotClickedBtnWallDelete();
    void slotClickedBtnWallModify();
    void slotClickedBtnFloorAdd();
    void slotClickedBtnFloorDelete();
    void slotClickedBtnFloorModify();
    void slotClickedBtnCeilingAdd();
    void slotClickedBtnCeilingDelete();
    void slotClickedBtnCeilingModify();
    void slotShowLayersW();
    void slotShowLayersF();
    void slotShowLayersC();
    void slotDoubleClickedTableW(int, int);
    void slotDoubleClickedTableF(int, int);
    void slotDoubleClickedTableC(int, int);
    void slotChangeRoomName(QString sStr);

protected:
    // The room with its walls, floors and ceilings, besides the fields.
    QString EditedState() const override;

private:
    // A committed area: a room with elements empties them first when the
    // user agrees; «Нет» keeps the area in force with everything it gave.
    void TakeSquare(double square);
    void UpdateSanitaryAir();
    // A mode picked: the room takes it (a room with elements empties them
    // first when the user agrees; «Нет» keeps the mode in force).
    void OnModeChosen(const QString& name);
    void Recalculate();
    bool HasElements() const;
    void ClearElements();
    void FillTables();
    double StreetTemperature() const;
    CEmbrasureData FirstWallOpening() const;
    CEmbrasureData FirstCeilingOpening() const;
    // Number and stored name of the current row's element (kept with the
    // row, never read from its cells); false without a row.
    static bool CurrentRow(QTableWidget* table, int& row, unsigned& number, QString& name);
    void ShowLayers(QTableWidget* table, std::initializer_list<const TConstructionSet*> sets);
    // Message 54 when the room has no area (floors and ceilings need it).
    bool RoomAreaGiven();
    // Run the element's dialog on the element; true, with the element
    // changed, when it was accepted.
    bool EditWall(CWallData& wall, double outerTemperature);
    bool EditFloor(CFloorData& floor, double outerTemperature);
    bool EditCeiling(CCeilingData& ceiling, double outerTemperature);
    // The element gets the number, a row at the end of the table and its
    // place in the set.
    template <class Set>
    void AddElement(QTableWidget* table, Set& set, typename Set::value_type element, int number);
    // The element of the current row through `edit`; `notFound` when the
    // set lacks it.
    template <class Set, class Edit>
    void ModifyElement(QTableWidget* table, Set& set, int notFound, Edit edit);
    template <class Set>
    void DeleteElement(QTableWidget* table, Set& set, int question, int notFound);

    Ui::HL_CRoomDialog* m_pUi = nullptr;
    CQuorelHeatLoss* m_pModule = nullptr;
    QSharedPointer<CMessage> m_pMessage;
    CWallDialog* m_pWallDialog = nullptr;
    CCeilingDialog* m_pCeilingDialog = nullptr;
    CFloorDialog* m_pFloorDialog = nullptr;
    // The room's typed numbers.
    QuorelModuleSkeleton::CFieldValues m_values;
    // The room's mode and corner tick, views of which are the mode list and
    // the corner box.
    QuorelModuleSkeleton::CChoiceValue* m_pMode = nullptr;
    QuorelModuleSkeleton::CFlagValue* m_pAngle = nullptr;

    CRoomData m_room;
    double m_wallHeight = 0.0;
    int m_storey = 0;
    QuorelInterfaces::BuildingType m_buildingType;
    CEmbrasureData m_defaultWallOpening;
    CEmbrasureData m_defaultCeilingOpening;
    bool m_filling = false;
};

} // namespace QuorelHeatLoss
