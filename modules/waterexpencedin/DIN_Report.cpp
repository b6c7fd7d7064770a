#include "DIN_Report.h"

#include "DIN_Calculation.h"
#include "IReportManager.h"
#include "ReportCursor.h"
#include "UserNumber.h"

#include <QCoreApplication>

#include <vector>

namespace QuorelWaterExpenceDin
{

namespace
{
using QuorelModuleSkeleton::CReportPageGeometry;
using QuorelModuleSkeleton::CReportRowCursor;

constexpr int FirstRow = 5;        // the block headings
constexpr int FirstDeviceRow = 10; // below the heading "Установленные приборы:"
constexpr int ResultsLastRow = 26; // the formula note of the results block

QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

QString Range(const char* from, int fromRow, const char* to, int toRow)
{
    return QStringLiteral("%1%2:%3%4").arg(QLatin1String(from)).arg(fromRow).arg(QLatin1String(to)).arg(toRow);
}

// A device line as the page's list names the device: its name and the flows
// of one device (the row's flows over its count; for a row of no devices,
// whose flows are 0, those the page shows for its device, or none where it
// shows none).
QString DeviceLine(const DeviceRow& device, const OneDeviceFlows& oneDevice)
{
    double cold = 0.0;
    double hot = 0.0;
    if (device.count > 0)
    {
        cold = device.coldFlow / device.count;
        hot = device.hotFlow / device.count;
    }
    else if (!oneDevice || !oneDevice(device.name, cold, hot))
        return device.name;
    return QStringLiteral("%1 — %2 / %3")
        .arg(device.name, QuorelAuxiliary::ShownValue(cold, 4), QuorelAuxiliary::ShownValue(hot, 4));
}

void WriteResults(QuorelInterfaces::IReportManager* manager, const CDinValues& values)
{
    manager->WriteCell(0, QStringLiteral("O5:S5"), Tr("2. Результаты расчета"), 10, true, true, true);
    manager->WriteCell(3, QStringLiteral("O6:O7"), Tr("№"), 8, true, false, false);
    manager->WriteCell(3, QStringLiteral("P6:S7"), Tr("Наименование характеристики"), 8, true, false, false);
    manager->WriteCell(3, QStringLiteral("T6:U7"), Tr("Ед.изм."), 8, true, false, false);
    manager->WriteCell(3, QStringLiteral("V6:W7"), Tr("Значение"), 8, true, false, false);
    struct Line
    {
        const char* name;
        const char* unit;
        double value;
        bool sum; // a sum of the rows' flows: the digits it has
    };
    const Line lines[] = {
        {"Расчетный расход холодной воды", "л/сек", values.expenditureCalcCold, false},
        {"Расчетный расход горячей воды", "л/сек", values.expenditureCalcHot, false},
        {"Макс. суточный расход холодной воды", "л/сутки", values.expColdWaterMax, false},
        {"Макс. суточный расход горячей воды", "л/сутки", values.expHotWaterMax, false},
        {"Мин. суточный расход холодной воды", "л/сутки", values.expColdWaterMin, false},
        {"Мин. суточный расход горячей воды", "л/сутки", values.expHotWaterMin, false},
        {"Сум. расх. хол. воды всеми приборами", "л/сек", values.sumCold, true},
        {"Сум. расх. гор. воды всеми приборами", "л/сек", values.sumHot, true},
    };
    const bool rowResults = HasRowResults(values);
    int row = 8;
    int number = 1;
    for (const Line& line : lines)
    {
        manager->WriteCell(1, Range("O", row, "O", row + 1), QString::number(number), 8, true, false, false);
        manager->WriteCell(1, Range("P", row, "S", row + 1), Tr(line.name), 8, true, false, false);
        manager->WriteCell(1, Range("T", row, "U", row + 1), Tr(line.unit), 8, true, false, false);
        // As the page shows it: with its digits, or none without device rows.
        if (rowResults)
            manager->WriteNumber(1, Range("V", row, "W", row + 1), line.value,
                                 line.sum ? SumDecimals(line.value)
                                          : QuorelAuxiliary::ShownValueDecimals(line.value, 2),
                                 8, true, false, false);
        else
            manager->WriteCell(1, Range("V", row, "W", row + 1), QString(), 8, true, false, false);
        row += 2;
        ++number;
    }
    manager->WriteCell(3, QStringLiteral("O24:W26"),
                       Tr("Расчетный расход находится по формуле q = A * (Сумм q_i) ^ B + C, где А, B, C - индексы "
                          "по DIN 1988 ч.3"),
                       8, true, false, false);
    manager->DrawBorders(3, QStringLiteral("O8:O23"));
    manager->DrawBorders(3, QStringLiteral("T8:U23"));
    manager->DrawBorders(3, QStringLiteral("O8:W26"));
}
} // namespace

int DinReportPageCount(const CDinValues& values)
{
    // The heading block (rows 5 to 9), then one row per device; the results
    // block sits beside them on the first page and reaches row 26.
    std::vector<int> blocks{FirstDeviceRow - FirstRow};
    for (std::size_t i = 0; i < values.devices.size(); ++i)
        blocks.push_back(1);
    const int pages = CReportPageGeometry::PageCount(blocks, true, FirstRow);
    return pages;
}

void WriteDinReport(QuorelInterfaces::IReportManager* manager, const CDinValues& values,
                    const OneDeviceFlows& oneDevice)
{
    if (!manager)
        return;
    manager->ResetPageNumber();
    CReportRowCursor cursor(manager, true, FirstRow);
    cursor.Place(FirstDeviceRow - FirstRow);
    manager->WriteCell(0, QStringLiteral("A5:E5"), Tr("1. Исходные данные"), 10, true, true, true);
    manager->WriteCell(3, QStringLiteral("A6:A6"), Tr("№"), 8, true, false, false);
    manager->WriteCell(3, QStringLiteral("B6:I6"), Tr("Наименование характеристики"), 8, true, false, false);
    manager->WriteCell(3, QStringLiteral("J6:K6"), Tr("Ед.изм."), 8, true, false, false);
    manager->WriteCell(3, QStringLiteral("L6:M6"), Tr("Значение"), 8, true, false, false);
    manager->WriteCell(1, QStringLiteral("A7:A7"), QStringLiteral("1"), 8, true, false, false);
    manager->WriteCell(1, QStringLiteral("A8:A8"), QStringLiteral("2"), 8, true, false, false);
    manager->WriteCell(1, QStringLiteral("B7:I7"), Tr("Назначение здания: "), 8, false, true, false);
    manager->WriteCell(1, QStringLiteral("B8:I8"), Tr("Количество потребителей"), 8, false, true, false);
    manager->WriteCell(1, QStringLiteral("A9:M9"), Tr("Установленные приборы (расход одного прибора ХВ / ГВ, л/с):"), 8,
                       true, true, false);

    const BuildingPurpose* purpose = FindPurpose(values.buildingType);
    if (!purpose)
    {
        manager->ShowReport();
        return;
    }
    manager->WriteCell(1, QStringLiteral("J7:M7"), purpose->name, 8, true, false, false);
    manager->WriteCell(1, QStringLiteral("J8:K8"), purpose->unit, 8, true, false, false);
    manager->WriteNumber(1, QStringLiteral("L8:M8"), values.consumerNumber, 0, 8, true, false, false);
    // The results stand beside the input on the first page.
    WriteResults(manager, values);

    // Device lines, outlined page by page: the first page's outline starts
    // at row 7, a later page's at its first device line.
    int outlineFirst = 7;
    int outlineLast = 9;
    int page = cursor.Page();
    int number = 3;
    for (const DeviceRow& device : values.devices)
    {
        const int row = cursor.Place(1);
        if (cursor.Page() != page)
        {
            manager->DrawBorders(3, Range("A", outlineFirst, "M", outlineLast));
            page = cursor.Page();
            outlineFirst = row;
        }
        outlineLast = row;
        manager->WriteCell(1, Range("A", row, "A", row), QString::number(number), 8, true, false, false);
        manager->WriteCell(1, Range("B", row, "I", row), DeviceLine(device, oneDevice), 8, false, false, false);
        manager->WriteCell(1, Range("J", row, "K", row), Tr("шт"), 8, true, false, false);
        manager->WriteNumber(1, Range("L", row, "M", row), device.count, 0, 8, true, false, false);
        ++number;
    }
    manager->DrawBorders(3, Range("A", outlineFirst, "M", outlineLast));
    manager->ShowReport();
}

} // namespace QuorelWaterExpenceDin
