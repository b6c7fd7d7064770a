#pragma once

#include "ProjectData.h"
#include "ui_ProjectSettingsDialog.h"

#include <QDialog>
#include <QHash>
#include <QSharedPointer>

#include <map>
#include <set>

class QComboBox;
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
    void OnSelChangeCbCountry(int index);
    void OnSelChangeCbRegion(int index);
    void OnSelChangeCbsettlement(int index);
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
    void FillRegions(const QuorelClimateDatabase::CClimateCountry& country);
    void FillSettlements(const QuorelClimateDatabase::CClimateRegion& region);
    void ClearComboBox(QComboBox* box);
    // Fills a box with names and selects the record's text (or item 0);
    // the box's current text is then written back into the record.
    // With keepStored, a record text missing from the names (an empty one
    // too) is kept: it is added as a marked item (see AddStoredItem), chosen,
    // and *missing set.
    void FillComboBox(QComboBox* box, const QStringList& names, QString* member, bool keepStored = false,
                      bool* missing = nullptr);
    // A name the climate database lacks, as an item marked so; its data is
    // the name itself.
    void AddStoredItem(QComboBox* box, const QString& name);
    // Fills the three boxes from the record's country, region and
    // settlement. A place the active edition lacks stays in the record and
    // shows as marked items; say tells about it once per place.
    void FillLocation(bool say);
    // The user chose a marked item: the stored place comes back.
    bool RestoreStoredLocation(QComboBox* box);
    QuorelClimateDatabase::CClimateCountry* FindCountry(const QString& name);
    // The country or region chosen in its box; null when the box is empty,
    // or (after a message) when the database does not hold the name.
    QuorelClimateDatabase::CClimateCountry* SelectedCountry();
    QuorelClimateDatabase::CClimateRegion* SelectedRegion(QuorelClimateDatabase::CClimateCountry& country);
    void ShowError(int number, const QString& text);

    QSharedPointer<CMessage> m_pMessage;
    CCommonDatabaseSet* m_pDatabases;
    // The edition the place lists were last filled from.
    QSharedPointer<QuorelClimateDatabase::CClimateDatabase> m_pClimateDatabase;
    QuorelInterfaces::ProjectData* m_pProjectData;
    std::set<QuorelInterfaces::BuildingType> m_buildingTypeCatalogue;
    bool m_bUpdating = false;
    bool m_fillPending = false;
    // The project's place as it was stored, while the edition lacks it.
    QString m_storedCountry;
    QString m_storedRegion;
    QString m_storedSettlement;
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
