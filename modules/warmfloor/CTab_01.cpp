/*
 * Shows the module's rooms as a table and lets the user add, change, delete and report on them.
 * The room map returned by the module is the data; the table is a view whose rows each keep a room
 * name as key, and that key leads from a selected row back to the map. Adding and changing go
 * through one shared room dialog: a room is set, the dialog runs, and an accepted result is
 * checked for a name clash before it reaches the map. Each completed change then updates the row,
 * the pipe notice and the module's changed state.
 */
#include "CTab_01.h"

#include "CQuorelWarmFloor.h"
#include "CRoomDialog.h"
#include "SL_LayerTable.h"
#include "SL_Pipes.h"
#include "SL_SurfaceXml.h"
#include "SL_TableRows.h"
#include "TableCells.h"
#include "WF_Fields.h"
#include "ui_WF_CTab01.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace QuorelWarmFloor
{

namespace
{

bool SameZone(const CFloorZoneData& a, const CFloorZoneData& b)
{
    return a == b;
}

// The room as its loops see it: everything but the loops themselves. A room
// accepted unchanged leaves its loops' hydraulic results valid.
bool SameRoomForItsLoops(const CFloorRoomData& a, const CFloorRoomData& b)
{
    // Numbers are compared exactly, so a room temperature going from 20 to 21 is enough to return
    // false, and the modify handler then asks whether the loops should be dropped. A new room
    // field that affects the loops has to be added here, or its change goes unnoticed.
    return a.RoomName == b.RoomName && a.TempInRoom == b.TempInRoom && a.TempUnderRoom == b.TempUnderRoom
        && a.PipeDiamOutside == b.PipeDiamOutside && a.PipeDiamInside == b.PipeDiamInside
        && a.PipeUndulation == b.PipeUndulation && a.PipeLambda == b.PipeLambda
        && a.OverlapeAlpha == b.OverlapeAlpha && a.AverTempCoolant == b.AverTempCoolant
        && a.FlatSquareSumm == b.FlatSquareSumm && a.IsRZHidden == b.IsRZHidden
        && a.HeatFluxWndEnabled == b.HeatFluxWndEnabled && a.PipeType == b.PipeType
        && a.OverlapeType == b.OverlapeType && a.CoolantType == b.CoolantType && a.TempDiff == b.TempDiff
        && a.PipeLengthCommon == b.PipeLengthCommon && SameZone(a.RegionalZone, b.RegionalZone)
        && SameZone(a.MainZone, b.MainZone)
        && QuorelMaterialDatabase::LayerSetsAlike(a.LayerMaterialUnder, b.LayerMaterialUnder)
        && QuorelMaterialDatabase::LayerSetsAlike(a.LayerMaterialOver, b.LayerMaterialOver);
}

} // namespace

CTab_01::CTab_01(CQuorelWarmFloor* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::WF_CTab01), m_pModule(module), m_pMessage(messages)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The result code of finished arrives as nCode, so closing with 1 (Accepted) refills the table
    // and closing with 0 leaves it alone.
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    connect(m_pUi->m_pAddRoomBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnRoomAdd);
    connect(m_pUi->m_pDelRoomBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnRoomDelete);
    connect(m_pUi->m_pModRoomBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnRoomModify);
    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReport);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportExcel);
    connect(m_pUi->m_pRoomsTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedR);
    // One dialog serves both adding and modifying and is owned by this page as its parent. It
    // keeps its room between runs, so SetRoom has to precede each exec().
    m_pRoomDialog = new CRoomDialog(module, messages, this);
    m_pPipeNotice = QuorelSurfaceLoops::AddNotice(m_pUi->groupBox, m_pUi->groupLayout, m_pUi->label_2->font(),
                                                  QStringLiteral("m_pPipeNotice"));
    m_pUi->m_pRoomsTable->resizeColumnsToContents();
    m_pUi->m_pRoomsTable->resizeRowsToContents();
}

CTab_01::~CTab_01() = default;

QTableWidget* CTab_01::RoomsTable() const
{
    return m_pUi->m_pRoomsTable;
}

// Empties the view only; the module's rooms stay, and OnActivated(1) brings the rows back.
void CTab_01::ResetPage()
{
    m_pUi->m_pRoomsTable->setRowCount(0);
    m_pPipeNotice->hide();
}

