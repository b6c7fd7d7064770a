/*
 * Edits one room on a copy: its values, its mode and its walls, floors and ceilings. SetRoom takes
 * the copy and has to be called before the dialog is shown; after that, committed fields and the
 * element dialogs change m_room, and Recalculate works out the results from it and shows them. The
 * three kinds of element share templates for adding, changing and deleting, which keep each table
 * in step with its set. Another area or mode empties the elements once the user agrees. OK closes
 * the dialog only when area, name and mode are given.
 */
#include "CRoomDialog.h"

#include "CCeilingDialog.h"
#include "CFloorDialog.h"
#include "CQuorelHeatLoss.h"
#include "CWallDialog.h"
#include "CommonDatabaseSet.h"
#include "HL_Fields.h"
#include "HL_Xml.h"
#include "HL_DialogSupport.h"
#include "HL_ListRoutines.h"
#include "HL_Ranges.h"
#include "UserNumber.h"
#include "ui_HL_CRoomDialog.h"

#include <QApplication>
#include <QSignalBlocker>

#include <cmath>

namespace QuorelHeatLoss
{

namespace
{
// Finds the smallest number from 1 up that the set does not hold, so numbers freed by a deletion
// are used again: 1, 2, 4 gives 3, and an empty set gives 1. It relies on an element built from a
// bare number being equal to the stored one with that number.
template <class Set>
int NextFreeNumber(const Set& set)
{
    int number = 1;
    while (set.find(typename Set::value_type(unsigned(number))) != set.end())
        ++number;
    return number;
}

// With FloorDataOverlape set the floor has one area; otherwise the area is the sum of four parts,
// for example 10 + 8 + 6 + 4 = 28.
double FloorArea(const CFloorData& floor)
{
    return floor.FloorDataOverlape ? floor.FloorSquare
                                   : floor.FloorSquare1 + floor.FloorSquare2 + floor.FloorSquare3 + floor.FloorSquare4;
}

// Number, type and area of an element as its table shows them.
void WriteElementRow(QTableWidget* table, int row, const CWallData& wall)
{
    // The three overloads, like those of SetElementNumber below, hide the differing member names,
    // so that the templates can treat walls, floors and ceilings alike.
    CRoomDialog::SetTableRow(table, row, int(wall.WallId), wall.WallName, wall.WallSquareWithoutEmbrasure);
}

void WriteElementRow(QTableWidget* table, int row, const CFloorData& floor)
{
    CRoomDialog::SetTableRow(table, row, int(floor.FloorId), floor.FloorName, FloorArea(floor));
}

void WriteElementRow(QTableWidget* table, int row, const CCeilingData& ceiling)
{
    CRoomDialog::SetTableRow(table, row, int(ceiling.CeilingId), ceiling.CeilingName,
                             ceiling.CeilingSquareWithoutEmbrasure);
}

void SetElementNumber(CWallData& wall, unsigned number)
{
    wall.WallId = number;
}

void SetElementNumber(CFloorData& floor, unsigned number)
{
    floor.FloorId = number;
}

void SetElementNumber(CCeilingData& ceiling, unsigned number)
{
    ceiling.CeilingId = number;
}

template <class Set>
void FillElementTable(QTableWidget* table, const Set& set)
{
    // Old rows go first, so the table can be filled again for another room; the rows then follow
    // the order of the set.
    ClearTableRows(table);
    for (const auto& element : set)
    {
        table->insertRow(table->rowCount());
        WriteElementRow(table, table->rowCount() - 1, element);
    }
}
} // namespace

QString FormatModeText(const CModeData& mode)
{
    // Mode 2 with humidity 55 and temperature 20 reads "2: (55%; 20°С)". The percent sign after %2
    // is part of the text and stays. Format 'g' drops trailing zeros.
    return QApplication::translate("QApplication", "%1: (%2%; %3°С)")
        .arg(mode.ModeId)
        .arg(QString::number(mode.Humidity, 'g'))
        .arg(QString::number(mode.TempInside, 'g'));
}

void FillModeCombo(QComboBox* combo, const std::set<CModeData>& modes, const QString& current)
{
    if (!combo)
        return;
    ClearComboBox(combo);
    // Each item holds its mode's number: the choice is taken from there.
    for (const CModeData& mode : modes)
        combo->addItem(FormatModeText(mode), mode.ModeId);
    // The current mode is sought by its whole text, so a mode whose humidity or temperature has
    // changed is no longer found. The first item is chosen then, or none when the list is empty.
    const int index = combo->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
}

int NextFreeWallId(const std::set<CWallData>& walls)
{
    return NextFreeNumber(walls);
}

int NextFreeFloorId(const std::set<CFloorData>& floors)
{
    return NextFreeNumber(floors);
}

int NextFreeCeilingId(const std::set<CCeilingData>& ceilings)
{
    return NextFreeNumber(ceilings);
}

// The bindings decide what a committed value sets off. The area goes through TakeSquare, which may
// refuse it; the number of workers goes on to UpdateSanitaryAir. A typed sanitary air value leads
// only to Recalculate, because UpdateSanitaryAir would overwrite it for building types 1 to 6.
CRoomDialog::CRoomDialog(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : CRecordDialog(parent),
      m_pUi(new Ui::HL_CRoomDialog),
      m_pModule(module),
      m_pMessage(messages),
      m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    // Each number field is a view of the room's value, within the range the
    // project reader takes back; the room follows what is committed.
    BindFields(m_values, this,
               {{"Square", m_pUi->lineEdit_2, [this](double value) { TakeSquare(value); }},
                {"NumWorkers", m_pUi->m_pNumWorkersInRoomLE,
                 TakeInto(this, m_room, &CRoomData::NumWorkers, &CRoomDialog::UpdateSanitaryAir)},
                {"ExpenditureSanitary", m_pUi->lineEdit_6,
                 TakeInto(this, m_room, &CRoomData::ExpenditureSanitary, &CRoomDialog::Recalculate)}});
    SetAcceptButton(m_pUi->m_pOkBtn);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (QLineEdit* edit : {m_pUi->lineEdit_3, m_pUi->lineEdit_4, m_pUi->lineEdit_5, m_pUi->lineEdit_7,
                            m_pUi->lineEdit_8, m_pUi->lineEdit_9, m_pUi->lineEdit_10, m_pUi->lineEdit_11,
                            m_pUi->lineEdit_12})
        SetResultLook(edit);
    m_pUi->m_pKitchenCmb->addItems({tr("Нет"), tr("Да")});
    m_pUi->m_pLess3HInRoomCmb->addItems({tr("Нет"), tr("Да")});
    // The two «Нет»/«Да» lists and the corner tick are views of the room's
    // ticks; a kitchen or a stay under three hours changes the sanitary air
    // the rules give.
    const struct
    {
        const char* key;
        QComboBox* list;
        bool CRoomData::*member;
    } ticks[] = {{"IsKitchen", m_pUi->m_pKitchenCmb, &CRoomData::IsKitchen},
                 {"IsWorkersLess3H", m_pUi->m_pLess3HInRoomCmb, &CRoomData::IsWorkersLess3H}};
    for (const auto& tick : ticks)
    {
        QuorelModuleSkeleton::CFlagValue* flag = m_values.Flag(tick.key);
        flag->Bind(tick.list);
        // The member pointer is captured by value: tick refers to an array that ends with the
        // constructor, while the lambda runs long after it.
        connect(flag, &QuorelModuleSkeleton::CFlagValue::Committed, this,
                [this, member = tick.member](bool on) {
                    m_room.*member = on;
                    UpdateSanitaryAir();
                });
    }
    m_pAngle = m_values.Flag("AngleRoom");
    m_pAngle->Bind(m_pUi->m_pAngleRoomChb);
    connect(m_pAngle, &QuorelModuleSkeleton::CFlagValue::Committed, this, [this](bool on) {
        m_room.AngleRoom = on;
        Recalculate();
    });
    // The mode list is the view of the room's mode, by its number; the
    // mode shown picked again brings back the copy the room held of it.
    m_pMode = m_values.Choice("ModeId");
    // The text comes from the mode as step 1 has it now. If step 1 no longer has that number, the
    // room's own copy supplies the text, and any other number is shown bare.
    m_pMode->SetItemText([this](const QString& id) {
        if (m_pModule)
        {
            const std::set<CModeData>& modes = m_pModule->GetModes().Modes;
            const auto found = modes.find(CModeData(id.toUInt()));
            if (found != modes.end())
                return FormatModeText(*found);
        }
        return id == QString::number(m_room.Mode.ModeId) ? FormatModeText(m_room.Mode) : id;
    });
    // The outer lambda copies the room's mode as it is at that moment. The function it returns
    // puts the copy back only if the list again stands at that number, so a different choice is
    // not overwritten.
    m_pMode->AddDependent([this] {
        const CModeData held = m_room.Mode;
        return std::function<void()>([this, held] {
            if (m_pMode->Value() == QString::number(held.ModeId))
                m_room.Mode = held;
        });
    });
    m_pMode->Bind(m_pUi->m_pModesCmb);
    connect(m_pMode, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CRoomDialog::OnModeChosen);
    // Goes to Recalculate and not to OnModeChosen, which may ask about emptying the elements.
    connect(m_pMode, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, &CRoomDialog::Recalculate);

    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnOk);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->m_pAddWallBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnWallAdd);
    connect(m_pUi->m_pDelWallBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnWallDelete);
    connect(m_pUi->m_pModWallBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnWallModify);
    connect(m_pUi->m_pAddFloorBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnFloorAdd);
    connect(m_pUi->m_pDelFloorBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnFloorDelete);
    connect(m_pUi->m_pModFloorBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnFloorModify);
    connect(m_pUi->m_pAddCeilingBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnCeilingAdd);
    connect(m_pUi->m_pDelCeilingBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnCeilingDelete);
    connect(m_pUi->m_pModCeilingBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnCeilingModify);
    connect(m_pUi->m_pShowLayersBtnW, &QPushButton::clicked, this, &CRoomDialog::slotShowLayersW);
    connect(m_pUi->m_pShowLayersBtnF, &QPushButton::clicked, this, &CRoomDialog::slotShowLayersF);
    connect(m_pUi->m_pShowLayersBtnC, &QPushButton::clicked, this, &CRoomDialog::slotShowLayersC);
    connect(m_pUi->m_pWallsTableWidget, &QTableWidget::cellDoubleClicked, this,
            &CRoomDialog::slotDoubleClickedTableW);
    connect(m_pUi->m_pFloorsTableWidget, &QTableWidget::cellDoubleClicked, this,
            &CRoomDialog::slotDoubleClickedTableF);
    connect(m_pUi->m_pCeilingsTableWidget, &QTableWidget::cellDoubleClicked, this,
            &CRoomDialog::slotDoubleClickedTableC);
    // The name is followed at each change of the text, so m_room already holds it when OK checks
    // it.
    connect(m_pUi->lineEdit_1, &QLineEdit::textChanged, this, &CRoomDialog::slotChangeRoomName);

    for (QTableWidget* table : {m_pUi->m_pWallsTableWidget, m_pUi->m_pFloorsTableWidget, m_pUi->m_pCeilingsTableWidget})
        PrepareElementTable(table);
}

