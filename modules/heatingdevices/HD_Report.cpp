#include "HD_Report.h"

#include "HD_Calculation.h"
#include "HD_DialogSupport.h"
#include "IReportManager.h"
#include "ReportCursor.h"
#include "UserNumber.h"

#include <QApplication>

#include <cmath>

namespace QuorelHeatingDevices
{

namespace
{

QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}

// A branch as the report heads it: its name, as the page's table of
// branches shows it, and its system type (two risers of one type told
// apart); the type alone for a branch without a name.
QString BranchHeading(const CBranchData& branch)
{
    if (branch.branchId.trimmed().isEmpty())
        return branch.branchTypeName;
    return Tr("%1 — %2").arg(branch.branchId, branch.branchTypeName);
}

// The writer's state: the row cursor, and the manager (null when counting).
class CDevicesReportWriter
{
public:
    CDevicesReportWriter(QuorelInterfaces::IReportManager* manager, const CHeatingDevicesData& data)
        : m_pManager(manager), m_data(data), m_cursor(manager, true)
    {
    }

    int Write()
    {
        if (m_pManager)
            m_pManager->ResetPageNumber();
        WriteTableHeader();
        WriteReportHeader();
        double grandLoad = 0.0;
        double grandPipes = 0.0;
        double grandSections = 0.0;
        for (const CBranchData& branch : m_data.branches)
        {
            double load = 0.0;
            double pipes = 0.0;
            double sections = 0.0;
            // The heading, the branch's name and its system type, stays
            // with the branch's first device row.
            const int heading = m_cursor.Place(branch.devices.empty() ? 1 : 2);
            Cell(3, QStringLiteral("A%1:L%1").arg(heading), BranchHeading(branch));
            int blockStart = heading + 1;
            int lastRow = heading;
            bool firstDevice = true;
            for (const CDeviceData& device : branch.devices)
            {
                load += device.common.moshprib;
                pipes += device.heatFlux.heatFluxSum;
                sections += device.common.kol_sek;
                int row = 0;
                if (firstDevice)
                {
                    row = heading + 1;
                    firstDevice = false;
                }
                else
                {
                    row = PlaceRow(blockStart, lastRow);
                }
                WriteDeviceRow(row, branch, device);
                lastRow = row;
            }
            Frame(blockStart, lastRow);
            grandLoad += load;
            grandPipes += pipes;
            grandSections += sections;
            const int total = PlaceRow(blockStart, lastRow);
            WriteTotalRow(total, Tr("Итого"), true, load, pipes, sections);
            m_cursor.Skip(1);
        }
        const int all = m_cursor.Place(1);
        WriteTotalRow(all, Tr("ВСЕГО"), false, grandLoad, grandPipes, grandSections);
        return m_cursor.Page();
    }

private:
    void Cell(int border, const QString& range, const QString& text, bool italic = false, bool bold = false)
    {
        if (m_pManager)
            m_pManager->WriteCell(border, range, text, 8, true, italic, bold);
    }

    // A number with at most `decimals` decimals and no tail of zeros, a
    // small one with more, so that it keeps its significant digits (a count
    // of pieces with none); a workbook keeps it whole.
    void Number(int border, const QString& range, double value, int decimals = ResultDecimals)
    {
        if (m_pManager)
            m_pManager->WriteNumber(border, range, value,
                                    decimals > 0 ? QuorelAuxiliary::ShownValueDecimals(value, decimals) : decimals, 8,
                                    true, false, false);
    }

    // A value the user gave or the catalogue holds: the decimals it has, no
    // tail of zeros (180, 20, 1500).
    void Given(int border, const QString& range, double value)
    {
        if (m_pManager)
            m_pManager->WriteNumber(border, range, value, GivenDecimals(value), 8, true, false, false);
    }

    void Count(int border, const QString& range, double value)
    {
        Number(border, range, std::isfinite(value) ? std::round(value) : value, 0);
    }

    void Frame(int first, int last)
    {
        if (m_pManager && last >= first)
            m_pManager->DrawBorders(3, QStringLiteral("A%1:Y%2").arg(first).arg(last));
    }

    // A row for the next line of a branch; on a new page the frame of the
    // old page is closed and the table header repeated (the new frame
    // encloses it).
    int PlaceRow(int& blockStart, int& lastRow)
    {
        if (m_cursor.RowsLeft() >= 1)
            return m_cursor.Place(1);
        Frame(blockStart, lastRow);
        m_cursor.BreakPage();
        blockStart = WriteTableHeader();
        lastRow = blockStart + 1;
        return m_cursor.Place(1);
    }

