#include "WS_Calculation.h"

#include <cmath>

namespace QuorelWarmSquare
{

namespace
{

// Resistance of the ground under an area that lies on it, m2 K/W.
constexpr double GroundResistance = 2.1;

} // namespace

bool CalculateSnowColumn(const CSnowColumnInput& in, CSnowColumn& c)
{
    c = CSnowColumn();
    if (!in.enabled)
        return true;
    const double H = in.H;
    const double t = in.t;
    c.Q_nagrev = (1.0 + 0.0037 * t) * (H * 0.013888888888888888 * 2120.0) * (-t);
    c.Q_plav = H * 0.013888888888888888 * 330000.0;
    const double sloyVoda = H * 50.0 / 1000.0;
    c.T_plav = (sloyVoda / 0.6) * (c.Q_plav + c.Q_nagrev);
    c.Q_tal = H * 29.07638888888889 * c.T_plav;
    const double U = 0.6112 * std::exp(17.504 * t / (241.2 + t));
    const double Up = in.phi * U / 100.0;
    double I = 5.8e-5 * (0.61 - Up) * (1.0 + 0.4 * in.v);
    if (0.05 * H < I)
        I = 0.05 * H;
    c.Q_isp = I * 1000.0 * 2500000.0 / 3600.0;
    c.T_naled = (c.Q_tal + c.Q_isp) * (sloyVoda / 0.6 + 0.0408);
    c.T_pl = c.T_naled > c.T_plav ? c.T_naled : c.T_plav;

    // A surface colder than the air has no real convective loss.
    const double dT = c.T_pl - t;
    if (dT < 0.0)
        return false;
    c.Q_konv = (std::pow(dT, 0.3333333333333333) * 2.26 + 2.6 * in.v) * dT;
    const double surface = (c.T_pl + 273.0) / 100.0;
    const double air = (t + 273.0) / 100.0;
    c.Q_rad = 5.4815 * (std::pow(surface, 4) - std::pow(air, 4));
    const double M = 0.7 - 0.25 / (2.0 * (in.v + 0.25));
    c.Q_ud = c.Q_plav + c.Q_nagrev + c.Q_tal + c.Q_isp + c.Q_konv + c.Q_rad * M;
    return true;
}

void StoreSnowfallColumn(CSnowMeltResult& r, const CSnowColumn& c)
{
    r.Q_nagrev_sneg = c.Q_nagrev;
    r.Q_plav_sneg = c.Q_plav;
    r.Q_tal_sneg = c.Q_tal;
    r.Q_isp_sneg = c.Q_isp;
    r.Q_konv_sneg = c.Q_konv;
    r.Q_rad_sneg = c.Q_rad;
    r.Q_ud_sneg = c.Q_ud;
    r.T_plav_sneg = c.T_plav;
    r.T_naled_sneg = c.T_naled;
    r.T_pl_sneg = c.T_pl;
}

void StoreTransferColumn(CSnowMeltResult& r, const CSnowColumn& c)
{
    r.Q_nagrev_perenos = c.Q_nagrev;
    r.Q_plav_perenos = c.Q_plav;
    r.Q_tal_perenos = c.Q_tal;
    r.Q_isp_perenos = c.Q_isp;
    r.Q_konv_perenos = c.Q_konv;
    r.Q_rad_perenos = c.Q_rad;
    r.Q_ud_perenos = c.Q_ud;
    r.T_plav_perenos = c.T_plav;
    r.T_naled_perenos = c.T_naled;
    r.T_pl_perenos = c.T_pl;
}

ESnowMeltStatus CompleteSnowMelt(const CSquareData& d, CSnowMeltResult& r, double rPipe, double tMove,
                                 double tUnderMove, bool* transferGoverns)
{
    r.T_pl_MAX = r.T_pl_sneg > r.T_pl_perenos ? r.T_pl_sneg : r.T_pl_perenos;

    double T_pl = r.T_pl_sneg;
    double t = d.TempSnowFall;
    double tUnder = d.TemCalcUnderShowFall;
    r.Q_raschet = r.Q_ud_sneg;
    const bool transfer = r.Q_ud_perenos > r.Q_ud_sneg;
    if (transfer)
    {
        r.Q_raschet = r.Q_ud_perenos;
        T_pl = r.T_pl_perenos;
        t = tMove;
        tUnder = tUnderMove;
    }
    if (transferGoverns)
        *transferGoverns = transfer;
    const double Q = r.Q_raschet;
    if (Q == 0.0)
        return ESnowMeltStatus::ZeroDesignFlux;
    if (d.LayerResistanceUnderReduced == 0.0)
        return ESnowMeltStatus::ZeroUnderResistance;

    r.Kpd = Q / (Q + (Q * ((T_pl - t) / Q + d.LayerResistanceOver) + (t - tUnder)) / d.LayerResistanceUnderReduced);
    if (r.Kpd == 0.0)
        return ESnowMeltStatus::ZeroEfficiency;
    r.Temp_tn = Q * 0.01 * d.PipeStep * rPipe / r.Kpd + (d.LayerResistanceOver * Q + T_pl);
    r.Temp_prin = std::ceil(r.Temp_tn);
    r.Q_fakt_verh = (r.Temp_prin - T_pl) / (d.PipeStep * 0.01 * rPipe / r.Kpd + d.LayerResistanceOver);
    r.Q_poln = r.Q_fakt_verh / r.Kpd;
    r.Q_pog = r.Q_poln * 0.01 * d.PipeStep;
    r.Q_summ = r.Q_poln * d.SquareSquare;

    // Every result is stored in the project: none beyond what its reader
    // takes back.
    const double shown[] = {r.Kpd, r.Temp_tn, r.Temp_prin, r.Q_fakt_verh, r.Q_poln, r.Q_pog, r.Q_summ,
                            r.Q_ud_sneg, r.Q_ud_perenos, r.T_pl_MAX};
    for (double value : shown)
        if (!std::isfinite(value) || std::fabs(value) > QuorelAuxiliary::MaxProjectMagnitude)
            return ESnowMeltStatus::NoFiniteResult;
    for (double value : {r.Temp_tn, r.Temp_prin})
        if (value < Ranges::CoolantTemperature.minimum || value > Ranges::CoolantTemperature.maximum)
            return ESnowMeltStatus::CoolantOutOfRange;
    // What the pipes deliver is never negative (an efficiency below 0, heat
    // flowing into the pipes): the loops would carry negative loads and
    // flows, and the project's reader refuses such results.
    if (!ResultsWithinRanges(r))
        return ESnowMeltStatus::NoFiniteResult;
    return ESnowMeltStatus::Ok;
}

bool MissingSnowMeltInput(const CSquareData& d)
{
    // A climate value the database lacks and the user has not typed is no
    // value: the balance is refused, never run with it as 0 or without it.
    const double climate[] = {d.TempSnowFall, d.TemCalcUnderShowFall, d.WinvelocitySnowFall, d.HumiditySnowFall,
                              d.IntensitySnowFall, d.IntensitySnowWind};
    for (double value : climate)
        if (!std::isfinite(value))
            return true;
    if (d.SnowMoveEnabled
        && (!std::isfinite(d.WinvelocitySnowMove) || !std::isfinite(d.HumidityTempCalc)
            || d.TempCalc.trimmed().isEmpty() || d.TemCalcUnderShowMove.trimmed().isEmpty()))
        return true;
    // A pipe not found in the database has no diameters (missing, not 0).
    const double positive[] = {d.SquareWidth, d.SquareLength, d.SquareSquare, d.PipeStep,
                               d.PipeDiamOutside, d.PipeDiamInside, d.PipeLambda};
    for (double value : positive)
        if (!(value > 0.0))
            return true;
    return false;
}

double PipeWallResistance(double diamOutside, double diamInside, double lambda)
{
    return std::log(diamOutside / diamInside) / (lambda * 6.283185307179586) + 1.0 / (diamInside * 1.256);
}

ESnowMeltStatus CalculateSnowMelt(CSquareData& d, double layerResistanceUnder, double layerResistanceOver)
{
    d.LayerResistanceUnder = layerResistanceUnder;
    d.LayerResistanceUnderReduced = layerResistanceUnder
        + (d.SquareType.SquareTypeTypeN != 0 ? GroundResistance : d.Downside.SquareDownsideK);
    d.LayerResistanceOver = layerResistanceOver;

    if (MissingSnowMeltInput(d))
        return ESnowMeltStatus::MissingInput;
    // A fence divides the snowfall factor by its height: a height never
    // given is no fence (the factor 1 would leave the fence out).
    if (d.Scheme.NeedDelOnHeight && !(d.SquareHeight > 0.0))
        return ESnowMeltStatus::MissingFenceHeight;
    if (d.LayerResistanceUnderReduced == 0.0)
        return ESnowMeltStatus::ZeroUnderResistance;

    const double rPipe = PipeWallResistance(d.PipeDiamOutside, d.PipeDiamInside, d.PipeLambda);

    const double levelMove = d.Scheme.K1 * d.IntensitySnowWind / d.SquareWidth;
    const double schemeFactor = d.Scheme.NeedDelOnHeight ? d.Scheme.K2 / d.SquareHeight : d.Scheme.K2;
    const double levelFall = d.KSize * schemeFactor * d.IntensitySnowFall + levelMove;
    if (!std::isfinite(levelFall) || !std::isfinite(levelMove))
        return ESnowMeltStatus::NoFiniteResult;

    // The transfer column counts while both its temperatures are numbers
    // (the marker of a switched-off transfer is none).
    double tMove = 0.0;
    double tUnderMove = 0.0;
    const bool moveTempOk = TransferTemperature(d.TempCalc, tMove);
    const bool moveUnderOk = TransferTemperature(d.TemCalcUnderShowMove, tUnderMove);

    const CSnowColumnInput fall{true, levelFall, d.TempSnowFall, d.WinvelocitySnowFall, d.HumiditySnowFall};
    const CSnowColumnInput move{moveTempOk && moveUnderOk, levelMove, tMove, d.WinvelocitySnowMove,
                                d.HumidityTempCalc};
    CSnowColumn sneg;
    CSnowColumn perenos;
    if (!CalculateSnowColumn(fall, sneg) || !CalculateSnowColumn(move, perenos))
        return ESnowMeltStatus::AirAboveSurface;

    CSnowMeltResult r;
    StoreSnowfallColumn(r, sneg);
    StoreTransferColumn(r, perenos);
    const ESnowMeltStatus status = CompleteSnowMelt(d, r, rPipe, tMove, tUnderMove);
    if (status != ESnowMeltStatus::Ok)
        return status;

    d.CalcSnowLevelShowMove = levelMove;
    d.CalcSnowLevelShowFall = levelFall;
    d.Results = r;
    return ESnowMeltStatus::Ok;
}

} // namespace QuorelWarmSquare
