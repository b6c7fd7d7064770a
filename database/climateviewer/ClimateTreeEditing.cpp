// The context actions of the climate tree: adding, deleting and renaming
// countries, regions and settlements in the live records.

#include "ClimateDatabaseViewer.h"

#include "ClimateDatabase.h"
#include "ui_CClimateFormDialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTreeWidget>

namespace QuorelClimateDatabase
{

bool CClimateDatabaseViewer::askClimateName(QString& name, bool upperCase)
{
    bool accepted = false;
    name = QInputDialog::getText(this, QApplication::tr("Введите название"), QString(), QLineEdit::Normal, name,
                                 &accepted);
    if (!accepted)
        name.clear();
    if (upperCase)
        name = name.toUpper();
    return accepted && !name.isEmpty();
}

CClimateCountry* CClimateDatabaseViewer::findCountryOrSay(const QString& country)
{
    CClimateCountry* found = m_pDatabase->FindCountry(country);
    if (!found)
        showCritical(MsgCountryNotFound);
    return found;
}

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

bool CClimateDatabaseViewer::acceptRegionName(const QString& name)
{
    // The tables tell a country row from a region row only by its name: a
    // name equal to its own upper-case form starts a country.
    if (name != name.toUpper())
        return true;
    QMessageBox::critical(this, m_messages.GetTitle(), m_messages.GetText(MsgRegionNameRefused), QMessageBox::Ok);
    return false;
}

void CClimateDatabaseViewer::OnAddCountry()
{
    QString name;
    if (!askClimateName(name, true))
        return;
    if (m_pDatabase->FindCountry(name))
    {
        showCritical(MsgCountryExists);
        return;
    }
    m_pDatabase->AddCountry(CClimateCountry(name));
    addCountryItem(name);
    m_bModified = true;
}

void CClimateDatabaseViewer::OnAddRegion()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item)
        return;
    QString name;
    if (!askClimateName(name, false))
        return;
    if (!acceptRegionName(name))
        return;
    CClimateCountry* country = findCountryOrSay(item->text(0));
    if (!country)
        return;
    if (country->FindRegion(name))
    {
        showCritical(MsgRegionExists);
        return;
    }
    country->AddRegion(CClimateRegion(name));
    addRegionItem(name, item);
    m_bModified = true;
}

void CClimateDatabaseViewer::OnAddCity()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item)
        return;
    QString name;
    if (!askClimateName(name, false))
        return;
    CClimateRegion* region = findRegionOrSay(currentParentText(), item->text(0));
    if (!region)
        return;
    if (region->FindSettlement(name))
    {
        showCritical(MsgCityExists);
        return;
    }
    region->AddSettlement(CClimateSettlement(name));
    addSettlementItem(name, item);
    m_bModified = true;
}

void CClimateDatabaseViewer::OnDelCountry()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item)
        return;
    if (!askQuestion(MsgConfirmDeleteCountry))
        return;
    const QString name = item->text(0);
    if (!findCountryOrSay(name))
        return;
    m_pDatabase->RemoveCountry(name);
    delete item;
    m_bModified = true;
    if (m_currentSettlement.valid && m_currentSettlement.country == name)
        forgetCurrentSettlement();
}

void CClimateDatabaseViewer::OnDelRegion()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item)
        return;
    if (!askQuestion(MsgConfirmDeleteRegion))
        return;
    const QString countryName = currentParentText();
    const QString name = item->text(0);
    if (!findRegionOrSay(countryName, name))
        return;
    m_pDatabase->FindCountry(countryName)->RemoveRegion(name);
    delete item;
    m_bModified = true;
    if (m_currentSettlement.valid && m_currentSettlement.country == countryName && m_currentSettlement.region == name)
        forgetCurrentSettlement();
}

void CClimateDatabaseViewer::OnDelCity()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item)
        return;
    if (!askQuestion(MsgConfirmDeleteCity))
        return;
    const QString countryName = currentGrandParentText();
    const QString regionName = currentParentText();
    const QString name = item->text(0);
    CClimateRegion* region = findRegionOrSay(countryName, regionName);
    if (!region)
        return;
    if (!region->FindSettlement(name))
    {
        showCritical(MsgCityNotFound);
        return;
    }
    region->RemoveSettlement(name);
    delete item;
    m_bModified = true;
    if (m_currentSettlement.valid && m_currentSettlement.country == countryName
        && m_currentSettlement.region == regionName && m_currentSettlement.settlement == name)
        forgetCurrentSettlement();
}

void CClimateDatabaseViewer::OnModCountry()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item)
        return;
    const QString oldName = item->text(0);
    const bool oldFound = m_pDatabase->FindCountry(oldName) != nullptr;
    QString name = oldName;
    if (!askClimateName(name, true))
        return;
    if (m_pDatabase->FindCountry(name))
    {
        showCritical(MsgCountryExists);
        return;
    }
    // Looked up again: nothing has changed the list since, but only a
    // pointer taken now is sure to be valid.
    CClimateCountry* old = oldFound ? m_pDatabase->FindCountry(oldName) : nullptr;
    if (!old)
    {
        showCritical(MsgCountryNotFound);
        return;
    }
    CClimateCountry renamed = *old;
    renamed.SetName(name);
    m_pDatabase->RemoveCountry(oldName);
    m_pDatabase->AddCountry(renamed);
    item->setText(0, name);
    m_bModified = true;
    if (m_currentSettlement.valid && m_currentSettlement.country == oldName)
        m_currentSettlement.country = name;
}

void CClimateDatabaseViewer::OnModRegion()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item)
        return;
    const QString oldName = item->text(0);
    QString name = oldName;
    if (!askClimateName(name, false))
        return;
    if (!acceptRegionName(name))
        return;
    const QString countryName = currentParentText();
    CClimateCountry* country = findCountryOrSay(countryName);
    if (!country)
        return;
    if (country->FindRegion(name))
    {
        showCritical(MsgRegionExists);
        return;
    }
    CClimateRegion* old = country->FindRegion(oldName);
    if (!old)
    {
        showCritical(MsgRegionNotFound);
        return;
    }
    CClimateRegion renamed = *old;
    renamed.SetName(name);
    country->RemoveRegion(oldName);
    country->AddRegion(renamed);
    item->setText(0, name);
    m_bModified = true;
    if (m_currentSettlement.valid && m_currentSettlement.country == countryName
        && m_currentSettlement.region == oldName)
        m_currentSettlement.region = name;
}

void CClimateDatabaseViewer::OnModCity()
{
    QTreeWidgetItem* item = m_pForm->treeWidget->currentItem();
    if (!item)
        return;
    const QString oldName = item->text(0);
    QString name = oldName;
    if (!askClimateName(name, false))
        return;
    const QString countryName = currentGrandParentText();
    const QString regionName = currentParentText();
    CClimateRegion* region = findRegionOrSay(countryName, regionName);
    if (!region)
        return;
    if (region->FindSettlement(name))
    {
        showCritical(MsgCityExists);
        return;
    }
    CClimateSettlement* old = region->FindSettlement(oldName);
    if (!old)
    {
        showCritical(MsgCityNotFound);
        return;
    }
    CClimateSettlement renamed = *old;
    renamed.SetName(name);
    region->RemoveSettlement(oldName);
    region->AddSettlement(renamed);
    item->setText(0, name);
    m_bModified = true;
    if (m_currentSettlement.valid && m_currentSettlement.country == countryName
        && m_currentSettlement.region == regionName && m_currentSettlement.settlement == oldName)
        m_currentSettlement.settlement = name;
}

} // namespace QuorelClimateDatabase
