#pragma once

#include "KmsDatabase.h"
#include "QuorelExport.h"
#include "RedactorFrame.h"
#include "ui_KMSRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelKmsDatabase
{

// The editor of the local-resistance coefficients: combo 1 lists the
// categories, combo 2 the devices of the current category, combo 3 the marks
// of the current device. The table shows one row per nominal bore of the
// current mark (bore, coefficient, comment with the row's sketch); beside it
// stands the mark's own picture.
class QUOREL_DATABASE_EXPORT CKMSRedactorDialog : public QDialog, public Ui_CKMSRedactorDialog
{
    Q_OBJECT

public:
    explicit CKMSRedactorDialog(QWidget* parent = nullptr);
    ~CKMSRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CKmsCategory>& records);
    std::vector<CKmsCategory>& GetEditedRecords() { return m_records; }

    // How a coefficient is shown: six significant digits, a decimal point.
    static QString FormatKms(double value);

    std::vector<CKmsCategory> m_records;

private slots:
    void slotClickedOk();
    void slotAddToCombo1();
    void slotAddToCombo2();
    void slotAddToCombo3();
    void slotDelToCombo1();
    void slotDelToCombo2();
    void slotDelToCombo3();
    void slotModToCombo1();
    void slotModToCombo2();
    void slotModToCombo3();
    void slotAddToTable();
    void slotDelToTable();
    void slotAddPicture();
    void slotDelPicture();
    void slotComboChanged1(int);
    void slotComboChanged2(int);
    void slotComboChanged3(int);
    void slotTableCellChanged(int row, int column);
    void slotAddImage();
    void slotDelImage();

private:
    void clearTable();
    void fillFirstCombo();
    void fillSecondCombo();
    void fillThirdCombo();
    // One row of the table, below the others.
    void appendEntryRow(const CKmsEntry& entry);

    // The entries named by the combos, or null after the not-found message.
    CKmsCategory* currentCategory();
    CKmsDevice* currentDevice(CKmsCategory* category);
    CKmsMark* currentMark(CKmsDevice* device);
    CKmsMark* currentMark();
    std::vector<CKmsDevice>* currentDevices();
    std::vector<CKmsMark>* currentMarks();
    // The item of a table row of the current mark, or null.
    CKmsEntry* entryOfRow(int row);

    QuorelRedactor::CLevelTexts m_level1;
    QuorelRedactor::CLevelTexts m_level2;
    QuorelRedactor::CLevelTexts m_level3;
    QString m_strSketchFilter;
    QString m_strDeleteRows;
    QString m_strRowName;
};

} // namespace QuorelKmsDatabase
