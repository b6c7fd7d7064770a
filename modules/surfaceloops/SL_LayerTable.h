#pragma once

#include "LayerData.h"

#include <QString>
#include <QStringList>

#include "FieldValue.h"

#include <QObject>

#include <vector>

class QBoxLayout;
class QFont;
class QLabel;
class QTableWidget;
class QLineEdit;
class CCommonDatabaseSet;

namespace QuorelSurfaceLoops
{

// Read-only value boxes: grey base (211, 211, 211), (236, 233, 216) when disabled.
void SetReadOnlyColours(QLineEdit* box);

// A notice under fields (where a reference base gives other values than the
// project): a hidden, word-wrapped label of that object name and font,
// added to the layout.
QLabel* AddNotice(QWidget* parent, QBoxLayout* layout, const QFont& font, const QString& name);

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

// The first of names ("group: material", as the layer picker writes a
// layer) that the material database holds with a usable conductivity, as a
// layer of thickness cm with the database's conductivity and the picker's
// text. False, layer untouched, when the database holds none of them.
bool DatabaseLayer(CCommonDatabaseSet* databases, const QStringList& names, double thickness,
                   QuorelMaterialDatabase::CLayerData& layer);

} // namespace QuorelSurfaceLoops
