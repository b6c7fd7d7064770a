#include "CA_Report.h"

#include "CA_Calculation.h"
#include "CA_Fields.h"
#include "IReportManager.h"
#include "ReportCursor.h"
#include "ReportValue.h"

#include <QCoreApplication>

#include <vector>

namespace QuorelChimneyAerodynamics
{

namespace
{
using QuorelModuleSkeleton::CReportRowCursor;
using QuorelModuleSkeleton::CReportValue;

// The first page: two tables with their titles on rows 4 to 40 (row 3 holds
// the report's note), the verdict beside them.
constexpr int FirstPageFirstRow = 4;
constexpr int FirstPageRows = 37;

QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

// A value as the page shows it: two decimals, a value below 1 with up to
// four significant digits.
CReportValue Number(double value, bool shown = true)
{
    return shown ? CReportValue::Number(value, shownDecimals(value)) : CReportValue();
}

// A typed value as its field shows it (the field table's decimals, every
// further digit the value has, no tail of zeros).
CReportValue Input(const char* key, double value)
{
    return CReportValue::Shown(value, QuorelModuleSkeleton::FieldValueText(value, Field(key).decimals));
}

// A section's result as the section dialog shows it, nothing without a gas
// flow.
CReportValue Result(double value, bool gas)
{
    return gas ? CReportValue::Shown(value, shownResult(value)) : CReportValue();
}

QString Range(const char* from, int fromRow, const char* to, int toRow)
{
    return QStringLiteral("%1%2:%3%4").arg(QLatin1String(from)).arg(fromRow).arg(QLatin1String(to)).arg(toRow);
}

struct Line
{
    const char* name;
    QString unit; // null: the value spans the unit and value columns
    CReportValue value;
};

// A titled table of numbered lines, two rows each, from row top: the title
// (2 rows), the header (2 rows), the lines. Cells column by column.
void WriteTable(QuorelInterfaces::IReportManager* m, int top, const char* title, const std::vector<Line>& lines,
                int lineFont)
{
    m->WriteCell(0, Range("A", top, "E", top + 1), Tr(title), 10, true, true, true);
    const int header = top + 2;
    m->WriteCell(3, Range("A", header, "A", header + 1), Tr("№"), 10, true, false, false);
    m->WriteCell(3, Range("B", header, "M", header + 1), Tr("Наименование характеристики"), 10, true, false, false);
    m->WriteCell(3, Range("N", header, "O", header + 1), Tr("Ед.изм."), 10, true, false, false);
    m->WriteCell(3, Range("P", header, "Q", header + 1), Tr("Значение"), 10, true, false, false);
    const int first = header + 2;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const int row = first + 2 * int(i);
        m->WriteCell(1, Range("A", row, "A", row + 1), QString::number(i + 1), lineFont, true, false, false);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const int row = first + 2 * int(i);
        m->WriteCell(1, Range("B", row, "M", row + 1), Tr(lines[i].name), lineFont, false, true, false);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const int row = first + 2 * int(i);
        if (!lines[i].unit.isNull())
            m->WriteCell(1, Range("N", row, "O", row + 1), lines[i].unit, lineFont, true, false, false);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const int row = first + 2 * int(i);
        if (!lines[i].unit.isNull())
            lines[i].value.Write(m, 1, Range("P", row, "Q", row + 1), lineFont, true, false, false);
        else // the line's value spans the unit and value columns
            lines[i].value.Write(m, 1, Range("N", row, "Q", row + 1), lineFont, true, false, false);
    }
    m->DrawBorders(3, Range("A", header, "Q", first + 2 * int(lines.size()) - 1));
}

void WriteFirstPage(QuorelInterfaces::IReportManager* m, const ChimneyData& d)
{
    const int top = FirstPageFirstRow;
    WriteTable(m, top, "1. Исходные данные",
               {{"Мощность теплогенератора", Tr("кВт"), Input("Power", d.Power)},
                {"Высота дымовой трубы", Tr("м"), Input("ChimneyHeight", d.ChimneyHeight)},
                {"Коэффициент избытка воздуха горелки", QStringLiteral(""), Input("AirExcess", d.AirExcess)},
                {"Паспортная температура дымовых газов", Tr("°C"), Input("TemperatureGas", d.TemperatureGas)},
                {"Расчетная температура наружного воздуха", Tr("°C"), Input("TemperatureEnv", d.TemperatureEnv)},
                {"КПД теплогенератора", QStringLiteral(""), Input("KPD", d.KPD)},
                {"Тип топлива", QString(), d.FuelType}},
               10);
    const int results = top + 19;
    // The fuel's own units: m3 of a gas from the main, kg of any other fuel.
    const FuelUnits units = fuelUnits(d.FuelType);
    // The results the page shows, empty where it shows none.
    const bool fuel = fuelResultsShown(d);
    const bool totals = totalsShown(d);
    WriteTable(m, results, "2. Расчётные данные",
               {{"Расход топлива котельной", units.consumption, Number(d.Expenditory, fuel)},
                {"Удельная потребность в воздухе для горения", units.specific, Number(d.AirRequirement, fuel)},
                {"Удельный объем продуктов сгорания", units.specific, Number(d.BurningVolumeSpecific, fuel)},
                {"Нормативный объем продуктов сгорания", Tr("м3/ч"), Number(d.BurningVolumeNorm, fuel)},
                {"Полное аэродинамич. сопротив. газового тракта", Tr("мм. вод. ст."),
                 Number(d.PressureLossTotal, totals)},
                {"Средняя температура дымовых газов", Tr("°C"), Number(d.TempAver, totals)},
                {"Самотяга", Tr("мм. вод. ст."), Number(d.SelfDraft, totals)}},
               8);
    bool sufficient = false;
    QString verdict = draughtVerdict(d, &sufficient);
    if (sufficient)
        verdict.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m->WriteCell(0, Range("S", top + 12, "Y", top + 22), verdict, 10, true, false, true);
}

struct Column
{
    const char* from;
    const char* to;
    const char* header;
};

const Column SectionColumns[] = {
    {"A", "B", "Название"},      {"C", "C", "L, м"},           {"D", "D", "Ø, м"},
    {"E", "E", "t_окр, °C"},     {"F", "F", "t_ост, °C"},      {"G", "G", "t_кон, °C"},
    {"H", "H", "t_ср, °C"},      {"I", "J", "V расх, м3/сек"}, {"K", "L", "V д.г., м/с"},
    {"M", "N", "W д.г., кг/м3"}, {"O", "O", "Σ КМС"},          {"P", "Q", "Pv, мм.вод.ст"},
    {"R", "S", "Положение"},     {"T", "U", "Форма"},          {"V", "Y", "Материал дымохода"},
};

QString PositionText(int position)
{
    switch (position)
    {
    case 0:
        return Tr("Верт.");
    case 1:
        return Tr("Гориз.");
    case 2:
        return Tr("Накл.");
    default:
        return QString();
    }
}

QString ShapeText(int shape)
{
    switch (shape)
    {
    case 0:
        return Tr("Круг");
    case 1:
        return Tr("Квадрат");
    default:
        return QString();
    }
}

void WriteSectionHeader(QuorelInterfaces::IReportManager* m, int row)
{
    for (const Column& c : SectionColumns)
        m->WriteCell(3, Range(c.from, row, c.to, row + 1), Tr(c.header), 8, true, false, false);
}

void WriteSectionLine(QuorelInterfaces::IReportManager* m, int row, const ChimneySection& s, bool gas)
{
    const CReportValue values[] = {s.Name,
                                   Number(s.PosLengthTotal),
                                   Number(s.SizeTotal),
                                   // As the section dialog's field.
                                   Input("TempAround", s.TempAround),
                                   Result(s.TempDelta, gas),
                                   Result(s.TempOut, gas),
                                   Result(s.TempAver, gas),
                                   Result(s.ExpenditoryVolume, gas),
                                   Result(s.GasVelocity, gas),
                                   Result(s.GasWeight, gas),
                                   Result(s.KMSSum, true),
                                   Result(s.PressureLoss, gas),
                                   PositionText(shownSectionPosition(s)),
                                   ShapeText(s.ChimneySize),
                                   s.Material.type};
    int i = 0;
    for (const Column& c : SectionColumns)
        values[i++].Write(m, 1, Range(c.from, row, c.to, row + 1), 8, true, false, false);
}
} // namespace

