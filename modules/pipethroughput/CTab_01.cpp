#include "CTab_01.h"

#include "FieldRange.h"
#include "IReportManager.h"
#include "PT_Calculation.h"
#include "PT_Fields.h"
#include "PT_Report.h"
#include "UserNumber.h"
#include "ChoiceValue.h"
#include "ui_PT_CTab01.h"

#include <QMessageBox>
#include <QSignalBlocker>

namespace QuorelPipeThroughput
{

namespace
{
const QString ReadOnlyStyle = QStringLiteral("background-color: rgb(240, 240, 240);");

// Removes every row with the table's signals blocked.
void removeTableRows(QTableWidget* table)
{
    const QSignalBlocker blocker(table);
    const int rows = table->rowCount();
    for (int i = 0; i < rows; ++i)
        table->removeRow(0);
}

// A cell of a striped table: lighter on even rows, darker on odd ones.
void SetStripedCell(QTableWidget* table, int row, int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setBackground(row % 2 == 0 ? QColor(240, 240, 240) : QColor(230, 230, 230));
    table->setItem(row, column, item);
}

} // namespace

CTab_01::CTab_01(CQuorelPipeThroughput* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent),
      m_pModule(module),
      m_pMessage(messages),
      m_ui(new Ui_PT_CTab01),
      m_values(this, &Fields(), messages->GetTitle())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The boxes are views of the settings' values: they show the decimals
    // the report prints them with (a stored value with every digit it has)
    // and take what the project reader takes back. A value is taken when
    // its edit is finished, so the digits on the way to a number out of the
    // range (the "1" of "150") are never taken; a text the box refuses is
    // said then, naming the field, and the value in force is shown again.
    // A step of the box's arrows is taken at once.
    const std::pair<const char*, CNumberSpinBox*> boxes[] = {{"Velocity", m_ui->velocity}, {"Delta", m_ui->delta}};
    const PipeThroughputSettings& settings = m_pModule->GetSettings();
    showValue("Velocity", settings.Velocity);
    showValue("Delta", settings.Delta);
    for (const auto& [key, box] : boxes)
    {
        QuorelModuleSkeleton::CFieldValue* value = m_values[key];
        box->setKeyboardTracking(false);
        value->Bind(box);
        box->SayRefusals(m_pMessage->GetTitle(), value->Spec().Caption());
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this, key = key](double taken) {
            PipeThroughputSettings settings = m_pModule->GetSettings();
            (qstrcmp(key, "Velocity") == 0 ? settings.Velocity : settings.Delta) = taken;
            takeSettings(settings);
        });
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), value,
                [value] { value->FinishEdit(); });
    }

    // The combo boxes and the check box are views of the settings' choices
    // and tick (the field table's): a name picked and the tick are taken
    // into the settings at once.
    m_pPipeType = m_values.Choice("PipeType");
    m_pSystemType = m_values.Choice("SystemType");
    m_pAutoSystemType = m_values.Flag("AutoSystemType");
    m_pPipeType->Bind(m_ui->pipeType);
    m_pSystemType->Bind(m_ui->systemType);
    m_pAutoSystemType->Bind(m_ui->systemTypeCheckBox);
    connect(m_pPipeType, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CTab_01::takePipeType);
    connect(m_pSystemType, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CTab_01::takeSystemType);
    connect(m_pAutoSystemType, &QuorelModuleSkeleton::CFlagValue::Committed, this, &CTab_01::slotSystemTypeClicked);
    connect(m_ui->reportBtn, &QPushButton::clicked, this, &CTab_01::slotReport);
    connect(m_ui->reportPDFBtn, &QPushButton::clicked, this, &CTab_01::slotReportPDF);
    connect(m_ui->reportExcelBtn, &QPushButton::clicked, this, &CTab_01::slotReportExcel);
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);

    m_ui->pipeExposuresTable->resizeColumnsToContents();

    m_ui->delta->setLocale(QLocale::c());
    m_ui->velocity->setLocale(QLocale::c());
    showSettings();
}

CTab_01::~CTab_01() = default;

void CTab_01::takeSettings(const PipeThroughputSettings& settings)
{
    PipeThroughputSettings& stored = m_pModule->GetSettings();
    const bool changed = !settings.SameStoredState(stored);
    stored = settings;
    showSettings();
    // A change of what the project holds is a change of the data.
    if (changed)
        m_pModule->DataChanged();
}

void CTab_01::showSettings()
{
    const PipeThroughputSettings& settings = m_pModule->GetSettings();
    showValue("Velocity", settings.Velocity);
    showValue("Delta", settings.Delta);
    m_pPipeType->SetValue(settings.PipeType);
    m_pSystemType->SetValue(settings.SystemType);
    m_pAutoSystemType->SetValue(settings.AutoSystemType);
    // The locks follow the mode and the type of the settings.
    setVelocityFromPreset(settings.AutoSystemType);
    setDeltaLocked(IsWaterSupply(settings));
    slotRefillTable();
}

