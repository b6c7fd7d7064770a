/*
 * Shows the network's system, connection and coolant choices together with a table of its
 * branches, and writes what the user changes back to the module. The module's m_Choices and
 * m_Branches are the data; the combo boxes, table and two notices are only refilled from them. A
 * pick in a combo box goes through TakeChoice, while branches are added, changed and deleted
 * through one shared branch dialog. A change that is taken ends with DataChanged, after the
 * widgets have been brought up to date. Code that changes the number of branches must also call
 * EnableCombos, because the choices are open only while there are none.
 */
#include "CTab_01.h"

#include "CBranchDialog.h"
#include "CQuorelHydraulic.h"
#include "CommonDatabaseSet.h"
#include "CoolantDatabase.h"
#include "HD_Calculation.h"
#include "HD_Fields.h"
#include "HD_Message.h"
#include "HD_Report.h"
#include "HD_Widgets.h"
#include "HD_Xml.h"
#include "TableCells.h"
#include "UserNumber.h"
#include "ChoiceValue.h"
#include "ui_HD_CTab01.h"

#include <QIcon>
#include <QLabel>
#include <QMessageBox>

namespace QuorelHydraulic
{

// The title is read from messages in the initializer list, so messages must not be null. The
// module is tested for null by ShowChoices and OnActivated, but the branch handlers use it
// directly.
CTab_01::CTab_01(CQuorelHydraulic* module, CMessage* messages, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui::HD_CTab01), m_pModule(module), m_pMessage(messages),
      m_values(this, &Fields(), messages->GetTitle())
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
    // The finished signal carries the dialog's result code, which OnActivated takes as its
    // argument: code 1 refills the page, other codes leave it alone.
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    // The combo boxes are views of the network's choices: showing them
    // changes nothing; a pick of the user is taken with what follows it.
    m_pSystemType = m_values.Choice(Choices::SystemKey());
    m_pConnectionType = m_values.Choice(Choices::ConnectionKey());
    m_pCoolantType = m_values.Choice(Choices::CoolantKey());
    m_pSystemType->Bind(m_pUi->m_pSystemTypeCmb);
    m_pConnectionType->Bind(m_pUi->m_pConnectionTypeCmb);
    m_pCoolantType->Bind(m_pUi->m_pCoolantTypeCmb);
    connect(m_pCoolantType, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CTab_01::TakeCoolant);
    connect(m_pSystemType, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CTab_01::TakeSystem);
    connect(m_pConnectionType, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CTab_01::TakeConnection);
    connect(m_pUi->m_pBranchsTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedB);

    QTableWidget* table = m_pUi->m_pBranchsTable;
    // Modify and delete work on currentRow, one branch at a time, so whole rows are selected and
    // only one of them at once.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be typed in; a double click opens the branch dialog instead.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // One dialog serves both adding and modifying, so each use must set the taken names and the
    // branch data again before exec. As a child of this page it is deleted by Qt with it.
    m_pBranchDialog = new CBranchDialog(module, messages, this);
    CentreOnScreen(m_pBranchDialog, nullptr);
    m_pUi->m_pChoiceNotice->setVisible(false);
    m_pUi->m_pCoolantNotice->setVisible(false);
    // Comes last because it uses the three choice values assigned above.
    ShowChoices();
}

CTab_01::~CTab_01() = default;

// Empties the table widget only; the module's branches stay, and the combo boxes again show the
// module's current choices.
void CTab_01::ClearPage()
{
    ClearTableRows(m_pUi->m_pBranchsTable);
    ShowChoices();
}

void CTab_01::EnableCombos()
{
    // The choices can be changed only while the network has no branches. With no branches and a
    // water supply chosen, the system and connection boxes are open and the coolant box stays
    // shut.
    const bool enabled = !m_pModule || m_pModule->m_Branches.empty();
    m_pUi->m_pSystemTypeCmb->setEnabled(enabled);
    m_pUi->m_pConnectionTypeCmb->setEnabled(enabled);
    // A water supply carries water.
    m_pUi->m_pCoolantTypeCmb->setEnabled(
        enabled && !(m_pModule && m_pModule->m_Choices.systemType == Choices::WaterSupply()));
}

