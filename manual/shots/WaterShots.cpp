// Pictures of the water-consumption modules, the chimney draught and the
// pipe throughput.

#include "ShotContext.h"

#include <QTableWidget>

namespace QuorelManual
{

void ShootWaterSP(CShotContext& context)
{
    CShotSession& session = context.Session();
    if (!context.OpenExample(QStringLiteral("watersp.xml")) || !context.ShowModule(19))
        return;
    QWidget* page = context.ShowPage(0);
    // Selected before the page is saved, so that the picture shows the row that the section dialog
    // below is opened from.
    SelectRow(Find<QTableWidget>(session, page, "sectionsTable"), 0);
    context.SavePage(QStringLiteral("watersp_page"));
    // Both inner dialogs are opened from the same section dialog, one after the other: the
    // consumer dialog is pictured and cancelled before the circulation one is asked for. The
    // section itself is cancelled only when this lambda returns, so its tables stay available to
    // both calls.
    EditFirstRow(session, page, "sectionsTable", "modSectionBtn", QStringLiteral("watersp_section"),
                 [&session](QDialog* section) {
                     EditFirstRow(session, section, "consumersTable", "modConsumerBtn",
                                  QStringLiteral("watersp_consumer"));
                     EditFirstRow(session, section, "circulationTable", "modCirculationBtn",
                                  QStringLiteral("watersp_circulation"));
                 });
}

void ShootWaterSnip(CShotContext& context)
{
    CShotSession& session = context.Session();
    if (!context.OpenExample(QStringLiteral("watersnip.xml")) || !context.ShowModule(12))
        return;
    QWidget* page = context.ShowPage(0);
    // The group row clicked: its norms are shown beside the results.
    if (auto* sections = Find<QTableWidget>(session, page, "sectionsTable"))
    {
        SelectRow(sections, 0);
        // Selecting a row from code does not emit cellClicked, so the signal is sent by hand for
        // its slots to run. It must come before SavePage, or the picture would lack what they
        // show.
        emit sections->cellClicked(0, 0);
    }
    context.SavePage(QStringLiteral("watersnip_page"));
    EditFirstRow(session, page, "sectionsTable", "modSectionBtn", QStringLiteral("watersnip_section"),
                 [&session](QDialog* section) {
                     EditFirstRow(session, section, "groupsTable", "modGroupBtn", QStringLiteral("watersnip_group"));
                 });
}

void ShootWaterDin(CShotContext& context)
{
    // Only the page is pictured here, so no expectation is queued and any dialog that appeared
    // would be noted as a failure.
    if (!context.OpenExample(QStringLiteral("waterdin.xml")) || !context.ShowModule(15))
        return;
    context.ShowPage(0);
    context.SavePage(QStringLiteral("waterdin_page"));
}

void ShootChimney(CShotContext& context)
{
    CShotSession& session = context.Session();
    if (!context.OpenExample(QStringLiteral("chimney.xml")) || !context.ShowModule(17))
        return;
    QWidget* page = context.ShowPage(0);
    context.SavePage(QStringLiteral("chimney_page"));
    EditFirstRow(session, page, "m_pSectionsTable", "m_pModSectionBtn", QStringLiteral("chimney_section"));
}

void ShootPipeThroughput(CShotContext& context)
{
    if (!context.OpenExample(QStringLiteral("pipethroughput.xml")) || !context.ShowModule(20))
        return;
    context.ShowPage(0);
    context.SavePage(QStringLiteral("pipethroughput_page"));
}

} // namespace QuorelManual
