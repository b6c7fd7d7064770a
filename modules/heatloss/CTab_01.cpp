#include "CTab_01.h"

#include "ui_HL_CTab01.h"

namespace QuorelHeatLoss
{

CTab_01::CTab_01(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::HL_CTab01), m_pModule(module), m_pMessage(messages)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
}

CTab_01::~CTab_01() = default;

void CTab_01::ResetPage()
{
    m_Tab1Data = CTab1Data();
}

void CTab_01::Refresh()
{
}

void CTab_01::WriteReport(QuorelInterfaces::IReportManager* reportManager)
{
    Q_UNUSED(reportManager);
}

void CTab_01::OnActivated(int code)
{
    if (code == 1)
        Refresh();
}

} // namespace QuorelHeatLoss
