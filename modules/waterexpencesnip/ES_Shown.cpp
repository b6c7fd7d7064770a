#include "ES_Shown.h"

#include "ES_DataTypes.h"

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

std::array<double, 12> GroupNorms(const ConsumerParams& g)
{
    return {g.qutot,   g.Norma_cold_max_sut, g.Norma_gvs_max_sut,  g.qhrutot,  g.Norma_cold_max_chas,
            g.Norma_gvs_chas, g.Norma_prib_sec_tot, g.Norma_prib_sec_cold, g.Norma_prib_sec_gvs,
            g.q0hrtot, g.q0hrc,              g.Norma_prib_chas_gvs};
}

QStringList GroupNormTexts(const ConsumerParams& group)
{
    QStringList texts;
    for (double norm : GroupNorms(group))
        texts << ShownValue(norm, NormDecimals);
    return texts;
}

} // namespace QuorelWaterExpenceSnip
