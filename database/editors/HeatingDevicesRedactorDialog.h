#pragma once

#include "HeatingDevicesDatabase.h"
#include "ItemGroupEditor.h"
#include "QuorelExport.h"
#include "ui_HeatingDevicesRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelHeatingDevicesDatabase
{

// The editor of the heating-device database: combo 1 lists the device types
// in name order, the id field holds the type number, the table the devices
// of the type with their sketches in the last column.
class QUOREL_DATABASE_EXPORT CHeatingDevicesRedactorDialog : public QDialog, public Ui_HeatingDevicesRedactorDialog
{
    Q_OBJECT

public:
    explicit CHeatingDevicesRedactorDialog(QWidget* parent = nullptr);
    ~CHeatingDevicesRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CHeatingDeviceGroup>& records);
    std::vector<CHeatingDeviceGroup>& GetEditedRecords() { return m_records; }

private slots:
    void slotClickedOk();
    void slotAddToCombo1();
    void slotDelToCombo1();
    void slotModToCombo1();
    void slotAddToTable();
    void slotDelToTable();
    void slotComboChanged1(int);
    void slotTableCellChanged(int row, int column);
    void slotAddImage();
    void slotDelImage();
    void slotChangedGroupId(const QString& text);

private:
    void fillFirstCombo();

    std::vector<CHeatingDeviceGroup> m_records;
    QuorelRedactor::CItemGroupEditor<CHeatingDeviceGroup, CHeatingDeviceEntry> m_level1;
};

} // namespace QuorelHeatingDevicesDatabase
