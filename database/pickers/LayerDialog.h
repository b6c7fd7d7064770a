#pragma once

#include "QuorelExport.h"
#include "RecordDialog.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QComboBox;

namespace QuorelModuleSkeleton
{
class CChoiceValue;
class CFieldValue;
class CFieldValues;
}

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
// CMaterialDatabase::GetSelectedLayerMaterial. A run with anything changed
// (a value typed, another group or material picked) asks before Cancel,
// Escape or the window's close button throw it away; "Принять" is its one
// default button.
class QUOREL_DATABASE_EXPORT CLayerDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    explicit CLayerDialog(CMaterialDatabase* database, QWidget* parent = nullptr);
    ~CLayerDialog() override;

    // Prepares one run: the group and material to preselect (trimmed), the
    // thickness in cm and the conductivity limit (-1 for none: otherwise only
    // materials with a conductivity below it are offered).
    void setLayerValues(const QString& group, const QString& material, double thickness, double lambdaLimit);
    // Prepares one run on a layer the project holds: its text "group:
    // material", thickness in cm and conductivity in W/(m K). The picker
    // opens with the layer's own values (its conductivity, not the
    // database's); a material that is not in the database, or not offered
    // under the limit, is listed under its stored name and the comment line
    // says so. Accepting without changes gives back the layer's own text
    // and numbers exactly; choosing another material takes that material's
    // conductivity from the database.
    void setStoredLayer(const QString& layerMaterial, double thickness, double lambda, double lambdaLimit);
    // The first item whose text, cut before its last "(" and the blank in
    // front of it, equals name; -1 when none.
    int findMaterialIndex(QComboBox* box, const QString& name) const;

    // Results after acceptance: "group: material", the conductivity in
    // W/(m K) and the thickness in cm.
    QString getLayerMaterial() const { return m_layerMaterial; }
    double getLambda() const { return m_lambda; }
    double getThickness() const { return m_thickness; }

public slots:
    void slotClickedBtnOk();

protected:
    // The layer as OK gives it: its text, conductivity and thickness.
    QString EditedState() const override;

private:
    // The comment line says the limit; no result yet.
    void prepare(double lambdaLimit);
    // Shows one run: the groups listed (the database's, with a stored
    // layer's own group the database lacks first), the group and material
    // chosen, the thickness in cm; the conductivity in W/(m K) of a stored
    // layer (none: the database's of the material). What is shown then is
    // the layer as shown.
    void showRun(const QStringList& groups, const QString& group, const QString& material, double thickness,
                 std::optional<double> lambda);
    // The material list of a group: its materials under the limit (the one
    // named keep whatever its conductivity); lambdas: the database's
    // conductivity text of each, by name.
    QStringList groupMaterials(const QString& group, const QString& keep, QHash<QString, QString>* lambdas) const;
    // The material list follows the group chosen: material is chosen, or
    // the first of the list where it lacks it.
    void listMaterials(const QString& material);
    // The weight (and, for a material picked anew, the conductivity) the
    // database gives the material chosen.
    void showMaterialValues(bool databaseLambda);
    // True while the group and material chosen are those the stored layer
    // was shown with.
    bool storedChoice() const;
    // The layer's text as OK gives it from the values chosen.
    QString chosenText() const;
    // The conductivity field shows a material's value from the database (a
    // text that is no number is shown as it is and given no value).
    void showDatabaseLambda(const QString& text);

    Ui::CLayerDialog* m_pForm = nullptr;
    CMaterialDatabase* m_pDatabase = nullptr;
    double m_lambda = 0.0;        // W/(m K)
    double m_thickness = 0.0;     // cm
    double m_lambdaLimit = -1.0;  // -1: no limit
    QString m_layerMaterial;

    // The values the picker's fields and lists are views of: the group and
    // the material chosen (the material's list follows the group), the
    // conductivity in W/(m K) and the thickness in cm, each number with
    // every digit it was given or typed with.
    std::unique_ptr<QuorelModuleSkeleton::CFieldValues> m_values;
    QuorelModuleSkeleton::CChoiceValue* m_pGroupValue = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pMaterialValue = nullptr;
    QuorelModuleSkeleton::CFieldValue* m_pLambdaValue = nullptr;
    QuorelModuleSkeleton::CFieldValue* m_pThicknessValue = nullptr;

    // The run is on a layer the project holds (setStoredLayer), whose text
    // it gives back as written while the group and material it was shown
    // with stay chosen.
    bool m_bStoredLayer = false;
    QString m_storedText;
};

// Runs the picker of the material database on a layer the project holds
// (see CLayerDialog::setStoredLayer). True when the user accepted; the three
// values then hold the result, the layer's own wherever the user changed
// nothing. False, without showing anything, when there is no picker.
QUOREL_DATABASE_EXPORT bool EditStoredLayer(CMaterialDatabase& database, QString& layerMaterial, double& thickness,
                                            double& lambda, double lambdaLimit);

// A layer's thickness or conductivity as the layer tables and the picker
// show it: with the digits it has up to the given decimals and no tail of
// zeros (5 cm, 0.93 W/(m K)), a value of more digits with all of them, so
// that a value shown and not changed is taken back as it was
// (QuorelModuleSkeleton::FieldValueText). Empty for a value that is not
// finite.
QUOREL_DATABASE_EXPORT QString LayerNumberText(double value, int decimals);
// A layer's thickness (cm, two decimals) and conductivity (W/(m K), three
// decimals) as the picker shows them, and a report listing the layers it
// edits prints them.
QUOREL_DATABASE_EXPORT QString LayerThicknessText(double thickness);
QUOREL_DATABASE_EXPORT QString LayerLambdaText(double lambda);

// The conductivity in W/(m K) the database gives the material of a layer
// whose text is "group: material" (as the picker writes it): none where the
// database lacks the group or the material, or holds no positive number for
// it. A layer's resistance is worked out from its record
// (QuorelMaterialDatabase::LayerSetResistance), never from a table's cells.
QUOREL_DATABASE_EXPORT std::optional<double> DatabaseLayerLambda(const CMaterialDatabase* database,
                                                                 const QString& layerMaterial);
// Whether the database lacks the group or the material a layer's text
// "group: material" names (the picker shows such a layer marked "нет в
// базе").
QUOREL_DATABASE_EXPORT bool LayerMaterialMissing(const CMaterialDatabase* database, const QString& layerMaterial);

} // namespace QuorelMaterialDatabase