// Gives an empty list when the module, its databases or the coolant database is absent.
QStringList CTab_01::CoolantNames() const
{
    QStringList names;
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (databases && databases->GetCoolantDatabase())
        for (const QuorelCoolantDatabase::CCoolantEntry& coolant : databases->GetCoolantDatabase()->GetCoolants())
            names << coolant.coolantName;
    return names;
}

void CTab_01::ShowChoices()
{
    if (!m_pModule)
        return;
    const CNetworkChoices& choices = m_pModule->m_Choices;
    // The names go in before the value is set below, so the coolant is shown against the
    // database's current list.
    m_pCoolantType->SetNames(CoolantNames());
    m_pSystemType->SetValue(choices.systemType);
    m_pConnectionType->SetValue(choices.connectionType);
    m_pCoolantType->SetValue(choices.coolantType);
    EnableCombos();
    ShowChoiceNotice();
    ShowCoolantNotice();
}

// Uses m_pModule without a test: ShowChoices, which calls it, has already returned when there is
// no module.
void CTab_01::ShowChoiceNotice()
{
    QStringList said;
    // The two-argument form of arg fills both places in one pass, so a "%1" inside a stored text
    // is not replaced in its turn.
    for (const CUnknownChoice& choice : UnknownChoices(m_pModule->m_Choices, CoolantNames()))
        said << m_pMessage->GetText(ChoiceMessages::UnknownChoiceItem).arg(choice.element, choice.text);
    QLabel* notice = m_pUi->m_pChoiceNotice;
    notice->setText(said.isEmpty() ? QString()
                                   : m_pMessage->GetText(ChoiceMessages::UnknownChoices).arg(said.join(QStringLiteral("; "))));
    notice->setVisible(!said.isEmpty());
}

void CTab_01::ShowCoolantNotice()
{
    // Each section keeps the coolant properties it was calculated with:
    // where the database now gives others at its temperature, the page says
    // which sections keep their own (the section dialog names the values).
    QStringList sections;
    // Counts every differing section, while only the first ten are named. With 13 of them the
    // notice lists 10 and ends with an item for the remaining 3.
    int count = 0;
    const int listed = 10;
    if (m_pModule)
    {
        CCommonDatabaseSet* databases = m_pModule->GetDatabases();
        const QuorelCoolantDatabase::CCoolantDatabase* database =
            databases ? databases->GetCoolantDatabase().data() : nullptr;
        const QString& coolant = m_pModule->m_Choices.coolantType;
        for (const CBranchData& branch : m_pModule->m_Branches)
            for (const CSectionData& section : branch.Sections)
            {
                if (CoolantPropertyDifferences(section, database, coolant).empty())
                    continue;
                if (++count <= listed)
                    sections << m_pMessage->GetText(ChoiceMessages::CoolantDiffersItem)
                                    .arg(branch.BranchName, section.SectionName,
                                         QuorelModuleSkeleton::GivenText(section.Temperature));
            }
    }
    if (count > listed)
        sections << m_pMessage->GetText(ChoiceMessages::CoolantDiffersMore).arg(count - listed);
    QLabel* notice = m_pUi->m_pCoolantNotice;
    // The list has entries only if the loop over the module's branches ran, so the module is used
    // here only when it exists.
    notice->setText(sections.isEmpty() ? QString()
                                       : m_pMessage->GetText(ChoiceMessages::CoolantDiffers)
                                             .arg(m_pModule->m_Choices.coolantType, sections.join(QStringLiteral("; "))));
    notice->setVisible(!sections.isEmpty());
}

// The row must already be in the table. OnActivated passes fit as false and fits the table once
// after its loop, instead of once for each branch.
void CTab_01::FillBranchRow(int row, const CBranchData& branch, bool fit)
{
    FillTableRow(m_pUi->m_pBranchsTable, row,
                 {branch.BranchName, QString::number(branch.Sections.size()),
                  PressureText(branch.TotalLossesPressureBranch)},
                 fit);
    // The branch is found by the name its row keeps, never by the text the cell shows.
    QuorelModuleSkeleton::KeepRowKey(m_pUi->m_pBranchsTable, row, branch.BranchName);
}

