#pragma once

#include "ClimateDatabase.h"
#include "ClimateDatabaseViewer.h"
#include "ClimateValuePage.h"
#include "CommonDatabaseSet.h"
#include "DatabaseTestSupport.h"
#include "ModalAnswerer.h"

#include <QAction>
#include <QPushButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <vector>

// Driving the climate viewer of a holder opened on a copy of the fixture.
namespace ClimateViewerTest
{

using namespace QuorelClimateDatabase;

inline QString U(const char* text)
{
    return QString::fromUtf8(text);
}

inline QTreeWidget* Tree(CClimateDatabaseViewer* viewer)
{
    return viewer->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
}

inline QTabWidget* Tabs(CClimateDatabaseViewer* viewer)
{
    return viewer->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
}

// The item of a country, a region of it or a settlement of that region.
inline QTreeWidgetItem* Item(CClimateDatabaseViewer* viewer, const QString& country,
                             const QString& region = QString(), const QString& settlement = QString())
{
    QTreeWidget* tree = Tree(viewer);
    auto child = [](QTreeWidgetItem* parent, const QString& text) -> QTreeWidgetItem* {
        for (int i = 0; parent && i < parent->childCount(); ++i)
        {
            if (parent->child(i)->text(0) == text)
                return parent->child(i);
        }
        return nullptr;
    };
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
    {
        if (tree->topLevelItem(i)->text(0) == country)
        {
            item = tree->topLevelItem(i);
            break;
        }
    }
    if (item && !region.isEmpty())
        item = child(item, region);
    if (item && !settlement.isEmpty())
        item = child(item, settlement);
    return item;
}

// A click on an item: it becomes the tree's current item and the viewer
// reacts as to a mouse click.
inline void Click(CClimateDatabaseViewer* viewer, QTreeWidgetItem* item)
{
    Tree(viewer)->setCurrentItem(item);
    viewer->OnClickTree(item, 0);
}

// The texts of the actions the tree offers (a separator as "").
inline QStringList OfferedActions(CClimateDatabaseViewer* viewer)
{
    QStringList texts;
    for (QAction* action : Tree(viewer)->actions())
        texts << (action->isSeparator() ? QString() : action->text());
    return texts;
}

// Triggers the tree action of that text, offered or not.
inline bool Trigger(CClimateDatabaseViewer* viewer, const QString& text)
{
    for (QAction* action : Tree(viewer)->findChildren<QAction*>())
    {
        if (action->text() == text)
        {
            action->trigger();
            return true;
        }
    }
    return false;
}

inline QLineEdit* Edit(CClimateDatabaseViewer* viewer, int page, int n)
{
    CClimateValuePage* p = viewer->GetPage(page);
    return p ? p->GetValueEdit(n) : nullptr;
}

// Shows a page as the user does, by choosing its tab.
inline void ShowPage(CClimateDatabaseViewer* viewer, int page)
{
    QTabWidget* tabs = Tabs(viewer);
    if (tabs->currentIndex() == page)
        viewer->OnTabIndexChanged(page);
    else
        tabs->setCurrentIndex(page);
}

// Puts a text into an edit as typing or pasting does and ends the edit with
// Enter, as the user does: the viewer takes the text then (a text it
// refuses brings its box, which the test answers).
inline void Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
    QCOMPARE(edit->text(), text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The keyboard in an edit of the active viewer, its text selected.
inline void FocusEdit(CClimateDatabaseViewer* viewer, QLineEdit* edit)
{
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    edit->setFocus(Qt::TabFocusReason);
    QVERIFY(edit->hasFocus());
    edit->selectAll();
}

// Types a text key by key into the edit that has the keyboard (any
// characters, Cyrillic too).
inline void TypeKeys(QLineEdit* edit, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

inline CClimateSettlement* Settlement(CClimateDatabase* db, const QString& country, const QString& region,
                                      const QString& settlement)
{
    CClimateCountry* c = db->FindCountry(country);
    CClimateRegion* r = c ? c->FindRegion(region) : nullptr;
    return r ? r->FindSettlement(settlement) : nullptr;
}

inline bool SameSettlement(const CClimateSettlement& a, const CClimateSettlement& b)
{
    return a.GetName() == b.GetName() && a.GetColdSeason() == b.GetColdSeason()
        && a.GetWarmSeason() == b.GetWarmSeason() && a.GetTemperature() == b.GetTemperature()
        && a.GetVapourPressure() == b.GetVapourPressure();
}

// Names and values of two trees are equal, in the same order.
inline bool SameTree(const std::vector<CClimateCountry>& a, const std::vector<CClimateCountry>& b,
                     QString* difference = nullptr)
{
    auto differ = [difference](const QString& what) {
        if (difference)
            *difference = what;
        return false;
    };
    if (a.size() != b.size())
        return differ(QStringLiteral("country count %1 / %2").arg(a.size()).arg(b.size()));
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (a[i].GetName() != b[i].GetName())
            return differ(a[i].GetName() + QStringLiteral(" / ") + b[i].GetName());
        const auto& ra = a[i].GetRegions();
        const auto& rb = b[i].GetRegions();
        if (ra.size() != rb.size())
            return differ(QStringLiteral("region count of ") + a[i].GetName());
        for (size_t j = 0; j < ra.size(); ++j)
        {
            if (ra[j].GetName() != rb[j].GetName())
                return differ(ra[j].GetName() + QStringLiteral(" / ") + rb[j].GetName());
            const auto& sa = ra[j].GetSettlements();
            const auto& sb = rb[j].GetSettlements();
            if (sa.size() != sb.size())
                return differ(QStringLiteral("settlement count of ") + ra[j].GetName());
            for (size_t k = 0; k < sa.size(); ++k)
            {
                if (!SameSettlement(sa[k], sb[k]))
                    return differ(QStringLiteral("settlement ") + sa[k].GetName());
            }
        }
    }
    return true;
}

// A holder opened on a fresh copy of the fixture for every test function,
// and the viewer of one of its climate editions.
class CViewerFixture
{
protected:
    void Init()
    {
        QuorelTest::ClearAnswers();
        m_fixture.reset(new CFixtureCopy);
        m_holder.reset(new CCommonDatabaseSet(m_fixture->Path()));
        QVERIFY(m_holder->IsOpen());
    }

    void Cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        m_holder.reset();
        m_fixture.reset();
        m_db = nullptr;
    }

    CClimateDatabase* Edition(int edition)
    {
        return edition == 0 ? m_holder->GetClimateDatabase1999().data() : m_holder->GetClimateDatabase2013().data();
    }

    // The viewer as the reference menu opens it, shown without a modal loop.
    CClimateDatabaseViewer* OpenViewer(int edition = 0)
    {
        m_db = Edition(edition);
        CClimateDatabaseViewer* viewer = m_db->GetViewer();
        viewer->BuildClimateTree(m_db->GetCountries());
        viewer->show();
        return viewer;
    }

    // A new holder reads the file again.
    void Reopen()
    {
        m_holder.reset();
        m_holder.reset(new CCommonDatabaseSet(m_fixture->Path()));
        QVERIFY(m_holder->IsOpen());
        m_db = nullptr;
    }

    std::unique_ptr<CFixtureCopy> m_fixture;
    std::unique_ptr<CCommonDatabaseSet> m_holder;
    CClimateDatabase* m_db = nullptr;
};

} // namespace ClimateViewerTest