CRoomDialog::~CRoomDialog()
{
    delete m_pUi;
}

QString CRoomDialog::EditedState() const
{
    // Compares by m_room and not by the widgets: an edit counts as a change once it has reached
    // the room.
    return RecordText(m_room);
}

// Built at first use and kept, as are the ceiling and wall dialogs below. This dialog is the
// parent and deletes it. Since the same object serves one floor after another, EditFloor gives it
// fresh data before showing it.
CFloorDialog* CRoomDialog::GetFloorDialog()
{
    if (!m_pFloorDialog)
    {
        m_pFloorDialog = new CFloorDialog(m_pModule, m_pMessage, this);
        CentreOnScreen(m_pFloorDialog, this);
    }
    return m_pFloorDialog;
}

CCeilingDialog* CRoomDialog::GetCeilingDialog()
{
    if (!m_pCeilingDialog)
    {
        m_pCeilingDialog = new CCeilingDialog(m_pModule, m_pMessage, this);
        CentreOnScreen(m_pCeilingDialog, this);
    }
    return m_pCeilingDialog;
}

CWallDialog* CRoomDialog::GetWallDialog()
{
    if (!m_pWallDialog)
    {
        m_pWallDialog = new CWallDialog(m_pModule, m_pMessage, this);
        CentreOnScreen(m_pWallDialog, this);
    }
    return m_pWallDialog;
}

