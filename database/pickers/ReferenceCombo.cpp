#include "ReferenceCombo.h"

#include "ShortTextDelegate.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace QuorelDatabase
{

void FillReferenceCombo(QComboBox* combo, const QStringList& names, const QString& recordName, bool keepRecordName)
{
    const QSignalBlocker blocker(combo);
    QStringList unique;
    for (const QString& name : names)
        if (!unique.contains(name))
            unique << name;
    combo->clear();
    for (const QString& name : unique)
        combo->addItem(QuorelRedactor::ShownText(name), name);
    if (keepRecordName && !recordName.isEmpty() && !unique.contains(recordName))
        AddMissingReferenceItem(combo, recordName);
    const int index = combo->findData(recordName);
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
}

int AddMissingReferenceItem(QComboBox* combo, const QString& recordName, const QString& shown)
{
    const QSignalBlocker blocker(combo);
    combo->addItem(QuorelRedactor::ShownText(shown.isNull() ? recordName : shown)
                       + QCoreApplication::translate("QApplication", " (нет в базе)"),
                   recordName);
    const int index = combo->count() - 1;
    combo->setItemData(index, QColor(Qt::darkRed), Qt::ForegroundRole);
    return index;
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
