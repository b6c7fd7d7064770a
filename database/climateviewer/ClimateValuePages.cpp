#include "ClimateValuePages.h"

#include "ClimateDatabaseViewer.h"

namespace QuorelClimateDatabase
{

CClimateValuePage::CClimateValuePage(QWidget* parent, int pageIndex)
    : QDialog(parent, Qt::WindowFlags())
    , m_pViewer(parent)
    , m_pageIndex(pageIndex)
{
}

void CClimateValuePage::ConnectValueEdits(int count)
{
    m_edits.clear();
    for (int n = 1; n <= count; ++n)
    {
        QLineEdit* edit = findChild<QLineEdit*>(QStringLiteral("lineEdit_%1").arg(n));
        m_edits.push_back(edit);
        if (edit)
            connect(edit, &QLineEdit::textChanged, this, &CClimateValuePage::OnTextChanged);
    }
}

QLineEdit* CClimateValuePage::GetValueEdit(int n) const
{
    if (n < 1 || n > int(m_edits.size()))
        return nullptr;
    return m_edits[size_t(n - 1)];
}

void CClimateValuePage::OnTextChanged(const QString&)
{
    if (auto* viewer = qobject_cast<CClimateDatabaseViewer*>(m_pViewer))
        viewer->exchangeSettlementValues(false, m_pageIndex);
}

CColdSeasonDialog::CColdSeasonDialog(QWidget* parent)
    : CClimateValuePage(parent, PageColdSeason)
{
    setupUi(this);
    ConnectValueEdits(22);
}

CWarmSeasonDialog::CWarmSeasonDialog(QWidget* parent)
    : CClimateValuePage(parent, PageWarmSeason)
{
    setupUi(this);
    ConnectValueEdits(12);
}

CTemperatureDialog::CTemperatureDialog(QWidget* parent)
    : CClimateValuePage(parent, PageTemperature)
{
    setupUi(this);
    ConnectValueEdits(13);
}

CPressureDialog::CPressureDialog(QWidget* parent)
    : CClimateValuePage(parent, PagePressure)
{
    setupUi(this);
    ConnectValueEdits(13);
}

} // namespace QuorelClimateDatabase