// Stores the room and the group's values first, because the tables, the mode list and Recalculate
// below all read the members and not the arguments.
void CRoomDialog::SetRoom(const CRoomData& room, const QuorelInterfaces::BuildingType& groupType, const int& storey,
                          const double& wallHeight, const CEmbrasureData& wallOpening,
                          const CEmbrasureData& ceilingOpening)
{
    // With signals left on, setting the name would run slotChangeRoomName and recalculate a room
    // that is only partly shown.
    const std::initializer_list<QObject*> blocked{m_pUi->lineEdit_1, m_pUi->lineEdit_2, m_pUi->lineEdit_6,
                                                  m_pUi->m_pNumWorkersInRoomLE};
    for (QObject* widget : blocked)
        widget->blockSignals(true);

    // From here on the dialog works on its own copy; the caller's room stays untouched, so Cancel
    // has nothing to undo.
    m_room = room;
    m_buildingType = groupType;
    m_storey = storey;
    m_wallHeight = wallHeight;
    m_defaultWallOpening = wallOpening;
    m_defaultCeilingOpening = ceilingOpening;

    FillTables();

    // The infiltration fields are shown only while step 3 has infiltration switched on, which can
    // change between two openings, so it is asked each time.
    const bool infiltration = m_pModule && m_pModule->IsInfiltrationOn();
    m_pUi->lineEdit_11->setVisible(infiltration);
    m_pUi->label_11->setVisible(infiltration);
    m_pUi->groupBox_5->setVisible(infiltration);

    // The modes of step 1 whose building type is the group's.
    std::set<CModeData> offered;
    // Without project data no mode is offered: the building types needed for the comparison come
    // from there.
    const QuorelInterfaces::ProjectData* project = m_pModule ? m_pModule->GetProjectData() : nullptr;
    if (project)
        for (const CModeData& mode : m_pModule->GetModes().Modes)
        {
            // A mode stores its building type by name and the group by Id, so the name is first
            // looked up in the project. A mode whose name is not listed there is not offered.
            const auto type = FindBuildingTypeByName(project->buildingTypes, mode.Norms.BuildingType);
            if (type != project->buildingTypes.end() && type->Id == m_buildingType.Id)
                offered.insert(mode);
        }
    // A room without a mode yet (a new one) takes the first offered; the
    // room's own copy of its mode stays as stored.
    QStringList ids;
    for (const CModeData& mode : offered)
        ids << QString::number(mode.ModeId);
    // Number 0 means that the room has no mode. If nothing is offered it stays 0, the list shows
    // an empty value, and OK will refuse the room.
    if (m_room.Mode.ModeId == 0 && !offered.empty())
        m_room.Mode = *offered.begin();
    m_pMode->SetNames(ids);
    m_pMode->SetValue(m_room.Mode.ModeId == 0 ? QString() : QString::number(m_room.Mode.ModeId));
    // The room works with its mode as step 1 now gives it; a mode step 1
    // does not offer the room stays the room's copy, shown marked.
    const auto current = offered.find(m_room.Mode);
    if (current != offered.end())
    {
        // The number is the same, but humidity, temperature or norms may have changed in step 1,
        // so the copy is replaced and the results are worked out again. MarkShown comes later, so
        // the refreshed mode belongs to the state the dialog starts from.
        m_room.Mode = *current;
        Recalculate();
    }

    m_pAngle->SetValue(m_room.AngleRoom);
    m_pUi->lineEdit_1->setText(m_room.RoomName);
    m_values["Square"]->SetValue(m_room.Square);
    m_values["ExpenditureSanitary"]->SetValue(m_room.ExpenditureSanitary);

    // Types 1 and 2 ask whether the room is a kitchen, the others ask for workers and the length
    // of stay. UpdateSanitaryAir makes the same split by Id, so the two have to be changed
    // together.
    const bool residential = m_buildingType.Id == 1 || m_buildingType.Id == 2;
    m_pUi->label_14->setVisible(residential);
    m_pUi->m_pKitchenCmb->setVisible(residential);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pUi->label_15, m_pUi->m_pLess3HInRoomCmb,
                                                           m_pUi->label_16, m_pUi->m_pNumWorkersInRoomLE})
        widget->setVisible(!residential);

    m_values["NumWorkers"]->SetValue(m_room.NumWorkers);
    m_values.Flag("IsKitchen")->SetValue(m_room.IsKitchen);
    m_values.Flag("IsWorkersLess3H")->SetValue(m_room.IsWorkersLess3H);

    // Shows the results without working them out. A room with an offered mode was recalculated
    // above; one whose mode is no longer offered keeps the results it was stored with.
    UpdateTotals(false);
    for (QObject* widget : blocked)
        widget->blockSignals(false);
    // What the dialog shows now is the room it was given.
    MarkShown();
}

