#pragma once

#include "ConsumerDatabase.h"
#include "QuorelExport.h"
#include "RedactorFrame.h"
#include "ui_ConsumerRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelConsumerDatabase
{

// The editor of the water consumers after SNiP: combo 1 lists the
// categories, combo 2 the consumers (sub-categories) of the current
// category, and the table shows the current consumer's unit and thirteen
// norms in one row.
class QUOREL_DATABASE_EXPORT CConsumerRedactorDialog : public QDialog, public Ui_CConsumerRedactorDialog
{
    Q_OBJECT

public:
    explicit CConsumerRedactorDialog(QWidget* parent = nullptr);
    ~CConsumerRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CConsumerCategory>& records);
    std::vector<CConsumerCategory>& GetEditedRecords() { return m_records; }

    std::vector<CConsumerCategory> m_records;

private slots:
    void slotClickedOk();
    void slotAddToCombo1();
    void slotAddToCombo2();
    void slotDelToCombo1();
    void slotDelToCombo2();
    void slotModToCombo1();
    void slotModToCombo2();
    void slotComboChanged1(int);
    void slotComboChanged2(int);
    void slotTableCellChanged(int row, int column);

private:
    void clearTable();
    void fillFirstCombo();
    // The entries named by the combos, or null after the not-found message.
    CConsumerCategory* currentCategory();
    CConsumerSubCategory* currentSubCategory(CConsumerCategory* category);
    // Why a part (a field index) is refused against its total.
    QString partAboveTotal(const CConsumerSubCategory& sub, int part, int total) const;
    // OK is refused while a consumer is one the next load would not take.
    bool refuseUnusableConsumer();

    QuorelRedactor::CLevelTexts m_level1;
    QuorelRedactor::CLevelTexts m_level2;
};

} // namespace QuorelConsumerDatabase
