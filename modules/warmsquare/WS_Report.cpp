// The two report sections of the snow-melting module: the heat report of
// step 2 and the hydraulic report of step 3.

#include "WS_Report.h"

#include "IReportManager.h"
#include "ProjectFileText.h"
#include "ReportCursor.h"
#include "ReportValue.h"
#include "SL_HydraulicReport.h"
#include "SL_LayerTable.h"
#include "SL_TableRows.h"
#include "WS_References.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace QuorelWarmSquare
{

using QuorelInterfaces::IReportManager;
using QuorelModuleSkeleton::CReportRowCursor;
using QuorelModuleSkeleton::CReportValue;

namespace
{

// Captions of the heat report are looked up in the context CTab_02, apart from those of step 1.
// The Russian source text is the key, so spaces and punctuation inside a caption matter.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CTab_02", text);
}

// Writes the cells of one report run; with no report manager it writes
// nothing (the run only counts pages).
class CSheet
{
public:
    // The manager is borrowed and may be null; it has to outlive the sheet.
    explicit CSheet(IReportManager* manager) : m(manager) {}

    // A cell in the given style: frame (0, 1, 3), size, centred, italic, bold.
    void Cell(const QString& range, const QString& text, int frame, int size, bool centred, bool italic,
              bool bold) const
    {
        // The order of arguments differs between the two calls: WriteCell wants the frame first,
        // then the range and the text. In a counting run the cell is dropped here, while the row
        // cursor moves on as in a real one.
        if (m)
            m->WriteCell(frame, range, text, size, centred, italic, bold);
    }
    // A text or a number with its decimals (a workbook keeps the number
    // whole).
    void Cell(const QString& range, const CReportValue& value, int frame, int size, bool centred, bool italic,
              bool bold) const
    {
        // The pointer is handed on untested, so a counting run reaches CReportValue::Write with
        // null.
        value.Write(m, frame, range, size, centred, italic, bold);
    }
    void Outline(const QString& range) const
    {
        // Frame 3 is the style the layer headers use as well; here it goes around a whole block
        // instead of a single cell.
        if (m)
            m->DrawBorders(3, range);
    }

private:
    // Null during a run that only counts pages.
    IReportManager* m;
};

// "B21:M21" style ranges.
QString Range(char from, int top, char to, int bottom)
{
    // One letter for each side limits a range to the columns A to Z; the report uses A to Y.
    return QStringLiteral("%1%2:%3%4").arg(QLatin1Char(from)).arg(top).arg(QLatin1Char(to)).arg(bottom);
}

// A value as its page shows it: step 1's numbers as the step 1 page, the
// results as the step 2 page, the layers as their tables.
CReportValue Input(double value)
{
    // Number and text travel together: the text is what the step 1 page shows, the number is kept
    // for a workbook.
    return CReportValue::Shown(value, InputText(value));
}

CReportValue Result(double value)
{
    // Calculated values take the format of the results, so the report and the step 2 page show the
    // same digits.
    return CReportValue::Shown(value, ResultText(value));
}

CReportValue Layer(double value)
{
    return CReportValue::Shown(value, QuorelSurfaceLoops::LayerCellText(value));
}

// Page 1, rows 4 to 36 from top: heading, legend, input data, area.
void WriteFormulaPage(const CSheet& sheet, int top, const CSquareData& d)
{
    // The rows in this function are numbered as on the first page, starting at 4, and moved to
    // where the cursor put the block: row(4) is top and row(36) is top + 32. Hence the 33 rows the
    // caller reserves; a row added at the end must raise that count.
    auto row = [top](int n) { return top + n - 4; };
    sheet.Cell(Range('A', row(4), 'O', row(5)),
               Tr("1. Плотность теплового потока, направленного \"вверх\" определяется по формуле:"), 0, 10, true,
               true, true);

    // Each entry covers its row and the next one, so the numbers go up in steps of two, from 6 to
    // 26, and the last entry ends in row 27.
    const struct
    {
        int row;
        const char* symbol;
        const char* text;
    } legend[] = {{6, "δ", "с расчетная толщина выпавшего или перенесенного снега, м;"},
                  {8, "ρ", "с - расчетная плотность свежевыпавшего снега, кг/м3;"},
                  {10, "", "сс - теплоемкость снега при расчетной температуре , Дж/кг К;"},
                  {12, "", "tр - расчетная температура воздуха,°С;"},
                  {14, "", "r c,p - удельная теплота плавления снега, Дж/кг;"},
                  {16, "", "св - удельная теплоемкость воды, Дж/кг К;"},
                  {18, "", "i - расчетная интенсивность испарения, м3/м2 час;"},
                  {20, "", "r в,исп - удельная теплота испарения воды, Дж/кг"},
                  {22, "", "vр - расчетная скорость ветра, м/сек;"},
                  {24, "ε", " - степень черноты излучающей поверхности;"},
                  {26, "", "С0 - коэффициент излучения абсолютно черного тела , Вт/(м2•°С4)."}};
    for (const auto& line : legend)
    {
        // The introductory word belongs to the first entry alone and is found by its row number;
        // moving that entry means changing this test too.
        QString text = line.row == 6 ? Tr("где: ") : QString();
        if (*line.symbol)
            text += QCoreApplication::translate("CTab_02", line.symbol);
        text += Tr(line.text);
        // The entry of row 10 is the one not set in italics. The legend stands in the columns P to
        // Y, to the right of the input table that shares its lower rows.
        sheet.Cell(Range('P', row(line.row), 'Y', row(line.row + 1)), text, 0, 10, false, line.row != 10, false);
    }

    // Input data: snowfall and snow transfer side by side.
    sheet.Cell(Range('B', row(19), 'E', row(20)), Tr("2. Исходные данные"), 0, 10, true, true, true);
    // One entry for each printed row, with the value for snowfall, the value for snow transfer and
    // the unit. Values are formatted while the table is built, so the loops below merely place
    // them.
    const struct
    {
        const char* label;
        CReportValue fall;
        // The record holds one blizzard intensity, so that row shows the same number here as under
        // snowfall.
        CReportValue move;
        const char* unit;
    } inputs[] = {
        // The snow-transfer temperatures are texts: empty while the
        // transfer is off.
        {"Температура воздуха", Input(d.TempSnowFall), ShownTransferTemperature(d.TempCalc), "°С"},
        {"Скорость ветра", SnowFallWindCalculated(d) ? Result(d.WinvelocitySnowFall) : Input(d.WinvelocitySnowFall),
         Input(d.WinvelocitySnowMove), "м/с"},
        {"Влажность воздуха", Input(d.HumiditySnowFall), Input(d.HumidityTempCalc), "%"},
        // Metres of snow an hour, as step 1 takes it; the blizzard in cubic
        // metres of snow per metre of the area's edge an hour.
        {"Интенсивность снегопада", Input(d.IntensitySnowFall), Input(d.IntensitySnowMove), "м/час"},
        {"Интенсивность метели", Input(d.IntensitySnowWind), Input(d.IntensitySnowWind), "м3/м час"},
        {"Темп. под площадкой", Input(d.TemCalcUnderShowFall), ShownTransferTemperature(d.TemCalcUnderShowMove),
         "°С"},
        {"Расчетный слой снега", CReportValue::Shown(d.CalcSnowLevelShowFall, SnowLayerText(d.CalcSnowLevelShowFall)),
         CReportValue::Shown(d.CalcSnowLevelShowMove, SnowLayerText(d.CalcSnowLevelShowMove)), "м/час"}};
    // The seven entries fill the rows 22 to 28, right below the settlement. Both outlines further
    // down end at row 28, so a further entry needs them, and the block for the area from row 30
    // on, moved.
    const int first = row(22);
    const int count = static_cast<int>(sizeof(inputs) / sizeof(inputs[0]));
    sheet.Cell(Range('B', row(21), 'E', row(21)), Tr("Населенный пункт"), 1, 8, false, true, false);
    for (int i = 0; i < count; ++i)
        sheet.Cell(Range('B', first + i, 'E', first + i), Tr(inputs[i].label), 1, 8, false, true, false);
    // The name runs across the columns of both cases and of the units, since it applies to the
    // whole table.
    sheet.Cell(Range('F', row(21), 'M', row(21)), d.settlement, 1, 8, true, false, false);
    for (int i = 0; i < count; ++i)
        sheet.Cell(Range('F', first + i, 'H', first + i), inputs[i].fall, 1, 8, true, false, false);
    sheet.Cell(Range('F', row(19), 'H', row(20)), Tr("снегопад"), 0, 10, true, false, false);
    for (int i = 0; i < count; ++i)
        sheet.Cell(Range('I', first + i, 'K', first + i), inputs[i].move, 1, 8, true, false, false);
    sheet.Cell(Range('I', row(19), 'K', row(20)), Tr("снегоперенос"), 0, 10, true, false, false);
    for (int i = 0; i < count; ++i)
        sheet.Cell(Range('L', first + i, 'M', first + i), Tr(inputs[i].unit), 1, 8, true, false, false);
    // Two nested outlines: the first surrounds the table, the second the part from column F on,
    // which sets the captions apart from the values.
    sheet.Outline(Range('B', row(21), 'M', row(28)));
    sheet.Outline(Range('F', row(21), 'M', row(28)));

    // The area.
    sheet.Cell(Range('B', row(30), 'E', row(31)), Tr("Площадка"), 0, 10, true, true, true);
    // Five entries from row 32 to row 36, the last row of the page block.
    const struct
    {
        const char* label;
        CReportValue value;
        const char* unit;
    } area[] = {{"Длина", Input(d.SquareLength), "м"},
                {"Ширина", Input(d.SquareWidth), "м"},
                {"Высота ограждения", Input(d.SquareHeight), "м"},
                {"Площадь", AreaCalculated(d) ? Result(d.SquareSquare) : Input(d.SquareSquare), "м2"},
                {"Шаг трубы", Input(d.PipeStep), "см"}};
    int r = row(32);
    for (const auto& line : area)
    {
        sheet.Cell(Range('B', r, 'E', r), Tr(line.label), 1, 8, false, true, false);
        sheet.Cell(Range('F', r, 'H', r), line.value, 1, 8, true, false, false);
        sheet.Cell(Range('I', r, 'K', r), Tr(line.unit), 1, 8, true, false, false);
        ++r;
    }
    sheet.Outline(Range('B', row(32), 'K', row(36)));
    sheet.Outline(Range('F', row(32), 'K', row(36)));
}

// One list of layers under its header; the header is repeated at the top of
// every further page the list runs onto.
void WriteLayers(const CSheet& sheet, CReportRowCursor& cursor, const QString& title,
                 const QuorelMaterialDatabase::TLayerSet& layers)
{
    // Takes two rows, top and top + 1. It is a lambda because the same header is needed again on
    // later pages.
    auto header = [&sheet, &title](int top) {
        sheet.Cell(Range('A', top, 'S', top + 1), title, 3, 10, true, true, true);
        sheet.Cell(Range('T', top, 'V', top + 1), Tr("Толщина, см"), 3, 10, true, true, true);
        sheet.Cell(Range('W', top, 'Y', top + 1), QCoreApplication::translate("CTab_02", "λ") + Tr(", Вт/м К"), 3,
                   10, true, true, true);
    };
    // The header stays with the first layer, on every page of the list.
    if (layers.empty())
    {
        // An empty list still gets its header, so the reader sees that there are no layers; two
        // rows are enough as no layer follows.
        header(cursor.Place(2));
        return;
    }
    // Three rows in one request, two for the header and one for the first layer, so that a page
    // cannot end with a bare header.
    int r = cursor.Place(3);
    header(r);
    // r now points at the third reserved row, which the first pass of the loop uses without asking
    // the cursor again.
    r += 2;
    for (const QuorelMaterialDatabase::CLayerData& layer : layers)
    {
        // A negative r means that no row is reserved for this layer yet. With the header in rows
        // 10 and 11, the first layer goes to row 12 and the second asks for a row of its own.
        if (r < 0)
        {
            // Has to be asked before placing the row: once Place(1) has moved to the next page,
            // there would be no room left above the layer for the header.
            if (cursor.RowsLeft() < 1)
            {
                r = cursor.Place(3);
                header(r);
                r += 2;
            }
            else
                r = cursor.Place(1);
        }
        sheet.Cell(Range('A', r, 'S', r), layer.LayerMaterial, 1, 8, false, false, false);
        sheet.Cell(Range('T', r, 'V', r), Layer(layer.Thickness), 1, 8, true, false, false);
        sheet.Cell(Range('W', r, 'Y', r), Layer(layer.Lambda), 1, 8, true, false, false);
        // Marks the row as used; without this the next layer would be written over the present
        // one.
        r = -1;
    }
}

// The design data, rows 102 to 120 from top: the flux terms of both cases
// and the accepted values of the governing one.
void WriteFluxes(const CSheet& sheet, int top, const CSnowMeltResult& q)
{
    // Rows are numbered from 102 here, so row(120) is top + 18 and the block needs the 19 rows its
    // caller reserves.
    auto row = [top](int n) { return top + n - 102; };
    sheet.Cell(Range('E', row(102), 'H', row(103)), Tr("4. Расчетные данные"), 0, 10, true, true, true);
    sheet.Cell(Range('L', row(102), 'R', row(103)), Tr("Снегопад"), 0, 10, true, true, true);
    sheet.Cell(Range('S', row(102), 'Y', row(103)), Tr("Снегоперенос"), 0, 10, true, true, true);

    // Seven terms for both cases, one row each, from row 105 to row 111. The next row, 112,
    // belongs to the first accepted value, so an eighth term would collide with it.
    const struct
    {
        const char* label;
        double fall;
        double move;
    } both[] = {{"- нагрев снега:", q.Q_nagrev_sneg, q.Q_nagrev_perenos},
                {"- плавление снега:", q.Q_plav_sneg, q.Q_plav_perenos},
                {"- нагрев воды:", q.Q_tal_sneg, q.Q_tal_perenos},
                {"- испарение воды:", q.Q_isp_sneg, q.Q_isp_perenos},
                {"- конвекция:", q.Q_konv_sneg, q.Q_konv_perenos},
                {"- излучение:", q.Q_rad_sneg, q.Q_rad_perenos},
                {"Сумм. требуемый по направлению «вверх»:", q.Q_ud_sneg, q.Q_ud_perenos}};
    // The accepted values: one row, then entries of two rows. The
    // efficiency, stored as a fraction, is written in percent.
    const struct
    {
        const char* label;
        // Already in the printed unit: an efficiency of 0.85 is held here as 85.
        double value;
        const char* unit;
    } accepted[] = {{"Принятый требуемый:", q.Q_raschet, "Вт/м2"},
                    {"КПД:", q.Kpd * 100.0, "%"},
                    {"Фактический тепловой поток «вверх»:", q.Q_fakt_verh, "Вт/м2"},
                    {"Полный тепловой поток:", q.Q_poln, "Вт/м2"},
                    {"Погонный тепловой поток от трубы:", q.Q_pog, "Вт/м"}};
    // Entry 0 has row 112 alone, the later ones have two rows each: entry 1 takes 113 and 114,
    // entry 2 takes 115 and 116, entry 4 takes 119 and 120.
    auto acceptedTop = [&row](int i) { return i == 0 ? row(112) : row(113) + 2 * (i - 1); };
    // Must stay in step with acceptedTop; for the last entry it gives row 120, where the outlines
    // end.
    auto acceptedBottom = [&row](int i) { return i == 0 ? row(112) : row(114) + 2 * (i - 1); };
    const int nBoth = static_cast<int>(sizeof(both) / sizeof(both[0]));
    const int nAccepted = static_cast<int>(sizeof(accepted) / sizeof(accepted[0]));

    sheet.Cell(Range('A', row(104), 'K', row(104)), Tr("Тепловой поток на"), 1, 8, false, true, false);
    for (int i = 0; i < nBoth; ++i)
        sheet.Cell(Range('A', row(105) + i, 'K', row(105) + i), Tr(both[i].label), 1, 8, false, true, false);
    for (int i = 0; i < nAccepted; ++i)
        sheet.Cell(Range('A', acceptedTop(i), 'K', acceptedBottom(i)), Tr(accepted[i].label), 1, 8, false, true,
                   false);
    sheet.Cell(Range('L', row(104), 'O', row(104)), Tr("Значение"), 1, 8, true, true, true);
    sheet.Cell(Range('P', row(104), 'R', row(104)), Tr("Ед. изм."), 1, 8, true, true, true);
    sheet.Cell(Range('S', row(104), 'V', row(104)), Tr("Значение"), 1, 8, true, true, true);
    sheet.Cell(Range('W', row(104), 'Y', row(104)), Tr("Ед. изм."), 1, 8, true, true, true);
    for (int i = 0; i < nBoth; ++i)
        sheet.Cell(Range('L', row(105) + i, 'O', row(105) + i), Result(both[i].fall), 1, 8, true, false, false);
    // The accepted values have no separate snowfall figure, so the columns L to R get empty framed
    // cells to keep the grid closed.
    for (int i = 0; i < nAccepted; ++i)
        sheet.Cell(Range('L', acceptedTop(i), 'R', acceptedBottom(i)), QString(), 1, 8, true, false, false);
    for (int i = 0; i < nBoth; ++i)
        sheet.Cell(Range('P', row(105) + i, 'R', row(105) + i), Tr("Вт/м2"), 1, 8, true, false, false);
    for (int i = 0; i < nBoth; ++i)
        sheet.Cell(Range('S', row(105) + i, 'V', row(105) + i), Result(both[i].move), 1, 8, true, false, false);
    // The accepted value stands in the right-hand columns whichever of the two cases governed.
    for (int i = 0; i < nAccepted; ++i)
        sheet.Cell(Range('S', acceptedTop(i), 'V', acceptedBottom(i)), Result(accepted[i].value), 1, 8, true, false,
                   false);
    for (int i = 0; i < nBoth; ++i)
        sheet.Cell(Range('W', row(105) + i, 'Y', row(105) + i), Tr("Вт/м2"), 1, 8, true, false, false);
    for (int i = 0; i < nAccepted; ++i)
        sheet.Cell(Range('W', acceptedTop(i), 'Y', acceptedBottom(i)), Tr(accepted[i].unit), 1, 8, true, false,
                   false);
    // Three outlines: the caption row, the snowfall columns down to the last row, and the whole
    // table.
    sheet.Outline(Range('A', row(104), 'Y', row(104)));
    sheet.Outline(Range('L', row(104), 'R', row(120)));
    sheet.Outline(Range('A', row(104), 'Y', row(120)));
}

// The captions of a two-column value table over rows top and top + 1; from
// column L on when both cases are shown, from column S when only the
// governing one is.
void WriteCaptions(const CSheet& sheet, int top, int size, bool both)
{
    // When only the right-hand pair is written, the columns L to R stay blank, and WriteCoolant
    // and WritePower fill them with empty framed cells themselves.
    if (both)
    {
        sheet.Cell(Range('L', top, 'O', top + 1), Tr("Значение"), 1, size, true, true, true);
        sheet.Cell(Range('P', top, 'R', top + 1), Tr("Ед. изм."), 1, size, true, true, true);
    }
    sheet.Cell(Range('S', top, 'V', top + 1), Tr("Значение"), 1, size, true, true, true);
    sheet.Cell(Range('W', top, 'Y', top + 1), Tr("Ед. изм."), 1, size, true, true, true);
}

// Surface temperatures, rows 122 to 131 from top.
void WriteTemperatures(const CSheet& sheet, int top, const CSnowMeltResult& q)
{
    // Rows are numbered from 122 here. Captions, three lines and the closing line take two rows
    // each, which makes the 10 rows reserved by the caller.
    auto row = [top](int n) { return top + n - 122; };
    sheet.Cell(Range('A', row(122), 'K', row(123)), Tr("Температура"), 1, 10, false, true, false);
    WriteCaptions(sheet, row(122), 10, true);
    const struct
    {
        const char* label;
        double fall;
        double move;
    } lines[] = {{"- из условий плавления снега:", q.T_plav_sneg, q.T_plav_perenos},
                 {"- из условий незамерзания воды:", q.T_naled_sneg, q.T_naled_perenos},
                 {"- принятая расчетная площадки:", q.T_pl_sneg, q.T_pl_perenos}};
    // Starts below the captions and moves on by two rows for each line, so after the loop it
    // stands at row 130, ready for the closing line.
    int r = row(124);
    for (const auto& line : lines)
    {
        sheet.Cell(Range('A', r, 'K', r + 1), Tr(line.label), 1, 10, false, true, false);
        sheet.Cell(Range('L', r, 'O', r + 1), Result(line.fall), 1, 8, true, false, false);
        sheet.Cell(Range('P', r, 'R', r + 1), Tr("°С"), 1, 8, true, false, false);
        sheet.Cell(Range('S', r, 'V', r + 1), Result(line.move), 1, 8, true, false, false);
        sheet.Cell(Range('W', r, 'Y', r + 1), Tr("°С"), 1, 8, true, false, false);
        r += 2;
    }
    sheet.Cell(Range('A', r, 'K', r + 1), Tr("Температура площадки:"), 1, 10, false, true, false);
    // There is one temperature for the area as a whole, so the snowfall side stays empty and the
    // value goes to the right.
    sheet.Cell(Range('L', r, 'R', r + 1), QString(), 1, 8, true, false, false);
    sheet.Cell(Range('S', r, 'V', r + 1), Result(q.T_pl_MAX), 1, 8, true, false, false);
    sheet.Cell(Range('W', r, 'Y', r + 1), Tr("°С"), 1, 8, true, false, false);
    sheet.Outline(Range('A', row(122), 'Y', row(131)));
    sheet.Outline(Range('L', row(122), 'R', row(131)));
}

// Coolant temperatures, rows 134 to 139 from top.
void WriteCoolant(const CSheet& sheet, int top, const CSnowMeltResult& q)
{
    // Counts straight from top: three bands of two rows, for the heading, the calculated and the
    // accepted temperature, 6 rows in all.
    sheet.Cell(Range('A', top, 'K', top + 1), Tr("Температура теплоносителя"), 1, 10, false, true, true);
    sheet.Cell(Range('A', top + 2, 'K', top + 3), Tr("Расчетная:"), 1, 10, false, true, false);
    sheet.Cell(Range('A', top + 4, 'K', top + 5), Tr("Принимаемая:"), 1, 10, false, true, false);
    WriteCaptions(sheet, top, 10, false);
    // Runs for top, top + 2 and top + 4 and closes the unused snowfall side of each band, the
    // heading included.
    for (int r = top; r <= top + 4; r += 2)
        sheet.Cell(Range('L', r, 'R', r + 1), QString(), 1, 8, true, false, false);
    // The calculated temperature comes first and the accepted one, in whole degrees, below it; the
    // accepted one is what the coolant properties are looked up at.
    sheet.Cell(Range('S', top + 2, 'V', top + 3), Result(q.Temp_tn), 1, 8, true, false, false);
    sheet.Cell(Range('S', top + 4, 'V', top + 5), Result(q.Temp_prin), 1, 8, true, false, false);
    sheet.Cell(Range('W', top + 2, 'Y', top + 3), Tr("°С"), 1, 8, true, false, false);
    sheet.Cell(Range('W', top + 4, 'Y', top + 5), Tr("°С"), 1, 8, true, false, false);
    sheet.Outline(Range('A', top, 'Y', top + 5));
    sheet.Outline(Range('L', top, 'R', top + 5));
}

// The heating power of the area, rows 142 to 145 from top.
void WritePower(const CSheet& sheet, int top, const CSnowMeltResult& q)
{
    // Two bands of two rows, the heading and the total power, matching the 4 rows the caller
    // reserves.
    sheet.Cell(Range('A', top, 'K', top + 1), Tr("Обогрев площадки"), 1, 10, false, true, true);
    sheet.Cell(Range('A', top + 2, 'K', top + 3), Tr("Полная мощность:"), 1, 10, false, true, false);
    sheet.Cell(Range('L', top, 'R', top + 1), QString(), 1, 8, true, false, false);
    WriteCaptions(sheet, top, 10, false);
    sheet.Cell(Range('L', top + 2, 'R', top + 3), QString(), 1, 8, true, false, false);
    sheet.Cell(Range('S', top + 2, 'V', top + 3), Result(q.Q_summ), 1, 8, true, false, false);
    sheet.Cell(Range('W', top + 2, 'Y', top + 3), Tr("Вт"), 1, 8, true, false, false);
    sheet.Outline(Range('A', top, 'Y', top + 3));
    sheet.Outline(Range('L', top, 'R', top + 3));
}

} // namespace

