#include "ReferenceCombo.h"

#include "ChoiceValue.h"
#include "ShortTextDelegate.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace QuorelDatabase
{

void FillReferenceCombo(QComboBox* combo, const QStringList& names, const QString& recordName, bool keepRecordName)
{
    const QSignalBlocker blocker(combo);
    if (keepRecordName && !recordName.isEmpty())
    {
        // The record's name: never another in its place.
        QuorelModuleSkeleton::FillChoiceCombo(combo, names, recordName, QuorelRedactor::ShownText);
        return;
    }
    // No name of a record, only the one to prefer (a new record, a record
    // whose list changed with another choice): the list's first when the
    // list lacks it.
    QuorelModuleSkeleton::FillChoiceCombo(combo, names, QString(), QuorelRedactor::ShownText);
    const int index = combo->findData(recordName);
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
}

int AddMissingReferenceItem(QComboBox* combo, const QString& recordName, const QString& shown)
{
    return QuorelModuleSkeleton::AddUnknownChoiceItem(combo, recordName, shown, QuorelRedactor::ShownText);
}

QString ReferenceItemText(const QString& name)
{
    return QuorelRedactor::ShownText(name);
}

QString ReferenceComboName(const QComboBox* combo, int index)
{
    return index < 0 ? QString() : combo->itemData(index).toString();
}

QString ReferenceComboName(const QComboBox* combo)
{
    return ReferenceComboName(combo, combo->currentIndex());
}

} // namespace QuorelDatabase
