#pragma once

#include "IReportManager.h"
#include "ReportCursor.h"
#include "ReportValue.h"
#include "UserNumber.h"

#include <QString>
#include <QStringList>

namespace QuorelHeatLoss
{

// Writes a merged cell over columns "C:H" and rows first..last of the report;
// a null report manager (page counting) writes nothing.
class CReportCellWriter
{
public:
    explicit CReportCellWriter(QuorelInterfaces::IReportManager* manager) : m_pManager(manager) {}

    void operator()(int border, const QString& columns, int firstRow, int lastRow, const QString& text, int size,
                    bool centred, bool italic = false, bool bold = false) const
    {
        if (!m_pManager)
            return;
        const QStringList parts = columns.split(QLatin1Char(':'));
        const QString range =
            QStringLiteral("%1%2:%3%4").arg(parts.value(0)).arg(firstRow).arg(parts.value(1)).arg(lastRow);
        m_pManager->WriteCell(border, range, text, size, centred, italic, bold);
    }

    // A number as its page or dialog shows it, given the text they show
    // for it; a workbook keeps it whole.
    void Shown(int border, const QString& columns, int firstRow, int lastRow, double value, const QString& shown,
               int size, bool centred) const
    {
        if (!m_pManager)
            return;
        const QStringList parts = columns.split(QLatin1Char(':'));
        const QString range =
            QStringLiteral("%1%2:%3%4").arg(parts.value(0)).arg(firstRow).arg(parts.value(1)).arg(lastRow);
        QuorelModuleSkeleton::CReportValue::Shown(value, shown).Write(m_pManager, border, range, size, centred, false,
                                                                       false);
    }

    // A number shown with at most `decimals` decimals and no tail of zeros
    // (210, 4796, 4.6); a workbook keeps it whole.
    void Number(int border, const QString& columns, int firstRow, int lastRow, double value, int decimals, int size,
                bool centred, bool italic = false, bool bold = false) const
    {
        if (!m_pManager)
            return;
        const QStringList parts = columns.split(QLatin1Char(':'));
        const QString range =
            QStringLiteral("%1%2:%3%4").arg(parts.value(0)).arg(firstRow).arg(parts.value(1)).arg(lastRow);
        m_pManager->WriteNumber(border, range, value, QuorelAuxiliary::ShownValueDecimals(value, decimals), size,
                                centred, italic, bold);
    }

private:
    QuorelInterfaces::IReportManager* m_pManager;
};

// A cell beside a run of rows that may go on over several pages (a
// construction's name, a storey's text): the run's rows are placed through
// Piece, and the cell is written over the run's rows of each page before the
// page turns and at Finish, so it never straddles a page.
class CReportSideCell
{
public:
    CReportSideCell(QuorelModuleSkeleton::CReportRowCursor& cursor, const CReportCellWriter& cell,
                    const QString& columns, const QString& text)
        : m_cursor(cursor), m_cell(cell), m_columns(columns), m_text(text)
    {
    }

    // The first row of the next `rows` rows of the run.
    int Piece(int rows)
    {
        if (rows > m_cursor.RowsLeft())
        {
            Finish();
            m_last = -1;
        }
        const int row = m_cursor.Place(rows);
        if (m_cursor.Page() != m_page)
        {
            m_page = m_cursor.Page();
            m_first = row;
        }
        m_last = row + rows - 1;
        return row;
    }

    // The run's rows of this page begin below `row` (a heading row that the
    // cell does not cover).
    void StartBelow(int row) { m_first = row + 1; }

    // Rows placed by the caller that belong to the run.
    void Cover(int first, int last)
    {
        if (m_page != m_cursor.Page())
        {
            m_page = m_cursor.Page();
            m_first = first;
        }
        m_last = last;
    }

    void Finish()
    {
        if (m_page > 0 && m_last >= m_first)
            m_cell(1, m_columns, m_first, m_last, m_text, 8, true);
    }

private:
    QuorelModuleSkeleton::CReportRowCursor& m_cursor;
    const CReportCellWriter& m_cell;
    QString m_columns;
    QString m_text;
    int m_page = 0;
    int m_first = 0;
    int m_last = -1;
};

} // namespace QuorelHeatLoss
