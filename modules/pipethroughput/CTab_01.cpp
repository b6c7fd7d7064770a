#include "CTab_01.h"

#include "FieldRange.h"
#include "IReportManager.h"
#include "PT_Calculation.h"
#include "PT_Fields.h"
#include "PT_Report.h"
#include "UserNumber.h"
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

void SelectText(QComboBox* combo, const QString& text)
{
    const QSignalBlocker blocker(combo);
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : 0);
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
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CTab_01::slotRefillTable);
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), value,
                [value] { value->FinishEdit(); });
    }

    connect(m_ui->systemTypeCheckBox, &QCheckBox::toggled, this, &CTab_01::slotSystemTypeClicked);
    connect(m_ui->reportBtn, &QPushButton::clicked, this, &CTab_01::slotReport);
    connect(m_ui->reportPDFBtn, &QPushButton::clicked, this, &CTab_01::slotReportPDF);
    connect(m_ui->reportExcelBtn, &QPushButton::clicked, this, &CTab_01::slotReportExcel);
    connect(m_ui->pipeType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CTab_01::slotRefillTable);
    connect(m_ui->systemType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { slotSystemTypeChanged(m_ui->systemType->currentText()); });
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);

    m_ui->pipeExposuresTable->resizeColumnsToContents();

    // The first item of each combo box becomes current and runs its slot.
    for (const SystemTypeInfo& system : m_pModule->GetSystemTypes())
        m_ui->systemType->addItem(system.name);
    for (const PipeTypeInfo& pipe : *m_pModule->GetPipeTypes())
        m_ui->pipeType->addItem(pipe.name);
    slotRefillTable();

    m_ui->delta->setLocale(QLocale::c());
    m_ui->velocity->setLocale(QLocale::c());
}

CTab_01::~CTab_01() = default;

void CTab_01::storeSettings()
{
    PipeThroughputSettings& settings = m_pModule->GetSettings();
    const PipeThroughputSettings before = settings;
    // The values with every digit: a velocity of 1.25 m/s in a box of one
    // decimal is shown whole and kept, never rounded to 1.3.
    settings.Velocity = m_values["Velocity"]->Value();
    settings.Delta = m_values["Delta"]->Value();
    settings.PipeType = m_ui->pipeType->currentText();
    settings.SystemType = m_ui->systemType->currentText();
    settings.AutoSystemType = m_ui->systemTypeCheckBox->isChecked();
    // The settings follow the widgets: a change of what the project holds
    // is a change of the data.
    if (settings != before || settings.AutoSystemType != before.AutoSystemType)
        m_pModule->DataChanged();
}

void CTab_01::slotRefillTable()
{
    storeSettings();
    removeTableRows(m_ui->pipeExposuresTable);
    const QString pipeType = m_ui->pipeType->currentText();
    QVector<PipeTypeInfo>* types = m_pModule->GetPipeTypes();
    CalcPipeThroughput(m_values["Velocity"]->Value(), m_values["Delta"]->Value(), pipeType, types);
    for (const PipeTypeInfo& type : *types)
    {
        if (type.name != pipeType)
            continue;
        for (const PipeSize& size : type.sizes)
            addSizeRow(size);
    }
    m_ui->pipeExposuresTable->resizeRowsToContents();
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
        SetStripedCell(table, row, column++, QuorelAuxiliary::ShownNumber(number.value, number.decimals));
}

bool CTab_01::isWaterSupply(const QString& systemType) const
{
    if (!m_ui->systemType->isEnabled())
        return false;
    for (const SystemTypeInfo& system : m_pModule->GetSystemTypes())
        if (system.name == systemType)
            return system.IsWaterSupply();
    return false;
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
    const bool wasWater = isWaterSupply(m_ui->systemType->currentText());
    setVelocityFromPreset(state);
    // A toggle of the preset keeps the temperature difference in force: only
    // the water-supply rule changes it, to 0 when the preset type carries no
    // heat and back to 20 when that rule no longer holds. Ticked, the preset
    // velocity is shown; cleared, the velocity in force stays to be typed
    // over.
    const bool water = isWaterSupply(m_ui->systemType->currentText());
    if (water != wasWater)
        showValue("Delta", water ? 0.0 : 20.0);
    setDeltaLocked(water);
    if (state)
    {
        for (const SystemTypeInfo& system : m_pModule->GetSystemTypes())
            if (system.name == m_ui->systemType->currentText())
            {
                showValue("Velocity", system.velocity);
                break;
            }
    }
    slotRefillTable();
}

void CTab_01::slotSystemTypeChanged(const QString& text)
{
    // Water supply carries no heat: no temperature difference.
    const bool water = isWaterSupply(text);
    setDeltaLocked(water);
    showValue("Delta", water ? 0.0 : 20.0);
    for (const SystemTypeInfo& system : m_pModule->GetSystemTypes())
        if (system.name == text)
        {
            showValue("Velocity", system.velocity);
            break;
        }
    slotRefillTable();
}

void CTab_01::OnActivated(int nCode)
{
    if (nCode != 1)
        return;
    const PipeThroughputSettings settings = m_pModule->GetSettings();
    showValue("Delta", settings.Delta);
    showValue("Velocity", settings.Velocity);
    SelectText(m_ui->pipeType, settings.PipeType);
    SelectText(m_ui->systemType, settings.SystemType);
    // The mode follows the stored flag; the stored velocity and temperature
    // difference stay (a typed velocity is not replaced by the preset). The
    // locks follow the mode and type shown, whatever the page showed before.
    {
        const QSignalBlocker blocker(m_ui->systemTypeCheckBox);
        m_ui->systemTypeCheckBox->setChecked(settings.AutoSystemType);
    }
    setVelocityFromPreset(settings.AutoSystemType);
    setDeltaLocked(isWaterSupply(m_ui->systemType->currentText()));
    slotRefillTable();
}

void CTab_01::refreshAfterReset()
{
    OnActivated(1);
    slotSystemTypeChanged(m_ui->systemType->currentText());
}

void CTab_01::refreshAfterLoad()
{
    OnActivated(1);
}

int CTab_01::reportPageCount(QuorelInterfaces::IReportManager* manager)
{
    if (manager)
        manager->Reset();
    return WritePipeThroughputReport(nullptr, m_pModule->GetSettings(), m_ui->pipeType->currentText(),
                                     *m_pModule->GetPipeTypes());
}

void CTab_01::WriteReport(QuorelInterfaces::IReportManager* manager)
{
    if (!manager)
        return;
    WritePipeThroughputReport(manager, m_pModule->GetSettings(), m_ui->pipeType->currentText(),
                              *m_pModule->GetPipeTypes());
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