// Gathers the pipe of every room anew, so it has to run after the map has changed, not before. An
// empty notice hides the label.
void CTab_01::ShowPipeNotice()
{
    std::vector<QuorelSurfaceLoops::CRecordPipe> pipes;
    for (const auto& entry : m_pModule->GetRooms())
    {
        const CFloorRoomData& room = entry.second;
        pipes.push_back({room.RoomName, room.PipeType, QuorelSurfaceLoops::RecordPipeValues(room)});
    }
    const QString notice = QuorelSurfaceLoops::PipeDatabasePageNotice(m_pModule->GetDatabases(), pipes);
    m_pPipeNotice->setText(notice);
    m_pPipeNotice->setVisible(!notice.isEmpty());
}

// Rebuilds the whole table from the map when nCode is 1; other codes do nothing.
void CTab_01::OnActivated(int nCode)
{
    if (nCode != 1)
        return;
    QList<QStringList> rows;
    rows.reserve(int(m_pModule->GetRooms().size()));
    for (const auto& entry : m_pModule->GetRooms())
        rows.append(RoomRow(entry.second));
    QuorelSurfaceLoops::FillTable(m_pUi->m_pRoomsTable, rows);
    // The map is walked in the same order as when the rows were gathered, so the counter pairs
    // each row with its own room's key.
    int row = 0;
    for (const auto& entry : m_pModule->GetRooms())
        QuorelModuleSkeleton::KeepRowKey(m_pUi->m_pRoomsTable, row++, entry.first);
    ShowPipeNotice();
}

QStringList CTab_01::RoomRow(const CFloorRoomData& room)
{
    // Flux times area, summed over both zones: 80 * 12 in the main zone and 100 * 3 in the edge
    // zone give 1260. An edge zone with zero area adds nothing.
    const double heat =
        room.MainZone.HeatFluxUp * room.MainZone.FlatSquare + room.RegionalZone.HeatFluxUp * room.RegionalZone.FlatSquare;
    // The typed steps and edge area as the room dialog shows them; the
    // main zone's area and the heat are worked out.
    return {room.RoomName,
            RoomTableText(room.MainZone.FlatSquare),
            FieldText("MainZone/PipeStep", room.MainZone.PipeStep),
            FieldText("RegionalZone/FlatSquare", room.RegionalZone.FlatSquare),
            FieldText("RegionalZone/PipeStep", room.RegionalZone.PipeStep),
            RoomTableText(heat)};
}

// The row must already exist. The key is rewritten along with the cells because a renamed room
// could not be found by its old name.
void CTab_01::WriteRoomRow(int row, const CFloorRoomData& room)
{
    QuorelSurfaceLoops::WriteTableRow(m_pUi->m_pRoomsTable, row, RoomRow(room));
    QuorelModuleSkeleton::KeepRowKey(m_pUi->m_pRoomsTable, row, room.RoomName);
}

void CTab_01::OnBnClickedBtnRoomAdd()
{
    TFloorRoomMap& rooms = m_pModule->GetRooms();
    CFloorRoomData room;
    room.MainZone.PipeStep = 15.0;
    room.RegionalZone.PipeStep = 7.5;
    if (!rooms.empty())
    {
        // This is the last room in the map's order, which need not be the one added most recently.
        const CFloorRoomData& last = rooms.rbegin()->second;
        room.LayerMaterialOver = last.LayerMaterialOver;
        room.LayerMaterialUnder = last.LayerMaterialUnder;
        room.OverlapeType = last.OverlapeType;
    }
    else
    {
        // The first room starts with 5 cm of cement-sand screed over the
        // pipes, as the material database holds it; a database without that
        // mortar leaves the room without layers over the pipes.
        const QStringList screed = {
            QCoreApplication::translate("QApplication", "Цементные, известковые и гипсовые растворы: Цементно-песчаный 1800"),
            QCoreApplication::translate("QApplication", "РАСТВОРЫ: Раствор цементно-песчаный 1800")};
        QuorelMaterialDatabase::CLayerData layer;
        if (QuorelSurfaceLoops::DatabaseLayer(m_pModule->GetDatabases(), screed, 5.0, layer))
            room.LayerMaterialOver.insert(layer);
    }
    // Numbering continues from the highest trailing number and does not fill gaps: rooms ending in
    // 1 and 3 lead to 4. Starting at 0 makes the first room number 1.
    int largest = 0;
    for (const auto& entry : rooms)
        largest = qMax(largest, QuorelSurfaceLoops::TrailingNumber(entry.first));
    room.RoomName = QCoreApplication::translate("QApplication", "Помещение %1").arg(largest + 1);

    m_pRoomDialog->SetRoom(room);
    if (m_pRoomDialog->exec() != QDialog::Accepted)
        return;
    const CFloorRoomData& result = m_pRoomDialog->GetRoom();
    // Inserting under an existing key would leave the old room in place and still add a row, so a
    // duplicate name ends here and the entered room is not stored.
    if (rooms.count(result.RoomName) != 0)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(6), QMessageBox::Ok);
        return;
    }
    rooms.insert(std::make_pair(result.RoomName, result));
    // The new row goes to the end whatever its place in the map, so a row index must not be used
    // as a position in the map.
    const int row = m_pUi->m_pRoomsTable->rowCount();
    m_pUi->m_pRoomsTable->insertRow(row);
    WriteRoomRow(row, result);
    ShowPipeNotice();
    m_pModule->DataChanged();
}

