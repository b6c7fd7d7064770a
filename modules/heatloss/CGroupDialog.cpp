/*
 * Edits one group of rooms: its storey, its purpose and the table of its rooms, all held in one
 * working copy, m_group. SetGroup fills the table and both lists with m_updating set, which keeps
 * the handlers quiet, and only then applies the storey and purpose. A storey or purpose chosen
 * later goes into m_group first, and RecalculateRooms then recomputes the rooms and rewrites their
 * rows. Rooms are added and changed through one reused room dialog. A table row finds its room by
 * the record id kept on the row, so row order need not match the order of the set.
 */
#include "CGroupDialog.h"

#include "CQuorelHeatLoss.h"
#include "CRoomDialog.h"
#include "WidgetWidth.h"
#include "HL_DialogSupport.h"
#include "HL_Fields.h"
#include "HL_ListRoutines.h"
#include "FieldWidth.h"
#include "HL_Xml.h"
#include "ui_HL_CGroupDialog.h"

#include "HL_Message.h"
#include "UserNumber.h"

#include <QApplication>
#include <QMessageBox>

namespace QuorelHeatLoss
{

CGroupDialog::CGroupDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : CRecordDialog(parent),
      m_pUi(new Ui::HL_CGroupDialog),
      m_pModule(module),
      m_pMessage(messages),
      m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    SetAcceptButton(m_pUi->m_pOkBtn);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The storey list is the view of the group's storey: each item holds
    // its key, which the group stores and the storey number follows from,
    // whatever a translation shows.
    (void)QT_TR_NOOP("подвал");
    (void)QT_TR_NOOP("цокольный");
    m_pStorey = m_values.Choice("Floor");
    m_pStorey->SetItemText(&StoreyText);
    m_pStorey->Bind(m_pUi->m_pFloorCmb);
    connect(m_pStorey, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CGroupDialog::OnStoreyChosen);
    // The purpose list is the view of the group's purpose; the values the
    // group holds with it (the building type's number, name and air
    // rates) follow a purpose picked and come back with the purpose shown.
    m_pPurpose = m_values.Choice("GroupName");
    m_pPurpose->SetItemText(&ShownName);
    // The outer function copies the group when it is called; the function it returns writes back
    // just four fields of that copy, so rooms and storey stay as they are by then.
    m_pPurpose->AddDependent([this] {
        const CGroupData held = m_group;
        return std::function<void()>([this, held] {
            m_group.BuildingTypeId = held.BuildingTypeId;
            m_group.BuildingTypeName = held.BuildingTypeName;
            m_group.BuildingTypeAirCoefficient = held.BuildingTypeAirCoefficient;
            m_group.BuildingTypeVentilation = held.BuildingTypeVentilation;
        });
    });
    m_pPurpose->Bind(m_pUi->m_pPurposeCmb);
    connect(m_pPurpose, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_group.GroupName = name; });
    connect(m_pPurpose, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CGroupDialog::TakePurpose);
    // A purpose put back does not go through TakePurpose: the rooms are recalculated with the
    // values m_group holds, so stored rates are not replaced by those of the project's list.
    connect(m_pPurpose, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, &CGroupDialog::RecalculateRooms);

    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->m_pAddRoomBtn, &QPushButton::clicked, this, &CGroupDialog::OnBnClickedBtnRoomAdd);
    connect(m_pUi->m_pModRoomBtn, &QPushButton::clicked, this, &CGroupDialog::OnBnClickedBtnRoomModify);
    connect(m_pUi->m_pDelRoomBtn, &QPushButton::clicked, this, &CGroupDialog::OnBnClickedBtnRoomDelete);
    connect(m_pUi->m_pRoomsTable, &QTableWidget::cellDoubleClicked, this, &CGroupDialog::OnCellDoubleClickedTable);

    PrepareElementTable(m_pUi->m_pRoomsTable);
}

CGroupDialog::~CGroupDialog()
{
    delete m_pUi;
}

QString CGroupDialog::EditedState() const
{
    return RecordText(m_group);
}

