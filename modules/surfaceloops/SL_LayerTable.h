#pragma once

#include "LayerData.h"

#include <QString>
#include <QStringList>

#include "FieldGuard.h"
#include "FieldValue.h"

#include <QObject>

#include <vector>

class QTableWidget;
class QLineEdit;
class CCommonDatabaseSet;

namespace QuorelSurfaceLoops
{

// Read-only value boxes: grey base (211, 211, 211), (236, 233, 216) when disabled.
void SetReadOnlyColours(QLineEdit* box);

// A layer table has three columns: the layer name (not editable), the
// thickness in cm and the conductivity in W/(m K), both with three decimals
// (more where the value has more digits, so that it reads back as it was)
// and editable in place. A click on any cell selects the row.
void WriteLayerRow(QTableWidget* table, int row, const QString& name, double thickness, double lambda);
// A layer's thickness or conductivity as the layer tables show it (and the
// reports that list the layers print it).
QString LayerCellText(double value);

// The two number columns as wide as their texts and the name column as wide
// as the rest of the table, so that a long material name (shortened, whole
// in its tooltip) never pushes the thickness and conductivity out of view.
void FitLayerColumns(QTableWidget* table);
void FillLayerTable(QTableWidget* table, const QuorelMaterialDatabase::TLayerSet& layers);

// The guard of a number column of a surface table: the module's title and
// text for a text that is no number; a refusal names the column by its
// header and the row.
QuorelModuleSkeleton::CFieldGuard ColumnGuard(const QTableWidget* table, int column, const QString& title,
                                              const QString& notANumber);

// Binds the thickness and conductivity columns to the ranges the layer
// reader takes (a cell typed beyond them is refused where it is typed, the
// warning titled `title`; notANumber with %1 is the module's message for a
// text that is no number) and lets a click select a whole row.
void GuardLayerTable(QTableWidget* table, const QString& title, const QString& notANumber);

// The layers of a guarded table, numbered 0, 1, 2 ... in row order, read
// by the rules of their columns. False when a thickness or conductivity cell
// is not a number or lies outside the range of its column (row and column
// of the first such cell are given back; QuorelModuleSkeleton::
// CheckGuardedColumns says what is wrong with it).
bool LayersFromTable(const QTableWidget* table, QuorelMaterialDatabase::TLayerSet& layers, int* badRow = nullptr,
                     int* badColumn = nullptr);

// Runs the layer picker of the material database to add a row (row -1) or
// to change the given row: the picker opens with that row's own name,
// thickness and conductivity, and a row accepted without a change stays as
// it is. lambdaLimit -1 offers every material. True when the table changed.
bool PickLayer(CCommonDatabaseSet* databases, QTableWidget* table, int row, double lambdaLimit);

// The first of names ("group: material", as the layer picker writes a
// layer) that the material database holds with a usable conductivity, as a
// layer of thickness cm with the database's conductivity and the picker's
// text. False, layer untouched, when the database holds none of them.
// The layers of a layer table, each row's thickness and conductivity the
// views of the row's own values (fields of the module's field table, whose
// captions name the table and the column; a refusal adds the row): a cell
// typed beyond its range is refused where it is typed, shows the value in
// force again, and the layers are read from the values, never from the
// cells' texts.
class CLayerTableValues : public QObject
{
    Q_OBJECT

public:
    CLayerTableValues(QTableWidget* table, const QuorelModuleSkeleton::CFieldSpec& thickness,
                      const QuorelModuleSkeleton::CFieldSpec& lambda, const QString& title, QObject* parent);

    QTableWidget* Table() const { return m_table; }
    // The table shows these layers (the rows it held are dropped).
    void Fill(const QuorelMaterialDatabase::TLayerSet& layers);
    // The layers as the values hold them, numbered 0, 1, 2 ... in row order.
    QuorelMaterialDatabase::TLayerSet Layers() const;
    // The layer picker adds a row (row -1) or changes the row, opening with
    // its own name and values; true when the table changed.
    bool Pick(CCommonDatabaseSet* databases, int row, double lambdaLimit);
    void RemoveRow(int row);
    // The value of a row's thickness (column 1) or conductivity (column 2).
    QuorelModuleSkeleton::CFieldValue* Value(int row, int column) const;
    // OK: every edit of a cell under way ends; false when one was refused.
    bool FinishEdits();

signals:
    // A value of a row was committed.
    void Changed();

private:
    struct CRow
    {
        QString name;
        QuorelModuleSkeleton::CFieldValue* thickness = nullptr;
        QuorelModuleSkeleton::CFieldValue* lambda = nullptr;
    };
    void AppendRow(const QString& name, double thickness, double lambda);
    void Clear();

    QTableWidget* m_table;
    QuorelModuleSkeleton::CFieldSpec m_thickness;
    QuorelModuleSkeleton::CFieldSpec m_lambda;
    QString m_title;
    std::vector<CRow> m_rows;
};

bool DatabaseLayer(CCommonDatabaseSet* databases, const QStringList& names, double thickness,
                   QuorelMaterialDatabase::CLayerData& layer);

} // namespace QuorelSurfaceLoops
