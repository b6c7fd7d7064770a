#pragma once

#include "QuorelExport.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QTableWidget;

namespace Ui
{
class CLayerDialog;
}

namespace QuorelMaterialDatabase
{

class CMaterialDatabase;
class CMaterialGroup;

// The construction-layer picker "Параметры слоя": the material of one layer
// of a construction, chosen by group and material, with its conductivity and
// thickness. The material database owns one; the modules run it through
// CMaterialDatabase::SelectLayerMaterial and read it back through
// CMaterialDatabase::GetSelectedLayerMaterial.
class QUOREL_DATABASE_EXPORT CLayerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CLayerDialog(CMaterialDatabase* database, QWidget* parent = nullptr);
    ~CLayerDialog() override;

    // Prepares one run: the group and material to preselect (trimmed), the
    // thickness in cm and the conductivity limit (-1 for none: otherwise only
    // materials with a conductivity below it are offered).
    void setLayerValues(const QString& group, const QString& material, double thickness, double lambdaLimit);
    // Refills the group list from the database and selects the preset group
    // (or the first one).
    void fillLayerGroups();
    // The first item whose text, cut before its last "(" and the blank in
    // front of it, equals name; -1 when none.
    int findMaterialIndex(QComboBox* box, const QString& name) const;
    // Refills the material list with the group's materials under the limit.
    void fillMaterials(const CMaterialGroup& group);

    // Results after acceptance: "group: material", the conductivity in
    // W/(m K) and the thickness in cm.
    QString getLayerMaterial() const { return m_layerMaterial; }
    double getLambda() const { return m_lambda; }
    double getThickness() const { return m_thickness; }

public slots:
    void slotGroupChanged(int index);
    void slotMaterialChanged(int index);
    void slotClickedBtnOk();

private:
    Ui::CLayerDialog* m_pForm = nullptr;
    CMaterialDatabase* m_pDatabase = nullptr;
    double m_lambda = 0.0;        // W/(m K)
    double m_thickness = 0.0;     // cm
    double m_lambdaLimit = -1.0;  // -1: no limit
    QString m_groupName;
    QString m_materialName;
    QString m_layerMaterial;
};

// Thermal resistance in m2 K/W of the layers of a layer table of three
// columns (material, thickness in cm, conductivity in W/(m K)): the sum of
// thickness x 0.01 / conductivity over the rows. 0 for a table of another
// column count; a row without a positive conductivity adds nothing.
QUOREL_DATABASE_EXPORT double SumLayerResistance(const QTableWidget* layerTable);

} // namespace QuorelMaterialDatabase
