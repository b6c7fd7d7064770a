#include "SL_Pipes.h"

#include "CommonDatabaseSet.h"
#include "FieldValue.h"
#include "PipeDatabase.h"
#include "ReferenceCombo.h"
#include "XmlValue.h"

#include <QCoreApplication>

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

bool CStoredPipe::HasValues() const
{
    return Values.DiamOutside != 0.0 || Values.DiamInside != 0.0 || Values.Undulation != 0.0 || Values.Lambda != 0.0;
}

void FillPipeCombo(QComboBox* combo, const QStringList& types, const CStoredPipe& stored)
{
    QuorelDatabase::FillReferenceCombo(combo, types, stored.Type, stored.HasValues());
}

QString ComboPipeType(const QComboBox* combo)
{
    return QuorelDatabase::ReferenceComboName(combo);
}

CPipeValues ChosenPipeValues(CCommonDatabaseSet* databases, const QString& type, const CStoredPipe& stored)
{
    if (type == stored.Type && stored.HasValues())
    {
        CPipeValues values = stored.Values;
        values.Found = FindPipeValues(databases, type).Found;
        return values;
    }
    return FindPipeValues(databases, type);
}

QString PipeDatabaseNotice(CCommonDatabaseSet* databases, const CStoredPipe& stored)
{
    if (!stored.HasValues())
        return QString();
    const CPipeValues base = FindPipeValues(databases, stored.Type);
    if (!base.Found)
        return QString();
    const struct
    {
        const char* caption;
        double record;
        double database;
    } numbers[] = {{"Наружный Ø, мм", stored.Values.DiamOutside, base.DiamOutside},
                   {"Внутренний Ø, мм", stored.Values.DiamInside, base.DiamInside},
                   {"Шероховатость, мм", stored.Values.Undulation, base.Undulation},
                   {"λ стенок, Вт/м К", stored.Values.Lambda, base.Lambda}};
    QStringList lines;
    for (const auto& number : numbers)
        if (number.record != number.database)
            lines << QStringLiteral("%1: %2 (в проекте %3)")
                         .arg(QCoreApplication::translate("SL_Pipes", number.caption), QuorelModuleSkeleton::GivenText(number.database),
                              QuorelModuleSkeleton::GivenText(number.record));
    if (lines.isEmpty())
        return QString();
    return QCoreApplication::translate("SL_Pipes", "В базе труб для \"%1\" другие значения:\n%2\nПроект сохраняет свои.")
        .arg(stored.Type, lines.join(QLatin1Char('\n')));
}

} // namespace QuorelSurfaceLoops
