#include "SP_Report.h"

#include "IReportManager.h"
#include "ReportCursor.h"
#include "FieldValue.h"
#include "SP_Calculation.h"
#include "UserNumber.h"

#include <algorithm>

namespace QuorelWaterExpenceSP
{

namespace
{

class CReportWriter
{
public:
    CReportWriter(QuorelInterfaces::IReportManager* manager) : m_pManager(manager), m_cursor(manager, true) {}

    int write(const std::set<Section>& sections)
    {
        if (m_pManager)
            m_pManager->ResetPageNumber();
        bool first = true;
        for (const Section& section : sections)
        {
            writeSection(section, first);
            first = false;
        }
        if (m_pManager)
            m_pManager->ShowReport();
        return m_cursor.Page();
    }

private:
    void cell(int border, const char* format, int row, const QString& text, int size, bool centred, bool italic,
              bool bold = false, int secondRow = 0)
    {
        if (!m_pManager)
            return;
        QString range = QString::fromLatin1(format);
        range.replace(QLatin1String("%2"), QString::number(secondRow));
        range.replace(QLatin1String("%1"), QString::number(row));
        m_pManager->WriteCell(border, range, text, size, centred, italic, bold);
    }

    // A calculated number as the page shows it: the digits it has up to
    // `most` decimals (a count with none), a value below 1 with up to four
    // significant digits, no tail of zeros (ResultText); a workbook keeps it
    // whole.
    void number(int border, const char* format, int row, double value, int most, int size, bool centred,
                bool italic, int secondRow = 0)
    {
        write(border, format, row, value, QuorelAuxiliary::ShownValueDecimals(value, most), size, centred, italic,
              secondRow);
    }

    // A value the user gave, with the digits given (GivenText).
    void given(int border, const char* format, int row, double value, int size, bool centred, bool italic)
    {
        write(border, format, row, value, std::max(0, QuorelAuxiliary::ShownTextDecimals(QuorelModuleSkeleton::GivenText(value))), size,
              centred, italic, 0);
    }

    void write(int border, const char* format, int row, double value, int decimals, int size, bool centred,
               bool italic, int secondRow)
    {
        if (!m_pManager)
            return;
        QString range = QString::fromLatin1(format);
        range.replace(QLatin1String("%2"), QString::number(secondRow));
        range.replace(QLatin1String("%1"), QString::number(row));
        m_pManager->WriteNumber(border, range, value, decimals, size, centred, italic, false);
    }

    // Rows for a block of a table whose header is headerRows high: on the
    // current page when the block fits there, else on a new page under the
    // header written again, so that every sheet of the table has its header.
    template <class Header>
    int placeUnderHeader(int rows, int headerRows, Header header)
    {
        if (m_cursor.RowsLeft() >= rows)
            return m_cursor.Place(rows);
        const int at = m_cursor.Place(headerRows + rows);
        header(at);
        return at + headerRows;
    }

    // The two header rows of a section's consumers. Two columns for each
    // count, the unit of the hourly flows over their three columns: every
    // header stands whole in its cell.
    void writeConsumerHeader(int r)
    {
        cell(3, "A%1:L%2", r, QStringLiteral("Потребитель или прибор"), 10, true, true, false, r + 1);
        cell(3, "M%1:O%2", r, QStringLiteral("Ед. изм."), 10, true, true, false, r + 1);
        cell(3, "P%1:S%1", r, QStringLiteral("Количество"), 10, true, true);
        cell(3, "P%1:Q%1", r + 1, QStringLiteral("Потреб."), 10, true, true);
        cell(3, "R%1:S%1", r + 1, QStringLiteral("Приб."), 10, true, true);
        cell(3, "T%1:Y%1", r, QStringLiteral("Средний часовой расход, л/час"), 10, true, true);
        cell(3, "T%1:U%1", r + 1, QStringLiteral("Общий"), 10, true, true);
        cell(3, "V%1:W%1", r + 1, QStringLiteral("ХВС"), 10, true, true);
        cell(3, "X%1:Y%1", r + 1, QStringLiteral("ГВС"), 10, true, true);
    }

    // The header row of a section's circulation pipes.
    void writeCirculationHeader(int r)
    {
        cell(3, "A%1:C%1", r, QStringLiteral("Участок"), 10, true, true);
        cell(3, "D%1:G%1", r, QStringLiteral("Длина, м"), 10, true, true);
        cell(3, "H%1:K%1", r, QStringLiteral("Диаметр, мм"), 10, true, true);
        cell(3, "L%1:P%1", r, QStringLiteral("Темп. окр. среды, °C"), 10, true, true);
        cell(3, "Q%1:S%1", r, QStringLiteral("Изоляция"), 10, true, true);
        cell(3, "T%1:Y%1", r, QStringLiteral("Потери, Вт"), 10, true, true);
    }

