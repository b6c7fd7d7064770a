#include "SL_LayerTable.h"

#include "CommonDatabaseSet.h"
#include "FieldGuard.h"
#include "FieldRange.h"
#include "FieldWidth.h"
#include "LayerDialog.h"
#include "MaterialDatabase.h"
#include "SL_Ranges.h"
#include "SL_TableRows.h"
#include "UserNumber.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include <limits>

namespace QuorelSurfaceLoops
{

void SetReadOnlyColours(QLineEdit* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Active, QPalette::Base, QColor(211, 211, 211));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(211, 211, 211));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(236, 233, 216));
    box->setPalette(palette);
}

void WriteLayerRow(QTableWidget* table, int row, const QString& name, double thickness, double lambda)
{
    // The name is chosen in the layer picker, never typed; a click on it
    // selects the row for "Изменить" and "Удалить".
    QTableWidgetItem* nameItem = new QTableWidgetItem(name);
    nameItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    nameItem->setForeground(QColor(0, 0, 0));
    nameItem->setToolTip(name); // whole where the column is narrower
    table->setItem(row, 0, nameItem);
    // Three decimals, or the digits a project's value needs: the table is
    // read back into the record, and a value shown must come back as it was.
    table->setItem(row, 1, new QTableWidgetItem(LayerCellText(thickness)));
    table->setItem(row, 2, new QTableWidgetItem(LayerCellText(lambda)));
    // What a refused cell shows again.
    QuorelModuleSkeleton::RememberFieldTexts(table);
    ColourRow(table, row);
    FitLayerColumns(table);
    table->resizeRowsToContents();
}

QString LayerCellText(double value)
{
    return QuorelMaterialDatabase::LayerNumberText(value, 3);
}

void FitLayerColumns(QTableWidget* table)
{
    if (table->horizontalHeader()->count() < 3)
        return;
    QuorelModuleSkeleton::GiveRestToColumn(table, table->horizontalHeader(), 0);
}

void FillLayerTable(QTableWidget* table, const QuorelMaterialDatabase::TLayerSet& layers)
{
    table->setRowCount(0);
    for (const QuorelMaterialDatabase::CLayerData& layer : layers)
    {
        const int row = table->rowCount();
        table->insertRow(row);
        WriteLayerRow(table, row, layer.LayerMaterial, layer.Thickness, layer.Lambda);
    }
}

QuorelModuleSkeleton::CFieldGuard ColumnGuard(const QTableWidget* table, int column, const QString& title,
                                              const QString& notANumber)
{
    QuorelModuleSkeleton::CFieldGuard guard;
    guard.title = title;
    guard.notANumber = notANumber;
    if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
        guard.field = header->text().simplified();
    return guard;
}

void GuardLayerTable(QTableWidget* table, const QString& title, const QString& notANumber)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    FitLayerColumns(table);
    // A refused cell is named by its column's header and its row.
    for (const auto& column : {std::make_pair(1, Ranges::LayerThickness), std::make_pair(2, Ranges::LayerConductivity)})
        QuorelModuleSkeleton::GuardNumberColumn(table, column.first, column.second,
                                                ColumnGuard(table, column.first, title, notANumber));
}

bool LayersFromTable(const QTableWidget* table, QuorelMaterialDatabase::TLayerSet& layers, int* badRow,
                     int* badColumn)
{
    QuorelMaterialDatabase::TLayerSet result;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        QuorelMaterialDatabase::CLayerData layer;
        layer.LayerMaterialID = static_cast<unsigned int>(row);
        layer.LayerMaterial = table->item(row, 0) ? table->item(row, 0)->text() : QString();
        for (int column : {1, 2})
        {
            double value = 0.0;
            if (!QuorelModuleSkeleton::GuardedCellValue(table, row, column, value))
            {
                if (badRow)
                    *badRow = row;
                if (badColumn)
                    *badColumn = column;
                return false;
            }
            (column == 1 ? layer.Thickness : layer.Lambda) = value;
        }
        result.insert(layer);
    }
    layers = result;
    return true;
}

bool PickLayer(CCommonDatabaseSet* databases, QTableWidget* table, int row, double lambdaLimit)
{
    if (!databases)
        return false;
    const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase> materials = databases->GetMaterialDatabase();
    if (!materials)
        return false;
    QString name;
    double thickness = 0.0;
    double lambda = 0.0;
    if (row < 0)
    {
        if (!materials->SelectLayerMaterial(QString(), QString(), 0.0, lambdaLimit))
            return false;
        materials->GetSelectedLayerMaterial(name, lambda, thickness);
        row = table->rowCount();
        table->insertRow(row);
        WriteLayerRow(table, row, name, thickness, lambda);
        return true;
    }

    // The picker opens with the row's own values; a cell that holds no
    // number leaves its field empty for the user to fill.
    const auto cellValue = [table, row](int column) {
        double value = std::numeric_limits<double>::quiet_NaN();
        QuorelModuleSkeleton::GuardedCellValue(table, row, column, value);
        return value;
    };
    const QString storedName = table->item(row, 0) ? table->item(row, 0)->text() : QString();
    const double storedThickness = cellValue(1);
    const double storedLambda = cellValue(2);
    name = storedName;
    thickness = storedThickness;
    lambda = storedLambda;
    if (!QuorelMaterialDatabase::EditStoredLayer(*materials, name, thickness, lambda, lambdaLimit))
        return false;
    // Accepted as it was: the row stays as it is.
    if (name == storedName && thickness == storedThickness && lambda == storedLambda)
        return false;
    WriteLayerRow(table, row, name, thickness, lambda);
    return true;
}

bool DatabaseLayer(CCommonDatabaseSet* databases, const QStringList& names, double thickness,
                   QuorelMaterialDatabase::CLayerData& layer)
{
    if (!databases)
        return false;
    const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase> materials = databases->GetMaterialDatabase();
    if (!materials)
        return false;
    for (const QString& name : names)
    {
        const QStringList parts = name.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        const QString groupName = parts.at(0).trimmed();
        const QString materialName = parts.at(1).trimmed();
        for (const QuorelMaterialDatabase::CMaterialGroup& group : materials->GetMaterialGroups())
        {
            if (group.GetName().trimmed() != groupName)
                continue;
            for (const QuorelMaterialDatabase::CMaterialEntry& material : group.GetMaterials())
            {
                double lambda = 0.0;
                if (material.GetName().trimmed() != materialName || !material.IsUsable()
                    || !QuorelAuxiliary::ReadUserDouble(material.GetK2(), lambda))
                    continue;
                layer = QuorelMaterialDatabase::CLayerData(0, groupName + QStringLiteral(": ") + materialName,
                                                           thickness, lambda);
                return true;
            }
        }
    }
    return false;
}

} // namespace QuorelSurfaceLoops
