/*
 * Hosts the pages of one module at a time in a tab widget of its own and moves between them so
 * that they can be pictured. The calls have an order: LoadModules creates the manager, OpenExample
 * loads a project into it, ShowModule fills the tabs, ShowPage enters a page and SavePage pictures
 * the whole tab widget. The index of the entered page is kept, -1 for none, so that the next move
 * can leave it first.
 */
#include "ShotContext.h"

#include "CommonDatabaseSet.h"
#include "MainWindow.h"
#include "QuorelModuleManager.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QTableWidget>

namespace QuorelManual
{

CShotContext::CShotContext(CShotSession& session, Quorel::CMainWindow* window, const QString& examplesFolder)
    : m_session(session), m_window(window), m_examples(examplesFolder)
{
    m_tabs.resize(1000, 700);
}

CShotContext::~CShotContext()
{
    // clear() takes the pages out without deleting them, before the manager is released.
    m_tabs.clear();
    if (m_manager)
        m_manager->Release();
}

CCommonDatabaseSet* CShotContext::Holder()
{
    return m_window->GetDatabaseHolder();
}

QString CShotContext::Example(const QString& fileName) const
{
    return QDir(m_examples).filePath(fileName);
}

bool CShotContext::LoadModules(const QString& modulesFolder)
{
    m_manager = QuorelModuleManager::CreateModuleManager(&m_tabs, Holder(), modulesFolder);
    if (!m_manager)
    {
        m_session.Fail(QStringLiteral("the module manager cannot be created"));
        return false;
    }
    // Paired with the Release() in the destructor.
    m_manager->AddRef();
    return true;
}

bool CShotContext::OpenExample(const QString& fileName)
{
    if (!m_manager || !m_manager->OpenProject(Example(fileName)))
    {
        m_session.Fail(QStringLiteral("%1 does not open").arg(fileName));
        return false;
    }
    return true;
}

bool CShotContext::ShowModule(int moduleType)
{
    // The entered page is left before clear(), after which its index finds nothing.
    if (m_current >= 0)
    {
        if (auto* page = qobject_cast<QDialog*>(m_tabs.widget(m_current)))
            page->done(0);
    }
    m_current = -1;
    m_tabs.clear();
    QuorelInterfaces::IQuorelAddonModule* module = m_manager ? m_manager->GetModuleByType(unsigned(moduleType)) : nullptr;
    std::vector<QuorelInterfaces::Layout*>* layouts = module ? module->GetLayouts() : nullptr;
    if (!layouts || layouts->empty())
    {
        m_session.Fail(QStringLiteral("module type %1 has no pages").arg(moduleType));
        return false;
    }
    for (QuorelInterfaces::Layout* layout : *layouts)
    {
        if (layout && layout->page)
            m_tabs.addTab(layout->page, layout->caption);
    }
    // As large as the pages ask, at least the tab area of a common screen.
    m_tabs.resize(m_tabs.sizeHint().expandedTo(QSize(1000, 700)));
    m_tabs.show();
    // Layouts without a page are skipped: two tabs from three layouts give false.
    return m_tabs.count() == int(layouts->size());
}

QWidget* CShotContext::ShowPage(int index)
{
    if (index < 0 || index >= m_tabs.count())
    {
        m_session.Fail(QStringLiteral("no page %1").arg(index));
        return nullptr;
    }
    if (m_current >= 0 && m_current != index)
    {
        if (auto* page = qobject_cast<QDialog*>(m_tabs.widget(m_current)))
            page->done(0);
    }
    m_tabs.setCurrentIndex(index);
    auto* page = qobject_cast<QDialog*>(m_tabs.widget(index));
    if (page)
    {
        // done() hides a dialog, so show() has to follow it.
        page->done(1);
        page->show();
    }
    m_current = index;
    // Lets pending layout and paint events run before a picture is taken.
    QCoreApplication::processEvents();
    return m_tabs.widget(index);
}

bool CShotContext::SavePage(const QString& name)
{
    return m_session.Save(&m_tabs, name);
}

void SelectRow(QTableWidget* table, int row)
{
    // Row 0 of an empty table is refused here.
    if (!table || row >= table->rowCount())
        return;
    table->setCurrentCell(row, 0);
    table->selectRow(row);
}

void EditFirstRow(CShotSession& session, QWidget* parent, const char* table, const char* button,
                  const QString& name, std::function<void(QDialog*)> action)
{
    SelectRow(Find<QTableWidget>(session, parent, table), 0);
    // Registered before the click, which opens the dialog.
    session.Expect(name, std::move(action));
    session.Click(parent, button);
}

} // namespace QuorelManual
