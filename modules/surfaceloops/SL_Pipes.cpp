#include "SL_Pipes.h"

#include "CommonDatabaseSet.h"
#include "PipeDatabase.h"
#include "XmlValue.h"

#include <QCoreApplication>
#include <QColor>
#include <QComboBox>
#include <QSignalBlocker>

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
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const QString& type : types)
        combo->addItem(type, type);
    if (!stored.Type.isEmpty() && !types.contains(stored.Type) && stored.HasValues())
    {
        combo->addItem(stored.Type + QCoreApplication::translate("QApplication", " (нет в базе)"), stored.Type);
        combo->setItemData(combo->count() - 1, QColor(Qt::darkRed), Qt::ForegroundRole);
    }
    combo->setCurrentIndex(qMax(0, combo->findData(stored.Type)));
}

QString ComboPipeType(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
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

} // namespace QuorelSurfaceLoops
