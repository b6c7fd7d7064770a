// The context actions of the climate tree: adding, deleting and renaming
// countries, regions and settlements in the live records.

#include "ClimateDatabaseViewer.h"

#include "ClimateDatabase.h"
#include "ui_CClimateFormDialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTreeWidget>

#include <algorithm>

namespace QuorelClimateDatabase
{

namespace
{

// The three levels of the tree (the countries, the regions of a country,
// the settlements of a region) are lists of entries found by their first
// name match. Each operation returns 0 when done, else the message that
// refuses it: the name is taken, or the entry is gone.

template <class Entry>
typename std::vector<Entry>::iterator Named(std::vector<Entry>& list, const QString& name)
{
    // The match is exact, so "Ab" and "AB" are different names here. Without a match the result is
    // list.end(), which callers test before they use the iterator.
    return std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.GetName() == name; });
}

// A new, empty entry at the end of its list.
template <class Entry>
int AddToList(std::vector<Entry>& list, const QString& name, int taken)
{
    // Names are unique within one list only: two countries may each hold a region of the same
    // name.
    if (Named(list, name) != list.end())
        return taken;
    // The vector may move its entries to new storage here, so a pointer to an entry of this list
    // taken earlier must be looked up again.
    list.push_back(Entry(name));
    return 0;
}

// The entry goes with everything it holds.
template <class Entry>
int RemoveFromList(std::vector<Entry>& list, const QString& name, int gone)
{
    const auto entry = Named(list, name);
    if (entry == list.end())
        return gone;
    // Later entries shift down by one, so a pointer to one of them no longer points to the same
    // record.
    list.erase(entry);
    return 0;
}

// As a delete and an add would: the renamed entry, with everything it
// holds, goes to the end of its list.
template <class Entry>
int RenameInList(std::vector<Entry>& list, const QString& oldName, const QString& name, int taken, int gone)
{
    // The new name is checked first, and against the renamed entry as well: renaming "A" to "A"
    // finds "A" itself and returns taken, with the list unchanged.
    if (Named(list, name) != list.end())
        return taken;
    const auto old = Named(list, oldName);
    if (old == list.end())
        return gone;
    // The copy has to be made before the erase, which invalidates old. Both refusals come earlier,
    // so a refused rename leaves the list as it was.
    Entry renamed = *old;
    renamed.SetName(name);
    list.erase(old);
    list.push_back(renamed);
    return 0;
}

} // namespace

// The name goes both ways: its text on entry is offered for editing, and the answer replaces it.
// Cancelling clears it.
bool CClimateDatabaseViewer::askClimateName(QString& name, bool upperCase)
{
    bool accepted = false;
    name = QInputDialog::getText(this, QApplication::tr("Введите название"), QString(), QLineEdit::Normal, name,
                                 &accepted);
    if (!accepted)
        name.clear();
    if (upperCase)
        name = name.toUpper();
    // An empty answer counts as a cancel, and no message is shown for it.
    return accepted && !name.isEmpty();
}

CClimateCountry* CClimateDatabaseViewer::findCountryOrSay(const QString& country)
{
    CClimateCountry* found = m_pDatabase->FindCountry(country);
    if (!found)
        showCritical(MsgCountryNotFound);
    return found;
}

// Searches one level at a time and stops at the first miss, so the user sees one message at most.
// A null result means that message has already been shown.
CClimateRegion* CClimateDatabaseViewer::findRegionOrSay(const QString& country, const QString& region)
{
    CClimateCountry* foundCountry = findCountryOrSay(country);
    if (!foundCountry)
        return nullptr;
    CClimateRegion* found = foundCountry->FindRegion(region);
    if (!found)
        showCritical(MsgRegionNotFound);
    return found;
}

// A name without letters is refused too: "12" stays "12" in upper case and would read as a
// country.
bool CClimateDatabaseViewer::acceptRegionName(const QString& name)
{
    // The tables tell a country row from a region row only by its name: a
    // name equal to its own upper-case form starts a country.
    if (name != name.toUpper())
        return true;
    QMessageBox::critical(this, m_messages.GetTitle(), m_messages.GetText(MsgRegionNameRefused), QMessageBox::Ok);
    return false;
}

// Compares as many leading names as the path has. With the current settlement A, B, C, the paths
// {A}, {A, B} and {A, B, C} match and {A, D} doesn't, so a change to a country or region also
// reaches the settlement under it.
bool CClimateDatabaseViewer::currentSettlementIn(const QStringList& path) const
{
    const QStringList current = {m_currentSettlement.country, m_currentSettlement.region,
                                 m_currentSettlement.settlement};
    return m_currentSettlement.valid && current.mid(0, path.size()) == path;
}

// Turns the result of AddToList into a go-ahead for the tree: an item is added only after the
// record is in the list.
bool CClimateDatabaseViewer::showAdded(int refusal)
{
    if (refusal != 0)
    {
        showCritical(refusal);
        return false;
    }
    return true;
}

// Without a current item the question isn't asked. Null covers both that case and a refusal by the
// user.
QTreeWidgetItem* CClimateDatabaseViewer::confirmedItem(int question)
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item || !askQuestion(question))
        return nullptr;
    return item;
}