// Made on first use and centred just that once. The same dialog serves later rooms too, so SetRoom
// must come before each exec, or it would still hold the previous room.
CRoomDialog* CGroupDialog::GetRoomDialog()
{
    if (!m_pRoomDialog)
    {
        m_pRoomDialog = new CRoomDialog(m_pModule, m_pMessage, this);
        CentreOnScreen(m_pRoomDialog, parentWidget());
    }
    return m_pRoomDialog;
}

// Callers that write many rows pass fit as false and size the columns and rows once themselves
// after their loop.
void CGroupDialog::SetTableRow(QTableWidget* table, const int& row, const CRoomData& room, bool fit)
{
    // The area as typed, with every digit it has (a stored 12.3456 m2 is
    // not shown as 12.35); the heat need as the room's result shows it.
    const QuorelModuleSkeleton::CFieldSpec& area = Fields().Field("Square");
    SetColouredTableRow(table, row,
                        {QString::number(room.RoomId), room.RoomName,
                         QuorelModuleSkeleton::FieldValueText(room.Square, area.decimals),
                         FormatValue(room.CommonNeedInHeat)},
                        fit);
    // The id leads from the row back to its room in m_group; the name is kept for the message
    // shown when that room is not found.
    SetRowRecordId(table, row, room.RoomId);
    SetRowRecordName(table, row, room.RoomName);
}

void CGroupDialog::SetGroup(const CGroupData& group)
{
    m_group = group;

    // Until this is cleared, OnStoreyChosen and TakePurpose return at once, so filling the lists
    // cannot overwrite the group's values or start a recalculation.
    m_updating = true;
    QTableWidget* table = m_pUi->m_pRoomsTable;
    ClearTableRows(table);
    table->setRowCount(int(m_group.Rooms.size()));
    int row = 0;
    for (const CRoomData& room : m_group.Rooms)
        SetTableRow(table, row++, room, false);
    QuorelModuleSkeleton::WidenColumnsToContents(table);
    table->resizeRowsToContents();

    // A static empty set gives the reference below something lasting to bind to without a project;
    // the purpose list is then empty.
    static const std::set<QuorelInterfaces::BuildingType> noTypes;
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    const std::set<QuorelInterfaces::BuildingType>& types = project ? project->buildingTypes : noTypes;
    // A stored group keeps the values of its purpose as stored; a new one,
    // or one that never took the values of its purpose (no building type),
    // takes those of the purpose it is given. A purpose or storey the lists
    // lack stays the group's, shown marked.
    const bool stored = !m_group.GroupName.isEmpty() && m_group.BuildingTypeId != 0;
    // This must follow the test for a stored group: a new group has no name, counts as not stored,
    // gets the first type's name here and takes that type's values further down.
    if (!types.empty() && m_group.GroupName.isEmpty())
        m_group.GroupName = types.begin()->Name;
    m_pPurpose->SetNames(OfferedNames(types));
    m_pPurpose->SetValue(m_group.GroupName);
    QuorelAuxiliary::FitComboToItems(m_pUi->m_pPurposeCmb);
    m_pStorey->SetValue(m_group.Floor);
    m_updating = false;

    // Called by hand because the handler was muted while the list was filled. It derives the
    // storey number and recalculates the rooms already in the table.
    OnStoreyChosen(m_group.Floor);
    // A purpose missing from the list reaches neither branch, so the group keeps its values and
    // TakePurpose's error message does not appear on opening.
    const bool listed = FindBuildingTypeByName(types, m_group.GroupName) != types.end();
    if (stored && listed)
        SayPurposeDifference(types);
    else if (listed)
        TakePurpose(m_group.GroupName);
    m_pUi->m_pPurposeCmb->setEnabled(m_group.Rooms.empty());
    // What the dialog shows now is the group it was given.
    MarkShown();
}

