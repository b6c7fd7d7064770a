#include "ReferenceCombo.h"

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
        combo->addItem(name, name);
    if (keepRecordName && !recordName.isEmpty() && !unique.contains(recordName))
    {
        combo->addItem(recordName + QCoreApplication::translate("QApplication", " (нет в базе)"), recordName);
        combo->setItemData(combo->count() - 1, QColor(Qt::darkRed), Qt::ForegroundRole);
    }
    const int index = combo->findData(recordName);
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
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
