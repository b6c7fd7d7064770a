#pragma once

// The open area the heat-balance and report tests work with; its results are
// worked out by hand in square_reference.py.

#include "WS_DataTypes.h"
#include "WS_Tables.h"

#include <QtGlobal>

namespace QuorelWarmSquare
{

// A 10 m x 20 m area, pipe 20 x 2 mm (lambda 0.43) at 15 cm, under-layers
// 0.5 and over-layers 0.1 m2 K/W; snowfall at -5 °C, 3 m/s, 85 %, 3 mm/h;
// transfer at -10 °C, 8 m/s, 80 %, blizzard 0.2 m3/(m h); fence 2 m.
inline CSquareData BaseArea(const QString& squareType, const QString& downside, const QString& scheme, bool withCover,
                            bool transfer)
{
    const CSquareTables tables;
    CSquareData d;
    d.SquareWidth = 10.0;
    d.SquareLength = 20.0;
    d.SquareSquare = 200.0;
    d.SquareHeight = 2.0;
    d.KSize = 1.0;
    d.PipeDiamOutside = 20.0;
    d.PipeDiamInside = 16.0;
    d.PipeLambda = 0.43;
    d.PipeStep = 15.0;
    d.TempSnowFall = -5.0;
    d.WinvelocitySnowFall = 3.0;
    d.HumiditySnowFall = 85.0;
    d.TemCalcUnderShowFall = -5.0;
    d.IntensitySnowFall = 0.003;
    d.IntensitySnowWind = 0.2;
    d.WinvelocitySnowMove = 8.0;
    d.HumidityTempCalc = 80.0;
    d.TempCalc = transfer ? QStringLiteral("-10") : QStringLiteral("NO");
    d.TemCalcUnderShowMove = transfer ? QStringLiteral("-10") : QStringLiteral("NO");
    d.SquareType.SquareTypeTypeS = squareType;
    d.SquareType.SquareTypeTypeN = static_cast<unsigned int>(tables.SquareTypes.at(squareType));
    if (!downside.isEmpty())
    {
        d.Downside.SquareDownsideType = downside;
        d.Downside.SquareDownsideK = tables.Downsides.at(downside);
    }
    if (!tables.FindScheme(scheme, withCover, d.Scheme))
        qFatal("no scheme");
    return d;
}

} // namespace QuorelWarmSquare
