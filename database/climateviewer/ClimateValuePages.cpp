/*
 * Builds the four value pages of the climate viewer on one base class. Each page constructor hands
 * its fixed index to the base, lets setupUi create the form and then has the base collect the
 * edits by name, in that order, because edits can be found only once they exist. The field table
 * of the page's index decides how many edits are looked up and gives the captions.
 */
#include "ClimateValuePages.h"

#include "ClimateValueColumns.h"

namespace QuorelClimateDatabase
{

CClimateValuePage::CClimateValuePage(QWidget* parent, int pageIndex)
    : QDialog(parent, Qt::WindowFlags())
    , m_pViewer(parent)
    , m_pageIndex(pageIndex)
{
}

void CClimateValuePage::FindValueEdits()
{
    m_edits.clear();
    const int count = int(ClimateFieldTable(ClimatePageTable(m_pageIndex)).Fields().size());
    // A name the form lacks leaves a null entry, so the later edits keep their numbers: value 4 is
    // still found at index 3.
    for (int n = 1; n <= count; ++n)
        m_edits.push_back(findChild<QLineEdit*>(QStringLiteral("lineEdit_%1").arg(n)));
}

QLineEdit* CClimateValuePage::GetValueEdit(int n) const
{
    if (n < 1 || n > int(m_edits.size()))
        return nullptr;
    return m_edits[size_t(n - 1)];
}

QString CClimateValuePage::GetValueCaption(int n) const
{
    const std::vector<QuorelModuleSkeleton::CFieldSpec>& fields
        = ClimateFieldTable(ClimatePageTable(m_pageIndex)).Fields();
    if (n < 1 || n > int(fields.size()))
        return QString();
    return fields[size_t(n - 1)].Caption();
}

void CClimateValuePage::reject()
{
    // The base reject(), which would hide the page, is not called; with a parent that is no dialog
    // nothing happens.
    if (auto* viewer = qobject_cast<QDialog*>(m_pViewer))
        viewer->reject();
}

CColdSeasonDialog::CColdSeasonDialog(QWidget* parent)
    : CClimateValuePage(parent, PageColdSeason)
{
    setupUi(this);
    FindValueEdits();
}

CWarmSeasonDialog::CWarmSeasonDialog(QWidget* parent)
    : CClimateValuePage(parent, PageWarmSeason)
{
    setupUi(this);
    FindValueEdits();
}

CTemperatureDialog::CTemperatureDialog(QWidget* parent)
    : CClimateValuePage(parent, PageTemperature)
{
    setupUi(this);
    FindValueEdits();
}

CPressureDialog::CPressureDialog(QWidget* parent)
    : CClimateValuePage(parent, PagePressure)
{
    setupUi(this);
    FindValueEdits();
}

} // namespace QuorelClimateDatabase
