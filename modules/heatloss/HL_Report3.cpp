// Report section 3: heat losses by storey, group and room.

#include "HL_Report.h"

#include "HL_ReportCells.h"
#include "ReportCursor.h"
#include "UserNumber.h"

#include <QApplication>

namespace QuorelHeatLoss
{

namespace
{

// The decimals an infiltration is shown with on the page: those it has, up
// to two, no tail of zeros.
int InfiltrationDecimals(double value)
{
    // Both the shown text and its decimals go by the value, so the same infiltration looks alike
    // in a room row and in a total row.
    return QuorelAuxiliary::ShownValueDecimals(value, 2);
}

QString Tr(const char* text)
{
    return QApplication::translate("CTab_03", text);
}

using QuorelModuleSkeleton::CReportRowCursor;

// One level's running totals. WriteStep3Report keeps a set each for group, storey and building and
// adds each into the next, so a group's sums must be final before they go up.
struct CSums
{
    double heatLoss = 0.0;
    double infiltration = 0.0;
};

// The rows of one storey; its text stands in columns A and B beside its
// rows on each page they lie on.
class CStoreyRows
{
public:
    // The side cell keeps references to the cursor and the writer, so both have to outlive this
    // object.
    CStoreyRows(CReportRowCursor& cursor, const CReportCellWriter& cell, const QString& storey)
        : m_cell(cursor, cell, QStringLiteral("A:B"), storey)
    {
    }

    // The storey header together with the first piece of its first group.
    int Start(int rows)
    {
        // The header's row is asked for together with the group's rows, so no page break can part
        // them. With rows = 3 and a piece placed at row 10, the header takes row 10, the group
        // rows 11 to 13, and the text in A:B starts at row 11.
        const int row = m_cell.Piece(rows + 1);
        m_cell.StartBelow(row);
        return row;
    }

    int Piece(int rows) { return m_cell.Piece(rows); }
    void Finish() { m_cell.Finish(); }

private:
    CReportSideCell m_cell;
};

void WriteTotalRow(const CReportCellWriter& cell, int row, int border, const QString& columns, const QString& label,
                   const CSums& sums)
{
    cell(border, columns, row, row, label, 10, false);
    cell.Number(border, QStringLiteral("I:K"), row, row, sums.heatLoss, 2, 8, true);
    cell.Number(border, QStringLiteral("L:N"), row, row, sums.infiltration, InfiltrationDecimals(sums.infiltration), 8,
                true);
    // The sum is taken from the full values and not from the shown ones, so on the page it can
    // differ from them in the last decimal: 10.004 and 0.004 give 10.008.
    cell.Number(border, QStringLiteral("O:Q"), row, row, sums.heatLoss + sums.infiltration, 2, 8, true);
}

} // namespace

// Runs the same layout with no manager: cells are dropped while the cursor still places every row,
// so the count agrees with the written report.
int Step3ReportPageCount(const TFloorGroups& floors, bool infiltration)
{
    return WriteStep3Report(nullptr, floors, infiltration);
}

int WriteStep3Report(QuorelInterfaces::IReportManager* manager, const TFloorGroups& floors, bool infiltration)
{
    if (manager)
        manager->ResetPageNumber();
    CReportRowCursor cursor(manager, false);
    const CReportCellWriter cell(manager);

    CSums building;
    for (const auto& floor : floors)
    {
        CStoreyRows storey(cursor, cell, floor.first);
        CSums storeySums;
        bool first = true;
        for (const CGroupData& group : floor.second)
        {
            // Name row, column header and the first room (or the group total
            // of a group without rooms) stay together.
            const int head = first ? storey.Start(3) + 1 : storey.Piece(3);
            // The storey header stands at head - 1, inside the four-row piece that Start reserved;
            // later groups get three rows and no header.
            if (first)
            {
                cell(3, QStringLiteral("A:B"), head - 1, head - 1, Tr("Этаж"), 8, true);
                cell(3, QStringLiteral("C:Q"), head - 1, head - 1, Tr("Теплопотери по группам помещений, Вт"), 8,
                     true);
            }
            first = false;
            cell(1, QStringLiteral("C:Q"), head, head, group.GroupName, 8, true);
            cell(1, QStringLiteral("C:H"), head + 1, head + 1, Tr("Помещение"), 8, true);
            cell(1, QStringLiteral("I:K"), head + 1, head + 1, Tr("Теплопотери"), 8, true);
            cell(1, QStringLiteral("L:N"), head + 1, head + 1, Tr("Инфильтрация"), 8, true);
            cell(1, QStringLiteral("O:Q"), head + 1, head + 1, Tr("Итого"), 8, true);

            CSums groupSums;
            // This row already belongs to the group's first piece, so the first room must not ask
            // for another one.
            int row = head + 2;
            bool firstRoom = true;
            for (const CRoomData& room : group.Rooms)
            {
                if (!firstRoom)
                    row = storey.Piece(1);
                firstRoom = false;
                cell(1, QStringLiteral("C:H"), row, row, room.RoomName, 10, false);
                cell.Number(1, QStringLiteral("I:K"), row, row, room.CommonHeatLoss, 2, 8, true);
                // Without infiltration the room's L:N cell is left unwritten and its total is the
                // heat loss alone.
                if (infiltration)
                {
                    cell.Number(1, QStringLiteral("L:N"), row, row, room.ExpenditureInfiltration,
                                InfiltrationDecimals(room.ExpenditureInfiltration), 8, true);
                    cell.Number(1, QStringLiteral("O:Q"), row, row, room.CommonHeatLoss + room.ExpenditureInfiltration,
                                2, 8, true);
                }
                else
                {
                    cell.Number(1, QStringLiteral("O:Q"), row, row, room.CommonHeatLoss, 2, 8, true);
                }
                groupSums.heatLoss += room.CommonHeatLoss;
                groupSums.infiltration += room.ExpenditureInfiltration;
            }
            // The rooms' infiltrations were summed whatever the setting; dropping them here keeps
            // them out of the group, storey and building totals.
            if (!infiltration)
                groupSums.infiltration = 0.0;
            // In a group without rooms the total takes the row kept for the first room, which
            // would otherwise stay blank.
            const int total = firstRoom ? row : storey.Piece(1);
            WriteTotalRow(cell, total, 1, QStringLiteral("C:H"), Tr("Итого по группе: "), groupSums);
            storeySums.heatLoss += groupSums.heatLoss;
            storeySums.infiltration += groupSums.infiltration;
        }
        if (first)
            continue; // a storey key without groups cannot occur; nothing to write
        // Placed through the storey, so that the storey's text in A:B also covers this row.
        const int total = storey.Piece(1);
        WriteTotalRow(cell, total, 1, QStringLiteral("C:H"), Tr("Итого по этажу: "), storeySums);
        // Piece writes the side cell only when a page is full; the rows on the storey's last page
        // get theirs here.
        storey.Finish();
        building.heatLoss += storeySums.heatLoss;
        building.infiltration += storeySums.infiltration;
    }
    // Belongs to no storey, so it is placed by the cursor itself and its label may span A:H.
    const int total = cursor.Place(1);
    WriteTotalRow(cell, total, 3, QStringLiteral("A:H"), Tr("Итого по объекту: "), building);

    if (manager)
        manager->ShowReport();
    return cursor.Page();
}

} // namespace QuorelHeatLoss