void CRoomDialog::FillTables()
{
    FillElementTable(m_pUi->m_pWallsTableWidget, m_room.Walls);
    FillElementTable(m_pUi->m_pFloorsTableWidget, m_room.Floors);
    FillElementTable(m_pUi->m_pCeilingsTableWidget, m_room.Ceilings);
}

void CRoomDialog::SetTableRow(QTableWidget* table, const int& row, const int& number, const QString& name,
                              const double& area)
{
    SetColouredTableRow(table, row, {QString::number(number), ShownName(name), QuorelAuxiliary::ShownValue(area, 3)});
    // The row carries the number and the unaltered name besides the texts shown. CurrentRow reads
    // these back, so the lookups do not depend on how ShownName presents a name.
    SetRowRecordId(table, row, unsigned(number));
    SetRowRecordName(table, row, name);
}

// RecalculateRoom writes its results into m_room, and the fields are then filled from there.
// Without a module the calculation is left out and the values held are shown.
void CRoomDialog::UpdateTotals(bool recalculate)
{
    if (recalculate && m_pModule)
        RecalculateRoom(m_room, m_pModule, m_buildingType.Id, m_room.AngleRoom, m_storey);
    m_pUi->lineEdit_3->setText(FormatValue(m_room.CalculatedHeatLossWall));
    m_pUi->lineEdit_4->setText(FormatValue(m_room.CalculatedHeatLossFloor));
    m_pUi->lineEdit_5->setText(FormatValue(m_room.CalculatedHeatLossCeiling));
    m_pUi->lineEdit_7->setText(FormatValue(m_room.CalculatedHeatCostsWall));
    m_pUi->lineEdit_8->setText(FormatValue(m_room.CalculatedHeatCostsCeiling));
    m_pUi->lineEdit_9->setText(FormatValue(m_room.CalculatedHeatCostsSanitary));
    m_pUi->lineEdit_10->setText(FormatValue(m_room.CommonHeatLoss));
    m_pUi->lineEdit_11->setText(FormatValue(m_room.ExpenditureInfiltration));
    m_pUi->lineEdit_12->setText(FormatValue(m_room.CommonNeedInHeat));
}