QString PictureFolder()
{
    // Ends with a slash because the picture names are appended to it directly.
    return QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Modules/QuorelWarmSquare/");
}

int WriteHeatReport(IReportManager* manager, const CSquareData& data, const QString& pictureFolder)
{
    // The same code serves both kinds of run: with a null manager nothing is written, yet the
    // cursor takes the same steps, so the page count agrees with that of the printed report.
    const CSheet sheet(manager);
    CReportRowCursor cursor(manager, true);
    if (manager)
    {
        // Numbering is reset and the pictures are inserted before the first cell. The pictures
        // have fixed positions and take no rows from the cursor, so the layout of the first page
        // has to leave room for them.
        manager->ResetPageNumber();
        manager->InsertPictureAt(pictureFolder + QStringLiteral("form1.bmp"), 5, 80, -1, -1);
        manager->InsertPictureAt(pictureFolder + QStringLiteral("form2.bmp"), 5, 150, -1, -1);
    }
    // Each block is given the first of the rows reserved for it; the number passed to Place has to
    // equal the rows the block writes, otherwise the next block would overlap it or leave a gap.
    WriteFormulaPage(sheet, cursor.Place(33), data);
    cursor.BreakPage();

    // The layers, from the pipe outwards.
    const int heading = cursor.Place(2);
    sheet.Cell(Range('E', heading, 'H', heading + 1), Tr("3. Слои площадки"), 0, 10, true, true, true);
    WriteLayers(sheet, cursor, Tr("над трубами"), data.LayersOver);
    cursor.Skip(2);
    WriteLayers(sheet, cursor, Tr("под трубами"), data.LayersUnder);
    cursor.BreakPage();

    // The results: fluxes, surface and coolant temperatures, power.
    const CSnowMeltResult& results = data.Results;
    // The four result blocks take 19, 10, 6 and 4 rows, with 4 rows skipped between them: 43 rows
    // on the page begun above.
    WriteFluxes(sheet, cursor.Place(19), results);
    cursor.Skip(1);
    WriteTemperatures(sheet, cursor.Place(10), results);
    cursor.Skip(1);
    WriteCoolant(sheet, cursor.Place(6), results);
    cursor.Skip(2);
    WritePower(sheet, cursor.Place(4), results);
    // Comes last, when the cells have been written; a counting run has nothing to show.
    if (manager)
        manager->ShowReport();
    // The page the cursor ended on, which is the length of the section.
    return cursor.Page();
}

