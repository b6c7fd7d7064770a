#pragma once

#include "ES_DataTypes.h"
#include "ES_Message.h"
#include "IReportManager.h"

#include <QDialog>

#include <memory>
#include <set>

class QComboBox;
class QTableWidget;
class Ui_ES_CTab01;

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelWaterExpenceSnip
{

class CQuorelWaterExpenceSnip;
class CSectionDialog;

// The module's only page: the sections in a combo box, the consumer groups
// and results of the chosen one, the norms of a clicked group and the report
// buttons. The sections live in the module; the page shows and edits them
// there.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelWaterExpenceSnip* module, CMessage* messages, QWidget* parent = nullptr);
    ~CTab_01() override;

    void ResetPage();
    void RefreshSections() { OnActivated(1); }
    // The report of all sections; the same writer serves preview, PDF and workbook.
    void WriteReport(QuorelInterfaces::IReportManager* manager);
    // Starts with IReportManager::Reset.
    int CountReportPages(QuorelInterfaces::IReportManager* manager);

    void ShowSection(const SnipSection& section);
    void ShowSectionResults();
    void ClearResults();
    void AddGroupRow(QTableWidget* table, int& row, const ConsumerParams& group);
    // The cells of a group's row (the row exists).
    void SetGroupRow(QTableWidget* table, int row, const ConsumerParams& group);
    void FillSectionCombo(QComboBox* combo, const std::set<SnipSection>& sections, const QString& text);

    Ui_ES_CTab01* form() const { return m_ui.get(); }
    // The section dialog, built when first used and kept.
    CSectionDialog* sectionDialog();

public slots:
    void OnActivated(int nCode);
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnBnClickedBtnSectionAdd();
    void OnBnClickedBtnSectionDelete();
    void OnBnClickedBtnSectionModify();
    void OnCellDoubleClickedS(int row, int column);
    void OnCellClickedS(int row, int column);
    void OnCbnSelchangeComboSectionNum(int nPos);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RunReport(QuorelInterfaces::ReportOutput output);
    // The section the combo names, or null (message 13 shown with the given parent).
    const SnipSection* CurrentSection(QWidget* boxParent);
    void ClearNorms();
    void ShowCritical(QWidget* parent, const QString& text);

    std::unique_ptr<Ui_ES_CTab01> m_ui;
    CQuorelWaterExpenceSnip* m_pModule;
    CMessage* m_pMessage;
    CSectionDialog* m_pSectionDialog = nullptr;
};

} // namespace QuorelWaterExpenceSnip