void CRoomDialog::Recalculate()
{
    UpdateTotals(true);
}

bool CRoomDialog::HasElements() const
{
    return !m_room.Walls.empty() || !m_room.Floors.empty() || !m_room.Ceilings.empty();
}

// Empties the sets and tables together but leaves the old results standing, so the caller has to
// recalculate afterwards, as OnModeChosen and TakeSquare do.
void CRoomDialog::ClearElements()
{
    m_room.Walls.clear();
    m_room.Floors.clear();
    m_room.Ceilings.clear();
    ClearTableRows(m_pUi->m_pWallsTableWidget);
    ClearTableRows(m_pUi->m_pFloorsTableWidget);
    ClearTableRows(m_pUi->m_pCeilingsTableWidget);
}

double CRoomDialog::StreetTemperature() const
{
    // 0 while the project holds no design outdoor temperature.
    const double street = m_pModule ? m_pModule->GetTab3Data().CalculatedTempStreet : 0.0;
    // A value that is not finite would spread through whatever is calculated from it, so it is
    // replaced by 0.
    return std::isfinite(street) ? street : 0.0;
}

// Only the first wall is looked at. If it has no openings, the default given to SetRoom is used,
// even when a later wall has some.
CEmbrasureData CRoomDialog::FirstWallOpening() const
{
    if (!m_room.Walls.empty() && !m_room.Walls.begin()->Embrasures.empty())
        return *m_room.Walls.begin()->Embrasures.begin();
    return m_defaultWallOpening;
}

CEmbrasureData CRoomDialog::FirstCeilingOpening() const
{
    if (!m_room.Ceilings.empty() && !m_room.Ceilings.begin()->Embrasures.empty())
        return *m_room.Ceilings.begin()->Embrasures.begin();
    return m_defaultCeilingOpening;
}

// Returns false when no row is current or the row has no first cell; number and name are then left
// as the caller set them.
bool CRoomDialog::CurrentRow(QTableWidget* table, int& row, unsigned& number, QString& name)
{
    row = table->currentRow();
    if (row < 0 || !table->item(row, 0))
        return false;
    number = RowRecordId(table, row);
    name = RowRecordName(table, row);
    return true;
}

