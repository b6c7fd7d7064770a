#include "CTab_01.h"

#include "CQuorelWarmSquare.h"

namespace QuorelWarmSquare
{

CTab_01::CTab_01(CQuorelWarmSquare* module, QWidget* parent)
    : QDialog(parent)
    , m_pModule(module)
{
    setObjectName(QStringLiteral("CTab_01"));
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
}

void CTab_01::OnActivated(int code)
{
    Q_UNUSED(code);
}

void CTab_01::CollectLayers()
{
    // The layer tables are still to come; the record's sets stay.
}

} // namespace QuorelWarmSquare
