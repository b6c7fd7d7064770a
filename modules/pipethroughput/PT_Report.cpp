#include "PT_Report.h"

#include "FieldValue.h"
#include "IReportManager.h"
#include "ReportCursor.h"
#include "UserNumber.h"

#include <QCoreApplication>

#include <cmath>

namespace QuorelPipeThroughput
{

namespace
{
using QuorelModuleSkeleton::CReportPageGeometry;
using QuorelModuleSkeleton::CReportRowCursor;

QString Tr(const char* text)
{
    return QCoreApplication::translate("QuorelPipeThroughput::CTab_01", text);
}

QString Range(const char* pattern, int row)
{
    return QString::fromLatin1(pattern).arg(row);
}

// The five columns of the table: size, inner diameter, flow, power, loss.
const char* const ColumnRanges[] = {"A%1:D%1", "E%1:J%1", "K%1:O%1", "P%1:S%1", "T%1:Y%1"};
// The header takes two rows, so a caption longer than its columns wraps
// instead of being cut.
const char* const HeaderRanges[] = {"A%1:D%2", "E%1:J%2", "K%1:O%2", "P%1:S%2", "T%1:Y%2"};
constexpr int HeaderRows = 2;

void WriteHeader(QuorelInterfaces::IReportManager* manager, int row)
{
    const QString texts[] = {Tr("Размер трубы"), Tr("Внутренний диаметр, мм"), Tr("Допустимый расход, л/сек"),
                             Tr("Мощность, кВт"), Tr("Потери давления, Па/м")};
    for (int column = 0; column < 5; ++column)
        manager->WriteCell(3, QString::fromLatin1(HeaderRanges[column]).arg(row).arg(row + 1), texts[column], 10,
                           true, true, true);
}

void WriteSize(QuorelInterfaces::IReportManager* manager, int row, const PipeSize& size)
{
    // The size is a name ("1/2", "1", "16х2.0"): text in every line, never a
    // number where it reads as one.
    manager->WriteText(1, Range(ColumnRanges[0], row), size.designation, 9, true, false, false);
    // With the digits the page's table shows.
    int column = 1;
    for (const SizeNumber& number : SizeNumbers(size))
        manager->WriteNumber(1, Range(ColumnRanges[column++], row), number.value, number.Decimals(), 9, true, false,
                             false);
}

void WriteInput(QuorelInterfaces::IReportManager* manager, const PipeThroughputSettings& settings)
{
    manager->WriteCell(0, Range("A%1:Y%1", 4), Tr("1. Исходные данные"), 10, false, true, true);
    // The system type only when its preset velocity was used; otherwise the
    // velocity below is the one typed.
    const QString system = settings.AutoSystemType
        ? Tr("1.1 Тип системы: ") + settings.SystemType
        : Tr("1.1 Тип системы: не выбран, скорость потока задана вручную");
    manager->WriteCell(0, Range("A%1:O%1", 5), system, 10, false, true, false);
    manager->WriteCell(0, Range("P%1:Y%1", 5),
                       Tr("1.2 Допустимая скорость потока:") + SettingText(settings.Velocity)
                           + Tr(" м/сек"),
                       10, false, true, false);
    manager->WriteCell(0, Range("A%1:O%1", 6),
                       Tr("1.3 Расчетный перепад температур: ") + SettingText(settings.Delta)
                           + Tr(" °С"),
                       10, false, true, false);
    manager->WriteCell(0, Range("P%1:Y%1", 6), Tr("1.4 Тип труб: ") + settings.PipeType, 10, false, true, false);
    manager->WriteCell(0, Range("A%1:Y%1", 8), Tr("Таблица допустимых расходов"), 10, true, true, true);
}
} // namespace

QString SettingText(double value)
{
    return QuorelModuleSkeleton::GivenText(value);
}

int WritePipeThroughputReport(QuorelInterfaces::IReportManager* manager, const PipeThroughputSettings& settings,
                              const QVector<PipeTypeInfo>& types)
{
    if (manager)
        manager->ResetPageNumber();
    CReportRowCursor cursor(manager, true, CReportPageGeometry::FirstPageFirstRow);
    // Rows 4 to 8: the input lines, an empty row and the table title.
    cursor.Place(5);
    if (manager)
        WriteInput(manager, settings);
    int headerRow = cursor.Place(HeaderRows);
    if (manager)
        WriteHeader(manager, headerRow);
    int lastRow = headerRow + HeaderRows - 1;
    int page = cursor.Page();
    for (const PipeTypeInfo& type : types)
    {
        if (type.name != settings.PipeType)
            continue;
        for (const PipeSize& size : type.sizes)
        {
            int row = cursor.Place(1);
            if (cursor.Page() != page)
            {
                // The page's table is closed; the next one starts with the header.
                if (manager)
                {
                    manager->DrawBorders(3, QStringLiteral("A%1:Y%2").arg(headerRow).arg(lastRow));
                    WriteHeader(manager, row);
                }
                page = cursor.Page();
                headerRow = row;
                cursor.Place(HeaderRows - 1);
                row = cursor.Place(1);
            }
            if (manager)
                WriteSize(manager, row, size);
            lastRow = row;
        }
    }
    if (manager)
    {
        manager->DrawBorders(3, QStringLiteral("A%1:Y%2").arg(headerRow).arg(lastRow));
        manager->ShowReport();
    }
    return cursor.Page();
}

} // namespace QuorelPipeThroughput
