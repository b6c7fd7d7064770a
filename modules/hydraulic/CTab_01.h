#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "HD_DataTypes.h"
#include "HD_Xml.h"
#include "IReportManager.h"

#include <QDialog>
#include <QStringList>
#include <QScopedPointer>

#include <functional>

namespace Ui
{
class HD_CTab01;
}
namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelHydraulic
{

class CQuorelHydraulic;
class CMessage;
class CBranchDialog;

// The hydraulic page: system type, connection and transported medium, and
// the branches of the network.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelHydraulic* module, CMessage* messages, QWidget* parent = nullptr);
    ~CTab_01() override;

    // A new project: no branch rows, the combo boxes enabled again.
    void ClearPage();
    void WriteBranchReport(QuorelInterfaces::IReportManager* reportManager);
    // Report section 2 goes through the branch dialog to the section dialog.
    void WriteSectionReport(QuorelInterfaces::IReportManager* reportManager);

    CBranchDialog* GetBranchDialog() const { return m_pBranchDialog; }
    Ui::HD_CTab01* Form() const { return m_pUi.data(); }

public slots:
    void OnActivated(int code);
    void OnBnClickedBtnReportPDF();
    void OnBnClickedBtnReportExcel();
    void OnBnClickedBtnReport();
    void OnBnClickedBtnBranchAdd();
    void OnBnClickedBtnBranchDelete();
    void OnBnClickedBtnBranchModify();
    void OnCoolantTypeComboChanged(int nPos);
    void OnConnectionTypeComboChanged(int nPos);
    void OnSystemTypeComboChanged(int nPos);
    void OnCellDoubleClickedB(int nRow, int nCol);

private:
    void FillBranchRow(int row, const CBranchData& branch, bool fit = true);
    void EnableCombos();
    // The combo boxes show the network's choices as the module holds them
    // (a stored text the lists lack marked "(нет в базе)"), and the notice
    // names every such text; showing them changes nothing.
    void ShowChoices();
    void ShowChoiceNotice();
    // Names the sections that keep coolant properties the coolant database
    // no longer gives at their temperature (the project keeps its own).
    void ShowCoolantNotice();
    QStringList CoolantNames() const;
    // A choice the user picked goes to the module's choices with what
    // follows from it; when they changed, the module says so.
    void TakeChoice(const std::function<void(CNetworkChoices&)>& change);
    void TakeCoolant(const QString& coolant);
    void TakeSystem(const QString& system);
    void TakeConnection(const QString& connection);
    void Report(QuorelInterfaces::ReportOutput kind);

    QScopedPointer<Ui::HD_CTab01> m_pUi;
    CQuorelHydraulic* m_pModule = nullptr;
    CMessage* m_pMessage = nullptr;
    CBranchDialog* m_pBranchDialog = nullptr;
    // The values the combo boxes are views of (the module's field table).
    QuorelModuleSkeleton::CFieldValues m_values;
    QuorelModuleSkeleton::CChoiceValue* m_pSystemType = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pConnectionType = nullptr;
    QuorelModuleSkeleton::CChoiceValue* m_pCoolantType = nullptr;
    QStringList BranchNames(const QString& except) const;
};

} // namespace QuorelHydraulic