// Only informs: neither the group nor its rooms change. The rates are compared exactly, so even a
// tiny difference is reported.
void CGroupDialog::SayPurposeDifference(const std::set<QuorelInterfaces::BuildingType>& types)
{
    const auto found = FindBuildingTypeByName(types, m_group.GroupName);
    if (found == types.end())
        return;
    if (found->Air == m_group.BuildingTypeAirCoefficient && found->Vent == m_group.BuildingTypeVentilation)
        return;
    // The group's own rates come before those of the list. All five texts go into one arg call, so
    // a percent sign with a digit inside the name is not taken for a placeholder.
    QMessageBox::information(this, m_pMessage->GetTitle(),
                             m_pMessage->GetText(kMessageGroupPurposeDiffers)
                                 .arg(m_group.GroupName, QuorelAuxiliary::ShownValue(m_group.BuildingTypeAirCoefficient, 6),
                                      QuorelAuxiliary::ShownValue(m_group.BuildingTypeVentilation, 6),
                                      QuorelAuxiliary::ShownValue(found->Air, 6),
                                      QuorelAuxiliary::ShownValue(found->Vent, 6)));
}

void CGroupDialog::OnStoreyChosen(const QString& key)
{
    if (m_updating)
        return;
    // The number must be set before the rooms are recalculated, since each is given it. Text that
    // is no whole number converts to 0: key "3" gives storey 3, "подвал" gives 0.
    m_group.Floor = key;
    // The basement and socle storeys (the two keys) are storey 0.
    m_group.FloorNumber = m_group.Floor.toInt(nullptr, 10);
    RecalculateRooms();
}

// Copies the values of the named type from the project's list into the group. A name not listed
// brings message 18 and leaves those values and the rooms untouched.
void CGroupDialog::TakePurpose(const QString& name)
{
    if (m_updating)
        return;
    static const std::set<QuorelInterfaces::BuildingType> noTypes;
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    const std::set<QuorelInterfaces::BuildingType>& types = project ? project->buildingTypes : noTypes;
    const auto found = FindBuildingTypeByName(types, name);
    if (found == types.end())
    {
        ShowCritical(this, *m_pMessage, 18, name);
        return;
    }
    m_group.BuildingTypeId = found->Id;
    m_group.BuildingTypeName = found->Name;
    m_group.BuildingTypeAirCoefficient = found->Air;
    m_group.BuildingTypeVentilation = found->Vent;
    RecalculateRooms();
}

// Walks the table rather than the set, so the rows must already carry their ids. A row whose room
// is missing is reported and skipped, and the rest are still recalculated.
void CGroupDialog::RecalculateRooms()
{
    QTableWidget* table = m_pUi->m_pRoomsTable;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const auto found = m_group.Rooms.find(CRoomData(RowRecordId(table, row)));
        if (found == m_group.Rooms.end())
        {
            ShowCritical(this, *m_pMessage, 28, RowRecordName(table, row));
            continue;
        }
        // Elements of a set cannot be changed in place, so a copy is recalculated and replaces the
        // old one. The erase must come first: insert does nothing while an equal room is present.
        CRoomData room = *found;
        if (m_pModule)
            RecalculateRoom(room, m_pModule, m_group.BuildingTypeId, room.AngleRoom, m_group.FloorNumber);
        m_group.Rooms.erase(found);
        m_group.Rooms.insert(room);
        SetTableRow(table, row, room, false);
    }
    QuorelModuleSkeleton::WidenColumnsToContents(table);
    table->resizeRowsToContents();
}

// Built from the values the group holds, not from the project's list, so the room dialog gets the
// group's stored rates even where the two differ.
QuorelInterfaces::BuildingType CGroupDialog::GroupBuildingType() const
{
    QuorelInterfaces::BuildingType type;
    type.Id = m_group.BuildingTypeId;
    type.Name = m_group.BuildingTypeName;
    type.Air = m_group.BuildingTypeAirCoefficient;
    type.Vent = m_group.BuildingTypeVentilation;
    return type;
}

