#pragma once

#include <QString>
#include <QStringList>

class CCommonDatabaseSet;
class QComboBox;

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

// The pipe a room or wall record holds: its type and its four numbers.
// A record without numbers (all 0: a new room or wall) has none of its
// own; the pipe database fills them.
struct CStoredPipe
{
    QString Type;
    CPipeValues Values;
    bool HasValues() const;
};

// The pipe list of a dialog: the types given, each item's data its type,
// and the record's type selected (by exact name). A record's type the list
// lacks is listed last, marked "(нет в базе)", when the record has numbers
// of its own; otherwise the first item is selected. Signals are blocked.
void FillPipeCombo(QComboBox* combo, const QStringList& types, const CStoredPipe& stored);

// The pipe type of the current item of such a list.
QString ComboPipeType(const QComboBox* combo);

// The numbers of the pipe chosen in such a list: the record's own for the
// record's type, the pipe database's for any other.
CPipeValues ChosenPipeValues(CCommonDatabaseSet* databases, const QString& type, const CStoredPipe& stored);

// Where the pipe database holds other numbers for the record's own pipe
// than the record (a project keeps the values it was calculated with): the
// notice a dialog shows beside the pipe, naming each number that differs
// with the database's value; empty when they agree, or when the database
// lacks the type (the list marks that already).
QString PipeDatabaseNotice(CCommonDatabaseSet* databases, const CStoredPipe& stored);

} // namespace QuorelSurfaceLoops
