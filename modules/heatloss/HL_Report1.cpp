// Report section 1: design climate and required resistances.

#include "HL_Report.h"

#include "HL_Fields.h"
#include "HL_Norms.h"
#include "HL_Ranges.h"
#include "HL_ReportCells.h"
#include "ProjectFileText.h"
#include "ReportCursor.h"

#include <QApplication>
#include <QCoreApplication>

namespace QuorelHeatLoss
{

namespace
{

// The texts of this section are looked up in the context "CTab_01"; a text without a translation
// comes back unchanged.
QString Tr(const char* text)
{
    return QApplication::translate("CTab_01", text);
}

} // namespace

QString ClimateNormName(int climateEdition)
{
    return climateEdition != 0 ? Tr("СП 131.13330.2012") : Tr("СНиП 23-01-99*");
}

QString Step1PicturePath()
{
    return QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Modules/QuorelHeatLoss/form1.png");
}

int Step1ReportPageCount(const CTab1Data& data)
{
    // Counting runs the same layout with no manager, so the count follows any change to the rows
    // below. The climate edition and ownClimate can be left at their defaults because they alter
    // the wording of one text, not the number of rows.
    return WriteStep1Report(nullptr, data);
}

int WriteStep1Report(QuorelInterfaces::IReportManager* manager, const CTab1Data& data, int climateEdition,
                     bool ownClimate)
{
    if (manager)
        manager->ResetPageNumber();
    QuorelModuleSkeleton::CReportRowCursor cursor(manager, false);
    const CReportCellWriter cell(manager);

    // Page 1: rows 4 to 36 (the first writable row and 33 rows).
    const int r = cursor.Place(33);
    // The cells below are placed relative to r, but the formula picture goes to a fixed position,
    // so the two fit together only while the block starts at row 4.
    Q_ASSERT(r == 4);
    cell(0, QStringLiteral("A:E"), r, r, Tr("1. Исходные данные"), 10, true, true, true);
    cell(3, QStringLiteral("A:A"), r + 1, r + 1, Tr("№"), 8, true);
    cell(3, QStringLiteral("B:M"), r + 1, r + 1, Tr("Наименование показателя"), 8, true);
    cell(3, QStringLiteral("N:O"), r + 1, r + 1, Tr("Ед. изм."), 8, true);
    cell(3, QStringLiteral("P:Q"), r + 1, r + 1, Tr("Значение"), 8, true);
    cell(3, QStringLiteral("A:A"), r + 2, r + 3, Tr("1"), 8, true);
    cell(1, QStringLiteral("B:M"), r + 2, r + 3, Tr("Район строительства"), 8, true);
    // The region has no unit, so its text takes the unit and value columns together.
    cell(1, QStringLiteral("N:Q"), r + 2, r + 3, data.BuildingRegion, 8, true);
    const struct
    {
        const char* number;
        const char* name;
        const char* unit;
        double value;
        int decimals;
    } climate[] = {
        // As the page's fields show them.
        {"2", "Расчетная (для отопления) температура наружного воздуха", "°С", data.CalculatedTemp,
         ShownFieldDecimals("CalculatedTemp", data.CalculatedTemp)},
        {"3", "Средняя температура отопительного периода", "°С", data.AverTempHeatingSeason,
         ShownFieldDecimals("AverTempHeatingSeason", data.AverTempHeatingSeason)},
        {"4", "Продолжительность отопительного периода", "сутки", data.HeatingSeason,
         ShownFieldDecimals("HeatingSeason", data.HeatingSeason)},
    };
    // Three lines of two rows fill rows 8 to 13; row 14 stays empty before the explanation.
    int row = r + 4;
    for (const auto& line : climate)
    {
        cell(3, QStringLiteral("A:A"), row, row + 1, Tr(line.number), 8, true);
        cell(1, QStringLiteral("B:M"), row, row + 1, Tr(line.name), 8, true);
        cell(1, QStringLiteral("N:O"), row, row + 1, Tr(line.unit), 8, true);
        cell.Number(1, QStringLiteral("P:Q"), row, row + 1, line.value, line.decimals, 8, true);
        row += 2;
    }
    // There are five texts whichever first sentence is chosen. At two rows each they take rows 15
    // to 24 and end just above the legend, so a sixth would run into it in the full width of the
    // page.
    const QString explanation[] = {
        ownClimate ? Tr("Расчетные климатические характеристики заданы в проекте; по %1 они другие.")
                         .arg(ClimateNormName(climateEdition))
                   : Tr("Расчетные климатические характеристики приняты по %1.").arg(ClimateNormName(climateEdition)),
        Tr("Градусо-сутки отопительного периода определяются по формуле: ГСОП=(Tвн-Тср)Z"),
        Tr("Требуемое приведенное сопротивление теплопередаче ограждающих конструкций"),
        Tr("находится в зависимости от ГСОП по таблицам СНиП II-3-79* и СНиП 23-02-2003, "),
        Tr("для производственных зданий с теплоизбытками свыше 23 Вт/м3 Rтр определяются по формуле:")};
    row = r + 11; // row 15
    for (const QString& text : explanation)
    {
        cell(0, QStringLiteral("A:Q"), row, row + 1, text, 10, false);
        row += 2;
    }
    // Six texts of two rows take rows 25 to 36, which uses up the 33 rows reserved from row 4.
    // Another line here needs a larger Place.
    const QString legend[] = {Tr("n - коэффициент положения конструкции"),
                              Tr("tint - расчетная температура внутреннего воздуха"),
                              Tr("text - расчетная температура наружного воздуха;"),
                              QString::fromUtf8("Δ") + Tr(" tn - допустимый перепад температур между внутренним"),
                              Tr("воздухом и поверхностью ограждающих конструкций;"),
                              QString::fromUtf8("α") + Tr("int - коэффициент теплоотдачи ограждающей конструкции")};
    // Beside the formula picture (300 wide from the left margin, which the
    // first seven columns of 43 would not quite clear).
    row = r + 21; // row 25
    for (const QString& text : legend)
    {
        cell(0, QStringLiteral("I:Q"), row, row + 1, text, 10, false);
        row += 2;
    }
    // The picture does not pass through the row cursor and takes no rows of its own, so leaving it
    // out when only counting does not change the page count.
    if (manager)
        manager->InsertPictureAt(Step1PicturePath(), 5, 450, -1, -1);

    // One page per mode.
    const struct
    {
        const char* name;
        // A pointer to member lets one loop read all fourteen resistances of a mode. The order of
        // this table is the printed order, and the printed numbers come from it.
        double CBuildingTypeNorms::*field;
    } norms[] = {
        {"Стены наружные", &CBuildingTypeNorms::Walls},
        {"Покрытия", &CBuildingTypeNorms::Coatings},
        {"Перекрытия чердачные", &CBuildingTypeNorms::CoveringLoft},
        {"Перекрытия над проездами", &CBuildingTypeNorms::CoveringPassage},
        {"Перекрытия над подвалами, сообщающимися с наружным воздухом", &CBuildingTypeNorms::CoveringBasement},
        {"Перекрытия над неотапливаемыми подвалами со световыми проемами", &CBuildingTypeNorms::CoveringBasement1},
        {"Перекрытия над неотапливаемыми подвалами без световых проемов", &CBuildingTypeNorms::CoveringBasement2},
        {"Перекрытия над неотапливаемыми техподпольями", &CBuildingTypeNorms::CoveringBasement3},
        {"Окна и балконные двери", &CBuildingTypeNorms::Windows},
        {"Фонари зенитные", &CBuildingTypeNorms::Lamp},
        {"Витрины и витражи", &CBuildingTypeNorms::ShopWindow},
        {"Двери первого этажа", &CBuildingTypeNorms::Doors1},
        {"Двери этажей выше первого", &CBuildingTypeNorms::Doors2},
        {"Ворота", &CBuildingTypeNorms::Gates},
    };
    for (const CModeData& mode : data.Modes)
    {
        // Breaking before the block, not after it, leaves no empty page at the end; without modes
        // the section is its first page alone.
        cursor.BreakPage();
        const int b = cursor.Place(38);
        cell(0, QStringLiteral("A:Q"), b, b, Tr("Условия и требуемые приведенные термические сопротивления"), 10,
             true, true);
        // The column headers take three rows, so that their texts wrap whole.
        cell(1, QStringLiteral("A:B"), b + 2, b + 4, Tr("Режим"), 10, true);
        cell(1, QStringLiteral("C:F"), b + 2, b + 4, Tr("Расчетная темп. воздуха в помещениях,°С"), 10, true);
        cell(1, QStringLiteral("G:J"), b + 2, b + 4, Tr("Относительная влажность воздуха в помещениях, %"), 10,
             true);
        cell(1, QStringLiteral("K:N"), b + 2, b + 4, Tr("Градусо-сутки отопит. периода,°С * сутки"), 10, true);
        cell(1, QStringLiteral("O:Q"), b + 2, b + 4, Tr("Темп. точки росы, °С"), 10, true);
        // The values stand in a single row, directly under the three header rows b + 2 to b + 4.
        const int v = b + 5;
        cell.Number(1, QStringLiteral("A:B"), v, v, mode.ModeId, 0, 10, true);
        // As the page shows them.
        cell.Number(1, QStringLiteral("C:F"), v, v, mode.TempInside, ShownFieldDecimals("TempInside", mode.TempInside), 10, true);
        cell.Number(1, QStringLiteral("G:J"), v, v, mode.Humidity, ShownFieldDecimals("Humidity", mode.Humidity), 10, true);
        // No degree-days where the climate lacks what they are worked out
        // from (or the page shows none): the cell stays empty, as the page's
        // field.
        if (DegreeDaysKnown(data))
            cell.Number(1, QStringLiteral("K:N"), v, v, mode.DayDegreesHeatingSeason,
                        Step1ResultDecimals(mode.DayDegreesHeatingSeason), 10, true);
        else
            cell(1, QStringLiteral("K:N"), v, v, QString(), 10, true);
        cell.Number(1, QStringLiteral("O:Q"), v, v, mode.DewPoint, Step1ResultDecimals(mode.DewPoint), 10, true);
        // Row v + 1 stays empty, setting the building type apart from the values above.
        cell(0, QStringLiteral("A:Q"), v + 2, v + 2, Tr("Назначение здания: ") + mode.Norms.BuildingType, 10, false);
        cell(3, QStringLiteral("A:B"), v + 3, v + 4, Tr("№"), 10, true);
        cell(3, QStringLiteral("C:M"), v + 3, v + 4, Tr("Наименование конструкции"), 10, true);
        cell(3, QStringLiteral("N:Q"), v + 3, v + 4, Tr("Rтр, м²·°С/Вт"), 10, true);
        int i = 1;
        for (const auto& norm : norms)
        {
            // Counted from 1, so that the first line falls on v + 5, just below the two header
            // rows v + 3 and v + 4; the second falls on v + 7.
            const int n = v + 3 + 2 * i;
            // Reads the field this line of the table points to from the norms of the current mode.
            const double value = mode.Norms.*norm.field;
            cell.Number(1, QStringLiteral("A:B"), n, n + 1, i, 0, 10, true);
            cell(1, QStringLiteral("C:M"), n, n + 1, Tr(norm.name), 10, false);
            // A zero resistance is no result (a missing climate value or a
            // zero temperature difference): the cell stays empty.
            if (value > 0.0)
                cell.Number(1, QStringLiteral("N:Q"), n, n + 1, value, Step1ResultDecimals(value), 10, true);
            else
                cell(1, QStringLiteral("N:Q"), n, n + 1, QString(), 10, true);
            // Counts lines whose value is missing too, so a construction keeps the same number on
            // every mode's page.
            ++i;
        }
    }
    // Comes after the last cell of the last mode, since it ends the section.
    if (manager)
        manager->ShowReport();
    // The cursor moves on with or without a manager, so its page is the number of pages taken in
    // both cases.
    return cursor.Page();
}

} // namespace QuorelHeatLoss
