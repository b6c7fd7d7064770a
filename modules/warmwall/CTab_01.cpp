/*
 * Runs the rooms page over the module's own set of rooms, which it changes directly and of which
 * the table is only a view. Adding and changing go through one room dialog working on a copy;
 * after acceptance the set is changed first, then the row, then the totals, and DataChanged is
 * called last. The totals are summed afresh when the page is filled or reset and adjusted by
 * differences after a single edit. Each showing of the totals also renews the notice about the
 * pipes.
 */
#include "CTab_01.h"

#include "CQuorelWarmWall.h"
#include "CRoomDialog.h"
#include "SL_LayerTable.h"
#include "SL_Pipes.h"
#include "SL_SurfaceXml.h"
#include "SL_TableRows.h"
#include "FieldValue.h"
#include "TableCells.h"
#include "ui_WW_CTab01.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace QuorelWarmWall
{

using QuorelSurfaceLoops::Number;

CTab_01::CTab_01(CQuorelWarmWall* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::WW_CTab01), m_pModule(module), m_pMessage(messages)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The finished code arrives in OnActivated, which fills the page for the value 1, the value of
    // QDialog::Accepted, and ignores others.
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    connect(m_pUi->m_pAddRoomBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnRoomAdd);
    connect(m_pUi->m_pDelRoomBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnRoomDelete);
    connect(m_pUi->m_pModRoomBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnRoomModify);
    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReport);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportExcel);
    connect(m_pUi->m_pRoomsTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedR);
    m_pRoomDialog = new CRoomDialog(module, messages, this);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
    {
        const QRect area = screen->availableGeometry();
        m_pRoomDialog->move((area.width() - m_pRoomDialog->width()) / 2,
                            (area.height() - m_pRoomDialog->height()) / 2);
    }
    QuorelSurfaceLoops::SetReadOnlyColours(m_pUi->m_pHeatFluxInRoom);
    QuorelSurfaceLoops::SetReadOnlyColours(m_pUi->m_pHeatFluxOutRoom);
    // Has to exist before UpdateTotals is called below, which goes through ShowTotals to
    // ShowPipeNotice and writes to this label.
    m_pPipeNotice = QuorelSurfaceLoops::AddNotice(m_pUi->groupBox, m_pUi->groupLayout, m_pUi->label_2->font(),
                                                  QStringLiteral("m_pPipeNotice"));
    // The headers show whole before the first room is added.
    m_pUi->m_pRoomsTable->resizeColumnsToContents();
    m_pUi->m_pRoomsTable->resizeRowsToContents();
    UpdateTotals();
}

CTab_01::~CTab_01() = default;

QTableWidget* CTab_01::RoomsTable() const
{
    return m_pUi->m_pRoomsTable;
}

QLineEdit* CTab_01::HeatIntoRoomsBox() const
{
    return m_pUi->m_pHeatFluxInRoom;
}

QLineEdit* CTab_01::HeatBehindWallsBox() const
{
    return m_pUi->m_pHeatFluxOutRoom;
}

// Clears the rows only. The totals are summed from the module's rooms, so they become 0 only if
// those have been emptied before this call.
void CTab_01::ResetPage()
{
    m_pUi->m_pRoomsTable->setRowCount(0);
    UpdateTotals();
}

void CTab_01::OnActivated(int nCode)
{
    if (nCode != 1)
        return;
    QList<QStringList> rows;
    rows.reserve(int(m_pModule->GetRooms().size()));
    for (const CWallRoomData& room : m_pModule->GetRooms())
        rows.append(RoomRow(room));
    QuorelSurfaceLoops::FillTable(m_pUi->m_pRoomsTable, rows);
    int row = 0;
    // Walks the rooms in the same order as the loop that built the rows; otherwise a row would
    // keep the name of another room.
    for (const CWallRoomData& room : m_pModule->GetRooms())
        QuorelModuleSkeleton::KeepRowKey(m_pUi->m_pRoomsTable, row++, room.RoomName);
    UpdateTotals();
}

