#pragma once

#include "RecordDialog.h"
#include "HD_DataTypes.h"

#include <QDialog>
#include <QStringList>
#include <QScopedPointer>

class QTableWidget;

namespace Ui
{
class HD_CBranchDialog;
}
namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelHydraulic
{

class CQuorelHydraulic;
class CMessage;
class CSectionDialog;

// Edits one branch (ring): its name and its sections, with the branch totals.
class CBranchDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CBranchDialog(CQuorelHydraulic* module, CMessage* messages, QWidget* parent = nullptr);
    ~CBranchDialog() override;

    // Names of the other branches: "OK" refuses them, the dialog stays open.
    void SetTakenNames(const QStringList& names) { m_takenNames = names; }
    void SetBranchData(const CBranchData& branch, double indSteelNew, const QString& coolantName);
    const CBranchData& GetBranchData() const { return m_Branch; }

    // The local-resistance report of the section the section dialog holds.
    void WriteSectionReport(QuorelInterfaces::IReportManager* reportManager);

    CSectionDialog* GetSectionDialog() const { return m_pSectionDialog; }
    Ui::HD_CBranchDialog* Form() const { return m_pUi.data(); }

    static void FillSectionRow(QTableWidget* table, int row, const CSectionData& section, bool fit = true);

public slots:
    void OnBnClickedBtnOK();
    void OnBnClickedBtnSectionAdd();
    void OnBnClickedBtnSectionModify();
    void OnBnClickedBtnSectionDelete();
    void OnCellDoubleClickedS(int row, int column);
    void OnTextChanged_0(QString text);

protected:
    // The branch as the project file holds it: its name and its sections
    // (added, changed, deleted) write it as they change.
    QString EditedState() const override;

private:
    void UpdateBranchTotals();
    // The branch's sums in their read-only boxes.
    void ShowTotals();

    QScopedPointer<Ui::HD_CBranchDialog> m_pUi;
    CQuorelHydraulic* m_pModule = nullptr;
    CMessage* m_pMessage = nullptr;
    CSectionDialog* m_pSectionDialog = nullptr;
    CBranchData m_Branch;
    QString m_CoolantName;
    double m_IndSteelNew = 0.0;
    QStringList SectionNames(const QString& except) const;
    QStringList m_takenNames;
};

} // namespace QuorelHydraulic
