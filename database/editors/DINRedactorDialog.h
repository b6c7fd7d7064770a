#pragma once

#include "DeviceDINDatabase.h"
#include "QuorelExport.h"
#include "RecordListEditor.h"
#include "ui_DINRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelDeviceDINDatabase
{

// The editor of the database of drawing devices after DIN: combo 1 lists the device types, the table
// shows the current device's pressure, cold and hot flows as typed text.
class QUOREL_DATABASE_EXPORT CDINRedactorDialog : public QDialog, public Ui_CDINRedactorDialog
{
    Q_OBJECT

public:
    explicit CDINRedactorDialog(QWidget* parent = nullptr);
    ~CDINRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CDeviceDINEntry>& records);
    std::vector<CDeviceDINEntry>& GetEditedRecords() { return m_records; }

private slots:
    void slotClickedOk();
    void slotAddToCombo1();
    void slotDelToCombo1();
    void slotModToCombo1();
    void slotComboChanged1(int);
    void slotTableCellChanged(int row, int column);

private:
    void fillFirstCombo();

    std::vector<CDeviceDINEntry> m_records;
    QuorelRedactor::CRecordListEditor<CDeviceDINEntry> m_level1;
};

} // namespace QuorelDeviceDINDatabase