// The argument is the mode's number as text, not its name; text that is no number becomes 0.
// Choosing the number in force changes nothing and keeps the room's copy. Otherwise the user is
// asked before elements are lost, and both ways of giving up set the list back to the mode in
// force.
void CRoomDialog::OnModeChosen(const QString& name)
{
    if (!m_pModule)
        return;
    const unsigned id = name.toUInt();
    if (id == m_room.Mode.ModeId)
        return;
    const std::set<CModeData>& modes = m_pModule->GetModes().Modes;
    const auto found = modes.find(CModeData(id));
    if (found == modes.end())
    {
        ShowCritical(this, *m_pMessage, 27, name);
        m_pMode->ShowValue(QString::number(m_room.Mode.ModeId));
        return;
    }
    if (HasElements())
    {
        if (!AskQuestion(this, *m_pMessage, 57))
        {
            // «Нет»: the mode in force stays, with the elements and every
            // result.
            m_pMode->ShowValue(QString::number(m_room.Mode.ModeId));
            return;
        }
        // The elements were edited with the former mode, which their dialogs are given, so they do
        // not survive the change.
        ClearElements();
    }
    m_room.Mode = *found;
    Recalculate();
}

// Derives the sanitary air from building type, area and workers, and ends with Recalculate, so
// callers need not recalculate themselves. KInfiltration starts at 0 and is set to 0.15 only for
// rooms of types 1 and 2 that are no kitchen and for types outside 1 to 6.
void CRoomDialog::UpdateSanitaryAir()
{
    m_room.KInfiltration = 0.0;
    const int id = m_buildingType.Id;
    if (id == 1 || id == 2)
    {
        if (m_room.IsKitchen)
        {
            // A kitchen with an area of 12 passes 3.0 * 12 = 36 to WorkedOutValue.
            m_room.ExpenditureSanitary = WorkedOutValue(3.0 * m_room.Square);
        }
        else
        {
            m_room.KInfiltration = 0.15;
            m_room.ExpenditureSanitary = 0.0;
        }
    }
    else if (id >= 3 && id <= 6)
    {
        // Four workers give 4 * 60 = 240, or 4 * 20 = 80 when they stay under three hours.
        m_room.ExpenditureSanitary = (m_room.IsWorkersLess3H ? 20.0 : 60.0) * m_room.NumWorkers;
    }
    else
    {
        // The expenditure is not touched for these types, so a value typed by the user stays in
        // force.
        m_room.KInfiltration = 0.15;
    }
    // The field is set from the room, as the rules may just have replaced what it showed.
    m_values["ExpenditureSanitary"]->SetValue(m_room.ExpenditureSanitary);
    Recalculate();
}

void CRoomDialog::slotChangeRoomName(QString sStr)
{
    m_room.RoomName = sStr;
    Recalculate();
}

void CRoomDialog::TakeSquare(double square)
{
    // Another area of a room with elements empties them when the user
    // agrees; «Нет» brings the area in force back, whole, and the elements
    // and every result stay as they were.
    if (HasElements())
    {
        if (!AskQuestion(this, *m_pMessage, 57))
        {
            m_values["Square"]->SetValue(m_room.Square);
            return;
        }
        ClearElements();
    }
    // The area has to be stored before UpdateSanitaryAir, which reads it for kitchens and then
    // recalculates the room.
    m_room.Square = square;
    UpdateSanitaryAir();
}

void CRoomDialog::slotClickedBtnWallAdd()
{
    // Number 0 is provisional. AddElement gives the real one after the dialog is accepted, so a
    // cancelled wall uses up no number.
    CWallData wall(0);
    // Proposes the height of the room's first wall; the first wall of a room gets the height
    // handed to SetRoom.
    wall.WallHeight = m_room.Walls.empty() ? m_wallHeight : m_room.Walls.begin()->WallHeight;
    if (EditWall(wall, StreetTemperature()))
        AddElement(m_pUi->m_pWallsTableWidget, m_room.Walls, wall, NextFreeWallId(m_room.Walls));
}

void CRoomDialog::slotClickedBtnWallModify()
{
    ModifyElement(m_pUi->m_pWallsTableWidget, m_room.Walls, 29, [this](CWallData& wall) {
        // An existing wall keeps its own outer temperature, while a new one starts from the street
        // temperature. The same holds for floors and ceilings.
        return EditWall(wall, wall.CalculatedTemperatureOuter);
    });
}

void CRoomDialog::slotClickedBtnWallDelete()
{
    DeleteElement(m_pUi->m_pWallsTableWidget, m_room.Walls, 11, 29);
}

