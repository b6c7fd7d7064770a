#pragma once

#include "HD_Calculation.h"
#include "HD_DataTypes.h"
#include "IReportManager.h"
#include "ChoiceValue.h"
#include "FieldValue.h"
#include "RecordDialog.h"

#include <QDialog>
#include <QStringList>
#include <QScopedPointer>

#include <vector>

class QLabel;
class QLineEdit;

namespace Ui
{
class HD_CSectionDialog;
}
namespace QuorelInterfaces
{
class IReportManager;
}
namespace QuorelCoolantDatabase
{
class CCoolantDatabase;
}

namespace QuorelHydraulic
{

class CQuorelHydraulic;
class CMessage;
class CKmsDialog;

// Edits one pipe section: pipe, flow, coolant temperature and local
// resistances; recalculates the section on every edit of an input.
class CSectionDialog : public QuorelModuleSkeleton::CRecordDialog
{
    Q_OBJECT

public:
    CSectionDialog(CQuorelHydraulic* module, CMessage* messages, QWidget* parent = nullptr);
    ~CSectionDialog() override;

    // Loads a section exactly as stored, with the system's new-steel code
    // roughness and the coolant of the network.
    // Names of the other sections of the branch: "OK" refuses them, the
    // dialog stays open.
    void SetTakenNames(const QStringList& names) { m_takenNames = names; }
    // The branch the section belongs to: its report's file is named after
    // both.
    void SetBranchName(const QString& name) { m_branchName = name; }
    void SetSectionData(const CSectionData& section, double newSteelByCode, const QString& coolantName);
    // The working section (results included); the caller copies it after Accepted.
    const CSectionData& GetSectionData() const { return m_Section; }

    // Writes the local-resistance report of the working section.
    void WriteSectionReport(QuorelInterfaces::IReportManager* reportManager);

    CKmsDialog* GetKmsDialog() const { return m_pKmsDialog; }
    Ui::HD_CSectionDialog* Form() const { return m_pUi.data(); }

public slots:
    void OnBnClickedBtnOK();
    void OnBnClickedBtnKMSAdd();
    void OnBnClickedBtnKMSModify();
    void OnBnClickedBtnKMSDelete();
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnCellDoubleClickedK(int nRow, int nCol);
    void OnPipeMaterialComboChanged(int nPos);
    void OnPipeUndulationComboChanged(int nPos);
    void OnTextChanged_1(QString sText);
    void OnBnClickedCheckExpenseMV(bool bState);

protected:
    // The local-resistance table shows its column captions whole in the
    // font the dialog is shown with.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void calcSectionHydraulics();
    // The results of the section in their read-only boxes.
    void ShowResults();
    // The roughness box shows the section's roughness, typed in mode
    // "Другой" only.
    void ShowRoughness();
    // The user picked a material or a mode: the roughness is the table's
    // (cleared for typing in mode "Другой").
    void DeriveRoughness();
    // Both the material and the mode are those the section was shown with.
    bool ChoicesAsShown() const;
    // The flows of the section shown again (one derived from the other or
    // from the heat flow).
    void ShowFlows();
    const QuorelCoolantDatabase::CCoolantDatabase* CoolantDatabase() const;
    // Why a temperature typed is refused (the coolant's table lacks it, or
    // the coolant is not in the database); empty when it is taken.
    QString TemperatureMessage(double temperature) const;
    // A number field's edit ended with another value: the section takes it
    // and what follows from it is derived and calculated anew.
    void OnValueCommitted(const char* key, double value);
    // Says beside the temperature where the coolant database gives other
    // properties than the section holds (the project keeps its own).
    void ShowCoolantNotice();
    void FillKmsRow(int row, const CKmsElementData& element, bool fit = true);
    void SetBoxesBlocked(bool blocked);
    void Report(QuorelInterfaces::ReportOutput kind);
    void Critical(int message, const QString& argument = QString());
    // The number boxes: the field of the module's field table each shows
    // and the member of the section that holds its value.
    struct CNumberBox
    {
        QLineEdit* box;
        const char* key;
        double CSectionData::*member;
    };
    std::vector<CNumberBox> NumberBoxes() const;

protected:
    // The section as the project file holds it: every input, choice and
    // tick writes it as it changes, and so does a local resistance added,
    // changed or deleted. Cancel, Escape and closing the window ask before
    // a change goes.
    QString EditedState() const override;

private:

    QScopedPointer<Ui::HD_CSectionDialog> m_pUi;
    CQuorelHydraulic* m_pModule = nullptr;
    CMessage* m_pMessage = nullptr;
    CKmsDialog* m_pKmsDialog = nullptr;
    CSectionData m_Section;
    QString m_CoolantName;
    QLabel* m_pCoolantNotice = nullptr;
    double m_IndSteelNew = 0.0;
    // The values the number boxes are views of (the module's field table).
    QuorelModuleSkeleton::CFieldValues m_values;
    QuorelModuleSkeleton::CChoiceValue* m_pPipeMaterial = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pRoughnessMode = nullptr;
    QStringList m_takenNames;
    QString m_branchName;
};

} // namespace QuorelHydraulic