    // The two header rows and one empty row; returns the first header row.
    int WriteTableHeader()
    {
        const int r = m_cursor.Place(2);
        const int n = r + 1;
        const struct
        {
            const char* range;
            const char* text;
        } cells[] = {{"A%1:E%2", "Расположение прибора"}, {"F%1:L%1", "Данные прибора"},
                     {"F%2:J%2", "Модель"},               {"K%2:L%2", "Марка"},
                     {"M%1:O%1", "Тепловой поток, Вт"},   {"M%2:M%2", "Qн"},
                     {"N%2:N%2", "треб."},                {"O%2:O%2", "от труб"},
                     {"P%1:R%1", "Температура, °С"},      {"P%2:P%2", "Т пом."},
                     {"Q%2:Q%2", "Т вход"},               {"R%2:R%2", "Т вых."},
                     {"S%1:U%2", "Расход, кг/с"},         {"V%1:W%2", "Количество секций, шт"},
                     {"X%1:Y%2", "Длина прибора, мм"}};
        for (const auto& cell : cells)
        {
            QString range = QString::fromLatin1(cell.range);
            range.replace(QStringLiteral("%1"), QString::number(r)).replace(QStringLiteral("%2"), QString::number(n));
            Cell(3, range, Tr(cell.text));
        }
        m_cursor.Skip(1);
        return r;
    }

    // The coolant block beside the stamp of the first page.
    void WriteReportHeader()
    {
        Cell(3, QStringLiteral("B44:H45"), Tr("Расчетная температура теплоносителя"));
        Cell(3, QStringLiteral("B46:E46"), Tr("на выходе из ИТП"));
        Cell(3, QStringLiteral("F46:H46"), Tr("на входе в ИТП"));
        Given(3, QStringLiteral("B47:E47"), m_data.coolantTempOut);
        Given(3, QStringLiteral("F47:H47"), m_data.coolantTempIn);
        Cell(3, QStringLiteral("B48:H48"), Tr("Тип теплоносителя"));
        Cell(3, QStringLiteral("B49:H49"), m_data.coolantType);
    }

    void WriteDeviceRow(int r, const CBranchData& branch, const CDeviceData& device)
    {
        const CDeviceCommonData& d = device.common;
        const std::pair<const char*, QString> texts[] = {
            {"A%1:D%1", Tr("Радиатор №")}, {"F%1:J%1", d.deviceModel}, {"K%1:L%1", d.deviceMarka}};
        for (const auto& cell : texts)
            Cell(1, QString::fromLatin1(cell.first).arg(r), cell.second);
        Number(1, QStringLiteral("E%1:E%1").arg(r), d.nomprib, 0);
        const std::pair<const char*, double> given[] = {
            {"M%1:M%1", d.qr70}, {"N%1:N%1", d.moshprib}, {"P%1:P%1", d.t_pom}};
        for (const auto& cell : given)
            Given(1, QString::fromLatin1(cell.first).arg(r), cell.second);
        const std::pair<const char*, double> results[] = {
            {"O%1:O%1", device.heatFlux.heatFluxSum}, {"Q%1:Q%1", deviceInletTemperature(m_data, branch, device)},
            {"R%1:R%1", d.t2_prib},
            {"S%1:U%1", d.rasprib}};
        for (const auto& cell : results)
            Number(1, QString::fromLatin1(cell.first).arg(r), cell.second);
        // A sectional device has no length, a convector or panel device no
        // sections: the cell it lacks stays empty.
        // A device left unsized (a load its flow cannot bring, an unknown
        // group or direction, no heat at its inlet) has neither: no count of
        // 0 stands as the answer to its load.
        const bool unsized = d.kol_sek == 0 && RoundsToZero(d.rek_dlina) && d.moshprib > 0.0 && !pipesCoverLoad(device);
        const DeviceSize size = unsized ? DeviceSize::None : deviceSizeOf(d.deviceGroupId);
        if (size == DeviceSize::Sections)
            Count(1, QStringLiteral("V%1:W%1").arg(r), d.kol_sek);
        else
            Cell(1, QStringLiteral("V%1:W%1").arg(r), QString());
        if (size == DeviceSize::Length)
            Number(1, QStringLiteral("X%1:Y%1").arg(r), d.rek_dlina);
        else
            Cell(1, QStringLiteral("X%1:Y%1").arg(r), QString());
    }

    void WriteTotalRow(int r, const QString& caption, bool emphasised, double load, double pipes, double sections)
    {
        Cell(3, QStringLiteral("A%1:E%1").arg(r), caption, emphasised, emphasised);
        Cell(3, QStringLiteral("F%1:M%1").arg(r), QString());
        Given(3, QStringLiteral("N%1:N%1").arg(r), load);
        Number(3, QStringLiteral("O%1:O%1").arg(r), pipes);
        Cell(3, QStringLiteral("P%1:U%1").arg(r), QString());
        Count(3, QStringLiteral("V%1:W%1").arg(r), sections);
        Cell(3, QStringLiteral("X%1:Y%1").arg(r), QString());
    }

    QuorelInterfaces::IReportManager* m_pManager;
    const CHeatingDevicesData& m_data;
    QuorelModuleSkeleton::CReportRowCursor m_cursor;
};

} // namespace

int WriteDevicesReport(QuorelInterfaces::IReportManager* manager, const CHeatingDevicesData& data)
{
    return CDevicesReportWriter(manager, data).Write();
}

} // namespace QuorelHeatingDevices
