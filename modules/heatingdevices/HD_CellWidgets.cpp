#include "HD_CellWidgets.h"

namespace QuorelHeatingDevices
{

ComboBoxSelf::ComboBoxSelf(int index, QWidget* parent) : QComboBox(parent), index(index)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) { slotCurrentIndexChanged(itemText(i)); });
}

void ComboBoxSelf::slotCurrentIndexChanged(QString text)
{
    emit dataChanged(text, index);
}

CheckBoxSelf::CheckBoxSelf(int index, QWidget* parent) : QCheckBox(parent), index(index)
{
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
