#pragma once

#include "PipeDatabase.h"
#include "QuorelExport.h"
#include "RecordListEditor.h"
#include "ui_PipeRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelPipeDatabase
{

// The editor of the pipe database: combo 1 lists the pipe types, the table
// shows the current pipe's four values as typed text.
class QUOREL_DATABASE_EXPORT CPipeRedactorDialog : public QDialog, public Ui_CPipeRedactorDialog
{
    Q_OBJECT

public:
    explicit CPipeRedactorDialog(QWidget* parent = nullptr);
    ~CPipeRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CPipeEntry>& records);
    std::vector<CPipeEntry>& GetEditedRecords() { return m_records; }

private slots:
    void slotClickedOk();
    void slotAddToCombo1();
    void slotDelToCombo1();
    void slotModToCombo1();
    void slotComboChanged1(int);
    void slotTableCellChanged(int row, int column);

private:
    void fillFirstCombo();

    std::vector<CPipeEntry> m_records;
    QuorelRedactor::CRecordListEditor<CPipeEntry> m_level1;
};

} // namespace QuorelPipeDatabase
