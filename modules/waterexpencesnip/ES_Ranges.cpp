#include "ES_Ranges.h"

#include "ES_Fields.h"

#include <QHash>

namespace QuorelWaterExpenceSnip
{

namespace Ranges
{

CValueRange OfElement(const QString& name)
{
    // A number the user types: its field's range; else the numbers and
    // flags of the records.
    const QByteArray key = name.toLatin1();
    if (Fields().Has(key.constData()))
        return Fields().Field(key.constData()).range;
    static const QHash<QString, CValueRange> ranges{
        {QStringLiteral("Isolation"), RunIsolation},
        {QStringLiteral("ConsumerParamId"), RecordNumber},
        {QStringLiteral("SectionCirculationId"), RecordNumber},
        {QStringLiteral("GVS"), Flag},
        {QStringLiteral("WashTap"), Flag},
    };
    return ranges.value(name, Calculated);
}

} // namespace Ranges

} // namespace QuorelWaterExpenceSnip
