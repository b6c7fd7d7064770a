#pragma once

#include <QString>
#include <QStringList>

class CCommonDatabaseSet;

namespace QuorelSurfaceLoops
{

// The four numbers of a pipe of the pipe database; all 0 when the type is
// not there (a text that is not a number gives 0).
struct CPipeValues
{
    double DiamOutside = 0.0;  // mm
    double DiamInside = 0.0;   // mm
    double Undulation = 0.0;   // mm
    double Lambda = 0.0;       // W/(m K)
    bool Found = false;
};

CPipeValues FindPipeValues(CCommonDatabaseSet* databases, const QString& pipeType);

// The pipe types of the pipe database in database order, each once.
QStringList PipeTypes(CCommonDatabaseSet* databases);

} // namespace QuorelSurfaceLoops