// The refusal is computed as an argument, so the record is already gone when this starts. Deleting
// the item takes it and its children out of the tree; the path holds its own strings and can still
// be compared afterwards.
void CClimateDatabaseViewer::showRemoved(QTreeWidgetItem* item, const QStringList& path, int refusal)
{
    if (refusal != 0)
    {
        showCritical(refusal);
        return;
    }
    delete item;
    if (currentSettlementIn(path))
        forgetCurrentSettlement();
}

// The item's text stays unchanged here, so callers can still read the old name from it after the
// answer.
bool CClimateDatabaseViewer::askNewName(QTreeWidgetItem* item, QString& name, bool upperCase)
{
    if (!item)
        return false;
    name = item->text(0);
    return askClimateName(name, upperCase);
}

// The path carries the old names, since the current settlement is still recorded under them when
// it is compared.
void CClimateDatabaseViewer::showRenamed(QTreeWidgetItem* item, const QStringList& path, const QString& name,
                                         int refusal)
{
    if (refusal != 0)
    {
        showCritical(refusal);
        return;
    }
    item->setText(0, name);
    fitTreeToNames();
    if (!currentSettlementIn(path))
        return;
    // The path length picks the level: {country, region} has size 2, so index 1, the region, gets
    // the new name. The path must hold one to three names.
    QString* names[] = {&m_currentSettlement.country, &m_currentSettlement.region, &m_currentSettlement.settlement};
    *names[path.size() - 1] = name;
}

// The && order matters: the list is touched only after an accepted name, and the tree only after
// the list took it.
void CClimateDatabaseViewer::OnAddCountry()
{
    QString name;
    if (askClimateName(name, true) && showAdded(AddToList(m_pDatabase->GetCountries(), name, MsgCountryExists)))
    {
        addCountryItem(name);
        fitTreeToNames();
    }
}

// The current item stands for the country that receives the region. The name is checked before the
// country is looked up.
void CClimateDatabaseViewer::OnAddRegion()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    QString name;
    if (!item || !askClimateName(name, false) || !acceptRegionName(name))
        return;
    CClimateCountry* country = findCountryOrSay(item->text(0));
    if (country && showAdded(AddToList(country->GetRegions(), name, MsgRegionExists)))
    {
        addRegionItem(name, item);
        fitTreeToNames();
    }
}

// The current item is the region, so its parent's text gives the country.
void CClimateDatabaseViewer::OnAddCity()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    QString name;
    if (!item || !askClimateName(name, false))
        return;
    CClimateRegion* region = findRegionOrSay(currentParentText(), item->text(0));
    if (region && showAdded(AddToList(region->GetSettlements(), name, MsgCityExists)))
    {
        addSettlementItem(name, item);
        fitTreeToNames();
    }
}

void CClimateDatabaseViewer::OnDelCountry()
{
    QTreeWidgetItem* item = confirmedItem(MsgConfirmDeleteCountry);
    if (!item)
        return;
    const QString name = item->text(0);
    showRemoved(item, {name}, RemoveFromList(m_pDatabase->GetCountries(), name, MsgCountryNotFound));
}

// Both names are read before showRemoved deletes the item they come from.
void CClimateDatabaseViewer::OnDelRegion()
{
    QTreeWidgetItem* item = confirmedItem(MsgConfirmDeleteRegion);
    if (!item)
        return;
    const QString countryName = currentParentText();
    const QString name = item->text(0);
    if (CClimateCountry* country = findCountryOrSay(countryName))
        showRemoved(item, {countryName, name}, RemoveFromList(country->GetRegions(), name, MsgRegionNotFound));
}

void CClimateDatabaseViewer::OnDelCity()
{
    QTreeWidgetItem* item = confirmedItem(MsgConfirmDeleteCity);
    if (!item)
        return;
    const QString countryName = currentGrandParentText();
    const QString regionName = currentParentText();
    const QString name = item->text(0);
    if (CClimateRegion* region = findRegionOrSay(countryName, regionName))
        showRemoved(item, {countryName, regionName, name},
                    RemoveFromList(region->GetSettlements(), name, MsgCityNotFound));
}

// The answer is upper-cased before the lookup, so typing "abc" for the country "ABC" is refused as
// an existing name.
void CClimateDatabaseViewer::OnModCountry()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    QString name;
    if (!askNewName(item, name, true))
        return;
    const QString oldName = item->text(0);
    showRenamed(item, {oldName}, name,
                RenameInList(m_pDatabase->GetCountries(), oldName, name, MsgCountryExists, MsgCountryNotFound));
}

void CClimateDatabaseViewer::OnModRegion()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    QString name;
    if (!askNewName(item, name, false) || !acceptRegionName(name))
        return;
    const QString countryName = currentParentText();
    const QString oldName = item->text(0);
    if (CClimateCountry* country = findCountryOrSay(countryName))
        showRenamed(item, {countryName, oldName}, name,
                    RenameInList(country->GetRegions(), oldName, name, MsgRegionExists, MsgRegionNotFound));
}

// Unlike a region, a settlement may have a name all in upper case.
void CClimateDatabaseViewer::OnModCity()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    QString name;
    if (!askNewName(item, name, false))
        return;
    const QString countryName = currentGrandParentText();
    const QString regionName = currentParentText();
    const QString oldName = item->text(0);
    if (CClimateRegion* region = findRegionOrSay(countryName, regionName))
        showRenamed(item, {countryName, regionName, oldName}, name,
                    RenameInList(region->GetSettlements(), oldName, name, MsgCityExists, MsgCityNotFound));
}

} // namespace QuorelClimateDatabase
