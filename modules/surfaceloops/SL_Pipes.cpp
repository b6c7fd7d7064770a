/*
 * Reads a pipe's numbers from the pipe database by type and sets them against the numbers a record
 * holds. FindPipeValues is the one lookup; the dialog binding, the completion of new records and
 * the comparison build on it. Both notices take their lines from PipeDatabaseDifferences, so they
 * agree on what counts as a difference.
 */
#include "SL_Pipes.h"

#include "ChoiceValue.h"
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
    // Found stays false on the early returns. It tells a missing type from a listed pipe whose
    // numbers all read as 0.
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

void BindPipeChoice(QuorelModuleSkeleton::CChoiceValue* choice, QComboBox* combo,
                    std::function<CCommonDatabaseSet*()> databases, std::function<CPipeValues()> recordPipe,
                    std::function<void(const QString&)> takeType, std::function<void(const CPipeValues&)> show,
                    std::function<void()> changed)
{
    using QuorelModuleSkeleton::CChoiceValue;
    // Works in two stages: the outer function reads the record's pipe when called, and the
    // function it returns holds that copy and shows it later, whatever the record has become
    // since.
    choice->AddDependent([recordPipe, show] {
        const CPipeValues pipe = recordPipe();
        return std::function<void()>([show, pipe] { show(pipe); });
    });
    choice->SetItemText(&QuorelDatabase::ReferenceItemText);
    choice->Bind(combo);
    QObject::connect(choice, &CChoiceValue::Chosen, choice, takeType);
    // The database is asked for at each pick, not once at binding. The numbers are shown before
    // changed runs, so changed finds the new ones in place. The callbacks are stored, so whatever
    // they capture must live as long as the choice.
    QObject::connect(choice, &CChoiceValue::Picked, choice, [databases, show, changed](const QString& type) {
        show(FindPipeValues(databases(), type));
        changed();
    });
    // Only changed runs here; the numbers of the pipe put back come from the dependent above.
    QObject::connect(choice, &CChoiceValue::PutBack, choice, changed);
}

bool CPipeValues::HasValues() const
{
    return DiamOutside != 0.0 || DiamInside != 0.0 || Undulation != 0.0 || Lambda != 0.0;
}

void CompleteRecordPipe(CCommonDatabaseSet* databases, const QStringList& types, QString& type, CPipeValues& values)
{
    // Tests the numbers and not Found, which RecordPipeValues leaves false. One nonzero number is
    // enough to keep the record as it is.
    if (values.HasValues())
        return;
    // The type is settled before the lookup so that type and numbers belong together. With an
    // empty list the type stays, and an unknown type leaves all numbers 0.
    if (!types.contains(type) && !types.isEmpty())
        type = types.first();
    values = FindPipeValues(databases, type);
}

QStringList PipeDatabaseDifferences(CCommonDatabaseSet* databases, const QString& type, const CPipeValues& values)
{
    QStringList lines;
    if (!values.HasValues())
        return lines;
    const CPipeValues base = FindPipeValues(databases, type);
    // Without this return a missing type would compare as zeros and list every nonzero number of
    // the record as a difference.
    if (!base.Found)
        return lines;
    const struct
    {
        const char* caption;
        double record;
        double database;
    } numbers[] = {{"Наружный Ø, мм", values.DiamOutside, base.DiamOutside},
                   {"Внутренний Ø, мм", values.DiamInside, base.DiamInside},
                   {"Шероховатость, мм", values.Undulation, base.Undulation},
                   {"λ стенок, Вт/м К", values.Lambda, base.Lambda}};
    for (const auto& number : numbers)
        if (number.record != number.database)
            lines << QStringLiteral("%1: %2 (в проекте %3)")
                         .arg(QCoreApplication::translate("SL_Pipes", number.caption),
                              QuorelModuleSkeleton::GivenText(number.database),
                              QuorelModuleSkeleton::GivenText(number.record));
    return lines;
}

QString PipeDatabaseNotice(CCommonDatabaseSet* databases, const QString& type, const CPipeValues& values)
{
    const QStringList lines = PipeDatabaseDifferences(databases, type, values);
    if (lines.isEmpty())
        return QString();
    // arg() with several strings fills the places in one pass, so a type name that itself contains
    // "%2" is left as it stands.
    return QCoreApplication::translate("SL_Pipes", "В базе труб для \"%1\" другие значения:\n%2\nПроект сохраняет свои.")
        .arg(type, lines.join(QLatin1Char('\n')));
}

QString PipeDatabasePageNotice(CCommonDatabaseSet* databases, const std::vector<CRecordPipe>& records)
{
    QStringList lines;
    for (const CRecordPipe& record : records)
    {
        const QStringList differences = PipeDatabaseDifferences(databases, record.Type, record.Values);
        // One line for each record that differs, its differences joined by "; ": two records with
        // two differences each give two lines, not four.
        if (!differences.isEmpty())
            lines << QCoreApplication::translate("SL_Pipes", "«%1», труба \"%2\": %3")
                         .arg(record.Record, record.Type, differences.join(QStringLiteral("; ")));
    }
    if (lines.isEmpty())
        return QString();
    return QCoreApplication::translate("SL_Pipes", "В базе труб другие значения, чем в проекте:\n%1\nПроект сохраняет свои.")
        .arg(lines.join(QLatin1Char('\n')));
}

} // namespace QuorelSurfaceLoops
