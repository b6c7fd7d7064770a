/*
 * Edits one room on a copy, m_room, which the caller fills with SetRoom before exec and takes with
 * GetRoom after acceptance. Adding or changing a wall hands it to the one wall dialog together
 * with the room's temperature, and the accepted wall goes back into m_room.Walls. The table only
 * shows that set: a row finds its wall by the name kept with it. Changes to the walls end in
 * UpdateTotals, so the room's two heat sums agree with its walls when the rooms page adds them up.
 */
#include "CRoomDialog.h"
#include "FieldWidth.h"

#include "CQuorelWarmWall.h"
#include "CWallDialog.h"
#include "FieldValue.h"
#include "SL_LayerTable.h"
#include "SL_Ranges.h"
#include "SL_SurfaceXml.h"
#include "SL_TableRows.h"
#include "TableCells.h"
#include "UserNumber.h"
#include "WW_Fields.h"
#include "ui_WW_CRoomsDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace QuorelWarmWall
{

using QuorelSurfaceLoops::Number;

namespace
{

// The wall as its loops see it: everything but the loops themselves. A wall
// accepted unchanged leaves its loops' hydraulic results valid.
bool SameWallForItsLoops(const CHeatedWallData& a, const CHeatedWallData& b)
{
    // The name counts too, so a renamed wall is a different one. Numbers are compared exactly,
    // without a tolerance. A field added to the wall that its loops depend on must be added here,
    // or a change of it would keep old loop results without asking.
    return a.WallName == b.WallName && a.PipeType == b.PipeType && a.PipeDiamOutside == b.PipeDiamOutside
        && a.PipeDiamInside == b.PipeDiamInside && a.PipeUndulation == b.PipeUndulation
        && a.PipeLambda == b.PipeLambda && a.TempAfterWall == b.TempAfterWall
        && a.TempHeatCarrierIN == b.TempHeatCarrierIN && a.TempHeatCarrierOUT == b.TempHeatCarrierOUT
        && a.PipeLengthCommon == b.PipeLengthCommon && a.WallSquare == b.WallSquare
        && a.HeatFluxBefore2 == b.HeatFluxBefore2 && a.HeatFluxAfter2 == b.HeatFluxAfter2
        && a.StreetAfterWall == b.StreetAfterWall && QuorelMaterialDatabase::LayerSetsAlike(a.LayersOver, b.LayersOver)
        && QuorelMaterialDatabase::LayerSetsAlike(a.LayersUnder, b.LayersUnder) && a.WallZones == b.WallZones;
}

} // namespace

CRoomDialog::CRoomDialog(CQuorelWarmWall* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui::WW_CRoomsDialog), m_pParentWidget(parent), m_pModule(module),
      m_pMessage(messages), m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Created once with this dialog as its Qt parent, which also deletes it. Each wall is shown in
    // this same dialog, so its state has to be set anew with SetWallData before every use.
    m_pWallDialog = new CWallDialog(module, messages, this);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    {
        const QRect area = screen->availableGeometry();
        // Half of the space left over on each axis: an area of 1920 x 1040 and a dialog of 800 x
        // 600 give the position (560, 220).
        m_pWallDialog->move((area.width() - m_pWallDialog->width()) / 2,
                            (area.height() - m_pWallDialog->height()) / 2);
    }
    connect(m_pUi->m_pAddWallBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnWallAdd);
    connect(m_pUi->m_pDelWallBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnWallDelete);
    connect(m_pUi->m_pModWallBtn, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnWallModify);
    m_values["TempInRoom"]->Bind(m_pUi->m_pTempInRoom);
    // The temperature acts only once it is committed, since it recalculates all walls; the name
    // below follows every keystroke, as it costs nothing.
    connect(m_values["TempInRoom"], &QuorelModuleSkeleton::CFieldValue::Committed, this,
            &CRoomDialog::slotTempInRoomChanged);
    connect(m_pUi->m_pRoomName, &QLineEdit::textChanged, this, &CRoomDialog::slotRoomNameChanged);
    connect(m_pUi->okButton, &QPushButton::clicked, this, &CRoomDialog::slotClickedBtnOk);
    SetAcceptButton(m_pUi->okButton);
    connect(m_pUi->m_pWallsTable, &QTableWidget::cellDoubleClicked, this, &CRoomDialog::slotCellDoubleClickedWall);
    QuorelSurfaceLoops::SetReadOnlyColours(m_pUi->m_pHeatFluxInRoom);
    QuorelSurfaceLoops::SetReadOnlyColours(m_pUi->m_pHeatFluxOutRoom);
    QuorelModuleSkeleton::ReserveRowNumbers(m_pUi->m_pWallsTable);
    m_pUi->m_pWallsTable->resizeColumnsToContents();
    m_pUi->m_pWallsTable->resizeRowsToContents();
}

CRoomDialog::~CRoomDialog() = default;

