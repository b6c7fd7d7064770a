#include "CTab_01.h"

#include "CBranchDialog.h"
#include "CQuorelHydraulic.h"
#include "CommonDatabaseSet.h"
#include "HD_Report.h"
#include "HD_Widgets.h"
#include "HD_Xml.h"
#include "UserNumber.h"
#include "ReferenceCombo.h"
#include "ui_HD_CTab01.h"

#include <QIcon>
#include <QMessageBox>

namespace QuorelHydraulic
{

namespace
{
QString Heating()
{
    return QStringLiteral("Отопление");
}
QString WaterSupply()
{
    return QStringLiteral("Водопровод");
}
QString Dependent()
{
    return QStringLiteral("Зависимое");
}
QString Water()
{
    return QStringLiteral("Вода");
}
} // namespace

CTab_01::CTab_01(CQuorelHydraulic* module, CMessage* messages, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::HD_CTab01), m_pModule(module), m_pMessage(messages)
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pUi->m_pAddBranchBtn->setIcon(QIcon(QStringLiteral(":/DialogBtnIcons/add_item.png")));
    m_pUi->m_pDelBranchBtn->setIcon(QIcon(QStringLiteral(":/DialogBtnIcons/delete_item.png")));
    m_pUi->m_pModBranchBtn->setIcon(QIcon(QStringLiteral(":/DialogBtnIcons/edit_item.png")));

    connect(m_pUi->m_pAddBranchBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnBranchAdd);
    connect(m_pUi->m_pDelBranchBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnBranchDelete);
    connect(m_pUi->m_pModBranchBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnBranchModify);
    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReport);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportExcel);
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    // A choice that changes what the project holds is a change of the data.
    connect(m_pUi->m_pCoolantTypeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SayWhetherChanged([&] { OnCoolantTypeComboChanged(index); }); });
    connect(m_pUi->m_pConnectionTypeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SayWhetherChanged([&] { OnConnectionTypeComboChanged(index); }); });
    connect(m_pUi->m_pSystemTypeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SayWhetherChanged([&] { OnSystemTypeComboChanged(index); }); });
    connect(m_pUi->m_pBranchsTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedB);

    QTableWidget* table = m_pUi->m_pBranchsTable;
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_pBranchDialog = new CBranchDialog(module, messages, this);
    CentreOnScreen(m_pBranchDialog, nullptr);

    SystemType = m_pUi->m_pSystemTypeCmb->currentText();
    ConnectionType = m_pUi->m_pConnectionTypeCmb->currentText();
}

CTab_01::~CTab_01() = default;

void CTab_01::ClearPage()
{
    ClearTableRows(m_pUi->m_pBranchsTable);
    EnableCombos();
}

void CTab_01::EnableCombos()
{
    const bool enabled = !m_pModule || m_pModule->m_Branches.empty();
    m_pUi->m_pSystemTypeCmb->setEnabled(enabled);
    m_pUi->m_pConnectionTypeCmb->setEnabled(enabled);
    m_pUi->m_pCoolantTypeCmb->setEnabled(enabled);
}

void CTab_01::FillBranchRow(int row, const CBranchData& branch, bool fit)
{
    FillTableRow(m_pUi->m_pBranchsTable, row,
                 {branch.BranchName, QString::number(branch.Sections.size()),
                  PressureText(branch.TotalLossesPressureBranch)},
                 fit);
}

void CTab_01::OnActivated(int code)
{
    if (code != 1)
        return;
    m_bRefresh = true;
    QStringList coolantNames;
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (databases)
    {
        const auto& coolants = databases->GetCoolantDatabase();
        if (coolants)
            for (const QuorelCoolantDatabase::CCoolantEntry& coolant : coolants->GetCoolants())
                coolantNames << coolant.coolantName;
    }
    // The project's coolant the coolant database lacks stays the project's,
    // marked; a project without one takes the first.
    QuorelDatabase::FillReferenceCombo(m_pUi->m_pCoolantTypeCmb, coolantNames, CoolantType, true);
    m_bRefresh = false;

    QTableWidget* table = m_pUi->m_pBranchsTable;
    ClearTableRows(table);
    if (m_pModule)
    {
        table->setRowCount(int(m_pModule->m_Branches.size()));
        int row = 0;
        for (const CBranchData& branch : m_pModule->m_Branches)
            FillBranchRow(row++, branch, false);
        FitTableToContents(table);
    }

    SelectComboText(m_pUi->m_pConnectionTypeCmb, ConnectionType);
    SelectComboText(m_pUi->m_pSystemTypeCmb, SystemType);
    OnCoolantTypeComboChanged(m_pUi->m_pCoolantTypeCmb->currentIndex());
    OnSystemTypeComboChanged(m_pUi->m_pSystemTypeCmb->currentIndex());
    EnableCombos();
}

void CTab_01::OnCoolantTypeComboChanged(int nPos)
{
    Q_UNUSED(nPos);
    if (m_bRefresh)
        return;
    CoolantType = QuorelDatabase::ReferenceComboName(m_pUi->m_pCoolantTypeCmb);
}

