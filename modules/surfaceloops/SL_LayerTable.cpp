/*
 * Keeps a three-column layer table in step with the values behind it, and offers some helpers for
 * layer tables and their fields. Fill is how rows get into a CLayerTableValues: it drops the old
 * values and appends a row with two bound values for each layer. Pick and RemoveRow therefore read
 * the layers out, alter that set and hand it back to Fill. Table row n stands for m_rows[n], which
 * is how a row number finds its values. WriteLayerRow writes plain cells without such values, and
 * DatabaseLayer finds a layer by name without any table.
 */
#include "SL_LayerTable.h"

#include "CommonDatabaseSet.h"
#include "FieldWidth.h"
#include "LayerDialog.h"
#include "MaterialDatabase.h"
#include "SL_TableRows.h"
#include "UserNumber.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>


namespace QuorelSurfaceLoops
{

void SetReadOnlyColours(QLineEdit* box)
{
    QPalette palette = box->palette();
    // A palette holds a separate colour for each group, so all three are set; otherwise the box
    // would fall back to its old base colour when its window goes inactive or the box is disabled.
    palette.setColor(QPalette::Active, QPalette::Base, QColor(211, 211, 211));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(211, 211, 211));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(236, 233, 216));
    box->setPalette(palette);
}

QLabel* AddNotice(QWidget* parent, QBoxLayout* layout, const QFont& font, const QString& name)
{
    auto* notice = new QLabel(parent);
    notice->setObjectName(name);
    notice->setWordWrap(true);
    notice->setFont(font);
    notice->hide();
    layout->addWidget(notice);
    return notice;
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
    // Three decimals, or the digits a project's value needs, so that a
    // value shown comes back as it was.
    table->setItem(row, 1, new QTableWidgetItem(LayerCellText(thickness)));
    table->setItem(row, 2, new QTableWidgetItem(LayerCellText(lambda)));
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

namespace
{

// The layer picker: a new layer (add) or the layer given, opened with its
// own name and values. True when the user accepted something other than
// what was given.
bool PickLayerValues(CCommonDatabaseSet* databases, bool add, QString& name, double& thickness, double& lambda,
                     double lambdaLimit)
{
    if (!databases)
        return false;
    const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase> materials = databases->GetMaterialDatabase();
    if (!materials)
        return false;
    if (add)
    {
        if (!materials->SelectLayerMaterial(QString(), QString(), 0.0, lambdaLimit))
            return false;
        // The picker hands back the conductivity before the thickness, the reverse of this
        // function's own parameters.
        materials->GetSelectedLayerMaterial(name, lambda, thickness);
        return true;
    }
    // Kept aside because the edit call works on the caller's variables; the exact comparison below
    // then tells a real change (5 cm made 5.5) from an OK on untouched values.
    const QString storedName = name;
    const double storedThickness = thickness;
    const double storedLambda = lambda;
    if (!QuorelMaterialDatabase::EditStoredLayer(*materials, name, thickness, lambda, lambdaLimit))
        return false;
    // Accepted as it was: the row stays as it is.
    return !(name == storedName && thickness == storedThickness && lambda == storedLambda);
}

} // namespace

CLayerTableValues::CLayerTableValues(QTableWidget* table, const QuorelModuleSkeleton::CFieldSpec& thickness,
                                     const QuorelModuleSkeleton::CFieldSpec& lambda, const QString& title,
                                     QObject* parent)
    : QObject(parent), m_table(table), m_thickness(thickness), m_lambda(lambda), m_title(title)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    FitLayerColumns(table);
}

void CLayerTableValues::Clear()
{
    // The values are deleted here at once, and the list is emptied after them so that no row keeps
    // a pointer to a deleted value. The table's own rows are left for the caller to remove.
    for (const CRow& row : m_rows)
    {
        delete row.thickness;
        delete row.lambda;
    }
    m_rows.clear();
}

void CLayerTableValues::AppendRow(const QString& name, double thickness, double lambda)
{
    // The row goes to the end of the table and its values to the end of m_rows, so both get the
    // same index as long as they start out equally long.
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    // The name is chosen in the layer picker, never typed; a click on it
    // selects the row for "Изменить" and "Удалить".
    QTableWidgetItem* nameItem = new QTableWidgetItem(name);
    nameItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    nameItem->setForeground(QColor(0, 0, 0));
    nameItem->setToolTip(name); // whole where the column is narrower
    m_table->setItem(row, 0, nameItem);
    CRow values;
    values.name = name;
    const std::pair<const QuorelModuleSkeleton::CFieldSpec*, double> cells[] = {{&m_thickness, thickness},
                                                                                {&m_lambda, lambda}};
    for (int column = 1; column <= 2; ++column)
    {
        auto* value = new QuorelModuleSkeleton::CFieldValue(*cells[column - 1].first, this);
        value->SetTitle(m_title);
        // The value is set before Changed is connected, so filling the table is not reported as a
        // user's edit.
        value->SetValue(cells[column - 1].second);
        value->BindCell(m_table, row, column);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CLayerTableValues::Changed);
        (column == 1 ? values.thickness : values.lambda) = value;
    }
    m_rows.push_back(values);
    ColourRow(m_table, row);
}

