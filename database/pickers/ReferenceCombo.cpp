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
    QuorelModuleSkeleton::FillChoiceCombo(combo, names, recordName, QuorelRedactor::ShownText);
    // A record that has no name yet (a new one) takes the list's first.
    if (recordName.isEmpty() && !keepRecordName && combo->count() > 0)
        combo->setCurrentIndex(0);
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
