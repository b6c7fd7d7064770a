// The main window's module tree and the pages of the module chosen in it.

#include "MainWindow.h"

#include <QDialog>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace Quorel
{

// Meant to be called once, after the module manager is bound: each call connects the double-click
// again and appends to the tree without clearing it. Modules appear in the manager's order, and a
// group appears when the first module naming it is added.
void CMainWindow::FillModuleTree()
{
    connect(m_pTreeWidget, &QTreeWidget::itemDoubleClicked, this, &CMainWindow::slotDblClickTree);
    m_pTreeWidget->setColumnCount(1);
    m_pTreeWidget->setHeaderLabel(tr("Расчётные модули"));
    m_pTreeWidget->setHeaderHidden(true);
    if (!m_pModuleManager)
        return;
    for (const QuorelModuleManager::ModuleKey& key : *m_pModuleManager->GetModules())
    {
        if (!key.module)
            continue;
        if (key.module->GetModuleType() == QuorelInterfaces::ModuleProjectSettings)
            AddProjectItem(key.module);
        else
            AddModuleItem(key.module);
    }
}

void CMainWindow::AddProjectItem(QuorelInterfaces::IQuorelAddonModule* module)
{
    auto* item = new QTreeWidgetItem(QStringList(module->GetName()));
    item->setIcon(0, ImageIcon(QStringLiteral("project_properties.png")));
    m_pTreeWidget->addTopLevelItem(item);
}

// The item goes to the deepest level found: subgroup, then group, then the top of the tree. A
// module with a subgroup but an empty group name lands at the top, because FindSubgroup returns
// nullptr without a group.
void CMainWindow::AddModuleItem(QuorelInterfaces::IQuorelAddonModule* module)
{
    QTreeWidgetItem* group = FindTopGroup(module->GetGroup());
    QTreeWidgetItem* subgroup = FindSubgroup(module->GetSubgroup(), group);
    auto* item = new QTreeWidgetItem(QStringList(module->GetName()));
    item->setIcon(0, ImageIcon(QStringLiteral("addon_module.png")));
    if (subgroup)
        subgroup->addChild(item);
    else if (group)
        group->addChild(item);
    else
        m_pTreeWidget->addTopLevelItem(item);
}

QTreeWidgetItem* CMainWindow::FindTopGroup(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    // Without Qt::MatchRecursive only top-level items are searched, so a subgroup of the same name
    // is not taken for the group.
    const QList<QTreeWidgetItem*> found = m_pTreeWidget->findItems(name, Qt::MatchExactly, 0);
    if (found.size() > 1)
        return nullptr;
    if (found.size() == 1)
        return found.first();
    auto* item = new QTreeWidgetItem(QStringList(name));
    item->setIcon(0, ImageIcon(QStringLiteral("project_group.png")));
    m_pTreeWidget->addTopLevelItem(item);
    return item;
}

// Compares direct children only, so the same subgroup name can stand under several groups.
QTreeWidgetItem* CMainWindow::FindSubgroup(const QString& name, QTreeWidgetItem* group)
{
    if (name.isEmpty() || !group)
        return nullptr;
    for (int i = 0; i < group->childCount(); ++i)
    {
        if (group->child(i)->text(0) == name)
            return group->child(i);
    }
    auto* item = new QTreeWidgetItem(QStringList(name));
    item->setIcon(0, ImageIcon(QStringLiteral("project_group.png")));
    group->addChild(item);
    return item;
}

void CMainWindow::slotDblClickTree(QTreeWidgetItem* pItem, int nColumn)
{
    // Groups are created just before a module is put beneath them, so an item with children is no
    // module to open.
    if (!pItem || pItem->childCount() > 0)
        return;
    const QString name = pItem->text(nColumn);
    // The old name is passed on before it is replaced, because that module's dialogs are closed
    // first.
    ShowModulePages(m_lastModuleName, name);
    m_lastModuleName = name;
}

void CMainWindow::ShowModulePages(const QString& previousName, const QString& name)
{
    if (!m_pModuleManager)
        return;
    if (!previousName.isEmpty())
    {
        const auto* previous = m_pModuleManager->GetModuleLayouts(previousName);
        if (!previous)
        {
            ShowError(m_message->GetText(8, previousName));
            return;
        }
        for (std::size_t i = 0; i < previous->size(); ++i)
        {
            QuorelInterfaces::Layout* layout = previous->at(i);
            if (layout && layout->page)
            {
                if (auto* dialog = qobject_cast<QDialog*>(layout->page))
                    dialog->done(0);
            }
            else
            {
                ShowError(m_message->GetText(9, unsigned(i), previousName));
            }
        }
    }
    const auto* layouts = m_pModuleManager->GetModuleLayouts(name);
    if (!layouts)
    {
        ShowError(m_message->GetText(8, name));
        return;
    }
    // clear() removes the tabs but does not delete the pages, so a module's pages can be added
    // again later.
    m_pTabWidget->clear();
    // Set before the first addTab, which makes tab 0 current: -1 tells slotTabIndexChanged that
    // there is no page to leave.
    m_currentPage = -1;
    // A layout without a page gets no tab, so tab and layout indexes can differ: with layout 1 of
    // 0 to 2 missing, layout 2 becomes tab 1.
    for (std::size_t i = 0; i < layouts->size(); ++i)
    {
        QuorelInterfaces::Layout* layout = layouts->at(i);
        if (layout && layout->page)
            m_pTabWidget->addTab(layout->page, layout->caption);
        else
            ShowError(m_message->GetText(9, unsigned(i), name));
    }
}

// Going from tab 0 to tab 2 ends page 0 with result 0, then gives page 2 result 1 and shows it.
void CMainWindow::slotTabIndexChanged(int nIndex)
{
    if (m_closing)
        return;
    if (m_currentPage != -1)
    {
        auto* page = qobject_cast<QDialog*>(m_pTabWidget->widget(m_currentPage));
        if (!page)
            return;
        page->done(0);
    }
    if (nIndex != -1)
    {
        auto* page = qobject_cast<QDialog*>(m_pTabWidget->widget(nIndex));
        if (!page)
            return;
        page->done(1);
        // done() hides the dialog, so show() has to come after it.
        page->show();
    }
    m_currentPage = nIndex;
}

} // namespace Quorel