void CTab_01::OnBnClickedBtnRoomDelete()
{
    const int row = m_pUi->m_pRoomsTable->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(4), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    TFloorRoomMap& rooms = m_pModule->GetRooms();
    // The room is found by the name its row keeps, never by the text the cell shows.
    const QVariant name = QuorelModuleSkeleton::RowKey(m_pUi->m_pRoomsTable, row);
    const auto it = name.isValid() ? rooms.find(name.toString()) : rooms.end();
    if (it == rooms.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(8), QMessageBox::Ok);
        return;
    }
    // The room was looked up before this, since the key goes away with the row.
    m_pUi->m_pRoomsTable->removeRow(row);
    rooms.erase(it);
    ShowPipeNotice();
    m_pModule->DataChanged();
}

void CTab_01::OnBnClickedBtnRoomModify()
{
    const int row = m_pUi->m_pRoomsTable->currentRow();
    if (row < 0)
        return;
    TFloorRoomMap& rooms = m_pModule->GetRooms();
    // The room is found by the name its row keeps, never by the text the cell shows.
    const QVariant name = QuorelModuleSkeleton::RowKey(m_pUi->m_pRoomsTable, row);
    const auto it = name.isValid() ? rooms.find(name.toString()) : rooms.end();
    if (it == rooms.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(8), QMessageBox::Ok);
        return;
    }
    m_pRoomDialog->SetRoom(it->second);
    if (m_pRoomDialog->exec() != QDialog::Accepted)
        return;
    // A copy, because its loops may be cleared below while the stored room is still needed for
    // comparison.
    CFloorRoomData result = m_pRoomDialog->GetRoom();
    // A room accepted as it was is saved as it was: nothing changed.
    if (QuorelSurfaceLoops::WrittenAlike(it->second, result, &WriteFloorRoom))
        return;
    // Finding the room itself means the name was kept, which is allowed; only a different room
    // with that name is a clash.
    const auto other = rooms.find(result.RoomName);
    if (other != rooms.end() && other != it)
    {
        QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(6), QMessageBox::Ok);
        return;
    }
    // The question appears only when there are loops and something they depend on has changed. Yes
    // clears them; any other answer keeps them with the changed room.
    if (!result.Loop.empty() && !SameRoomForItsLoops(result, it->second)
        && QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(22),
                                 QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes)
        result.Loop.clear();
    // Erasing comes first because insert does not replace an entry with the same name. It
    // invalidates the iterator, so all comparisons with the old room are done above.
    rooms.erase(it);
    rooms.insert(std::make_pair(result.RoomName, result));
    WriteRoomRow(row, result);
    ShowPipeNotice();
    m_pModule->DataChanged();
}

void CTab_01::OnCellDoubleClickedR(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    Q_UNUSED(nCol);
    OnBnClickedBtnRoomModify();
}

void CTab_01::OnBnClickedBtnReport()
{
    Report(QuorelInterfaces::ReportPreview);
}

void CTab_01::OnBnClickedBtnReportPDF()
{
    Report(QuorelInterfaces::ReportPdf);
}

void CTab_01::OnBnClickedBtnReportExcel()
{
    Report(QuorelInterfaces::ReportWorkbook);
}

} // namespace QuorelWarmFloor
