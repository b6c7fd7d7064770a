#include "CTab_03.h"

#include "CQuorelWarmSquare.h"

namespace QuorelWarmSquare
{

CTab_03::CTab_03(CQuorelWarmSquare* module, QWidget* parent)
    : QDialog(parent)
    , m_pModule(module)
{
    setObjectName(QStringLiteral("CTab_03"));
    connect(this, &QDialog::finished, this, &CTab_03::OnActivated);
}

void CTab_03::OnActivated(int code)
{
    Q_UNUSED(code);
}

} // namespace QuorelWarmSquare
