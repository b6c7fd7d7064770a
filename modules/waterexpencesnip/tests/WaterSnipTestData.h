// Fixtures of the SNiP water-module tests.

#pragma once

#include "ES_DataTypes.h"

namespace WaterSnipTestData
{

// Apartments with central hot water: 100 devices, 250 residents, 24 h.
inline QuorelWaterExpenceSnip::ConsumerParams Apartments(unsigned id = 1)
{
    QuorelWaterExpenceSnip::ConsumerParams g(id);
    g.NumberDevice = 100;
    g.UserBase = 250;
    g.Shift = 24;
    g.Unit = QStringLiteral("1 житель");
    g.qumtot = 250;
    g.qumh = 105;
    g.qutot = 300;
    g.quh = 120;
    g.qhrutot = 15.6;
    g.qhruh = 10;
    g.q0tot = 0.3;
    g.q0hrtot = 300;
    g.q0c = 0.2;
    g.q0hrc = 200;
    g.q0h = 0.2;
    g.q0hrh = 200;
    g.qs = 1.6;
    return g;
}

} // namespace WaterSnipTestData