// Fills a row that already exists, so a new wall needs insertRow first. The row's key is renewed
// together with the cells, which keeps a renamed wall reachable from its row.
void CRoomDialog::WriteWallRow(int row, const CHeatedWallData& wall)
{
    QuorelSurfaceLoops::WriteTableRow(m_pUi->m_pWallsTable, row,
                                      {wall.WallName, WallTotalText(wall.PipeLengthCommon),
                                       WallTotalText(wall.WallSquare), WallTotalText(wall.HeatFluxBefore2),
                                       WallTotalText(wall.HeatFluxAfter2)});
    // The wall is found by the name its row keeps, never by the text the cell shows.
    QuorelModuleSkeleton::KeepRowKey(m_pUi->m_pWallsTable, row, wall.WallName);
}

// Rebuilds the table from nothing in the order of the set. A wall added later is appended at the
// bottom instead, so a row number is no index into m_room.Walls.
void CRoomDialog::FillWalls()
{
    m_pUi->m_pWallsTable->setRowCount(0);
    for (const CHeatedWallData& wall : m_room.Walls)
    {
        const int row = m_pUi->m_pWallsTable->rowCount();
        m_pUi->m_pWallsTable->insertRow(row);
        WriteWallRow(row, wall);
    }
}

// Sums the walls afresh rather than adjusting the old sums, so no rounding builds up; a room
// without walls gets 0. The sums are kept in m_room as well as shown, because the rooms page reads
// them from there.
void CRoomDialog::UpdateTotals()
{
    m_room.HeatFluxBefore2 = 0.0;
    m_room.HeatFluxAfter2 = 0.0;
    for (const CHeatedWallData& wall : m_room.Walls)
    {
        m_room.HeatFluxBefore2 += wall.HeatFluxBefore2;
        m_room.HeatFluxAfter2 += wall.HeatFluxAfter2;
    }
    m_pUi->m_pHeatFluxInRoom->setText(RoomHeatText(m_room.HeatFluxBefore2));
    m_pUi->m_pHeatFluxOutRoom->setText(RoomHeatText(m_room.HeatFluxAfter2));
}

void CRoomDialog::SetRoom(const CWallRoomData& room)
{
    // Taken over first: setting the name below may call slotRoomNameChanged, which then only
    // writes the same name back into the new room.
    m_room = room;
    FillWalls();
    m_pUi->m_pRoomName->setText(m_room.RoomName);
    // Showing the room's temperature is no change of it: the walls are
    // calculated again only when the user types another.
    m_values["TempInRoom"]->SetValue(m_room.TempInRoom);
    // The sums stored with the room are shown as they came, not added up again from its walls.
    m_pUi->m_pHeatFluxInRoom->setText(RoomHeatText(m_room.HeatFluxBefore2));
    m_pUi->m_pHeatFluxOutRoom->setText(RoomHeatText(m_room.HeatFluxAfter2));
    // Comes last, when both m_room and the fields hold the new room.
    MarkShown();
}

QString CRoomDialog::EditedState() const
{
    // Uses the same writer as the project file, so two states count as equal when they would be
    // written alike.
    return QuorelSurfaceLoops::RecordText(m_room, &WriteWallRoom);
}

void CRoomDialog::slotRoomNameChanged(const QString& sRoomName)
{
    m_room.RoomName = sRoomName;
}

void CRoomDialog::slotTempInRoomChanged(double temperature)
{
    m_room.TempInRoom = temperature;
    // The recalculated walls are gathered in a second set, which leaves the one being walked
    // through untouched until the loop is done.
    TWallSet walls;
    for (const CHeatedWallData& wall : m_room.Walls)
    {
        // The wall dialog serves as the calculator here and is never opened: it is given the wall
        // and the new room temperature, and hands the calculated wall straight back.
        m_pWallDialog->SetWallData(wall, m_room.TempInRoom, false, wall.TempAfterWall);
        walls.insert(m_pWallDialog->GetCalculatedWall());
    }
    m_room.Walls = walls;
    FillWalls();
    UpdateTotals();
}

void CRoomDialog::slotClickedBtnWallAdd()
{
    // The walls are calculated at the room's temperature as typed.
    if (!m_values.FinishEdits())
        return;
    CHeatedWallData wall;
    const bool first = m_room.Walls.empty();
    if (!first)
    {
        // The model is the first wall in the order of the set, not the one added last. Only its
        // layers and the temperature behind it are copied; the pipe and the sizes start from the
        // defaults of a new wall.
        const CHeatedWallData& model = *m_room.Walls.begin();
        wall.LayersOver = model.LayersOver;
        wall.LayersUnder = model.LayersUnder;
        wall.TempAfterWall = model.TempAfterWall;
    }
    else
    {
        // The first wall of a room starts with 2 cm of cement-sand plaster in
        // front of the pipes, as the material database holds it; a database
        // without that plaster leaves the wall without layers.
        const QStringList plaster = {
            QCoreApplication::translate("QApplication", "Цементные, известковые и гипсовые растворы: Цементно-песчаный 1800"),
            QCoreApplication::translate("QApplication", "РАСТВОРЫ: Раствор цементно-песчаный 1800")};
        QuorelMaterialDatabase::CLayerData layer;
        if (QuorelSurfaceLoops::DatabaseLayer(m_pModule->GetDatabases(), plaster, 2.0, layer))
            wall.LayersUnder.insert(layer);
    }
    // The proposed number is one above the largest in use, so gaps are not filled: with walls 1, 2
    // and 5 the new one is offered as 6, and the first wall of a room as 1.
    int largest = 0;
    for (const CHeatedWallData& other : m_room.Walls)
        largest = qMax(largest, QuorelSurfaceLoops::TrailingNumber(other.WallName));
    wall.WallName = QCoreApplication::translate("QApplication", "Стена %1").arg(largest + 1);

    m_pWallDialog->SetTakenNames(WallNames(QString()));
    m_pWallDialog->SetWallData(wall, m_room.TempInRoom, first, wall.TempAfterWall);
    if (m_pWallDialog->exec() != QDialog::Accepted)
        return;
    // Refers to the wall dialog's own data, which the next SetWallData replaces; it has to be
    // stored in the set before the dialog is used again.
    const CHeatedWallData& result = m_pWallDialog->m_wallData;
    if (m_room.Walls.count(result) != 0)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(20), QMessageBox::Ok);
        return;
    }
    m_room.Walls.insert(result);
    const int row = m_pUi->m_pWallsTable->rowCount();
    m_pUi->m_pWallsTable->insertRow(row);
    WriteWallRow(row, result);
    UpdateTotals();
}

