#pragma once

#include "WS_DataTypes.h"

namespace QuorelWarmSquare
{

// Outcome of the heat balance; every status but Ok is a refusal the page
// turns into its message, and a refused run leaves the results as they were.
enum class ESnowMeltStatus
{
    Ok,
    MissingInput,          // width, length, area, pitch, a pipe diameter or its conductivity is 0,
                           // or a climate value is missing
    ZeroDesignFlux,        // the accepted required flux is 0
    ZeroUnderResistance,   // no resistance downwards
    ZeroEfficiency,        // the upward share of the pipes' heat is 0
    AirAboveSurface,       // the air is warmer than the design surface temperature
    NoFiniteResult,        // the inputs give no finite coolant temperature or flux, or one beyond what a
                           // project stores
    CoolantOutOfRange,     // the coolant temperature lies outside the range the step-2 page takes
    MissingFenceHeight     // a scheme with a fence, whose snowfall factor is divided by the fence's
                           // height, without that height
};

// Thermal resistance of the pipe wall per metre of pipe from the diameters
// in mm and the wall conductivity.
double PipeWallResistance(double diamOutside, double diamInside, double lambda);

// One design column of the balance: the snowfall (_sneg) or the snow
// transfer (_perenos) with its design snow layer H (m/h), air temperature t
// (°C), wind speed v (m/s) and humidity phi (%). A column that is not
// enabled is 0 throughout.
struct CSnowColumnInput
{
    bool enabled = true;
    double H = 0.0;
    double t = 0.0;
    double v = 0.0;
    double phi = 0.0;
};

struct CSnowColumn
{
    double Q_nagrev = 0.0, Q_plav = 0.0, Q_tal = 0.0, Q_isp = 0.0, Q_konv = 0.0, Q_rad = 0.0, Q_ud = 0.0;
    double T_plav = 0.0, T_naled = 0.0, T_pl = 0.0;
};

// The fluxes and surface temperatures of one column. False when the air is
// warmer than the design surface temperature (no real convective loss).
bool CalculateSnowColumn(const CSnowColumnInput& input, CSnowColumn& column);
void StoreSnowfallColumn(CSnowMeltResult& result, const CSnowColumn& column);
void StoreTransferColumn(CSnowMeltResult& result, const CSnowColumn& column);

// Everything after the two columns of the result: the higher surface
// temperature, the governing case (snowfall on ties), the efficiency, the
// coolant temperatures and the delivered fluxes, from the record's layer
// resistances, pitch and area. tMove / tUnderMove are the snow-transfer
// temperatures as numbers; rPipe is PipeWallResistance of the pipe.
ESnowMeltStatus CompleteSnowMelt(const CSquareData& data, CSnowMeltResult& result, double rPipe, double tMove,
                                 double tUnderMove, bool* transferGoverns = nullptr);

// True when width, length, area, pitch, a pipe diameter or the pipe's
// conductivity is not above 0 (or missing), when a climate value is missing,
// or when snow transfer is on and a value of its case is missing.
bool MissingSnowMeltInput(const CSquareData& data);

// Heat balance of the open area. Stores the layer resistances
// (under, over; the underside added to the reduced one) at once; on Ok also
// the two design snow layers and every result, Temp_prin being Temp_tn
// rounded up. The coolant row for Temp_prin is the caller's to look up.
ESnowMeltStatus CalculateSnowMelt(CSquareData& data, double layerResistanceUnder, double layerResistanceOver);

} // namespace QuorelWarmSquare