    // The circulation pipes of the section with their heat losses, as the
    // section dialog lists them: a blank row, the caption, the header, a row
    // a pipe and their total. A section without pipes has none of it. The
    // caption and the header stay with the first pipe.
    void writeCirculations(const Section& section)
    {
        if (section.Circulations.empty())
            return;
        int r = m_cursor.Place(4) + 1;
        cell(0, "A%1:Y%1", r, QStringLiteral("ЦИРКУЛЯЦИОННЫЕ ТРУБОПРОВОДЫ"), 10, true, true);
        ++r;
        writeCirculationHeader(r);
        ++r;
        bool first = true;
        for (const SectionCirculation& pipe : section.Circulations)
        {
            // A pipe on a new page comes under the table's header again.
            const int row = first ? r : placeUnderHeader(1, 1, [this](int at) { writeCirculationHeader(at); });
            first = false;
            cell(1, "A%1:C%1", row, QString::number(pipe.SectionCirculationId), 10, true, false);
            given(1, "D%1:G%1", row, pipe.Length, 10, true, false);
            given(1, "H%1:K%1", row, pipe.DiameterExternal, 10, true, false);
            given(1, "L%1:P%1", row, pipe.Temp, 10, true, false);
            cell(1, "Q%1:S%1", row, pipe.Isolation ? QStringLiteral("Да") : QStringLiteral("Нет"), 10, true, false);
            number(1, "T%1:Y%1", row, circulationHeatLoss(pipe), 3, 10, true, false);
        }
        r = placeUnderHeader(1, 1, [this](int at) { writeCirculationHeader(at); });
        cell(1, "A%1:S%1", r, QStringLiteral("ИТОГО"), 10, false, true);
        number(1, "T%1:Y%1", r, section.Results[SectionResults::CircHeatLoss], 3, 10, true, true);
    }

    // A design value of the section, or the text of no value.
    void designValue(int border, const char* format, int row, const SectionResults& results,
                     SectionResults::Field field, int size, bool centred, bool italic)
    {
        if (results.isUndetermined(field))
            cell(border, format, row, undeterminedText(), size, centred, italic);
        else
            number(border, format, row, results[field], 3, size, centred, italic);
    }