QString ChimneyReportNote(int line)
{
    switch (line)
    {
    case 1:
        return Tr("V расх - Фактический объемный расход продуктов сгорания");
    case 2:
        return Tr("V д.г. - Скорость дымовых газов; W д.г. - Удельный вес д. газов");
    case 3:
        return Tr("Pv - Потери давления на участке; t_ост - Темпер. остывания");
    default:
        return QString();
    }
}

int WriteChimneyReport(QuorelInterfaces::IReportManager* manager, const ChimneyData& data)
{
    if (manager)
        manager->ResetPageNumber();
    CReportRowCursor cursor(manager, true, FirstPageFirstRow);
    cursor.Place(FirstPageRows);
    if (manager)
        WriteFirstPage(manager, data);

    // Section lines, two rows each, from the second page on; every page of
    // the table starts with its header one row below the maker's mark and is
    // outlined on its own.
    int outlineFirst = 0;
    int outlineLast = 0;
    auto closePage = [&]() {
        if (manager && outlineLast > 0)
            manager->DrawBorders(3, Range("A", outlineFirst, "Y", outlineLast));
    };
    for (const ChimneySection& section : data.Sections)
    {
        if (outlineLast == 0 || cursor.RowsLeft() < 2)
        {
            closePage();
            cursor.BreakPage();
            cursor.Skip(1);
            const int header = cursor.Place(2);
            if (manager)
                WriteSectionHeader(manager, header);
            outlineFirst = cursor.Row();
        }
        const int row = cursor.Place(2);
        if (manager)
            WriteSectionLine(manager, row, section, hasGasFlow(data));
        outlineLast = row + 1;
    }
    closePage();
    if (manager)
        manager->ShowReport();
    return cursor.Page();
}

} // namespace QuorelChimneyAerodynamics