void CTab_01::OnActivated(int code)
{
    if (code != 1)
        return;
    QTableWidget* table = m_pUi->m_pBranchsTable;
    ClearTableRows(table);
    if (m_pModule)
    {
        // Rows follow the iteration order of the branch set here, whereas a newly added branch is
        // appended at the end. A row number is therefore no index into the set, and a row may move
        // on the next refill.
        table->setRowCount(int(m_pModule->m_Branches.size()));
        int row = 0;
        for (const CBranchData& branch : m_pModule->m_Branches)
            FillBranchRow(row++, branch, false);
        FitTableToContents(table);
    }
    ShowChoices();
}

// Applies the change to the module's choices and compares them with a copy taken before. If
// nothing differs, as when the current coolant is picked again, it returns without redrawing or
// reporting a change to the module.
void CTab_01::TakeChoice(const std::function<void(CNetworkChoices&)>& change)
{
    if (!m_pModule)
        return;
    const CNetworkChoices before = m_pModule->m_Choices;
    change(m_pModule->m_Choices);
    if (m_pModule->m_Choices == before)
        return;
    ShowChoices();
    m_pModule->DataChanged();
}

void CTab_01::TakeCoolant(const QString& coolant)
{
    TakeChoice([&coolant](CNetworkChoices& choices) { choices.coolantType = coolant; });
}

// Changing the system also renews the new-steel roughness, which is derived from system and
// connection together. Going to water supply replaces the coolant; going back to another system
// leaves it at water until the user picks again.
void CTab_01::TakeSystem(const QString& system)
{
    TakeChoice([&system](CNetworkChoices& choices) {
        // Picking the same system again must not reach the lines below, or the stored roughness
        // would be overwritten by the derived one.
        if (choices.systemType == system)
            return;
        choices.systemType = system;
        // A water supply carries water.
        if (system == Choices::WaterSupply())
            choices.coolantType = Choices::Water();
        choices.newSteelRoughness = CQuorelHydraulic::NewSteelRoughness(choices.systemType, choices.connectionType);
    });
}

// Works as TakeSystem does, but the coolant is not touched. The connection has to be stored before
// the roughness is derived, since the derivation reads it.
void CTab_01::TakeConnection(const QString& connection)
{
    TakeChoice([&connection](CNetworkChoices& choices) {
        if (choices.connectionType == connection)
            return;
        choices.connectionType = connection;
        choices.newSteelRoughness = CQuorelHydraulic::NewSteelRoughness(choices.systemType, choices.connectionType);
    });
}

// The lists are the views of the network's choices: an item chosen is
// picked.
void CTab_01::OnCoolantTypeComboChanged(int nPos)
{
    // Qt gives -1 when a combo box has no current item. The value picked is the item's data, not
    // the text it shows.
    if (nPos >= 0)
        m_pCoolantType->Pick(m_pUi->m_pCoolantTypeCmb->itemData(nPos).toString());
}

void CTab_01::OnSystemTypeComboChanged(int nPos)
{
    if (nPos >= 0)
        m_pSystemType->Pick(m_pUi->m_pSystemTypeCmb->itemData(nPos).toString());
}

void CTab_01::OnConnectionTypeComboChanged(int nPos)
{
    if (nPos >= 0)
        m_pConnectionType->Pick(m_pUi->m_pConnectionTypeCmb->itemData(nPos).toString());
}