// Takes starting values for new elements from the first wall and first ceiling only. If the first
// wall has no opening, a second wall that has one is not consulted, and the opening stays
// CEmbrasureData(0). The outputs are reset first, so nothing the caller left in them survives.
void CGroupDialog::RoomDefaults(const CRoomData* room, double& wallHeight, CEmbrasureData& wallOpening,
                                CEmbrasureData& ceilingOpening)
{
    wallHeight = 0.0;
    wallOpening = CEmbrasureData(0);
    ceilingOpening = CEmbrasureData(0);
    if (!room)
        return;
    if (!room->Walls.empty())
    {
        const CWallData& wall = *room->Walls.begin();
        wallHeight = wall.WallHeight;
        if (!wall.Embrasures.empty())
            wallOpening = *wall.Embrasures.begin();
    }
    if (!room->Ceilings.empty() && !room->Ceilings.begin()->Embrasures.empty())
        ceilingOpening = *room->Ceilings.begin()->Embrasures.begin();
}

void CGroupDialog::OnBnClickedBtnRoomAdd()
{
    const int number = NextFreeRoomId(m_group.Rooms);
    CRoomData room{unsigned(number)};
    room.RoomName = tr("Помещение %1").arg(number);
    double wallHeight = 0.0;
    CEmbrasureData wallOpening;
    CEmbrasureData ceilingOpening;
    // A new room has no elements of its own yet, so the defaults come from the group's first room;
    // with no rooms the null pointer gives zero height and blank openings.
    RoomDefaults(m_group.Rooms.empty() ? nullptr : &*m_group.Rooms.begin(), wallHeight, wallOpening, ceilingOpening);
    GetRoomDialog()->SetRoom(room, GroupBuildingType(), m_group.FloorNumber, wallHeight, wallOpening, ceilingOpening);
    if (GetRoomDialog()->exec() == QDialog::Accepted)
    {
        room = GetRoomDialog()->GetRoom();
        m_group.Rooms.insert(room);
        QTableWidget* table = m_pUi->m_pRoomsTable;
        // The row goes to the bottom, wherever the set places the room.
        table->insertRow(table->rowCount());
        SetTableRow(table, table->rowCount() - 1, room);
    }
    m_pUi->m_pPurposeCmb->setEnabled(m_group.Rooms.empty());
}

void CGroupDialog::OnBnClickedBtnRoomModify()
{
    QTableWidget* table = m_pUi->m_pRoomsTable;
    const int row = table->currentRow();
    if (row < 0 || !table->item(row, 0))
        return;
    const QString name = RowRecordName(table, row);
    const auto found = m_group.Rooms.find(CRoomData(RowRecordId(table, row)));
    if (found == m_group.Rooms.end())
    {
        ShowCritical(this, *m_pMessage, 28, name);
        return;
    }
    double wallHeight = 0.0;
    CEmbrasureData wallOpening;
    CEmbrasureData ceilingOpening;
    // Here the defaults come from the room being changed, not from the group's first room.
    RoomDefaults(&*found, wallHeight, wallOpening, ceilingOpening);
    GetRoomDialog()->SetRoom(*found, GroupBuildingType(), m_group.FloorNumber, wallHeight, wallOpening,
                             ceilingOpening);
    if (GetRoomDialog()->exec() != QDialog::Accepted)
        return;
    const CRoomData changed = GetRoomDialog()->GetRoom();
    // Erased before the insert for the same reason as in RecalculateRooms: otherwise the old room
    // would stay and the change would be lost.
    m_group.Rooms.erase(found);
    m_group.Rooms.insert(changed);
    SetTableRow(table, row, changed);
}

void CGroupDialog::OnCellDoubleClickedTable(int, int)
{
    // The cell passed in is not needed, as the double click has already made its row the current
    // one.
    OnBnClickedBtnRoomModify();
}

void CGroupDialog::OnBnClickedBtnRoomDelete()
{
    QTableWidget* table = m_pUi->m_pRoomsTable;
    const int row = table->currentRow();
    if (row < 0 || !table->item(row, 0))
        return;
    if (!AskQuestion(this, *m_pMessage, 10))
        return;
    const QString name = RowRecordName(table, row);
    // An erase count of 0 means no room has this id; the row then stays. The row is removed only
    // after its room is gone, which keeps table and group in step.
    if (m_group.Rooms.erase(CRoomData(RowRecordId(table, row))) == 0)
    {
        ShowCritical(this, *m_pMessage, 28, name);
        return;
    }
    table->removeRow(row);
}

} // namespace QuorelHeatLoss
