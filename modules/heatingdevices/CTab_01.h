#pragma once

#include "ChoiceValue.h"
#include "FieldValue.h"
#include "HD_Calculation.h"
#include "HD_DataTypes.h"
#include "HD_Message.h"
#include "IReportManager.h"

#include <QDialog>
#include <QSharedPointer>

#include <memory>

class Ui_DH_CTab01;

namespace QuorelInterfaces
{
class IReportManager;
}

class QLineEdit;

namespace QuorelHeatingDevices
{

class CQuorelHeatingDevices;
class CBranchHeatingDialog;

// The module's only page: coolant, supply and return temperatures, the
// pipe-heat switch and the table of branches; it holds the module's data.
class CTab_01 : public QDialog
{
    Q_OBJECT

public:
    CTab_01(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages, QWidget* parent);
    ~CTab_01() override;

    CHeatingDevicesData& GetData() { return m_data; }
    // kept: the names the project holds that their lists lack, as the
    // reader noted them; the page says them once, under the branches.
    void SetData(const CHeatingDevicesData& data,
                 const std::vector<QuorelModuleSkeleton::CKeptName>& kept = {});
    void ResetData();
    void UpdateView();
    void RecalculateBranches();

    // The report (all three outputs); and the pages it takes.
    void WriteReport(QuorelInterfaces::IReportManager* reportManager);
    int CountReportPages() const;

    Ui_DH_CTab01* Form() const { return m_pUi.get(); }
    // Built when first used.
    CBranchHeatingDialog* BranchDialog();

public slots:
    void slotActivated(int code);
    void slotClickedBtnReportPDF();
    void slotClickedBtnReportExcel();
    void slotClickedBtnReport();
    void slotClickedBtnBranchAdd();
    void slotClickedBtnBranchMod();
    void slotClickedBtnBranchDel();
    void slotCheckBoxAccount(bool val);
    // A coolant picked: the coolant base's c and ro at the design
    // temperatures (a coolant whose table does not reach them is refused).
    void slotCoolantPicked(const QString& name);
    // The coolant database's c and ro at the design temperatures replace
    // the project's own.
    void slotTakeCoolantFromBase();

private:
    void AddBranchRow(const CBranchData& branch);
    void UpdateBranchRow(int row, const CBranchData& branch);
    void Report(QuorelInterfaces::ReportOutput kind);
    // The user changed the module's data: the module says so.
    void DataChanged();
    // The branch table's columns and rows fitted to their texts, once
    // after the rows were written.
    void FitBranchTable();
    // After one row was written: the columns, and that row's height.
    void FitBranchRow(int row);
    // A temperature taken where its edit ended: the branches are
    // recalculated with it.
    void TemperatureCommitted(double& target, double value);
    // The coolant database's properties of the project's coolant at the
    // system's mean design temperature (supply and return as they would be).
    CCoolantProperties CoolantAt(double supply, double ret) const;
    const QuorelCoolantDatabase::CCoolantDatabase* Coolants() const;
    // c, ro and the coolant number from the database at the design
    // temperatures; false (nothing changed) where the database has none.
    bool TakeCoolantFromBase();
    // A temperature that would take the design temperatures past the
    // coolant's table: the refusal (empty when taken).
    QString TemperatureRefusal(double supply, double ret) const;
    // What the page has to say: where the coolant database now differs from
    // the project's c and ro, and what the calculation of the branches said.
    void ShowCoolantNotice();
    void ShowBranchNotice();
    // What the calculation of a branch as it stands has to say (the branch
    // itself is left as it is).
    QString BranchMessage(const CBranchData& branch) const;

    std::unique_ptr<Ui_DH_CTab01> m_pUi;
    CQuorelHeatingDevices* m_pModule;
    QSharedPointer<CMessage> m_pMessages;
    CHeatingDevicesData m_data;
    CBranchHeatingDialog* m_pBranchDialog = nullptr;
    QuorelModuleSkeleton::CFieldValues m_values;
    // What the last calculation of each branch had to say.
    std::vector<QString> m_branchMessages;
    // The names the project holds that their lists lack, said once.
    QStringList m_keptNames;
    // The coolant of the project: its list is the coolant base's names;
    // the coolant shown picked again brings back the c, ro and number it
    // was shown with (its dependents).
    QuorelModuleSkeleton::CChoiceValue* m_pCoolant = nullptr;
    QuorelModuleSkeleton::CFlagValue* m_pPipeHeat = nullptr;
    // The coolant base's names of coolants.
    QStringList CoolantNames() const;
};

} // namespace QuorelHeatingDevices