void CTab_01::OnBnClickedBtnBranchAdd()
{
    const QString name = DefaultItemName(tr("Ветка %1"), m_pModule->m_Branches,
                                         [](const CBranchData& b) { return b.BranchName; });
    // A new branch has no earlier name to leave out, so a null name is passed.
    m_pBranchDialog->SetTakenNames(BranchNames(QString()));
    m_pBranchDialog->SetBranchData(CBranchData(name), m_pModule->m_Choices.newSteelRoughness,
                                   m_pModule->m_Choices.coolantType);
    if (m_pBranchDialog->exec() != QDialog::Accepted)
        return;
    const CBranchData& branch = m_pBranchDialog->GetBranchData();
    // Tested before anything is added, so that the set and the table either both gain the branch
    // or both stay as they were.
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
    // The first branch added shuts the combo boxes.
    EnableCombos();
    ShowCoolantNotice();
    m_pModule->DataChanged();
}

void CTab_01::OnBnClickedBtnBranchModify()
{
    QTableWidget* table = m_pUi->m_pBranchsTable;
    const int row = table->currentRow();
    if (row < 0)
        return;
    const QVariant name = QuorelModuleSkeleton::RowKey(table, row);
    TBranchSet& branches = m_pModule->m_Branches;
    // A temporary branch holding just the name is enough for the lookup. A row without a key gives
    // end() and so ends in the same message as a branch that is not found.
    const auto found = name.isValid() ? branches.find(CBranchData(name.toString())) : branches.end();
    if (found == branches.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(13), QMessageBox::Ok);
        return;
    }
    // The branch's own name is left out of the taken names, so it can be accepted without being
    // renamed.
    m_pBranchDialog->SetTakenNames(BranchNames(found->BranchName));
    m_pBranchDialog->SetBranchData(*found, m_pModule->m_Choices.newSteelRoughness, m_pModule->m_Choices.coolantType);
    if (m_pBranchDialog->exec() != QDialog::Accepted)
        return;
    const CBranchData& branch = m_pBranchDialog->GetBranchData();
    // An unchanged name would find the branch itself in the set, so the lookup is made only after
    // a rename. Renaming "A" to "B" while "B" exists is refused and leaves both as they were.
    if (branch.BranchName != found->BranchName && branches.count(branch) != 0)
    {
        QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(12), QMessageBox::Ok);
        return;
    }
    // A branch accepted as it was leaves the project as it was.
    if (BranchText(branch) == BranchText(*found))
        return;
    // Elements of a set cannot be altered in place, so the old branch is erased and the edited one
    // inserted. The iterator is invalid after the erase, so every use of found has to stay above
    // this line.
    branches.erase(found);
    branches.insert(branch);
    // The row keeps its place in the table even when a new name moves the branch within the set;
    // its key is renewed with the name.
    FillBranchRow(row, branch);
    EnableCombos();
    ShowCoolantNotice();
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

// The cell's position is not needed, because the modify handler reads the table's current row.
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
    // The key has to be read before removeRow, which takes the row's items away with it.
    const QVariant name = QuorelModuleSkeleton::RowKey(table, row);
    TBranchSet& branches = m_pModule->m_Branches;
    const auto found = name.isValid() ? branches.find(CBranchData(name.toString())) : branches.end();
    if (found == branches.end())
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(13), QMessageBox::Ok);
        return;
    }
    table->removeRow(row);
    branches.erase(found);
    // Deleting the last branch opens the combo boxes again.
    EnableCombos();
    ShowCoolantNotice();
    m_pModule->DataChanged();
}

// The page count is worked out from the branches beforehand, and the writing itself is handed over
// as a callback that receives the report manager. The three report buttons differ only in the
// output kind they pass.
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
    const CNetworkChoices& choices = m_pModule->m_Choices;
    // The namespace must be spelled out, since inside the class the plain name finds the member
    // function, which hides the free one.
    QuorelHydraulic::WriteBranchReport(reportManager, m_pModule->m_Branches,
                                       {choices.systemType, choices.connectionType, choices.coolantType},
                                       m_pModule->GetKmsDatabase());
}

// Passes the request on to the branch dialog, so the report comes from what that dialog holds and
// not from the row selected here.
void CTab_01::WriteSectionReport(QuorelInterfaces::IReportManager* reportManager)
{
    m_pBranchDialog->WriteSectionReport(reportManager);
}

} // namespace QuorelHydraulic