void CRoomDialog::slotClickedBtnFloorAdd()
{
    if (!RoomAreaGiven())
        return;
    CFloorData floor(0, QString());
    // A new floor starts with the same way of giving its area as the last floor in the set.
    if (!m_room.Floors.empty())
        floor.FloorDataOverlape = m_room.Floors.rbegin()->FloorDataOverlape;
    if (EditFloor(floor, StreetTemperature()))
        AddElement(m_pUi->m_pFloorsTableWidget, m_room.Floors, floor, NextFreeFloorId(m_room.Floors));
}

void CRoomDialog::slotClickedBtnFloorModify()
{
    if (RoomAreaGiven())
        ModifyElement(m_pUi->m_pFloorsTableWidget, m_room.Floors, 24, [this](CFloorData& floor) {
            return EditFloor(floor, floor.CalculatedTemperatureOuter);
        });
}

void CRoomDialog::slotClickedBtnFloorDelete()
{
    DeleteElement(m_pUi->m_pFloorsTableWidget, m_room.Floors, 6, 24);
}

void CRoomDialog::slotClickedBtnCeilingAdd()
{
    if (!RoomAreaGiven())
        return;
    CCeilingData ceiling(0);
    if (EditCeiling(ceiling, StreetTemperature()))
        AddElement(m_pUi->m_pCeilingsTableWidget, m_room.Ceilings, ceiling, NextFreeCeilingId(m_room.Ceilings));
}

void CRoomDialog::slotClickedBtnCeilingModify()
{
    if (RoomAreaGiven())
        ModifyElement(m_pUi->m_pCeilingsTableWidget, m_room.Ceilings, 19, [this](CCeilingData& ceiling) {
            return EditCeiling(ceiling, ceiling.CalculatedTemperatureOuter);
        });
}

void CRoomDialog::slotClickedBtnCeilingDelete()
{
    DeleteElement(m_pUi->m_pCeilingsTableWidget, m_room.Ceilings, 3, 19);
}

// Guards the floor and ceiling dialogs, which are given the room's area. The wall dialog does not
// receive it, so walls can be added before the area is known.
bool CRoomDialog::RoomAreaGiven()
{
    if (m_room.Square > 0.0)
        return true;
    ShowInformation(this, *m_pMessage, 54);
    return false;
}

// The wall is both input and result: it is overwritten only when the dialog is accepted, so after
// false the caller still has the wall it passed in. EditFloor and EditCeiling work the same way.
bool CRoomDialog::EditWall(CWallData& wall, double outerTemperature)
{
    GetWallDialog()->SetWall(wall, m_buildingType.Id, m_storey, m_room.AngleRoom ? 1 : 0, m_room.Mode,
                             m_room.AirSpecificGravityInter, outerTemperature, FirstWallOpening(), m_room.Walls);
    if (GetWallDialog()->exec() != QDialog::Accepted)
        return false;
    wall = GetWallDialog()->GetWall();
    return true;
}

bool CRoomDialog::EditFloor(CFloorData& floor, double outerTemperature)
{
    GetFloorDialog()->SetFloor(floor, m_buildingType.Id, m_room.Mode, m_room.Square, outerTemperature);
    if (GetFloorDialog()->exec() != QDialog::Accepted)
        return false;
    floor = GetFloorDialog()->GetFloor();
    return true;
}

bool CRoomDialog::EditCeiling(CCeilingData& ceiling, double outerTemperature)
{
    GetCeilingDialog()->SetCeiling(ceiling, m_buildingType.Id, m_storey, m_room.AngleRoom ? 1 : 0, m_room.Mode,
                                   m_room.AirSpecificGravityInter, m_room.Square, outerTemperature,
                                   FirstCeilingOpening());
    if (GetCeilingDialog()->exec() != QDialog::Accepted)
        return false;
    ceiling = GetCeilingDialog()->GetCeiling();
    return true;
}

// The element comes by value, so numbering it leaves the caller's object alone. Its row is added
// last, while FillTables follows the set: a wall that takes the free number 3 among 1, 2, 4 can
// stand elsewhere when the room is next opened.
template <class Set>
void CRoomDialog::AddElement(QTableWidget* table, Set& set, typename Set::value_type element, int number)
{
    // The number has to be set before the row is written and the element inserted, since both take
    // it from the element.
    SetElementNumber(element, unsigned(number));
    table->insertRow(table->rowCount());
    WriteElementRow(table, table->rowCount() - 1, element);
    set.insert(element);
    Recalculate();
}

