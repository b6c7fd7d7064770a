// Report section 2: layered constructions.

#include "HL_Report.h"

#include "HL_Ranges.h"
#include "HL_ReportCells.h"
#include "LayerDialog.h"
#include "ReportCursor.h"

#include <QApplication>

namespace QuorelHeatLoss
{

namespace
{

QString Tr(const char* text)
{
    return QApplication::translate("CTab_02", text);
}

using QuorelModuleSkeleton::CReportPageGeometry;
using QuorelModuleSkeleton::CReportRowCursor;

// Rows a page after the first can hold.
int RowsOfLaterPage()
{
    return CReportPageGeometry::LastLocalRow(2, false) - CReportPageGeometry::NextPageFirstLocalRow + 1;
}

// Places the rows of one construction: the whole construction on one page
// when it fits on a page at all, otherwise piece by piece; the name cell is
// written over the construction's rows of each page it lies on.
class CConstructionBlock
{
public:
    CConstructionBlock(CReportRowCursor& cursor, const CReportCellWriter& cell, const QString& name, int rows)
        : m_name(cursor, cell, QStringLiteral("A:B"), name)
    {
        if (rows <= RowsOfLaterPage())
        {
            m_next = cursor.Place(rows);
            m_reserved = rows;
            m_name.Cover(m_next, m_next + rows - 1);
        }
    }

    // The first row of the next piece of `rows` rows.
    int Piece(int rows)
    {
        if (m_reserved < rows)
            return m_name.Piece(rows);
        const int row = m_next;
        m_next += rows;
        m_reserved -= rows;
        return row;
    }

    void Finish() { m_name.Finish(); }

private:
    CReportSideCell m_name;
    int m_next = 0;
    int m_reserved = 0;
};

// A variant without a result (0) stays empty, as one the vector lacks.
bool HasVariant(const std::vector<double>& values, std::size_t i)
{
    return i < values.size() && values[i] > 0.0;
}

void WriteConstruction(CReportRowCursor& cursor, const CReportCellWriter& cell, const CConstructionData& c,
                       bool groundFloor)
{
    const int rows = 2 * int(c.Layers.size()) + (groundFloor ? 4 : 1);
    CConstructionBlock block(cursor, cell, c.ConstructionName, rows);
    for (const QuorelMaterialDatabase::CLayerData& layer : c.Layers)
    {
        const int r = block.Piece(2);
        cell(1, QStringLiteral("C:J"), r, r + 1, layer.LayerMaterial, 7, false);
        // The layer's conductivity and thickness as the layer picker shows
        // them, the resistances as the construction trees.
        cell.Shown(1, QStringLiteral("K:L"), r, r + 1, layer.Lambda, QuorelMaterialDatabase::LayerLambdaText(layer.Lambda),
                   8, true);
        cell.Shown(1, QStringLiteral("M:M"), r, r + 1, layer.Thickness,
                   QuorelMaterialDatabase::LayerThicknessText(layer.Thickness), 8, true);
        // A layer without a usable conductivity has no resistance.
        if (QuorelMaterialDatabase::IsLayerUsable(layer))
        {
            const double resistance = QuorelMaterialDatabase::LayerResistance(layer);
            cell.Shown(1, QStringLiteral("N:O"), r, r + 1, resistance, ConstructionValueText(resistance), 8, true);
        }
        else
            cell(1, QStringLiteral("N:O"), r, r + 1, QString(), 8, true);
    }
    if (!groundFloor)
    {
        const int r = block.Piece(1);
        cell(1, QStringLiteral("C:M"), r, r, Tr("Конструкция в целом: "), 10, false);
        if (HasVariant(c.ThermalResistanceReduced, 0))
            cell.Shown(1, QStringLiteral("N:O"), r, r, c.ThermalResistanceReduced[0],
                       ConstructionValueText(c.ThermalResistanceReduced[0]), 8, true);
        if (HasVariant(c.KHeatTransmission, 0))
            cell.Shown(1, QStringLiteral("P:Q"), r, r, c.KHeatTransmission[0],
                       ConstructionValueText(c.KHeatTransmission[0]), 8, true);
    }
    else
    {
        // The four zones stay together with their caption.
        const int r = block.Piece(4);
        cell(1, QStringLiteral("C:J"), r, r + 3, Tr("Конструкция в целом: "), 10, false);
        const char* zones[] = {"Зона 1", "Зона 2", "Зона 3", "Зона 4"};
        for (int zone = 0; zone < 4; ++zone)
        {
            const int z = r + zone;
            cell(1, QStringLiteral("K:M"), z, z, Tr(zones[zone]), 8, true);
            const std::size_t i = std::size_t(zone);
            if (HasVariant(c.ThermalResistanceReduced, i))
                cell.Shown(1, QStringLiteral("N:O"), z, z, c.ThermalResistanceReduced[i],
                           ConstructionValueText(c.ThermalResistanceReduced[i]), 8, true);
            if (HasVariant(c.KHeatTransmission, i))
                cell.Shown(1, QStringLiteral("P:Q"), z, z, c.KHeatTransmission[i],
                           ConstructionValueText(c.KHeatTransmission[i]), 8, true);
        }
    }
    block.Finish();
}

} // namespace

int Step2ReportPageCount(const TConstructionSet& walls, const TConstructionSet& floors,
                         const TConstructionSet& ceilings)
{
    return WriteStep2Report(nullptr, walls, floors, ceilings);
}

int WriteStep2Report(QuorelInterfaces::IReportManager* manager, const TConstructionSet& walls,
                     const TConstructionSet& floors, const TConstructionSet& ceilings)
{
    if (manager)
        manager->ResetPageNumber();
    CReportRowCursor cursor(manager, false);
    const CReportCellWriter cell(manager);

    const int h = cursor.Place(2);
    cell(3, QStringLiteral("A:B"), h, h + 1, Tr("Конструкция"), 8, true);
    cell(3, QStringLiteral("C:J"), h, h + 1, Tr("Материалы слоев"), 8, true);
    cell(3, QStringLiteral("K:L"), h, h + 1, QString::fromUtf8("λ") + Tr(" Вт/м К"), 8, true);
    cell(3, QStringLiteral("M:M"), h, h + 1, QString::fromUtf8("δ") + Tr(" см"), 8, true);
    cell(3, QStringLiteral("N:O"), h, h + 1, Tr("R м2 К/Вт"), 8, true);
    cell(3, QStringLiteral("P:Q"), h, h + 1, Tr("К Вт/м2 К"), 8, true);

    for (const CConstructionData& c : walls)
        WriteConstruction(cursor, cell, c, false);
    for (const CConstructionData& c : floors)
        WriteConstruction(cursor, cell, c, true);
    for (const CConstructionData& c : ceilings)
        WriteConstruction(cursor, cell, c, false);

    if (manager)
        manager->ShowReport();
    return cursor.Page();
}

} // namespace QuorelHeatLoss
