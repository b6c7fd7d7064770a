#pragma once

#include "FieldValue.h"
#include "ProjectData.h"
#include "ui_ProjectSettingsDialog.h"

#include <QDialog>
#include <QHash>
#include <QSharedPointer>

#include <map>
#include <set>

class QDomDocument;
class CCommonDatabaseSet;

namespace QuorelClimateDatabase
{
class CClimateCountry;
class CClimateDatabase;
class CClimateRegion;
} // namespace QuorelClimateDatabase

namespace QuorelProject
{

class CMessage;

// The page "Сведения о проекте": the construction area chosen from the
// active climate database of the holder, the building types of the project
// and the names of the drawing stamp. It edits the module's project record in
// place.
//
// While the holder has not read the active climate edition (the main window
// reads it a turn at a time after its first frame), the page is made showing
// the record's texts, its building types and the stored place's names only;
// it fills its place lists when the user first reaches for one of the boxes
// (focus, a click, a key, the wheel), or as soon as it is refreshed (a
// project reset or loaded, the edition changed). The record is the same
// either way: a stored place keeps its names whether the edition holds it or
// not, and a place the edition lacks is said when the lists are filled.
class CProjectSettingsDlg : public QDialog, public Ui_CProjectSettingsDialog
{
    Q_OBJECT

public:
    CProjectSettingsDlg(QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* databases,
                        QWidget* parent = nullptr);
    ~CProjectSettingsDlg() override;

    // Fills the page from the record and the holder's active climate
    // edition (a stored place the edition lacks is said once).
    void RefreshPage();
    void ResetProject();
    // Whether the lists wait to be filled (see above).
    bool IsFillPending() const { return m_fillPending; }

    // Appends the module's element to the project file; false (after a
    // warning box) when it could not be written completely.
    bool SaveToFile(const QString& path);
    // Reads the module's element; an absent element leaves the record as it
    // is. False when the element is malformed (what could be read is kept).
    bool LoadFromDocument(const QDomDocument& document);

signals:
    // The user changed the record on the page: a text, a building type or
    // the place.
    void RecordEdited();

protected:
    // The place boxes of a page whose lists wait: the first reach fills them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A changed style or font: the building type rows are fitted again.
    void changeEvent(QEvent* event) override;

private slots:
    void OnEnChangetext(const QString& text);
    // A building type's tick changed: the type taken into the record or
    // out of it.
    void OnBuildingTypeToggled(int id, const QString& name, bool checked);
    // A country, region or settlement picked: the record's, and the levels
    // below show the place last in force for it, or the list's first.
    void OnCountryChosen(const QString& name);
    void OnRegionChosen(const QString& name);
    void OnSettlementChosen(const QString& name);
    void OnActivated(int result);

private:
    // Fills a page whose lists wait to be filled.
    void CompletePage();
    // The record's texts in the stamp fields.
    void ShowTexts();
    // The record's place in the three boxes, as names only.
    void ShowStoredPlace();
    void FillBuildingTypes();
    // Each building type row as high as its contents want.
    void FitBuildingTypeRows();
    // Forgets the choices remembered for the record read before.
    void ForgetChoices();
    // Remembers the record's place as the one its country and region hold.
    void RememberPlace();
    // The record's region's settlements and its settlement (the one last in
    // force for it, the record's when listed, or the first), shown and the
    // record's; for a region the edition lacks, the one last in force only.
    void ShowSettlements();
    // The same for the record's country's regions.
    void ShowRegions();
    // Fills the three lists from the record's country, region and
    // settlement. A place the active edition lacks stays in the record and
    // shows marked; say tells about it once per place.
    void FillLocation(bool say);
    QuorelClimateDatabase::CClimateCountry* FindCountry(const QString& name);
    void ShowError(int number, const QString& text);

    QSharedPointer<CMessage> m_pMessage;
    CCommonDatabaseSet* m_pDatabases;
    // The edition the place lists were last filled from.
    QSharedPointer<QuorelClimateDatabase::CClimateDatabase> m_pClimateDatabase;
    QuorelInterfaces::ProjectData* m_pProjectData;
    std::set<QuorelInterfaces::BuildingType> m_buildingTypeCatalogue;
    bool m_bUpdating = false;
    bool m_fillPending = false;
    // The place's choices, their boxes the views.
    QuorelModuleSkeleton::CFieldValues m_values;
    QuorelModuleSkeleton::CChoiceValue* m_pCountry = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pRegion = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pSettlement = nullptr;
    // The missing place already told about.
    QString m_reportedLocation;
    // The project's building types the catalogue lacks (kept as stored, shown
    // as marked rows) and those already told about.
    std::set<QuorelInterfaces::BuildingType> m_unknownBuildingTypes;
    QString m_reportedBuildingTypes;
    // The types unticked since the record was read, as the record held them:
    // ticked again, a type is the record's again (its rates as stored).
    std::map<int, QuorelInterfaces::BuildingType> m_untickedTypes;
    // The region last in force for each country, and the settlement for each
    // country and region: a place chosen back brings back what it held.
    QHash<QString, QString> m_chosenRegions;
    QHash<QString, QString> m_chosenSettlements;
};

} // namespace QuorelProject
