/*
 * Cell widgets that turn Qt's own change signals into signals carrying the widget's number. The
 * combo, check box and button connect the Qt signal to a lambda that calls their public slot, and
 * the slot emits with the stored index. Combo items keep their entry name as item data, and that
 * data is what the combo reports and what lookups compare.
 */
#include "HD_CellWidgets.h"

namespace QuorelHeatingDevices
{

void AddNamedItem(QComboBox* combo, const QString& name)
{
    combo->addItem(name);
    combo->setItemData(combo->count() - 1, name, EntryNameRole);
}

int FindNamedItem(const QComboBox* combo, const QString& name)
{
    return combo->findData(name, EntryNameRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

ComboBoxSelf::ComboBoxSelf(int index, QWidget* parent) : QComboBox(parent), index(index)
{
    // Clearing the combo sends index -1, which goes out as an empty name.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) { slotCurrentIndexChanged(EntryName(i)); });
}

QString ComboBoxSelf::EntryName(int item) const
{
    if (item < 0 || item >= count())
        return QString();
    // The text shown is never the name: an item without one names nothing.
    const QVariant name = itemData(item, EntryNameRole);
    return name.isValid() ? name.toString() : QString();
}

void ComboBoxSelf::slotCurrentIndexChanged(QString text)
{
    emit dataChanged(text, index);
}

CheckBoxSelf::CheckBoxSelf(int index, QWidget* parent) : QCheckBox(parent), index(index)
{
    // toggled also fires when code calls setChecked with a new state, so filling a cell emits
    // dataChanged unless signals are blocked.
    connect(this, &QCheckBox::toggled, this, [this](bool checked) { slotStateChanged(checked); });
}

void CheckBoxSelf::slotStateChanged(bool checked)
{
    emit dataChanged(checked, index);
}

PushButtonSelf::PushButtonSelf(int index, QWidget* parent) : QPushButton(parent), index(index)
{
    connect(this, &QPushButton::clicked, this, [this]() { slotButtonClicked(); });
}

void PushButtonSelf::slotButtonClicked()
{
    emit tableCellClicked(index);
}

// Kept for completeness of the family; connected by whoever creates one.
LineEditSelf::LineEditSelf(int index, QWidget* parent) : QLineEdit(parent), index(index)
{
}

void LineEditSelf::slotTextChanged(QString text)
{
    emit dataChanged(text, index);
}

} // namespace QuorelHeatingDevices
