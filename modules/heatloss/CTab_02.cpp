#include "CTab_02.h"

#include "ui_HL_CTab02.h"

namespace QuorelHeatLoss
{

CTab_02::CTab_02(CQuorelHeatLoss* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::HL_CTab02), m_pModule(module), m_pMessage(messages)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::finished, this, &CTab_02::OnActivated);
}

CTab_02::~CTab_02() = default;

void CTab_02::ClearTrees()
{
}

void CTab_02::Refresh()
{
}

void CTab_02::WriteReport(QuorelInterfaces::IReportManager* reportManager)
{
    Q_UNUSED(reportManager);
}

void CTab_02::OnActivated(int code)
{
    if (code == 1)
        Refresh();
}

} // namespace QuorelHeatLoss