void CRoomDialog::slotClickedBtnWallModify()
{
    // Must come before the row and the iterator are taken: a temperature committed here replaces
    // m_room.Walls and refills the table, which would leave both of them stale.
    if (!m_values.FinishEdits())
        return;
    const int row = m_pUi->m_pWallsTable->currentRow();
    if (row < 0)
        return;
    const QVariant name = QuorelModuleSkeleton::RowKey(m_pUi->m_pWallsTable, row);
    // A name alone is enough to look a wall up. A row without a key is treated like a wall that is
    // not found.
    const auto it = name.isValid() ? m_room.Walls.find(CHeatedWallData(name.toString())) : m_room.Walls.end();
    if (it == m_room.Walls.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(22), QMessageBox::Ok);
        return;
    }
    // The wall's own name is left out of the taken ones, otherwise it could not be accepted under
    // the name it already has.
    m_pWallDialog->SetTakenNames(WallNames(it->WallName));
    m_pWallDialog->SetWallData(*it, m_room.TempInRoom, false, it->TempAfterWall);
    if (m_pWallDialog->exec() != QDialog::Accepted)
        return;
    CHeatedWallData result = m_pWallDialog->m_wallData;
    const auto other = m_room.Walls.find(result);
    // Finding the wall itself only means that its name was kept; a clash is a different wall of
    // that name.
    if (other != m_room.Walls.end() && other != it)
    {
        QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(20), QMessageBox::Ok);
        return;
    }
    // The question comes up only when there are loops to lose and something they depend on has
    // changed. Yes drops the loops, No keeps them with the changed wall.
    if (!result.Loops.empty() && !SameWallForItsLoops(result, *it)
        && QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(26),
                                 QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
        result.Loops.clear();
    WriteWallRow(row, result);
    // The old wall goes first: while it is in the set under an unchanged name, the new one could
    // not take its place.
    m_room.Walls.erase(it);
    m_room.Walls.insert(result);
    UpdateTotals();
}

void CRoomDialog::slotClickedBtnWallDelete()
{
    const int row = m_pUi->m_pWallsTable->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(6), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QVariant name = QuorelModuleSkeleton::RowKey(m_pUi->m_pWallsTable, row);
    const auto it = name.isValid() ? m_room.Walls.find(CHeatedWallData(name.toString())) : m_room.Walls.end();
    if (it == m_room.Walls.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(22), QMessageBox::Ok);
        return;
    }
    // The set and the table lose the wall together, so that no row is left with a key that finds
    // nothing.
    m_room.Walls.erase(it);
    m_pUi->m_pWallsTable->removeRow(row);
    UpdateTotals();
}

// The names for SetTakenNames; the wall being edited is passed as the exception.
QStringList CRoomDialog::WallNames(const QString& except) const
{
    QStringList names;
    for (const CHeatedWallData& wall : m_room.Walls)
        if (wall.WallName != except)
            names << wall.WallName;
    return names;
}

void CRoomDialog::slotCellDoubleClickedWall(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    Q_UNUSED(nCol);
    slotClickedBtnWallModify();
}

void CRoomDialog::slotClickedBtnOk()
{
    // A temperature still being typed is taken (or refused) as leaving the
    // field would.
    if (!m_values.FinishEdits())
        return;
    if (m_room.RoomName.isEmpty())
    {
        QMessageBox::critical(m_pParentWidget, m_pMessage->GetTitle(), m_pMessage->GetText(8), QMessageBox::Ok);
        return;
    }
    // Compared exactly, including case and spaces. The caller leaves the room's own name out of
    // the list, so an unchanged name passes.
    if (m_takenNames.contains(m_room.RoomName))
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(7), QMessageBox::Ok);
        m_pUi->m_pRoomName->setFocus();
        return;
    }
    accept();
}

} // namespace QuorelWarmWall
