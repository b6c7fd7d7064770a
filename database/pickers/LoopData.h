#pragma once

#include "FieldValue.h"
#include "QuorelExport.h"

#include <set>

class QDomElement;

namespace QuorelCoolantDatabase
{

// Zone distribution of a loop between the main zone and the edge zone of a
// heated surface, as the loop dialog offers it.
enum LoopZoneChoice
{
    ZoneProportional = 1,    // split in proportion to the pipe lengths of the zones
    ZoneSeparateMain = 2,    // separate edge-zone loops; this loop lies in the main zone
    ZoneGiven = 3,           // the zone lengths are entered by the user
    ZoneMain = 4,            // the loop lies in the main zone (read like ZoneSeparateMain)
    ZoneSeparateEdge = 5     // separate edge-zone loops; this loop lies in the edge zone
};

// One heating loop of a surface-heating module: its inputs and the hydraulic
// results the loop dialog computes. Written to the project as an element
// "Loop" with one attribute per field (all but HideZoneChoice).
class QUOREL_DATABASE_EXPORT CLoopData
{
public:
    explicit CLoopData(unsigned int loopId = 0);

    // Sets of loops are ordered by the loop number.
    bool operator<(const CLoopData& other) const { return LoopId < other.LoopId; }

    unsigned int LoopId = 0;
    unsigned int IdCollector = 1;
    double DiamCollector = 0.0;          // mm
    double LoopLength = 0.0;             // net length, m
    double PipeLengthR = 0.0;            // pipe in the edge zone, m
    double PipeLengthM = 0.0;            // pipe in the main zone, m
    double SectionsLeadingLength = 0.0;  // lead-in sections, m
    int NumPipeBends = 0;
    int NumKalatchs = 0;                 // U-bends
    int NumJoints = 0;                   // connectors
    double LoopLengthSumm = 0.0;         // gross length, m
    double LoopHeatLoad = 0.0;           // W
    double Expenditure = 0.0;            // mass flow, kg/s
    double Velocity = 0.0;               // m/s
    double LoopPressureLoss = 0.0;       // Pa
    double OpenProcent = 0.0;            // set by the loops page
    int RadioID = ZoneProportional;      // LoopZoneChoice
    bool HideZoneChoice = true;          // not stored in the project
    bool IsLeadingSecUsed = true;        // lead-in sections give off heat
};

// One collector of a loops page with the totals of its loops. Sets of
// collectors are ordered by the collector number.
class QUOREL_DATABASE_EXPORT CCollectorData
{
public:
    explicit CCollectorData(int idCollector = 0) : IdCollector(idCollector) {}

    bool operator<(const CCollectorData& other) const { return IdCollector < other.IdCollector; }

    int IdCollector = 0;
    double LoopLengthSumm = 0.0;  // m
    double LoopHeatLoad = 0.0;    // W
    double Expenditure = 0.0;     // kg/s
    double Velocity = 0.0;        // m/s
    double PressureLoss = 0.0;    // Pa
    double DiamCollector = 0.0;   // mm
    std::set<CLoopData> Loops;
};

// The loop as attributes of an element the caller created and named "Loop";
// Expenditure first, IsLeadingSecUsed last.
QUOREL_DATABASE_EXPORT void WriteLoopAttributes(QDomElement& loopElement, const CLoopData& loop);
// Reads the stored attributes into a record the caller built beforehand;
// HideZoneChoice stays as the caller set it. Every number is kept within its
// range (lengths, counts and flows not negative, the loop and collector
// numbers whole from 0 up, the zone choice 1 to 5, the lead-in switch 0 or
// 1): a value outside it, or no number, is refused (noted with its element
// and attribute) and the result is false, for the module to mark its
// element malformed. A missing or refused length, count or flow reads 0; a
// missing or refused loop number, collector, zone choice or lead-in switch
// keeps the record's own (a CLoopData(0) the new loop's), so what is
// written back is read again.
QUOREL_DATABASE_EXPORT bool ReadLoopAttributes(const QDomElement& loopElement, CLoopData& loop);

// The loop's fields typed in the loop dialog, by the loop's attribute names:
// lengths in metres to the millimetre and the collector diameter in
// millimetres within the length range, counts and the collector number
// whole.
QUOREL_DATABASE_EXPORT const QuorelModuleSkeleton::CFieldTable& LoopFields();

} // namespace QuorelCoolantDatabase