QStringList CTab_01::RoomRow(const CWallRoomData& room)
{
    // The temperature with the digits it has (20, 20.5, 20.125).
    return {room.RoomName, QuorelModuleSkeleton::FieldValueText(room.TempInRoom, 3),
            QString::number(room.Walls.size())};
}

void CTab_01::WriteRoomRow(int row, const CWallRoomData& room)
{
    QuorelSurfaceLoops::WriteTableRow(m_pUi->m_pRoomsTable, row, RoomRow(room));
    QuorelModuleSkeleton::KeepRowKey(m_pUi->m_pRoomsTable, row, room.RoomName);
}

// Gives a position in the module's own set, so the caller can erase through it, and end() when the
// row has no key or its room is gone. Any erasing of that room makes the position invalid.
TWallRoomSet::iterator CTab_01::RowRoom(int row) const
{
    // The room is found by the name its row keeps, never by the text the cell shows.
    TWallRoomSet& rooms = m_pModule->GetRooms();
    const QVariant name = QuorelModuleSkeleton::RowKey(m_pUi->m_pRoomsTable, row);
    return name.isValid() ? rooms.find(CWallRoomData(name.toString())) : rooms.end();
}

// Relies on the sums each room carries and does not go down to its walls.
void CTab_01::UpdateTotals()
{
    m_heatIntoRooms = 0.0;
    m_heatBehindWalls = 0.0;
    for (const CWallRoomData& room : m_pModule->GetRooms())
    {
        m_heatIntoRooms += room.HeatFluxBefore2;
        m_heatBehindWalls += room.HeatFluxAfter2;
    }
    ShowTotals();
}

// Adjusts the totals for one edit without a walk over all rooms: with 1200 in total, replacing a
// room of 300 by one of 350 gives 1250. Null stands for no room on that side, as when adding or
// deleting. To be called after the set has changed, since the test for an empty set below must see
// the new state.
void CTab_01::ChangeTotals(const CWallRoomData* removed, const CWallRoomData* added)
{
    if (removed)
    {
        m_heatIntoRooms -= removed->HeatFluxBefore2;
        m_heatBehindWalls -= removed->HeatFluxAfter2;
    }
    if (added)
    {
        m_heatIntoRooms += added->HeatFluxBefore2;
        m_heatBehindWalls += added->HeatFluxAfter2;
    }
    // Without rooms the totals are 0 exactly, not what is left of rounding.
    if (m_pModule->GetRooms().empty())
        m_heatIntoRooms = m_heatBehindWalls = 0.0;
    ShowTotals();
}

void CTab_01::ShowPipeNotice()
{
    std::vector<QuorelSurfaceLoops::CRecordPipe> pipes;
    // Every heated wall contributes its pipe, labelled with room and wall, as in "Помещение 1 /
    // Стена 2", because wall names are unique only within a room.
    for (const CWallRoomData& room : m_pModule->GetRooms())
        for (const CHeatedWallData& wall : room.Walls)
            pipes.push_back({room.RoomName + QStringLiteral(" / ") + wall.WallName, wall.PipeType,
                             QuorelSurfaceLoops::RecordPipeValues(wall)});
    const QString notice = QuorelSurfaceLoops::PipeDatabasePageNotice(m_pModule->GetDatabases(), pipes);
    m_pPipeNotice->setText(notice);
    // An empty notice hides the label instead of leaving a blank line on the page.
    m_pPipeNotice->setVisible(!notice.isEmpty());
}

void CTab_01::ShowTotals()
{
    ShowPipeNotice();
    m_pUi->m_pHeatFluxInRoom->setText(RoomHeatText(m_heatIntoRooms));
    m_pUi->m_pHeatFluxOutRoom->setText(RoomHeatText(m_heatBehindWalls));
}

