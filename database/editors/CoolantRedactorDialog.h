#pragma once

#include "CoolantDatabase.h"
#include "QuorelExport.h"
#include "RedactorFrame.h"
#include "ui_CoolantRedactorDialog.h"

#include <QDialog>

#include <set>

namespace QuorelCoolantDatabase
{

// The editor of the coolant database: combo 1 lists the coolants in name
// order, the id field holds the current coolant's type number and the table
// its property rows in ascending temperature. A coolant is never changed in
// place: it is replaced by a changed copy, so the set keeps its order.
class QUOREL_DATABASE_EXPORT CCoolantRedactorDialog : public QDialog, public Ui_CCoolantRedactorDialog
{
    Q_OBJECT

public:
    explicit CCoolantRedactorDialog(QWidget* parent = nullptr);
    ~CCoolantRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::set<CCoolantEntry>& records);
    std::set<CCoolantEntry>& GetEditedRecords() { return m_records; }

private slots:
    void slotClickedOk();
    void slotAddToCombo1();
    void slotDelToCombo1();
    void slotModToCombo1();
    void slotAddToTable();
    void slotDelToTable();
    void slotComboChanged1(int);
    void slotTableCellChanged(int row, int column);
    void slotChangedGroupId(const QString& text);

private:
    void fillFirstCombo();
    // The row of a coolant's properties at that place of the table.
    void insertPropertyRow(int row, const CCoolantRow& values);
    // The coolant named by combo 1, or end() after the not-found message.
    std::set<CCoolantEntry>::iterator currentCoolant();
    void replace(std::set<CCoolantEntry>::iterator it, const CCoolantEntry& copy);
    // OK is refused while a property row is one the next load would not take.
    bool refuseUnusableRow();

    std::set<CCoolantEntry> m_records;
    QuorelRedactor::CLevelTexts m_level1;
    QString m_strDuplicateTemperature;
    QString m_strDeleteRows;
    QString m_strRowName;
};

} // namespace QuorelCoolantDatabase
