#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CCommonDatabaseSet;
class QComboBox;

namespace QuorelModuleSkeleton
{
class CChoiceValue;
}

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
    // Whether any number is given (a record's own numbers; all 0: none).
    bool HasValues() const;
};

CPipeValues FindPipeValues(CCommonDatabaseSet* databases, const QString& pipeType);

// The four pipe numbers a room or wall record holds, and the record given
// them.
template <class TRecord>
CPipeValues RecordPipeValues(const TRecord& record)
{
    CPipeValues values;
    values.DiamOutside = record.PipeDiamOutside;
    values.DiamInside = record.PipeDiamInside;
    values.Undulation = record.PipeUndulation;
    values.Lambda = record.PipeLambda;
    return values;
}

template <class TRecord>
void SetRecordPipeValues(TRecord& record, const CPipeValues& values)
{
    record.PipeDiamOutside = values.DiamOutside;
    record.PipeDiamInside = values.DiamInside;
    record.PipeUndulation = values.Undulation;
    record.PipeLambda = values.Lambda;
}

// A dialog's pipe list as the view of its record's pipe (a choice of the
// record): items shown as reference lists show them; a pick writes the
// record's type (takeType); another pipe gives the pipe database's numbers
// to show, the pipe shown picked again the numbers the record held with it
// (recordPipe, remembered when the record is shown); changed runs after
// either.
void BindPipeChoice(QuorelModuleSkeleton::CChoiceValue* choice, QComboBox* combo,
                    std::function<CCommonDatabaseSet*()> databases, std::function<CPipeValues()> recordPipe,
                    std::function<void(const QString&)> takeType, std::function<void(const CPipeValues&)> show,
                    std::function<void()> changed);

// The pipe types of the pipe database in database order, each once.
QStringList PipeTypes(CCommonDatabaseSet* databases);

// The pipe a record holds as a dialog shows it: a record without numbers of
// its own (all 0: a new room or wall) takes the pipe database's for its
// type, and the list's first type where the list lacks its type; a record
// with numbers keeps its type and numbers, listed or not.
void CompleteRecordPipe(CCommonDatabaseSet* databases, const QStringList& types, QString& type,
                        CPipeValues& values);

// Where the pipe database holds other numbers for the record's pipe than
// the record (a project keeps the values it was calculated with), each
// number that differs, named with the database's value and the record's,
// one a line ("Внутренний Ø, мм: 13.5 (в проекте 12.95)"); empty when they
// agree, when the record has no numbers of its own, or when the database
// lacks the type (the list marks that already).
QStringList PipeDatabaseDifferences(CCommonDatabaseSet* databases, const QString& type, const CPipeValues& values);

// The same as the notice a dialog shows beside the pipe: the pipe named,
// the differences, and that the project keeps its own; empty when none.
QString PipeDatabaseNotice(CCommonDatabaseSet* databases, const QString& type, const CPipeValues& values);

// The pipe of a record as a page lists it: the record's name (a room, or a
// room's wall) with the pipe's type and numbers.
struct CRecordPipe
{
    QString Record;
    QString Type;
    CPipeValues Values;
};

// The notice a page of records shows where the pipe database holds other
// numbers for their pipes than the records: each such record named with its
// pipe and the numbers that differ, and that the project keeps its own;
// empty when every record agrees with the database.
QString PipeDatabasePageNotice(CCommonDatabaseSet* databases, const std::vector<CRecordPipe>& records);

} // namespace QuorelSurfaceLoops
