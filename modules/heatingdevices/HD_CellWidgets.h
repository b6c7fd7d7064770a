#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace QuorelHeatingDevices
{

// An item of a cell's combo holds the name of its entry under this role (the
// text shown may differ: a stored name the database lacks shows marked).
const int EntryNameRole = Qt::UserRole + 1;

// Appends an entry whose text is its name, holding the name as its data.
void AddNamedItem(QComboBox* combo, const QString& name);
// The index of the item of the name; -1 when none.
int FindNamedItem(const QComboBox* combo, const QString& name);

// Widgets for the cells of the device table: each keeps the number it was
// built with (its column, or its row in the same-value column) and re-emits
// its change with that number, so one slot serves every column.
class ComboBoxSelf : public QComboBox
{
    Q_OBJECT
public:
    ComboBoxSelf(int index, QWidget* parent);
    int Index() const { return index; }
    // The name of an item's entry (its data); empty for an item holding
    // none (the coolant direction, whose items hold their number) and for
    // index -1.
    QString EntryName(int item) const;
signals:
    // Says the chosen item's entry name (EntryName).
    void dataChanged(QString text, int index);
public slots:
    void slotCurrentIndexChanged(QString text);
private:
    int index;
};

class CheckBoxSelf : public QCheckBox
{
    Q_OBJECT
public:
    CheckBoxSelf(int index, QWidget* parent);
    int Index() const { return index; }
signals:
    void dataChanged(bool checked, int index);
public slots:
    void slotStateChanged(bool checked);
private:
    int index;
};

class PushButtonSelf : public QPushButton
{
    Q_OBJECT
public:
    PushButtonSelf(int index, QWidget* parent);
    int Index() const { return index; }
signals:
    void tableCellClicked(int index);
public slots:
    void slotButtonClicked();
private:
    int index;
};

class LineEditSelf : public QLineEdit
{
    Q_OBJECT
public:
    LineEditSelf(int index, QWidget* parent);
    int Index() const { return index; }
signals:
    void dataChanged(QString text, int index);
public slots:
    void slotTextChanged(QString text);
private:
    int index;
};

} // namespace QuorelHeatingDevices
