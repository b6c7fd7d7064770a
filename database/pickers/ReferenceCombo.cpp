/*
 * Fills and reads reference lists, taking a name back from an item's data because its text may be
 * cut.
 */
#include "ReferenceCombo.h"

#include "ChoiceValue.h"
#include "ShortTextDelegate.h"

#include <QComboBox>

namespace QuorelDatabase
{

int AddMissingReferenceItem(QComboBox* combo, const QString& recordName, const QString& shown)
{
    // Same shortening as ReferenceItemText, so a missing entry looks like its neighbours.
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
    // With nothing selected currentIndex() is -1, which yields an empty name.
    return ReferenceComboName(combo, combo->currentIndex());
}

} // namespace QuorelDatabase
