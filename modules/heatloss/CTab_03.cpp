#include "CTab_03.h"

#include "ui_HL_CTab03.h"

namespace QuorelHeatLoss
{

CTab_03::CTab_03(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::HL_CTab03), m_pModule(module), m_pMessage(messages)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::finished, this, &CTab_03::OnActivated);
}

CTab_03::~CTab_03() = default;

void CTab_03::ResetPage()
{
    m_Tab3Data = CTab3Data();
}

void CTab_03::Refresh()
{
}

void CTab_03::WriteReport(QuorelInterfaces::IReportManager* reportManager)
{
    Q_UNUSED(reportManager);
}

void CTab_03::OnActivated(int code)
{
    if (code == 1)
        Refresh();
}

} // namespace QuorelHeatLoss