void CTab_01::OnSystemTypeComboChanged(int nPos)
{
    Q_UNUSED(nPos);
    if (m_bRefresh)
        return;
    SystemType = m_pUi->m_pSystemTypeCmb->currentText();
    if (SystemType == WaterSupply())
    {
        m_pUi->m_pCoolantTypeCmb->setEnabled(false);
        CoolantType = Water();
        SelectComboText(m_pUi->m_pCoolantTypeCmb, CoolantType);
        CoolantType = QuorelDatabase::ReferenceComboName(m_pUi->m_pCoolantTypeCmb);
    }
    else
        m_pUi->m_pCoolantTypeCmb->setEnabled(true);
    OnConnectionTypeComboChanged(m_pUi->m_pConnectionTypeCmb->currentIndex());
}

void CTab_01::OnConnectionTypeComboChanged(int nPos)
{
    Q_UNUSED(nPos);
    if (m_bRefresh)
        return;
    ConnectionType = m_pUi->m_pConnectionTypeCmb->currentText();
    IndSteelNew = SystemType == Heating() && ConnectionType == Dependent() ? 0.5 : 0.2;
}

void CTab_01::OnBnClickedBtnBranchAdd()
{
    const QString name = DefaultItemName(tr("Ветка %1"), m_pModule->m_Branches,
                                         [](const CBranchData& b) { return b.BranchName; });
    m_pBranchDialog->SetTakenNames(BranchNames(QString()));
    m_pBranchDialog->SetBranchData(CBranchData(name), IndSteelNew, CoolantType);
    if (m_pBranchDialog->exec() != QDialog::Accepted)
        return;
    const CBranchData& branch = m_pBranchDialog->GetBranchData();
    if (m_pModule->m_Branches.count(branch) != 0)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(12), QMessageBox::Ok);
        return;
    }
    m_pModule->m_Branches.insert(branch);
    QTableWidget* table = m_pUi->m_pBranchsTable;
    const int row = table->rowCount();
    table->insertRow(row);
    FillBranchRow(row, branch);
    EnableCombos();
    m_pModule->DataChanged();
}

void CTab_01::OnBnClickedBtnBranchModify()
{
    QTableWidget* table = m_pUi->m_pBranchsTable;
    const int row = table->currentRow();
    if (row < 0)
        return;
    const QTableWidgetItem* item = table->item(row, 0);
    TBranchSet& branches = m_pModule->m_Branches;
    const auto found = branches.find(CBranchData(item ? item->text() : QString()));
    if (!item || found == branches.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(13), QMessageBox::Ok);
        return;
    }
    m_pBranchDialog->SetTakenNames(BranchNames(found->BranchName));
    m_pBranchDialog->SetBranchData(*found, IndSteelNew, CoolantType);
    if (m_pBranchDialog->exec() != QDialog::Accepted)
        return;
    const CBranchData& branch = m_pBranchDialog->GetBranchData();
    if (branch.BranchName != found->BranchName && branches.count(branch) != 0)
    {
        QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(12), QMessageBox::Ok);
        return;
    }
    // A branch accepted as it was leaves the project as it was.
    if (BranchText(branch) == BranchText(*found))
        return;
    branches.erase(found);
    branches.insert(branch);
    FillBranchRow(row, branch);
    EnableCombos();
    m_pModule->DataChanged();
}

void CTab_01::SayWhetherChanged(const std::function<void()>& change)
{
    const QString system = SystemType;
    const QString connection = ConnectionType;
    const QString coolant = CoolantType;
    const double steel = IndSteelNew;
    change();
    if (m_pModule && (system != SystemType || connection != ConnectionType || coolant != CoolantType
                      || steel != IndSteelNew))
        m_pModule->DataChanged();
}

QStringList CTab_01::BranchNames(const QString& except) const
{
    QStringList names;
    for (const CBranchData& branch : m_pModule->m_Branches)
        if (branch.BranchName != except)
            names << branch.BranchName;
    return names;
}

void CTab_01::OnCellDoubleClickedB(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    Q_UNUSED(nCol);
    OnBnClickedBtnBranchModify();
}

void CTab_01::OnBnClickedBtnBranchDelete()
{
    QTableWidget* table = m_pUi->m_pBranchsTable;
    const int row = table->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(11),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const QTableWidgetItem* item = table->item(row, 0);
    TBranchSet& branches = m_pModule->m_Branches;
    const auto found = branches.find(CBranchData(item ? item->text() : QString()));
    if (!item || found == branches.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(13), QMessageBox::Ok);
        return;
    }
    table->removeRow(row);
    branches.erase(found);
    EnableCombos();
    m_pModule->DataChanged();
}

void CTab_01::Report(QuorelInterfaces::ReportOutput kind)
{
    RunModuleReport(m_pModule, this, kind, 1, BranchReportPageCount(m_pModule->m_Branches),
                    [this](QuorelInterfaces::IReportManager* manager) { WriteBranchReport(manager); });
}

void CTab_01::OnBnClickedBtnReport()
{
    Report(QuorelInterfaces::ReportPreview);
}

void CTab_01::OnBnClickedBtnReportPDF()
{
    Report(QuorelInterfaces::ReportPdf);
}

void CTab_01::OnBnClickedBtnReportExcel()
{
    Report(QuorelInterfaces::ReportWorkbook);
}

void CTab_01::WriteBranchReport(QuorelInterfaces::IReportManager* reportManager)
{
    QuorelHydraulic::WriteBranchReport(reportManager, m_pModule->m_Branches,
                                       {SystemType, ConnectionType, CoolantType}, m_pModule->GetKmsDatabase());
}

void CTab_01::WriteSectionReport(QuorelInterfaces::IReportManager* reportManager)
{
    m_pBranchDialog->WriteSectionReport(reportManager);
}

} // namespace QuorelHydraulic
