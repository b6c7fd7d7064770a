#include "ReferenceNumber.h"

#include "DatabaseMessage.h"
#include "DatabaseSql.h"
#include "ShortValue.h"

#include <QMessageBox>

namespace QuorelDatabase
{

double CReferenceNumbers::Read(const QString& text, const CNumberRange& range, const QString& record,
                               const QString& column)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const QString fault = NumberFault(text, range);
    if (fault.isEmpty())
        return FittingNumber(text, range).value_or(0.0);
    m_faults << CMessage::Instance()
                    .GetText(MsgReferenceNumberFault)
                    .arg(ShortValue(record), column, ShortValue(text.trimmed()), fault);
    return 0.0;
}

void CReferenceNumbers::Say(QWidget* parent, const QString& title)
{
    if (m_faults.isEmpty())
        return;
    const QString text = CMessage::Instance().GetText(MsgReferenceNumberFaults).arg(m_faults.join(QLatin1Char('\n')));
    m_faults.clear();
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

} // namespace QuorelDatabase
