#pragma once

#include "ClimateRecords.h"
#include "ClimateViewerMessage.h"
#include "QuorelExport.h"
#include "RecordTracker.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QShowEvent;
class QTreeWidgetItem;
class Ui_CClimateFormDialog;

namespace QuorelModuleSkeleton
{
class CFieldValue;
}

namespace QuorelClimateDatabase
{

class CClimateDatabase;
class CClimateValuePage;
class CColdSeasonDialog;
class CWarmSeasonDialog;
class CTemperatureDialog;
class CPressureDialog;

// The window in which the user browses and edits the climate database of
// one edition: the tree of countries, regions and settlements on the left,
// the four value pages of the chosen settlement on the right. It edits the
// records of the live database object in place; they reach the database
// file only through "Сохранить изменения в базе данных". When the window is
// shown it keeps a copy of the records as the database holds them; leaving
// it with unsaved edits (by "Выйти", the window's close button or Escape)
// asks once: "Да" saves, "Нет" puts the kept copy back, "Отмена" stays. An
// edit is unsaved when the records differ from that copy: a value typed
// over with the same value, or a region added and deleted again, is none.
//
// A number field is a view of the value object of its field (declared once
// in ClimateFieldTable): it takes what is typed when its edit ends (Enter,
// Tab, the keyboard or the mouse leaving it), read by the range of its
// column that the database's loader reads; a text that is no such value is
// refused there and then, in a box that names the field and the settlement
// (the row of the table) and quotes the text, and the field shows the
// value in force again, which the record keeps. An emptied field is taken
// as a value not given: it stays empty, the record holds the missing value
// and the save writes an empty cell, as the database keeps every value it
// lacks. A value is shown with every digit it has, without a tail of
// zeros, and a field left alone leaves its value as it is. A wind
// direction takes one of the eight compass texts, or none, alike. So the
// pages never show a value the records do not hold; the save checks this
// before it writes anything.
//
// The settlement shown on the pages is remembered by its country, region
// and settlement names and found again whenever it is read or written, so
// no tree edit (which may move or free records) can leave the pages bound
// to a record that is gone or to another one.
class QUOREL_DATABASE_EXPORT CClimateDatabaseViewer : public QDialog
{
    Q_OBJECT

public:
    CClimateDatabaseViewer(CClimateDatabase* database, const QString& coldTable, const QString& warmTable,
                           const QString& temperatureTable, const QString& pressureTable,
                           QWidget* parent = nullptr);
    ~CClimateDatabaseViewer() override;

    // Rebuilds the tree from the countries; the first country becomes the
    // current item.
    void BuildClimateTree(const std::vector<CClimateCountry>& countries);

    // Moves the values between the current settlement and one page (0 cold,
    // 1 warm, 2 temperature, 3 pressure): toPage fills the page (empty and
    // read-only when there is no current settlement); otherwise the edits of
    // the page still under way end: a taken text gives the settlement its
    // value, a refused one gives way, without a word, to the value in force,
    // and the other values stay exactly as they are: a refused text never
    // reaches the record.
    void exchangeSettlementValues(bool toPage, int pageIndex);

    // Writes the tree into the four tables of the edition in one
    // transaction, changing only what differs from the file: cells whose
    // stored text still reads as the value in memory are kept as they are.
    // First the page shown is checked against the record: a field showing a
    // refused text is refused as at the end of its edit, and one showing a
    // value the record does not hold is named; either way nothing is
    // written. Every cell to be written must read back as the value shown.
    // On any failure nothing in the file changes, an error is shown and
    // false is returned; the confirmation comes only after the commit.
    bool SaveTables();

    // The settlement whose values the pages show and edit, or null.
    CClimateSettlement* GetCurrentSettlement() const;
    // Whether the records differ from what the database file holds (tree
    // edits and value edits alike).
    bool IsModified() const;
    CClimateValuePage* GetPage(int pageIndex) const;

    // Leaving the window: asks about unsaved edits first (see above).
    void done(int result) override;

public slots:
    // The item the user clicked or moved to (by mouse, keyboard or the
    // right button): its values are shown and the context menu offers
    // the actions of its level.
    void OnClickTree(QTreeWidgetItem* pItem, int column);
    void OnTabIndexChanged(int nIndex);
    void OnSaveChangesBtn();
    void OnAddCountry();
    void OnDelCountry();
    void OnModCountry();
    void OnAddRegion();
    void OnDelRegion();
    void OnModRegion();
    void OnAddCity();
    void OnDelCity();
    void OnModCity();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    // The current settlement, by name.
    struct CSettlementKey
    {
        bool valid = false;
        QString country;
        QString region;
        QString settlement;
    };

