#include "CTab_02.h"

#include "CQuorelWarmSquare.h"

namespace QuorelWarmSquare
{

CTab_02::CTab_02(CQuorelWarmSquare* module, QWidget* parent)
    : QDialog(parent)
    , m_pModule(module)
{
    setObjectName(QStringLiteral("CTab_02"));
    connect(this, &QDialog::finished, this, &CTab_02::OnActivated);
}

void CTab_02::OnActivated(int code)
{
    Q_UNUSED(code);
}

} // namespace QuorelWarmSquare