template <class Set, class Edit>
void CRoomDialog::ModifyElement(QTableWidget* table, Set& set, int notFound, Edit edit)
{
    int row = -1;
    unsigned number = 0;
    QString name;
    if (!CurrentRow(table, row, number, name))
        return;
    const auto found = set.find(typename Set::value_type(number));
    if (found == set.end())
    {
        ShowCritical(this, *m_pMessage, notFound, ShownName(name));
        return;
    }
    // Elements of a set cannot be changed in place, so a copy is edited and swapped in afterwards.
    // A cancelled edit leaves set, table and results as they were.
    typename Set::value_type changed = *found;
    if (!edit(changed))
        return;
    WriteElementRow(table, row, changed);
    // The old element must go before the changed one is inserted: both have the same number, and a
    // set ignores an insertion whose key it already holds.
    set.erase(found);
    set.insert(changed);
    Recalculate();
}

template <class Set>
void CRoomDialog::DeleteElement(QTableWidget* table, Set& set, int question, int notFound)
{
    int row = -1;
    unsigned number = 0;
    QString name;
    // The order matters: without a current row the user is not asked anything.
    if (!CurrentRow(table, row, number, name) || !AskQuestion(this, *m_pMessage, question))
        return;
    // The row is removed only after the element has gone from the set, so table and set stay in
    // step. The other elements keep their numbers.
    if (set.erase(typename Set::value_type(number)) == 0)
    {
        ShowCritical(this, *m_pMessage, notFound, ShownName(name));
        return;
    }
    table->removeRow(row);
    Recalculate();
}

// Searches the sets in the order given and stops at the first that holds the name. A name found in
// none, or a module without databases, shows nothing.
void CRoomDialog::ShowLayers(QTableWidget* table, std::initializer_list<const TConstructionSet*> sets)
{
    int row = -1;
    unsigned number = 0;
    QString name;
    if (!m_pModule || !CurrentRow(table, row, number, name))
        return;
    for (const TConstructionSet* set : sets)
    {
        // The element's name doubles as the name of its construction. The unaltered name from the
        // row is used, not the text shown.
        const auto found = set->find(CConstructionData(name));
        if (found == set->end())
            continue;
        if (m_pModule->GetDatabases())
            ShowLayerList(m_pModule->GetDatabases()->GetMaterialDatabase(), found->Layers, this);
        return;
    }
}

void CRoomDialog::slotShowLayersW()
{
    if (m_pModule)
        ShowLayers(m_pUi->m_pWallsTableWidget, {&m_pModule->m_wallConstructions});
}

void CRoomDialog::slotShowLayersF()
{
    // A floor may use a floor or a ceiling construction. If both sets hold the name, the floor's
    // layers are shown, as that set comes first.
    if (m_pModule)
        ShowLayers(m_pUi->m_pFloorsTableWidget, {&m_pModule->m_floorConstructions, &m_pModule->m_ceilingConstructions});
}

void CRoomDialog::slotShowLayersC()
{
    if (m_pModule)
        ShowLayers(m_pUi->m_pCeilingsTableWidget, {&m_pModule->m_ceilingConstructions});
}

// The cell's position is not needed: a double click makes the cell current, and ModifyElement
// works on the current row.
void CRoomDialog::slotDoubleClickedTableW(int, int)
{
    slotClickedBtnWallModify();
}

void CRoomDialog::slotDoubleClickedTableF(int, int)
{
    slotClickedBtnFloorModify();
}

void CRoomDialog::slotDoubleClickedTableC(int, int)
{
    slotClickedBtnCeilingModify();
}

// Ending the edits comes first because it can still change m_room, through TakeSquare for example,
// and the checks below read only m_room. They run in the order area, name, mode; the first that
// fails shows its message and leaves the dialog open. An area that is not a number fails the
// comparison as well.
void CRoomDialog::slotClickedBtnOk()
{
    // An edit still under way ends first (refused: the dialog stays).
    if (!m_values.FinishEdits())
        return;
    // A negative area is no area: refused like 0.
    if (!(m_room.Square > 0.0))
    {
        ShowInformation(this, *m_pMessage, 54);
        return;
    }
    if (m_room.RoomName.isEmpty())
    {
        ShowInformation(this, *m_pMessage, 55);
        return;
    }
    // Reached with 0 when the room came without a mode and step 1 had none to offer for the
    // group's building type.
    if (m_room.Mode.ModeId == 0)
    {
        ShowInformation(this, *m_pMessage, 56);
        return;
    }
    accept();
}

} // namespace QuorelHeatLoss
