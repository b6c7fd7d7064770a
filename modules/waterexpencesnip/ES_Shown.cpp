/*
 * Flattens a group's norms into one fixed order, and into texts by the shared rounding rule.
 */
#include "ES_Shown.h"

#include "ES_DataTypes.h"

#include "UserNumber.h"

namespace QuorelWaterExpenceSnip
{

std::array<double, 12> GroupNorms(const ConsumerParams& g)
{
    // Filled by position, in threes: index 4 is the hourly cold norm, which the report prints in
    // column R.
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