void CTab_01::slotRefillTable()
{
    removeTableRows(m_ui->pipeExposuresTable);
    const PipeThroughputSettings& settings = m_pModule->GetSettings();
    for (const PipeTypeInfo& type : calculatedTypes())
    {
        if (type.name != settings.PipeType)
            continue;
        for (const PipeSize& size : type.sizes)
            addSizeRow(size);
    }
    m_ui->pipeExposuresTable->resizeRowsToContents();
}

const QVector<PipeTypeInfo>& CTab_01::calculatedTypes()
{
    const PipeThroughputSettings& settings = m_pModule->GetSettings();
    QVector<PipeTypeInfo>* types = m_pModule->GetPipeTypes();
    CalcPipeThroughput(settings.Velocity, settings.Delta, settings.PipeType, types);
    return *types;
}

void CTab_01::showValue(const char* key, double value)
{
    m_values[key]->SetValue(value);
}

void CTab_01::addSizeRow(const PipeSize& size)
{
    QTableWidget* table = m_ui->pipeExposuresTable;
    const int row = table->rowCount();
    table->insertRow(row);
    SetStripedCell(table, row, 0, size.designation);
    int column = 1;
    for (const SizeNumber& number : SizeNumbers(size))
        SetStripedCell(table, row, column++, number.Text());
}

void CTab_01::setVelocityFromPreset(bool preset)
{
    m_ui->velocity->setReadOnly(preset);
    m_ui->velocity->setStyleSheet(preset ? ReadOnlyStyle : QString());
    m_ui->systemType->setEnabled(preset);
}

void CTab_01::setDeltaLocked(bool locked)
{
    m_ui->delta->setReadOnly(locked);
    m_ui->delta->setStyleSheet(locked ? ReadOnlyStyle : QString());
}

void CTab_01::slotSystemTypeClicked(bool state)
{
    // A toggle of the preset keeps the temperature difference in force: only
    // the water-supply rule changes it, to 0 when the preset type carries no
    // heat and back to 20 when that rule no longer holds. Ticked, the preset
    // velocity is taken; cleared, the velocity in force stays to be typed
    // over.
    PipeThroughputSettings settings = m_pModule->GetSettings();
    const bool wasWater = IsWaterSupply(settings);
    settings.AutoSystemType = state;
    const bool water = IsWaterSupply(settings);
    if (water != wasWater)
        settings.Delta = water ? 0.0 : 20.0;
    if (state)
        if (const SystemTypeInfo* system = FindSystemType(settings.SystemType))
            settings.Velocity = system->velocity;
    takeSettings(settings);
}

void CTab_01::takeSystemType(const QString& name)
{
    // The preset of the type chosen: its velocity, and no temperature
    // difference for water supply, which carries no heat.
    PipeThroughputSettings settings = m_pModule->GetSettings();
    settings.SystemType = name;
    settings.Delta = IsWaterSupply(settings) ? 0.0 : 20.0;
    if (const SystemTypeInfo* system = FindSystemType(settings.SystemType))
        settings.Velocity = system->velocity;
    takeSettings(settings);
}

void CTab_01::takePipeType(const QString& name)
{
    PipeThroughputSettings settings = m_pModule->GetSettings();
    settings.PipeType = name;
    takeSettings(settings);
}

// The lists are the views of the settings' choices: an item chosen is
// picked.
void CTab_01::OnSystemTypeChosen(int index)
{
    if (index >= 0)
        m_pSystemType->Pick(m_ui->systemType->itemData(index).toString());
}

void CTab_01::OnPipeTypeChosen(int index)
{
    if (index >= 0)
        m_pPipeType->Pick(m_ui->pipeType->itemData(index).toString());
}

void CTab_01::OnActivated(int nCode)
{
    if (nCode == 1)
        showSettings();
}

void CTab_01::refreshAfterReset()
{
    showSettings();
}

void CTab_01::refreshAfterLoad()
{
    showSettings();
}

int CTab_01::reportPageCount(QuorelInterfaces::IReportManager* manager)
{
    if (manager)
        manager->Reset();
    return WritePipeThroughputReport(nullptr, m_pModule->GetSettings(), calculatedTypes());
}

void CTab_01::WriteReport(QuorelInterfaces::IReportManager* manager)
{
    if (!manager)
        return;
    WritePipeThroughputReport(manager, m_pModule->GetSettings(), calculatedTypes());
}

void CTab_01::slotReport()
{
    runReport(QuorelInterfaces::ReportPreview);
}

void CTab_01::slotReportPDF()
{
    runReport(QuorelInterfaces::ReportPdf);
}

void CTab_01::slotReportExcel()
{
    runReport(QuorelInterfaces::ReportWorkbook);
}

void CTab_01::runReport(QuorelInterfaces::ReportOutput output)
{
    QuorelInterfaces::IReportManager* manager = m_pModule->GetReportManager();
    if (!manager)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(),
                              QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance), QMessageBox::Ok);
        return;
    }
    const int pages = reportPageCount(manager);
    manager->GenerateReport(m_pModule->GetReportData(), output, m_pModule->GetProjectData(), 1, pages, true);
    if (output == QuorelInterfaces::ReportWorkbook)
        WriteReport(manager);
}

} // namespace QuorelPipeThroughput
