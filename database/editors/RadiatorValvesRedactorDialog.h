#pragma once

#include "ItemGroupEditor.h"
#include "QuorelExport.h"
#include "RadiatorValvesDatabase.h"
#include "ui_RadiatorValvesRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelRadiatorValvesDatabase
{

// The editor of the radiator-valve database: the valves of the group that
// comes first in name order, one row each. The group bar stays hidden.
class QUOREL_DATABASE_EXPORT CRadiatorValvesRedactorDialog : public QDialog, public Ui_RadiatorValvesRedactorDialog
{
    Q_OBJECT

public:
    explicit CRadiatorValvesRedactorDialog(QWidget* parent = nullptr);
    ~CRadiatorValvesRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CRadiatorValveGroup>& records);
    std::vector<CRadiatorValveGroup>& GetEditedRecords() { return m_records; }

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

    std::vector<CRadiatorValveGroup> m_records;
    QuorelRedactor::CItemGroupEditor<CRadiatorValveGroup, CRadiatorValveEntry> m_level1;
};

} // namespace QuorelRadiatorValvesDatabase
