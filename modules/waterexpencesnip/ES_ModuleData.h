// The fixed tables of the SNiP water module that the group dialog offers:
// the watering kinds with their norms and the catering kinds with their
// seatings per seat.

#pragma once

#include <QString>

#include <map>

namespace QuorelWaterExpenceSnip
{

struct WateringEntry
{
    double Norm = 0.0; // l per m2 and watering
    double Area = 0.0;
    int Waterings = 0;
    int Taps = 0;
};

std::map<QString, WateringEntry> MakeWateringTable();
std::map<QString, double> MakeCateringTable();

} // namespace QuorelWaterExpenceSnip
