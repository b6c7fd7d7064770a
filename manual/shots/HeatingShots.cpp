// Pictures of the project particulars and the heating modules: heat loss,
// heating devices and hydraulics.

#include "IQuorelAddonModule.h"
#include "ShotContext.h"

#include <QMetaObject>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace QuorelManual
{

namespace
{

// A construction tree of the heat-loss step 2, opened up.
QTreeWidget* ConstructionTree(CShotSession& session, QWidget* page, const char* name)
{
    auto* tree = Find<QTreeWidget>(session, page, name);
    if (tree)
        tree->expandAll();
    // Null when the page has no such tree. The caller needs the result for the walls alone; the
    // other two trees are just expanded for the picture.
    return tree;
}

} // namespace

void ShootProjectSettings(CShotContext& context)
{
    // The order of the two conditions matters: the module is asked for only after the project has
    // opened, and if either fails no picture is taken.
    if (!context.OpenExample(QStringLiteral("heatloss.xml")) || !context.ShowModule(2))
        return;
    context.ShowPage(0);
    context.SavePage(QStringLiteral("project_settings"));
}

// Goes through the three pages in order and pictures each before opening the dialogs that belong
// to it, so the page pictures show the state before any editor was used.
void ShootHeatLoss(CShotContext& context)
{
    CShotSession& session = context.Session();
    if (!context.OpenExample(QStringLiteral("heatloss.xml")) || !context.ShowModule(11))
        return;

    QWidget* step1 = context.ShowPage(0);
    // The mode row clicked: its dew point, degree-days and norms are shown.
    if (auto* modes = Find<QTableWidget>(session, step1, "m_pModesTableWidget"))
    {
        // setCurrentCell() moves the selection without emitting cellClicked, so the click is
        // signalled separately for the same cell, row 0 and column 2.
        modes->setCurrentCell(0, 2);
        emit modes->cellClicked(0, 2);
    }
    context.SavePage(QStringLiteral("heatloss_step1"));

    // ShowPage leaves the first page with done(0) before it enters this one with done(1), so the
    // row chosen above has to be set before this call.
    QWidget* step2 = context.ShowPage(1);
    QTreeWidget* walls = ConstructionTree(session, step2, "m_pTreeWallsWidget");
    ConstructionTree(session, step2, "m_pTreeFloorsWidget");
    ConstructionTree(session, step2, "m_pTreeOverlapesWidget");
    context.SavePage(QStringLiteral("heatloss_step2"));
    // With no wall construction in the project both dialogs are skipped without a failure.
    if (walls && walls->topLevelItemCount() > 0)
    {
        QTreeWidgetItem* construction = walls->topLevelItem(0);
        // The slot is called without arguments, so the construction to edit is made the current
        // item first.
        walls->setCurrentItem(construction);
        session.Expect(QStringLiteral("heatloss_construction"));
        // The slot is found by name at run time, so a renamed slot still compiles and shows up
        // only through the pending check below. The direct connection runs it inside this call,
        // before the layer is selected.
        QMetaObject::invokeMethod(walls, "OnModConstruction", Qt::DirectConnection);
        if (construction->childCount() > 0)
        {
            // The first layer is reached through the same construction item, which therefore has
            // to outlive the dialog opened above.
            walls->setCurrentItem(construction->child(0));
            session.Expect(QStringLiteral("heatloss_layer"));
            QMetaObject::invokeMethod(walls, "OnModLayer", Qt::DirectConnection);
        }
        if (session.Pending() > 0)
            session.Fail(QStringLiteral("the construction dialogs did not open"));
    }

    QWidget* step3 = context.ShowPage(2);
    context.SavePage(QStringLiteral("heatloss_step3"));
    // Each handler receives the dialog just opened and looks for the next table inside it, which
    // gives the chain group, room, wall, opening. The example needs at least one row in each of
    // these tables for the chain to reach its end.
    EditFirstRow(session, step3, "m_pGroupsTable", "m_pModGroupBtn", QStringLiteral("heatloss_group"),
                 [&session](QDialog* group) {
                     EditFirstRow(session, group, "m_pRoomsTable", "m_pModRoomBtn", QStringLiteral("heatloss_room"),
                                  [&session](QDialog* room) {
                                      EditFirstRow(session, room, "m_pWallsTableWidget", "m_pModWallBtn",
                                                   QStringLiteral("heatloss_wall"), [&session](QDialog* wall) {
                                                       EditFirstRow(session, wall, "m_pEmbrasuresTableWidget",
                                                                    "m_pModEmbrasureBtn",
                                                                    QStringLiteral("heatloss_opening"));
                                                   });
                                      // The floor and the ceiling are opened from the same room
                                      // dialog as the wall, one after another, not from within the
                                      // wall dialog.
                                      EditFirstRow(session, room, "m_pFloorsTableWidget", "m_pModFloorBtn",
                                                   QStringLiteral("heatloss_floor"));
                                      EditFirstRow(session, room, "m_pCeilingsTableWidget", "m_pModCeilingBtn",
                                                   QStringLiteral("heatloss_ceiling"));
                                  });
                 });
}

void ShootHeatingDevices(CShotContext& context)
{
    CShotSession& session = context.Session();
    if (!context.OpenExample(QStringLiteral("heatingdevices.xml")) || !context.ShowModule(18))
        return;
    QWidget* page = context.ShowPage(0);
    // The page is pictured before the branch editor is opened from it.
    context.SavePage(QStringLiteral("heatingdevices_page"));
    // The device table shows every device of the example's branch.
    EditFirstRow(session, page, "m_pBranchesTable", "m_pModBranchBtn", QString(), [&session](QDialog* branch) {
        // The dialog is widened before it is saved, which is why the picture is taken here and
        // EditFirstRow gets an empty name.
        branch->resize(1600, 760);
        session.Save(branch, QStringLiteral("heatingdevices_branch"));
    });
}

void ShootHydraulic(CShotContext& context)
{
    CShotSession& session = context.Session();
    if (!context.OpenExample(QStringLiteral("hydraulic.xml")) || !context.ShowModule(13))
        return;
    QWidget* page = context.ShowPage(0);
    context.SavePage(QStringLiteral("hydraulic_page"));
    // Three dialogs deep: the branch opens its first section, and the section opens the first row
    // of its "m_pKMSTable". A table or button renamed in one dialog cuts off the pictures below
    // it.
    EditFirstRow(session, page, "m_pBranchsTable", "m_pModBranchBtn", QStringLiteral("hydraulic_branch"),
                 [&session](QDialog* branch) {
                     EditFirstRow(session, branch, "m_pSectionsTable", "m_pModSectionBtn",
                                  QStringLiteral("hydraulic_section"), [&session](QDialog* section) {
                                      EditFirstRow(session, section, "m_pKMSTable", "m_pModKMSBtn",
                                                   QStringLiteral("hydraulic_kms"));
                                  });
                 });
}

} // namespace QuorelManual