    void writeSection(const Section& section, bool first)
    {
        // Title, "Исходные данные" and the two header rows, after a blank row
        // between sections.
        int r = m_cursor.Place(first ? 4 : 5) + (first ? 0 : 1);
        cell(0, "A%1:J%1", r, section.SectionName, 10, false, true, true);
        cell(0, "A%1:J%1", r + 1, QStringLiteral("Исходные данные"), 10, false, true);
        r += 2;
        writeConsumerHeader(r);
        const auto consumerHeader = [this](int at) { writeConsumerHeader(at); };

        for (const ConsumerParams& c : section.Consumers)
        {
            // A consumer on a new page comes under the table's header again.
            const int row = placeUnderHeader(2, 2, consumerHeader);
            const ConsumerRow flows = consumerRow(c);
            cell(1, "A%1:L%2", row, c.ConsumerName, 8, false, false, false, row + 1);
            cell(1, "M%1:O%2", row, c.ConsumerUnit, 8, false, false, false, row + 1);
            if (flows.devicesCounted)
                number(1, "R%1:S%2", row, flows.devices, 0, 10, true, false, row + 1);
            else
                cell(1, "R%1:S%2", row, QString(), 10, true, false, false, row + 1);
            if (flows.consumersCounted)
                number(1, "P%1:Q%2", row, flows.consumers, 0, 10, true, false, row + 1);
            else
                cell(1, "P%1:Q%2", row, QString(), 10, true, false, false, row + 1);
            // Devices counted by devices have no mean hourly flow.
            if (flows.mean)
            {
                number(1, "T%1:U%2", row, flows.total, 3, 10, true, false, row + 1);
                number(1, "V%1:W%2", row, flows.cold, 3, 10, true, false, row + 1);
                number(1, "X%1:Y%2", row, flows.hot, 3, 10, true, false, row + 1);
            }
            else
            {
                for (const char* format : {"T%1:U%2", "V%1:W%2", "X%1:Y%2"})
                    cell(1, format, row, undeterminedText(), 10, true, false, false, row + 1);
            }
        }

        const SectionResults& res = section.Results;
        r = placeUnderHeader(2, 2, consumerHeader);
        cell(1, "A%1:L%1", r, QStringLiteral("ИТОГО"), 10, false, true);
        cell(1, "M%1:O%1", r, QString(), 10, false, true);
        // Consumers are totalled only where some row counts them.
        if (hasCountedConsumers(section))
            number(1, "P%1:Q%1", r, res[SectionResults::ConsumersCount], 0, 10, true, true);
        else
            cell(1, "P%1:Q%1", r, QString(), 10, true, true);
        number(1, "R%1:S%1", r, res[SectionResults::DevicesCount], 0, 10, true, true);
        // The sums of the rows above, the pool refill included.
        designValue(1, "T%1:U%1", r, res, SectionResults::HourGeneral, 10, true, true);
        designValue(1, "V%1:W%1", r, res, SectionResults::HourXVS, 10, true, true);
        designValue(1, "X%1:Y%1", r, res, SectionResults::HourGVS, 10, true, true);
        ++r;
        cell(1, "A%1:L%1", r, specificFlowName(res), 10, false, true);
        cell(1, "M%1:O%1", r, QString(), 10, false, true);
        cell(1, "P%1:Q%1", r, QString(), 10, true, true);
        cell(1, "R%1:S%1", r, QString(), 10, true, true);
        number(1, "T%1:U%1", r, res[SectionResults::SpecHourGeneral], 3, 10, true, true);
        number(1, "V%1:W%1", r, res[SectionResults::SpecHourXVS], 3, 10, true, true);
        number(1, "X%1:Y%1", r, res[SectionResults::SpecHourGVS], 3, 10, true, true);
        if (m_pManager)
            m_pManager->DrawBorders(3, QStringLiteral("A%1:Y%2").arg(r - 1).arg(r));
        writeCirculations(section);

        using R = SectionResults;
        const int none = -1;
        struct FlowRow
        {
            const char* label;
            int values[4];
        };
        static const FlowRow rows[7] = {
            {"Секундный (без циркуляции), л/сек", {R::SecGeneral, R::SecXVS, R::SecGVS, R::SecSewage}},
            {"Секундный с циркуляцией, л/сек", {none, none, R::SecCircGVS, none}},
            {"Секундный циркуляционный, л/сек", {none, none, R::CircGVS, none}},
            {"Средний часовой, л/час", {R::HourGeneral, R::HourXVS, R::HourGVS, R::HourSewage}},
            {"Максимальный часовой, м3/час", {R::MaxHourGeneral, R::MaxHourXVS, R::MaxHourGVS, R::MaxHourSewage}},
            {"Средний суточный, л/сутки", {R::DayGeneral, R::DayXVS, R::DayGVS, R::DaySewage}},
            {"Максимальный суточный, м3/сутки", {R::MaxDayGeneral, R::MaxDayXVS, R::MaxDayGVS, R::MaxDaySewage}}};
        // Each value spans three columns; a marked value (a reconstructed row
        // of the flow table, or the table's first column) keeps the first two
        // and its footnote signs the third, so the workbook still holds it as
        // a number. A value the table does not give is written as no value.
        static const char* const columns[4] = {"N%1:P%1", "Q%1:S%1", "T%1:V%1", "W%1:Y%1"};
        static const char* const valueColumns[4] = {"N%1:O%1", "Q%1:R%1", "T%1:U%1", "W%1:X%1"};
        static const char* const markColumns[4] = {"P%1:P%1", "S%1:S%1", "V%1:V%1", "Y%1:Y%1"};
        const QStringList notes = designValueNotes(res);

        // A blank row, the caption, the two header rows and the seven flows,
        // with the note lines under them.
        r = m_cursor.Place(11 + notes.size()) + 1;
        cell(0, "A%1:Y%1", r, QStringLiteral("РАСЧЕТНЫЕ ДАННЫЕ"), 10, true, true);
        ++r;
        cell(3, "A%1:M%2", r, QStringLiteral("Показатель"), 10, false, true, false, r + 1);
        cell(3, "N%1:Y%1", r, QStringLiteral("Расчетные расходы"), 10, true, true);
        cell(3, "N%1:P%1", r + 1, QStringLiteral("Общий"), 10, true, true);
        cell(3, "Q%1:S%1", r + 1, QStringLiteral("ХВС"), 10, true, true);
        cell(3, "T%1:V%1", r + 1, QStringLiteral("ГВС"), 10, true, true);
        cell(3, "W%1:Y%1", r + 1, QStringLiteral("Стоки"), 10, true, true);
        r += 2;

        for (const FlowRow& flow : rows)
        {
            cell(1, "A%1:M%1", r, QString::fromUtf8(flow.label), 10, false, true);
            for (int k = 0; k < 4; ++k)
            {
                const int field = flow.values[k];
                if (field == none)
                {
                    cell(1, columns[k], r, QString(), 10, true, false);
                    continue;
                }
                const QString marks = designValueMarks(res, field);
                if (marks.isEmpty())
                {
                    designValue(1, columns[k], r, res, R::Field(field), 10, true, false);
                    continue;
                }
                number(0, valueColumns[k], r, res.values[field], 3, 10, true, false);
                cell(0, markColumns[k], r, marks, 10, false, false);
                if (m_pManager)
                    m_pManager->DrawBorders(1, QString::fromLatin1(columns[k]).arg(r));
            }
            ++r;
        }
        for (const QString& note : notes)
            cell(0, "A%1:Y%1", r++, note, 8, false, true);
    }

    QuorelInterfaces::IReportManager* m_pManager;
    QuorelModuleSkeleton::CReportRowCursor m_cursor;
};

} // namespace

int writeSectionsReport(QuorelInterfaces::IReportManager* manager, const std::set<Section>& sections)
{
    CReportWriter writer(manager);
    return writer.write(sections);
}

} // namespace QuorelWaterExpenceSP
