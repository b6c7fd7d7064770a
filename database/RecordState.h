#pragma once

// What the reference database holds under a name that a project refers to.
// The lookups of the databases that modules compute with (pipes, coolants,
// DIN devices, openings, materials) tell these cases apart, so that a module
// keeps the values its project stores when the reference is not usable.
namespace QuorelDatabase
{

enum class ERecordState
{
    Usable,       // found, every value can be used
    Unusable,     // found, but a value is no number or out of range (said at start)
    Absent,       // no record of that name
    TableMissing  // the database file lacks the whole table (said at start)
};

} // namespace QuorelDatabase
