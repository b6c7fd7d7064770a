#pragma once

#include "WS_DataTypes.h"

#include <QStringList>

class CCommonDatabaseSet;
namespace QuorelInterfaces
{
struct ProjectData;
}
namespace QuorelClimateDatabase
{
class CClimateSettlement;
}

namespace QuorelWarmSquare
{

class CSquareTables;

// What the open-area record takes from the reference data: the climate of
// the project's settlement, the numbers of the pipe, the coolant and its
// properties, the entries of the fixed tables. Plain functions on the
// record; the module and its pages decide when they run.

// Which values of the settlement's cold season the record takes.
enum class EClimatePart
{
    All,      // both cases and the settlement's name
    Transfer  // the snow-transfer case only (the transfer switched on again)
};

// The snowfall wind from the transfer wind (m/s): a third of it, at least
// 1 m/s; missing while the transfer wind is.
double SnowFallWind(double moveWind);

// Whether the record's snowfall wind is the one worked out from its
// transfer wind (SnowFallWind), and whether its area is its width times its
// length: values the program calculated, shown as results are (ResultText)
// on step 1 and in the report alike; otherwise the user gave them.
bool SnowFallWindCalculated(const CSquareData& data);
bool AreaCalculated(const CSquareData& data);

// Takes the climate of that settlement into the record; a value the
// settlement lacks becomes missing (shown empty, written empty, refused by
// the heat balance). A null settlement (the edition does not hold it)
// leaves every value of the part missing. With the part All the record's
// settlement becomes settlementName.
void TakeSettlementClimate(CSquareData& data, const QString& settlementName,
                           const QuorelClimateDatabase::CClimateSettlement* settlement, EClimatePart part);

// Fills only the climate values the record lacks from the settlement; the
// values it holds stay, and so do those named in kept (the value elements a
// project stores empty: no value, as stored). True when a value was filled.
bool FillMissingClimate(CSquareData& data, const QuorelClimateDatabase::CClimateSettlement* settlement,
                        const QStringList& kept = QStringList());

// The captions (as step 1 labels them) of the climate values the record
// lacks; the snow-transfer ones only while snow transfer is on. With a
// settlement, only those the settlement's climate lacks as well.
QStringList MissingClimateLabels(const CSquareData& data,
                                 const QuorelClimateDatabase::CClimateSettlement* settlement = nullptr);

// The climate values the settlement's climate gives otherwise than the
// record, each as its step-1 caption, a colon and the database's value: a
// value the record holds that differs, and a value the record lacks (given
// no value) that the settlement holds. Values the settlement lacks are not
// compared; the air temperatures under the area only where the record
// lacks them.
QStringList ClimateDifferences(const CSquareData& data, const QuorelClimateDatabase::CClimateSettlement* settlement);

// The pipe types of the pipe database that can be computed with, in
// database order, each once: a pipe whose values the database holds as no
// number or out of range is not offered.
QStringList UsablePipeTypes(CCommonDatabaseSet* databases);

// Whether the pipe database holds that type with values that cannot be
// computed with.
bool PipeUnusable(CCommonDatabaseSet* databases, const QString& pipeType);

// The numbers of the record's pipe type from the pipe database; false, and
// the record's numbers left as they are, when the type is not there.
bool TakePipeValues(CSquareData& data, CCommonDatabaseSet* databases);

// The four numbers of the record's pipe missing (shown and written empty,
// refused by the heat balance).
void ClearPipeValues(CSquareData& data);

// The coolant names of the coolant database, ordered by name, each once.
QStringList CoolantNames(CCommonDatabaseSet* databases);

// The properties of the named coolant at that temperature; false, and the
// row left as it is, when the coolant database does not hold the coolant
// or holds it without property rows.
bool FindCoolantRow(CCommonDatabaseSet* databases, const QString& coolant, double temperature,
                    QuorelCoolantDatabase::CCoolantRow& row);

// The record of a new project: the defaults, completed as step 1 shows a
// new project (the climate of the project's settlement, the default pipe or
// else the first usable pipe of the database with its numbers, the default
// coolant or else the first coolant by name with its properties at 0 °C,
// the fence scheme, base type and underside of the fixed tables). What the
// reference data lacks stays missing.
CSquareData NewProjectRecord(const CSquareTables& tables, CCommonDatabaseSet* databases,
                             const QuorelInterfaces::ProjectData* project);

// After a project's element was read: the reference data fills only what
// the project does not hold. A record that never took a climate (no
// settlement stored) takes the climate of the project's settlement; one of
// the project's settlement gets the values it lacks that the edition holds,
// but a value the element stores empty stays without a value (step 1 marks
// it and says the edition's value);
// a pipe whose numbers were never looked up (all 0, or missing) takes them;
// coolant properties the project lacks (0, or not read) are those of its
// coolant at the accepted coolant temperature. Every value the project
// holds stays. True when something was filled.
bool CompleteLoadedRecord(CSquareData& data, CCommonDatabaseSet* databases,
                          const QuorelInterfaces::ProjectData* project, const QDomElement& element);

} // namespace QuorelWarmSquare
