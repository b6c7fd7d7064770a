#pragma once

#include "QuorelExport.h"

#include <QString>
#include <QStringList>

class QComboBox;

namespace QuorelDatabase
{

// The property (true) of a list that chooses which record a page shows (a
// room, a wall, a section), not a value of a record: choosing in it changes
// nothing the project holds.
inline const char* ShownRecordChoiceProperty()
{
    return "quorelShownRecordChoice";
}

// A list from which a record's entry of a reference database is chosen (a
// pipe, an insulation, a consumer group) is the view of a choice declared in
// its module's field table (QuorelModuleSkeleton::CChoiceValue::Bind, with
// SetItemText(ReferenceItemText)): the database's names in order, each
// once, each item's data its name, the record's name selected; one the
// database lacks listed last, marked "(нет в базе)", and selected; an empty
// one none. An item shows its name as a table cell of the reference editors
// shows a text: a name too long to be read (a damaged one of a megabyte) as
// a message quotes it, so that neither the item nor the combo's size hint
// holds it whole; its data keeps it whole.

// Appends to such a list a record's entry the database lacks, marked
// "(нет в базе)": shown as `shown` (the name when null), its data the name.
// Gives its index. For lists whose items show other text than their names.
QUOREL_DATABASE_EXPORT int AddMissingReferenceItem(QComboBox* combo, const QString& recordName,
                                                   const QString& shown = QString());

// How an item of such a list shows a name.
QUOREL_DATABASE_EXPORT QString ReferenceItemText(const QString& name);

// The name of an item of such a list; empty for index -1.
QUOREL_DATABASE_EXPORT QString ReferenceComboName(const QComboBox* combo, int index);
// The name of its current item.
QUOREL_DATABASE_EXPORT QString ReferenceComboName(const QComboBox* combo);

} // namespace QuorelDatabase
