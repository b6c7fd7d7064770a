#include "ES_Shown.h"

#include "UserNumber.h"

namespace QuorelWaterExpenceSnip
{

int ShownDecimalsOf(double value, int most)
{
    // The decimals the value has, then below 1 the significant digits;
    // zeros the rounding leaves at the end are no digits either (3.91967
    // with three decimals is 3.92).
    int decimals = QuorelAuxiliary::ShownNumberDecimals(value, QuorelAuxiliary::ShownDecimals(value, 0, most));
    const QString text = QuorelAuxiliary::ShownNumber(value, decimals);
    for (int i = text.size() - 1; decimals > 0 && text.at(i) == QLatin1Char('0'); --i)
        --decimals;
    return decimals;
}

QString ShownValue(double value, int most)
{
    return QuorelAuxiliary::ShownNumber(value, ShownDecimalsOf(value, most));
}

} // namespace QuorelWaterExpenceSnip
