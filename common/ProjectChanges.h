#pragma once

#include "QuorelExport.h"

#include <QObject>

namespace QuorelAuxiliary
{

// Says that the data of a project changed: a module that follows its
// changes announces each one here, so the main window marks its title at
// once, without asking any module to write its element.
class QUOREL_COMMON_EXPORT CProjectChanges : public QObject
{
    Q_OBJECT

public:
    // The one notifier of the process.
    static CProjectChanges* Instance();

    // Announces a change (emits Changed).
    void Announce();

signals:
    void Changed();

private:
    CProjectChanges() = default;
};

// How many element texts modules have written since the program started,
// for saves, loads and "modified" comparisons alike (every one goes through
// a CProjectElementOutput). Tests read it to tell that an action wrote none.
QUOREL_COMMON_EXPORT qint64 ProjectElementOutputsMade();

} // namespace QuorelAuxiliary