void CTab_01::OnBnClickedBtnRoomAdd()
{
    TWallRoomSet& rooms = m_pModule->GetRooms();
    // Same rule as for walls: the largest number in use plus one, so rooms 1 and 4 lead to 5.
    int largest = 0;
    for (const CWallRoomData& room : rooms)
        largest = qMax(largest, QuorelSurfaceLoops::TrailingNumber(room.RoomName));
    m_pRoomDialog->SetTakenNames(RoomNames(QString()));
    m_pRoomDialog->SetRoom(CWallRoomData(QCoreApplication::translate("QApplication", "Помещение %1").arg(largest + 1)));
    if (m_pRoomDialog->exec() != QDialog::Accepted)
        return;
    const CWallRoomData& result = m_pRoomDialog->GetRoom();
    // The dialog has already refused taken names; this check guards the set itself, and on a clash
    // nothing is added.
    if (rooms.count(result) != 0)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(7), QMessageBox::Ok);
        return;
    }
    rooms.insert(result);
    // The new row goes to the bottom, whatever the room's place in the set; the next filling of
    // the page puts it in the order of the set.
    const int row = m_pUi->m_pRoomsTable->rowCount();
    m_pUi->m_pRoomsTable->insertRow(row);
    WriteRoomRow(row, result);
    ChangeTotals(nullptr, &result);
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
    TWallRoomSet& rooms = m_pModule->GetRooms();
    const auto it = RowRoom(row);
    if (it == rooms.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(9), QMessageBox::Ok);
        return;
    }
    // Copied before the erase, which destroys the room that the iterator points to; the totals
    // still need its two sums.
    const CWallRoomData removed = *it;
    rooms.erase(it);
    m_pUi->m_pRoomsTable->removeRow(row);
    ChangeTotals(&removed, nullptr);
    m_pModule->DataChanged();
}

void CTab_01::OnBnClickedBtnRoomModify()
{
    // The row number stays good for the rest of the method, since the modified room is written
    // back into the same row.
    const int row = m_pUi->m_pRoomsTable->currentRow();
    if (row < 0)
        return;
    TWallRoomSet& rooms = m_pModule->GetRooms();
    const auto it = RowRoom(row);
    if (it == rooms.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(9), QMessageBox::Ok);
        return;
    }
    m_pRoomDialog->SetTakenNames(RoomNames(it->RoomName));
    m_pRoomDialog->SetRoom(*it);
    if (m_pRoomDialog->exec() != QDialog::Accepted)
        return;
    // A copy of the dialog's room, compared with the stored one before anything in the set is
    // touched.
    const CWallRoomData result = m_pRoomDialog->GetRoom();
    const auto other = rooms.find(result);
    // A room that finds itself has kept its name; only another room under that name is a clash.
    if (other != rooms.end() && other != it)
    {
        QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(7), QMessageBox::Ok);
        return;
    }
    // A room accepted as it was is saved as it was: nothing changed.
    if (QuorelSurfaceLoops::WrittenAlike(*it, result, &WriteWallRoom))
        return;
    // Keeps the old sums for ChangeTotals, as the erase below ends the life of the stored room.
    const CWallRoomData replaced = *it;
    rooms.erase(it);
    rooms.insert(result);
    WriteRoomRow(row, result);
    ChangeTotals(&replaced, &result);
    m_pModule->DataChanged();
}

// Feeds SetTakenNames: adding passes no room's name, modifying passes the edited room's, so that
// it may stay as it is.
QStringList CTab_01::RoomNames(const QString& except) const
{
    QStringList names;
    for (const CWallRoomData& room : m_pModule->GetRooms())
        if (room.RoomName != except)
            names << room.RoomName;
    return names;
}

void CTab_01::OnCellDoubleClickedR(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    Q_UNUSED(nCol);
    OnBnClickedBtnRoomModify();
}

// The three report buttons share one Report call and differ only in the kind of output they pass
// to it.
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

} // namespace QuorelWarmWall
