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
// pipe, an insulation, a consumer group): the database's names in order,
// each once, each item's data its name, and the record's name selected
// (QuorelModuleSkeleton::FillChoiceCombo). A record's name (keepRecordName
// true) is never replaced by another: one the database lacks is listed
// last, marked "(нет в базе)", and selected. Without a record's name
// (keepRecordName false: a new record, or a list that changed with another
// choice), or with an empty one, recordName is only the name to prefer:
// selected when listed, the list's first otherwise (a choice declared in a
// field table keeps an empty name too: CChoiceValue). The
// combo's signals are blocked while it is filled. An item shows its name
// as a table cell of the reference editors shows a text: a name too long
// to be read (a damaged one of a megabyte) as a message quotes it, so that
// neither the item nor the combo's size hint holds it whole; its data
// keeps it whole. A choice of a record declared in a field table binds its
// combo box instead (CChoiceValue::Bind, with SetItemText(ReferenceItemText)).
QUOREL_DATABASE_EXPORT void FillReferenceCombo(QComboBox* combo, const QStringList& names, const QString& recordName,
                                               bool keepRecordName);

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
