#pragma once

#include "ConnectionNodesDatabase.h"
#include "QuorelExport.h"
#include "RedactorFrame.h"
#include "ui_ConnectionNodesRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelConnectionNodesDatabase
{

// The editor of the connection-node database: every node is one table row,
// its sketch in the last column. Row r is the r-th node of the records.
class QUOREL_DATABASE_EXPORT CConnectionNodesRedactorDialog : public QDialog,
                                                              public Ui_CConnectionNodesRedactorDialog
{
    Q_OBJECT

public:
    explicit CConnectionNodesRedactorDialog(QWidget* parent = nullptr);
    ~CConnectionNodesRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CConnectionNodeEntry>& records);
    std::vector<CConnectionNodeEntry>& GetEditedRecords() { return m_records; }

private slots:
    void slotClickedOk();
    void slotTableCellChanged(int row, int column);
    void slotAddToTable();
    void slotDelToTable();
    void slotAddImage();
    void slotDelImage();

private:
    void clearTable();
    void fillTable();
    // One row of the table, below the others.
    void appendRow(const CConnectionNodeEntry& node);
    // The node of a row, or null after the not-found message.
    CConnectionNodeEntry* nodeOfRow(int row);

    std::vector<CConnectionNodeEntry> m_records;
    QString m_strNotFound;
    QString m_strDeleteQuestion;
};

} // namespace QuorelConnectionNodesDatabase
