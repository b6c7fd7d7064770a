#pragma once

#include "ChemicalResistanceDatabase.h"
#include "QuorelExport.h"
#include "ui_ChemicalResistanceRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelChemicalResistanceDatabase
{

// The editor of the chemical-resistance database: one table row per
// substance with its name, concentration, formula and a mark per material.
// The table is the working copy; OK checks every row and rebuilds the
// records from the table in row order.
class QUOREL_DATABASE_EXPORT CChemicalResistanceRedactorDialog : public QDialog,
                                                                 public Ui_ChemicalResistanceRedactorDialog
{
    Q_OBJECT

public:
    explicit CChemicalResistanceRedactorDialog(QWidget* parent = nullptr);
    ~CChemicalResistanceRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CChemicalResistanceEntry>& records);
    std::vector<CChemicalResistanceEntry>& GetEditedRecords() { return m_records; }

    std::vector<CChemicalResistanceEntry> m_records;

private slots:
    void slotClickedOk();
    void slotAddToTable();
    void slotDelToTable();
    void slotTableCellChanged(int row, int column);

private:
    void clearTable();
    void appendRecordRow(const CChemicalResistanceEntry& record);
    // The records as the table shows them, row by row.
    std::vector<CChemicalResistanceEntry> tableRecords() const;

    static constexpr int ConcentrationColumn = 1;
    int m_firstMaterialColumn = 3;
    QString m_strDeleteRow;
    QString m_strBadMark;
    QString m_strEmptyName;
};

} // namespace QuorelChemicalResistanceDatabase
