#include "CTab_01.h"

#include "CQuorelHeatingDevices.h"
#include "CommonDatabaseSet.h"
#include "CoolantDatabase.h"
#include "HD_Calculation.h"
#include "FieldRange.h"
#include "FieldWidth.h"
#include "HD_DialogSupport.h"
#include "HD_Fields.h"
#include "HD_Ranges.h"
#include "HD_Report.h"
#include "IReportManager.h"
#include "ReferenceCombo.h"
#include "UserNumber.h"
#include "ui_DH_CTab01.h"

#include <QMessageBox>
#include <QSignalBlocker>

// The module's own button icons, compiled into its static library.
static void InitHeatingDevicesResources()
{
    Q_INIT_RESOURCE(HD_Icons);
}

namespace QuorelHeatingDevices
{

namespace
{

const QColor EvenRow(255, 255, 222);
const QColor OddRow(255, 255, 191);

} // namespace

CTab_01::CTab_01(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pUi(new Ui_DH_CTab01), m_pModule(module), m_pMessages(messages),
      m_values(this, &Fields(), messages->GetTitle())
{
    InitHeatingDevicesResources();
    m_pUi->setupUi(this);
    EmphasiseGroupTitlesOnly(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    QTableWidget* table = m_pUi->m_pBranchesTable;
    table->setColumnCount(5);
    // The long captions on two lines: the columns leave the system type
    // its whole text beside the module tree at 1280 x 800.
    table->setHorizontalHeaderLabels({tr("Ветка"),
                                      QuorelModuleSkeleton::TwoLineCaption(tr("Количество приборов, шт")),
                                      QuorelModuleSkeleton::TwoLineCaption(tr("Тепловая нагрузка на ветку, Вт")),
                                      QuorelModuleSkeleton::TwoLineCaption(tr("Температура в начале ветки, °С")),
                                      tr("Тип системы")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeColumnsToContents();

    // Enter in a temperature field finishes the edit; it presses no button.
    for (QPushButton* button : findChildren<QPushButton*>())
    {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // The temperatures are taken when their edit ends and the branches
    // follow them; a refused text is said naming the field and the field
    // shows the temperature in force again.
    QuorelModuleSkeleton::CFieldValue* supply = m_values["coolantTempOut"];
    QuorelModuleSkeleton::CFieldValue* ret = m_values["coolantTempIn"];
    supply->Bind(m_pUi->lineEditTemp1);
    ret->Bind(m_pUi->lineEditTemp2);
    connect(supply, &QuorelModuleSkeleton::CFieldValue::Committed, this,
            [this](double value) { TemperatureCommitted(m_data.coolantTempOut, value); });
    connect(ret, &QuorelModuleSkeleton::CFieldValue::Committed, this,
            [this](double value) { TemperatureCommitted(m_data.coolantTempIn, value); });
    // While c and ro follow the coolant database, a temperature its table
    // does not reach is refused naming the coolant and the table's range.
    supply->SetCheck([this](double value) { return TemperatureRefusal(value, m_data.coolantTempIn); });
    ret->SetCheck([this](double value) { return TemperatureRefusal(m_data.coolantTempOut, value); });
    connect(m_pUi->m_pTakeCoolantBtn, &QPushButton::clicked, this, &CTab_01::slotTakeCoolantFromBase);

    connect(m_pUi->m_pAddBranchBtn, &QPushButton::clicked, this, &CTab_01::slotClickedBtnBranchAdd);
    connect(m_pUi->m_pDelBranchBtn, &QPushButton::clicked, this, &CTab_01::slotClickedBtnBranchDel);
    connect(m_pUi->m_pModBranchBtn, &QPushButton::clicked, this, &CTab_01::slotClickedBtnBranchMod);
    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CTab_01::slotClickedBtnReport);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_01::slotClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_01::slotClickedBtnReportExcel);
    // The pipe-heat switch is the view of the project's tick.
    m_pPipeHeat = m_values.Flag("heatFluxConsider");
    m_pPipeHeat->Bind(m_pUi->checkBoxAccount);
    connect(m_pPipeHeat, &QuorelModuleSkeleton::CFlagValue::Committed, this, &CTab_01::slotCheckBoxAccount);
    // The coolant list is the view of the project's coolant: a coolant
    // picked takes the base's c and ro (Picked); the coolant shown picked
    // again brings back the c, ro and number it was shown with, and c and
    // ro that followed the base follow it again.
    m_pCoolant = m_values.Choice("coolantType");
    m_pCoolant->SetItemText(&QuorelDatabase::ReferenceItemText);
    m_pCoolant->AddDependent([this] {
        const QString name = m_data.coolantType;
        const int id = m_data.coolantTypeId;
        const double c = m_data.c;
        const double ro = m_data.ro;
        const bool fromBase = m_data.coolantFromBase;
        return std::function<void()>([this, name, id, c, ro, fromBase] {
            m_data.coolantType = name;
            m_data.coolantTypeId = id;
            m_data.c = c;
            m_data.ro = ro;
            m_data.coolantFromBase = fromBase;
            if (fromBase)
                TakeCoolantFromBase();
        });
    });
    m_pCoolant->Bind(m_pUi->coolantTypeCmb);
    connect(m_pCoolant, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CTab_01::slotCoolantPicked);
    connect(m_pCoolant, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, [this] {
        RecalculateBranches();
        ShowCoolantNotice();
        DataChanged();
    });
    connect(this, &QDialog::finished, this, &CTab_01::slotActivated);
    connect(table, &QTableWidget::cellDoubleClicked, this, &CTab_01::slotClickedBtnBranchMod);
    // From the start the data are a new project's: the database's water
    // (no widget is filled before the first UpdateView).
    TakeCoolantFromBase();
}

CTab_01::~CTab_01() = default;

void CTab_01::SetData(const CHeatingDevicesData& data, const std::vector<QuorelModuleSkeleton::CKeptName>& kept)
{
    m_data.c = data.c;
    m_data.ro = data.ro;
    m_data.coolantTempOut = data.coolantTempOut;
    m_data.coolantTempIn = data.coolantTempIn;
    m_data.heatFluxConsider = data.heatFluxConsider;
    m_data.coolantTypeId = data.coolantTypeId;
    m_data.coolantType = data.coolantType;
    m_data.branches = data.branches;
    // A project keeps the c and ro it holds; they follow the coolant
    // database only when they are the database's at its design temperatures
    // (as this program saved them).
    const CCoolantProperties base = CoolantAt(m_data.coolantTempOut, m_data.coolantTempIn);
    m_data.coolantFromBase = base.IsFound() && base.c == m_data.c && base.ro == m_data.ro;
    m_branchMessages.assign(m_data.branches.size(), QString());
    m_keptNames.clear();
    for (const QuorelModuleSkeleton::CKeptName& name : kept)
        m_keptNames << QuorelModuleSkeleton::KeptNameText(name);
    // The project's coolant as it is shown: its list and what follows it.
    m_pCoolant->SetNames(CoolantNames());
    m_pCoolant->SetValue(m_data.coolantType);
}

void CTab_01::ResetData()
{
    // A new project's coolant is the database's water at the design
    // temperatures, with its number in the database.
    m_data = CHeatingDevicesData();
    TakeCoolantFromBase();
    m_branchMessages.clear();
    m_keptNames.clear();
    m_pCoolant->SetNames(CoolantNames());
    m_pCoolant->SetValue(m_data.coolantType);
    UpdateView();
}

const QuorelCoolantDatabase::CCoolantDatabase* CTab_01::Coolants() const
{
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    return databases ? databases->GetCoolantDatabase().data() : nullptr;
}

CCoolantProperties CTab_01::CoolantAt(double supply, double ret) const
{
    CHeatingDevicesData design;
    design.coolantTempOut = supply;
    design.coolantTempIn = ret;
    return coolantPropertiesAt(Coolants(), m_data.coolantType, systemMeanTemperature(design));
}

bool CTab_01::TakeCoolantFromBase()
{
    const CCoolantProperties base = CoolantAt(m_data.coolantTempOut, m_data.coolantTempIn);
    if (!base.IsFound())
        return false;
    m_data.c = base.c;
    m_data.ro = base.ro;
    if (const QuorelCoolantDatabase::CCoolantEntry* entry = Coolants()->FindCoolant(m_data.coolantType))
        m_data.coolantTypeId = entry->GetGroupId();
    m_data.coolantFromBase = true;
    return true;
}

QString CTab_01::TemperatureRefusal(double supply, double ret) const
{
    if (!m_data.coolantFromBase)
        return QString();
    return coolantRefusalText(CoolantAt(supply, ret), *m_pMessages);
}

void CTab_01::ShowCoolantNotice()
{
    using QuorelModuleSkeleton::GivenText;
    using QuorelModuleSkeleton::ResultText;
    QString text;
    bool canTake = false;
    if (!m_data.coolantFromBase && Coolants())
    {
        const CCoolantProperties base = CoolantAt(m_data.coolantTempOut, m_data.coolantTempIn);
        if (base.status == CCoolantProperties::NotInDatabase)
            text = m_pMessages->GetText(CMessage::CoolantNotInDatabase)
                       .arg(m_data.coolantType, GivenText(m_data.c), GivenText(m_data.ro));
        else if (base.IsRefused())
            text = coolantRefusalText(base, *m_pMessages);
        else if (base.IsFound() && (ResultText(base.c) != GivenText(m_data.c) || ResultText(base.ro) != GivenText(m_data.ro)))
        {
            text = m_pMessages->GetText(CMessage::CoolantValuesDiffer)
                       .arg(m_data.coolantType, ResultText(base.temperature), ResultText(base.c), ResultText(base.ro),
                            GivenText(m_data.c), GivenText(m_data.ro));
            canTake = true;
        }
    }
    m_pUi->labelCoolantNotice->setText(text);
    m_pUi->labelCoolantNotice->setVisible(!text.isEmpty());
    m_pUi->m_pTakeCoolantBtn->setVisible(canTake);
}

void CTab_01::ShowBranchNotice()
{
    // The names the project keeps that their lists lack first, once.
    QStringList lines = m_keptNames;
    for (std::size_t i = 0; i < m_data.branches.size() && i < m_branchMessages.size(); ++i)
        if (!m_branchMessages[i].isEmpty())
            lines << tr("Ветка \"%1\": %2").arg(m_data.branches[i].branchId, m_branchMessages[i]);
    m_pUi->labelBranchNotice->setText(lines.join(QLatin1Char('\n')));
    m_pUi->labelBranchNotice->setVisible(!lines.isEmpty());
}

void CTab_01::slotTakeCoolantFromBase()
{
    if (!TakeCoolantFromBase())
    {
        QMessageBox::warning(this, m_pMessages->GetTitle(),
                             coolantRefusalText(CoolantAt(m_data.coolantTempOut, m_data.coolantTempIn), *m_pMessages),
                             QMessageBox::Ok);
        return;
    }
    RecalculateBranches();
    ShowCoolantNotice();
    DataChanged();
}

QStringList CTab_01::CoolantNames() const
{
    QStringList names;
    if (const QuorelCoolantDatabase::CCoolantDatabase* coolants = Coolants())
        for (const QuorelCoolantDatabase::CCoolantEntry& entry : coolants->GetCoolants())
            if (!names.contains(entry.GetName()))
                names.append(entry.GetName());
    return names;
}

void CTab_01::UpdateView()
{
    // The page shows the data as they are; showing changes nothing in them.
    QWidget* const blocked[] = {m_pUi->lineEditTemp1, m_pUi->lineEditTemp2, m_pUi->coolantTypeCmb,
                                m_pUi->checkBoxAccount, m_pUi->m_pBranchesTable};
    for (QWidget* widget : blocked)
        widget->blockSignals(true);
    m_values["coolantTempOut"]->SetValue(m_data.coolantTempOut);
    m_values["coolantTempIn"]->SetValue(m_data.coolantTempIn);
    m_pPipeHeat->SetValue(m_data.heatFluxConsider);
    // The coolant as the data hold it (what it was shown with stays).
    m_pCoolant->SetNames(CoolantNames());
    m_pCoolant->ShowValue(m_data.coolantType);
    QTableWidget* table = m_pUi->m_pBranchesTable;
    table->setRowCount(0);
    table->setRowCount(int(m_data.branches.size()));
    for (std::size_t row = 0; row < m_data.branches.size(); ++row)
        UpdateBranchRow(int(row), m_data.branches[row]);
    FitBranchTable();
    for (QWidget* widget : blocked)
        widget->blockSignals(false);
    ShowCoolantNotice();
    ShowBranchNotice();
}

void CTab_01::UpdateBranchRow(int row, const CBranchData& branch)
{
    QTableWidget* table = m_pUi->m_pBranchesTable;
    const QString texts[] = {branch.branchId, QString::number(branch.branchNumDevices),
                             GivenNumber(branch.branchHeatLoad),
                             // The start as the branch dialog shows it: typed (or,
                             // never given, the supply temperature) with its
                             // digits, calculated from pipe sections as a result.
                             branch.sections.empty() ? QuorelModuleSkeleton::GivenText(branchStartTemperature(m_data, branch))
                                                     : ResultNumber(branch.branchTempIn),
                             branch.branchTypeName};
    for (int column = 0; column < 5; ++column)
    {
        QTableWidgetItem* item = table->item(row, column);
        if (!item)
        {
            item = new QTableWidgetItem;
            item->setBackground(row % 2 == 0 ? EvenRow : OddRow);
            table->setItem(row, column, item);
        }
        item->setText(texts[column]);
    }
}

void CTab_01::FitBranchRow(int row)
{
    QTableWidget* table = m_pUi->m_pBranchesTable;
    table->resizeColumnsToContents();
    table->resizeRowToContents(row);
}

void CTab_01::FitBranchTable()
{
    // Columns from a sample of the rows; every row holds one line.
    QTableWidget* table = m_pUi->m_pBranchesTable;
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void CTab_01::AddBranchRow(const CBranchData& branch)
{
    QTableWidget* table = m_pUi->m_pBranchesTable;
    const int row = table->rowCount();
    table->insertRow(row);
    UpdateBranchRow(row, branch);
}

void CTab_01::RecalculateBranches()
{
    // The branches in place (the calculation reads only the module's
    // coolant and temperatures); the rows' texts change, not their heights.
    m_branchMessages.resize(m_data.branches.size());
    for (std::size_t i = 0; i < m_data.branches.size(); ++i)
    {
        const CBranchCalculation result = calcBranch(m_data, m_data.branches[i], Coolants());
        m_branchMessages[i] = branchResultMessage(m_data.branches[i], result, *m_pMessages);
        UpdateBranchRow(int(i), m_data.branches[i]);
    }
    m_pUi->m_pBranchesTable->resizeColumnsToContents();
    ShowBranchNotice();
}

void CTab_01::slotActivated(int code)
{
    if (code == QDialog::Accepted)
        UpdateView();
}

void CTab_01::slotCoolantPicked(const QString& name)
{
    const QuorelCoolantDatabase::CCoolantDatabase* coolants = Coolants();
    const QuorelCoolantDatabase::CCoolantEntry* entry = coolants ? coolants->FindCoolant(name) : nullptr;
    if (entry)
    {
        // The coolant's c and ro at the design temperatures; a coolant whose
        // table does not reach them is refused, the one in force shown again.
        const CCoolantProperties base = coolantPropertiesAt(coolants, name, systemMeanTemperature(m_data));
        if (!base.IsFound())
        {
            QMessageBox::warning(this, m_pMessages->GetTitle(), coolantRefusalText(base, *m_pMessages),
                                 QMessageBox::Ok);
            m_pCoolant->ShowValue(m_data.coolantType);
            return;
        }
    }
    m_data.coolantType = name;
    if (entry)
        TakeCoolantFromBase();
    else
        m_data.coolantFromBase = false;
    RecalculateBranches();
    ShowCoolantNotice();
    DataChanged();
}

void CTab_01::TemperatureCommitted(double& target, double value)
{
    target = value;
    // c and ro that follow the database follow the design temperatures.
    if (m_data.coolantFromBase)
        TakeCoolantFromBase();
    RecalculateBranches();
    ShowCoolantNotice();
    DataChanged();
}

void CTab_01::slotCheckBoxAccount(bool val)
{
    if (val)
    {
        m_data.heatFluxConsider = true;
        RecalculateBranches();
        DataChanged();
        return;
    }
    if (QMessageBox::question(this, m_pMessages->GetTitle(), m_pMessages->GetText(8),
                              QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
    {
        m_data.heatFluxConsider = false;
        RecalculateBranches();
        DataChanged();
        return;
    }
    // «Нет»: the tick stays, as the project holds it.
    m_pPipeHeat->SetValue(true);
}

void CTab_01::slotClickedBtnBranchDel()
{
    const int row = m_pUi->m_pBranchesTable->currentRow();
    if (row < 0 || row >= int(m_data.branches.size()))
        return;
    if (QMessageBox::question(this, m_pMessages->GetTitle(), m_pMessages->GetText(7),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_pUi->m_pBranchesTable->removeRow(row);
    m_data.branches.erase(m_data.branches.begin() + row);
    if (row < int(m_branchMessages.size()))
        m_branchMessages.erase(m_branchMessages.begin() + row);
    ShowBranchNotice();
    DataChanged();
    // Rows below the removed one change places: their colours follow.
    for (int i = row; i < m_pUi->m_pBranchesTable->rowCount(); ++i)
        for (int column = 0; column < 5; ++column)
            if (QTableWidgetItem* item = m_pUi->m_pBranchesTable->item(i, column))
                item->setBackground(i % 2 == 0 ? EvenRow : OddRow);
}

void CTab_01::DataChanged()
{
    if (m_pModule)
        m_pModule->DataChanged();
}

int CTab_01::CountReportPages() const
{
    return WriteDevicesReport(nullptr, m_data);
}

void CTab_01::WriteReport(QuorelInterfaces::IReportManager* reportManager)
{
    if (!reportManager)
        return;
    WriteDevicesReport(reportManager, m_data);
    reportManager->ShowReport();
}

void CTab_01::Report(QuorelInterfaces::ReportOutput kind)
{
    QuorelInterfaces::IReportManager* manager = m_pModule ? m_pModule->GetReportManager() : nullptr;
    if (!manager)
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance),
                              QMessageBox::Ok);
        return;
    }
    manager->Reset();
    manager->GenerateReport(m_pModule->GetReportData(), kind, m_pModule->GetProjectData(), 1, CountReportPages(),
                            true);
    if (kind == QuorelInterfaces::ReportWorkbook)
        WriteReport(manager);
}

void CTab_01::slotClickedBtnReport()
{
    Report(QuorelInterfaces::ReportPreview);
}

void CTab_01::slotClickedBtnReportPDF()
{
    Report(QuorelInterfaces::ReportPdf);
}

void CTab_01::slotClickedBtnReportExcel()
{
    Report(QuorelInterfaces::ReportWorkbook);
}

} // namespace QuorelHeatingDevices