QuorelSurfaceLoops::TCollectorSet SquareCollectors(const CSquareData& data)
{
    // The shared calculation expects a set of surfaces, so the area is wrapped as a single one
    // holding the record's loops. WriteHydraulicReport wraps it the same way, which keeps
    // collectors and loops in agreement.
    QuorelSurfaceLoops::TSurfaces surfaces(1);
    surfaces.front().Loops = data.Loops;
    // The density comes from the record's coolant row, so the collectors are out of date once the
    // coolant or its accepted temperature changes.
    return QuorelSurfaceLoops::CalculateCollectors(surfaces, data.CoolantParams.RO);
}

int WriteHydraulicReport(IReportManager* manager, const CSquareData& data,
                         const QuorelSurfaceLoops::TCollectorSet& collectors, const QString& pictureFolder)
{
    // One surface: the area, without a room name.
    QuorelSurfaceLoops::TSurfaces surfaces(1);
    // The collectors come in as an argument and are not worked out again here; they should belong
    // to these same loops, as SquareCollectors gives them.
    surfaces.front().Loops = data.Loops;

    // Without a collector diameter or a coolant density the velocity in the
    // collector, and with it the collector's loss, is unknown: empty cells.
    const bool densityKnown = data.CoolantParams.RO > 0.0 && std::isfinite(data.CoolantParams.RO);
    // A second set is built because the caller's is constant; its collectors keep their own
    // velocity and loss.
    QuorelSurfaceLoops::TCollectorSet shown;
    // Taken by value, so the two fields can be changed in the copy.
    for (QuorelCoolantDatabase::CCollectorData collector : collectors)
    {
        // Written as a negated comparison so that a NaN diameter is caught together with 0 and
        // negative ones.
        if (!densityKnown || !(collector.DiamCollector > 0.0))
        {
            collector.Velocity = std::numeric_limits<double>::quiet_NaN();
            collector.PressureLoss = std::numeric_limits<double>::quiet_NaN();
        }
        // Collectors with unknown values are kept as well, so the report still lists them with
        // their other data.
        shown.insert(collector);
    }
    // Hands over the adjusted set, not the one received, and returns what the shared sheet writer
    // gives.
    return QuorelSurfaceLoops::WriteHydraulicReportSheet(manager, surfaces, shown, pictureFolder, true);
}

} // namespace QuorelWarmSquare
