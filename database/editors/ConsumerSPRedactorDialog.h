#pragma once

#include "ConsumerSPDatabase.h"
#include "QuorelExport.h"
#include "RedactorFrame.h"
#include "ui_ConsumerSPRedactorDialog.h"

#include <QDialog>

#include <vector>

namespace QuorelConsumerSPDatabase
{

// The editor of the water consumers after SP: combo 1 lists the
// categories, combo 2 the consumers (sub-categories) of the current
// category, combo 3 the devices of the current consumer. The one table row
// holds the consumer's unit and norms (columns 0 to 3) and the current
// device's flows (columns 4 to 6).
class QUOREL_DATABASE_EXPORT CConsumerSPRedactorDialog : public QDialog, public Ui_CConsumerSPRedactorDialog
{
    Q_OBJECT

public:
    explicit CConsumerSPRedactorDialog(QWidget* parent = nullptr);
    ~CConsumerSPRedactorDialog() override;

    // Cancel, Escape and closing the window ask before unsaved changes go.
    void reject() override;

    void LoadRecords(const std::vector<CConsumerSPCategory>& records);
    std::vector<CConsumerSPCategory>& GetEditedRecords() { return m_records; }

    std::vector<CConsumerSPCategory> m_records;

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
    void slotComboChanged1(int);
    void slotComboChanged2(int);
    void slotComboChanged3(int);
    void slotTableCellChanged(int row, int column);

private:
    void clearTable();
    void fillFirstCombo();
    void fillSecondCombo();
    void fillThirdCombo();
    void copyTemplateDevices(const QString& subCategoryName);
    // Columns 4 to 6 without items: the consumer has no device to show.
    void clearDeviceCells();

    // The entries named by the combos, or null after the not-found message.
    CConsumerSPCategory* currentCategory();
    CConsumerSPSubCategory* currentSubCategory(CConsumerSPCategory* category);
    CConsumerSPSubDevice* currentDevice(CConsumerSPSubCategory* sub);
    std::vector<CConsumerSPSubCategory>* currentSubCategories();
    std::vector<CConsumerSPSubDevice>* currentDevices();

    QuorelRedactor::CLevelTexts m_level1;
    QuorelRedactor::CLevelTexts m_level2;
    QuorelRedactor::CLevelTexts m_level3;
};

} // namespace QuorelConsumerSPDatabase