void CLayerTableValues::Fill(const QuorelMaterialDatabase::TLayerSet& layers)
{
    // Every row's values are made again: a row's refusal names its row.
    Clear();
    // Emptied together with m_rows, so that AppendRow starts again at row 0 in both.
    m_table->setRowCount(0);
    for (const QuorelMaterialDatabase::CLayerData& layer : layers)
        AppendRow(layer.LayerMaterial, layer.Thickness, layer.Lambda);
    FitLayerColumns(m_table);
    m_table->resizeRowsToContents();
}

QuorelMaterialDatabase::TLayerSet CLayerTableValues::Layers() const
{
    QuorelMaterialDatabase::TLayerSet layers;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        layers.insert(QuorelMaterialDatabase::CLayerData(static_cast<unsigned int>(row), m_rows[row].name,
                                                         m_rows[row].thickness->Value(),
                                                         m_rows[row].lambda->Value()));
    return layers;
}

bool CLayerTableValues::Pick(CCommonDatabaseSet* databases, int row, double lambdaLimit)
{
    // A row outside the list means a new layer: with three rows, -1 and 3 both add, while 0 to 2
    // change a layer.
    const bool add = row < 0 || row >= int(m_rows.size());
    QString name;
    double thickness = 0.0;
    double lambda = 0.0;
    if (!add)
    {
        name = m_rows[row].name;
        thickness = m_rows[row].thickness->Value();
        lambda = m_rows[row].lambda->Value();
    }
    if (!PickLayerValues(databases, add, name, thickness, lambda, lambdaLimit))
        return false;
    // Read out before Fill, which deletes the values these layers come from.
    QuorelMaterialDatabase::TLayerSet layers = Layers();
    if (add)
        layers.insert(QuorelMaterialDatabase::CLayerData(static_cast<unsigned int>(m_rows.size()), name, thickness,
                                                         lambda));
    else
    {
        // The set is searched by the row number, hence the empty name and the zeros in the key.
        // The old layer has to go first, because insert changes nothing while an equal element is
        // there.
        layers.erase(QuorelMaterialDatabase::CLayerData(static_cast<unsigned int>(row), QString(), 0.0, 0.0));
        layers.insert(QuorelMaterialDatabase::CLayerData(static_cast<unsigned int>(row), name, thickness, lambda));
    }
    Fill(layers);
    // Fill rebuilt the rows and so lost the selection; it returns to the changed row.
    if (!add)
        m_table->setCurrentCell(row, 0);
    return true;
}

void CLayerTableValues::RemoveRow(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    QuorelMaterialDatabase::TLayerSet layers;
    // Counts only the rows kept, which closes the gap: removing row 1 of 0, 1, 2 leaves the last
    // layer with number 1.
    unsigned int id = 0;
    for (std::size_t index = 0; index < m_rows.size(); ++index)
        if (int(index) != row)
            layers.insert(QuorelMaterialDatabase::CLayerData(id++, m_rows[index].name, m_rows[index].thickness->Value(),
                                                             m_rows[index].lambda->Value()));
    Fill(layers);
}

// Gives null for a row that does not exist and for the name column. The pointer holds only until
// the rows are rebuilt, which Fill does on its own and on behalf of Pick and RemoveRow.
QuorelModuleSkeleton::CFieldValue* CLayerTableValues::Value(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return nullptr;
    return column == 1 ? m_rows[row].thickness : column == 2 ? m_rows[row].lambda : nullptr;
}

bool CLayerTableValues::FinishEdits()
{
    bool taken = true;
    for (const CRow& row : m_rows)
    {
        // FinishEdit stands before && so that it runs for each value even after a refusal; the
        // other way round, the first false would leave the later edits open.
        taken = row.thickness->FinishEdit() && taken;
        taken = row.lambda->FinishEdit() && taken;
    }
    return taken;
}

bool DatabaseLayer(CCommonDatabaseSet* databases, const QStringList& names, double thickness,
                   QuorelMaterialDatabase::CLayerData& layer)
{
    if (!databases)
        return false;
    const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase> materials = databases->GetMaterialDatabase();
    if (!materials)
        return false;
    // The order of names decides, not the order of the database: a later name is tried only when
    // the earlier ones gave no usable material.
    for (const QString& name : names)
    {
        // Exactly two non-empty parts count: "A: B" gives group A and material B, while "A" or "A:
        // B: C" is passed over.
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
                // A material whose K2 does not read as a number is skipped like an unusable one,
                // and the search goes on with the next material.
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