    void createTreeActions();
    bool askClimateName(QString& name, bool upperCase);
    // The tree's add, delete and rename. An entry is named by its path: the
    // names from its country down. A refusal is the message that refuses
    // the change (0: the change is done); a refused change is said.
    bool currentSettlementIn(const QStringList& path) const;
    bool showAdded(int refusal);
    // The current item after Yes to the question, or null.
    QTreeWidgetItem* confirmedItem(int question);
    // A delete done removes the item and forgets the current settlement when
    // it lay in the entry.
    void showRemoved(QTreeWidgetItem* item, const QStringList& path, int refusal);
    // The new name of a tree item, asked with its name as the default; false
    // without an item or a name.
    bool askNewName(QTreeWidgetItem* item, QString& name, bool upperCase);
    // A rename done shows the new name in the tree and in the current
    // settlement when that lies in the entry.
    void showRenamed(QTreeWidgetItem* item, const QStringList& path, const QString& name, int refusal);
    // Widens the tree to its longest name (see the definition).
    void fitTreeToNames();
    QTreeWidgetItem* addCountryItem(const QString& name);
    QTreeWidgetItem* addRegionItem(const QString& name, QTreeWidgetItem* countryItem);
    QTreeWidgetItem* addSettlementItem(const QString& name, QTreeWidgetItem* regionItem);
    QString currentParentText() const;
    QString currentGrandParentText() const;
    void removeTreeActions();

    void showCritical(int message);
    // Lookups that report a missing country or region with its message.
    CClimateCountry* findCountryOrSay(const QString& country);
    CClimateRegion* findRegionOrSay(const QString& country, const QString& region);
    bool askQuestion(int message);
    // A region name that the tables would read back as a country (all in
    // capitals, or without letters) is refused with a message.
    bool acceptRegionName(const QString& name);
    // Forgets the current settlement and shows zeros on the current page.
    void forgetCurrentSettlement();

    // The value fields: each number field a view of the value object of
    // its field (ClimateFieldTable), which writes the current settlement's
    // value when an edit ends taken; each wind direction checked where its
    // edit ends.
    void bindValueEdits();
    // Fills a page from the current settlement (empty and read-only
    // without one).
    void showPageValues(int pageIndex);
    // Value n of a page's number field was committed: the settlement takes
    // it.
    void takeValue(int pageIndex, int n);
    // The edit of wind direction n of a page ended: a taken text gives the
    // settlement its direction, a refused one gives way to the direction in
    // force, said when say is set.
    void windDirectionEdited(int pageIndex, int n, bool say);
    // The refusal of a wind direction typed, as a field's refusal is said:
    // «caption» (settlement):\nreason.
    QString windDirectionRefusal(int pageIndex, int n, const QString& text) const;
    // The value object of value n of a page; null for a wind direction.
    QuorelModuleSkeleton::CFieldValue* valueOf(int pageIndex, int n) const;
    // An edit of the page shown that has not ended when the window closes:
    // a taken text is taken, a refused one gives way to the value in force.
    void endPageEdits();
    // Whether every field of the page shown shows what the record holds;
    // false after the refusal or the message that names the first that
    // does not.
    bool pageShowsRecord();

    Ui_CClimateFormDialog* m_pForm;
    QString m_coldTable;
    QString m_warmTable;
    QString m_temperatureTable;
    QString m_pressureTable;
    CClimateViewerMessage m_messages;
    // The value objects of each page's fields, value n at n - 1 (null for
    // a wind direction).
    std::vector<QuorelModuleSkeleton::CFieldValue*> m_values[4];
    CWarmSeasonDialog* m_pWarmSeasonDlg = nullptr;
    CTemperatureDialog* m_pTemperatureDlg = nullptr;
    CPressureDialog* m_pPressureDlg = nullptr;
    CColdSeasonDialog* m_pColdSeasonDlg = nullptr;
    CClimateDatabase* m_pDatabase = nullptr;
    CSettlementKey m_currentSettlement;
    // The records as the database file holds them (taken when the window is
    // shown and after each save), given back when the user drops the edits;
    // the tracker compares them, as text, with the records now.
    std::vector<CClimateCountry> m_heldCountries;
    QuorelAuxiliary::CRecordTracker m_tracker;
    QAction* m_pSeparator = nullptr;
    QAction* m_pAddCountry = nullptr;
    QAction* m_pDelCountry = nullptr;
    QAction* m_pModCountry = nullptr;
    QAction* m_pAddRegion = nullptr;
    QAction* m_pDelRegion = nullptr;
    QAction* m_pModRegion = nullptr;
    QAction* m_pAddCity = nullptr;
    QAction* m_pDelCity = nullptr;
    QAction* m_pModCity = nullptr;
};

} // namespace QuorelClimateDatabase
