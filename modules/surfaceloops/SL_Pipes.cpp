#include "SL_Pipes.h"

#include "CommonDatabaseSet.h"
#include "PipeDatabase.h"
#include "XmlValue.h"

namespace QuorelSurfaceLoops
{

CPipeValues FindPipeValues(CCommonDatabaseSet* databases, const QString& pipeType)
{
    CPipeValues values;
    if (!databases || !databases->GetPipeDatabase())
        return values;
    const QuorelPipeDatabase::CPipeEntry* pipe = databases->GetPipeDatabase()->FindPipe(pipeType);
    if (!pipe)
        return values;
    values.DiamOutside = QuorelAuxiliary::ParseDouble(pipe->d_outside);
    values.DiamInside = QuorelAuxiliary::ParseDouble(pipe->d_inside);
    values.Undulation = QuorelAuxiliary::ParseDouble(pipe->roughness);
    values.Lambda = QuorelAuxiliary::ParseDouble(pipe->lamda);
    values.Found = true;
    return values;
}

QStringList PipeTypes(CCommonDatabaseSet* databases)
{
    QStringList types;
    if (!databases || !databases->GetPipeDatabase())
        return types;
    for (const QuorelPipeDatabase::CPipeEntry& pipe : databases->GetPipeDatabase()->GetPipes())
        if (!types.contains(pipe.pipeType))
            types << pipe.pipeType;
    return types;
}

} // namespace QuorelSurfaceLoops
