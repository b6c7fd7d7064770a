#include "CTab_01.h"

#include "CQuorelWaterExpenceDin.h"
#include "CommonDatabaseSet.h"
#include "DIN_Calculation.h"
#include "DIN_Report.h"
#include "DIN_Xml.h"
#include "FieldRange.h"
#include "IReportManager.h"
#include "UserNumber.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>

#include <algorithm>

// The icon of the delete button, compiled into the module's static library
// (the add icon comes with the database library).
static void InitWaterExpenceDinResources()
{
    Q_INIT_RESOURCE(DIN_Icons);
}

namespace QuorelWaterExpenceDin
{

namespace
{
const QColor EvenRowColour(255, 255, 222);
const QColor OddRowColour(255, 255, 191);

QSharedPointer<QuorelDeviceDINDatabase::CDeviceDINDatabase> DeviceDatabase(CQuorelWaterExpenceDin* module)
{
    if (!module || !module->GetDatabases())
        return {};
    return module->GetDatabases()->GetDeviceDINDatabase();
}

// The flow of one device (l/s) a database entry may give; anything else (no
// number, negative, 1e308) makes the entry unusable for the calculation.
bool FlowOf(const QString& text, double& flow)
{
    double value = 0.0;
    if (!QuorelAuxiliary::ReadUserDouble(text, value) || value < 0.0 || value > Range::MaxDeviceFlow)
        return false;
    flow = value;
    return true;
}

// The mark of a row whose device the database lacks.
QString NotInDatabaseText(const QString& name)
{
    return name + QCoreApplication::translate("QApplication", " (нет в базе)");
}
} // namespace

void CTab_01::SetValues(const CDinValues& values)
{
    m_values = values;
    m_inputTouched = false;
    m_storedRows.clear();
    for (const DeviceRow& row : values.devices)
        m_storedRows.emplace(row.name, row);
}

CTab_01::CTab_01(CQuorelWaterExpenceDin* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pModule(module), m_pMessage(messages)
{
    InitWaterExpenceDinResources();
    m_ui.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    connect(m_ui.m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportPDF);
    connect(m_ui.m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportExcel);
    connect(m_ui.m_pReportBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReport);
    connect(m_ui.m_pAddDeviceBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnDeviceAdd);
    connect(m_ui.m_pDelDeviceBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnDeviceDelete);
    connect(m_ui.m_pCalculateBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedCalculateWaterExpence);
    m_ui.m_pDevicesTable->resizeColumnsToContents();
    QuorelModuleSkeleton::SetFieldRange(m_ui.m_pNumConsumers, Range::Consumers);
    // What the user changes by hand; filling the page from the values clears it.
    const auto touch = [this] { m_inputTouched = true; };
    connect(m_ui.m_pNumConsumers, &QLineEdit::textEdited, this, touch);
    connect(m_ui.m_pBuildingPurposeCmb, QOverload<int>::of(&QComboBox::activated), this, touch);
    connect(m_ui.m_pDevicesTable, &QTableWidget::itemChanged, this, touch);
}

void CTab_01::resetPage()
{
    m_values = CDinValues();
    m_storedRows.clear();
    m_ui.m_pDevicesTable->setRowCount(0);
    fillPurposeCombo();
    updateData(false);
    m_inputTouched = false;
}

void CTab_01::activatePage()
{
    OnActivated(1);
}

void CTab_01::fillPurposeCombo()
{
    if (m_ui.m_pBuildingPurposeCmb->count() == int(BuildingPurposes().size()))
        return;
    m_ui.m_pBuildingPurposeCmb->clear();
    for (const BuildingPurpose& purpose : BuildingPurposes())
        m_ui.m_pBuildingPurposeCmb->addItem(purpose.name);
}

void CTab_01::addDeviceRow(const QString& name, int count)
{
    QTableWidget* table = m_ui.m_pDevicesTable;
    const int row = table->rowCount();
    table->insertRow(row);
    const QColor colour = row % 2 == 0 ? EvenRowColour : OddRowColour;
    auto* nameItem = new QTableWidgetItem(QString());
    nameItem->setBackground(colour);
    table->setItem(row, 0, nameItem);
    auto* countItem = new QTableWidgetItem(QString::number(count));
    countItem->setBackground(colour);
    table->setItem(row, 1, countItem);
    auto* combo = new QComboBox(table);
    fillDeviceCombo(combo, name);
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this] { m_inputTouched = true; });
    table->setCellWidget(row, 0, combo);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void CTab_01::fillDeviceCombo(QComboBox* combo, const QString& name)
{
    // Every device of the database with its flows as stored; the device's
    // name rides along as the item's data, so a name holding ";" reads back
    // whole. A name the database no longer has leaves its first device.
    combo->clear();
    if (const auto database = DeviceDatabase(m_pModule))
    {
        for (const auto& entry : database->GetDevices())
            combo->addItem(entry.Type + tr("; (Расход ХВ: %1, Расход ГВ: %2)")
                                            .arg(entry.ExpenditureCold, entry.ExpenditureHot),
                           entry.Type);
    }
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    // A device of the project that the database lacks stays the row's
    // device, marked, with the flows the project stored.
    if (!name.isEmpty() && combo->findData(name) < 0 && m_storedRows.count(name) != 0)
        combo->insertItem(0, NotInDatabaseText(name), name);
    const int index = combo->findData(name);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void CTab_01::fillDeviceTable()
{
    m_ui.m_pDevicesTable->setRowCount(0);
    for (const DeviceRow& row : m_values.devices)
        addDeviceRow(row.name, row.count);
    m_inputTouched = false;
}

namespace
{
// Whether two states hold the same input: purpose, consumers, and the device
// rows by name and count (their flows follow from the database).
bool SameInputs(const CDinValues& a, const CDinValues& b)
{
    if (a.buildingType != b.buildingType || a.consumerNumber != b.consumerNumber || a.devices.size() != b.devices.size())
        return false;
    for (auto x = a.devices.begin(), y = b.devices.begin(); x != a.devices.end(); ++x, ++y)
    {
        if (x->name != y->name || x->count != y->count)
            return false;
    }
    return true;
}
} // namespace

bool CTab_01::updateData(bool fromWidgets)
{
    if (!fromWidgets)
    {
        const int index = m_ui.m_pBuildingPurposeCmb->findText(m_values.buildingType, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            m_ui.m_pBuildingPurposeCmb->setCurrentIndex(index);
        m_ui.m_pNumConsumers->setText(QString::number(m_values.consumerNumber));
        const double shown[] = {m_values.expColdWaterMin,     m_values.expHotWaterMin,
                                m_values.expColdWaterMax,     m_values.expHotWaterMax,
                                m_values.expenditureCalcCold, m_values.expenditureCalcHot,
                                m_values.sumCold,             m_values.sumHot};
        QLineEdit* edits[] = {m_ui.lineEdit_1, m_ui.lineEdit_2, m_ui.lineEdit_3, m_ui.lineEdit_4,
                              m_ui.lineEdit_5, m_ui.lineEdit_6, m_ui.lineEdit_7, m_ui.lineEdit_8};
        for (int i = 0; i < 8; ++i)
            edits[i]->setText(QString::number(shown[i], 'f', 2));
        return true;
    }

    QString problem;
    if (!readInputs(m_values, &problem))
    {
        QMessageBox::warning(this, m_pMessage->GetTitle(), problem, QMessageBox::Ok);
        return false;
    }
    return true;
}

bool CTab_01::readInputs(CDinValues& values, QString* problem) const
{
    using QuorelModuleSkeleton::FieldNumber;
    int consumers = 0;
    const QString consumersText = m_ui.m_pNumConsumers->text();
    switch (QuorelModuleSkeleton::ReadIntInRange(consumersText, Range::Consumers, consumers))
    {
    case FieldNumber::Ok:
        break;
    case FieldNumber::NotNumber:
        if (problem)
            *problem = m_pMessage->GetText(CMessage::ConsumersNotANumber);
        return false;
    case FieldNumber::OutOfRange:
        QuorelAuxiliary::ReadUserInt(consumersText, consumers);
        if (problem)
            *problem = consumers < 0 ? m_pMessage->GetText(CMessage::NegativeConsumers)
                                           : QuorelModuleSkeleton::FieldNumberMessage(FieldNumber::OutOfRange,
                                                                                      consumersText, Range::Consumers);
        return false;
    }
    const auto database = DeviceDatabase(m_pModule);
    DeviceList rows;
    QTableWidget* table = m_ui.m_pDevicesTable;
    for (int r = 0; r < table->rowCount(); ++r)
    {
        const auto* combo = qobject_cast<QComboBox*>(table->cellWidget(r, 0));
        const QString name = combo && combo->currentIndex() >= 0 ? combo->currentData().toString() : QString();
        int count = 0;
        const QTableWidgetItem* countItem = table->item(r, 1);
        const QString countText = countItem ? countItem->text() : QString();
        if (!QuorelAuxiliary::ReadUserInt(countText, count) || count < 0)
        {
            if (problem)
                *problem = m_pMessage->GetText(CMessage::CountNotANumber, name);
            return false;
        }
        if (QuorelModuleSkeleton::ReadIntInRange(countText, Range::DeviceCount, count) != FieldNumber::Ok)
        {
            if (problem)
                *problem = QuorelModuleSkeleton::FieldNumberMessage(FieldNumber::OutOfRange, countText,
                                                                          Range::DeviceCount);
            return false;
        }
        // A device listed twice counts once, in the place of its first row,
        // with the counts added.
        DeviceRow row(name, count, 0.0, 0.0);
        const auto present = rows.find(name);
        if (present != rows.end())
        {
            row.count += present->count;
            if (row.count > Range::DeviceCount.maximum)
            {
                if (problem)
                    *problem = QuorelModuleSkeleton::FieldNumberMessage(
                                         FieldNumber::OutOfRange, QString::number(row.count), Range::DeviceCount);
                return false;
            }
        }
        const QuorelDeviceDINDatabase::CDeviceDINEntry* entry = nullptr;
        if (database)
        {
            // Every entry of that name, usable or not: an entry whose flows
            // do not fit is refused below by name, not taken for one the
            // database lacks.
            const auto& devices = database->GetDevices();
            const auto it = std::find_if(devices.begin(), devices.end(),
                                         [&name](const auto& device) { return device.Type == name; });
            if (it != devices.end())
                entry = &*it;
        }
        double cold = 0.0;
        double hot = 0.0;
        const bool usable = entry && FlowOf(entry->ExpenditureCold, cold) && FlowOf(entry->ExpenditureHot, hot);
        const auto stored = m_storedRows.find(name);
        if (usable)
        {
            row.coldFlow = cold * row.count;
            row.hotFlow = hot * row.count;
        }
        else if (stored != m_storedRows.end())
        {
            // Not in the database (or not usable there): the flows the
            // project stored, for the count now given.
            const DeviceRow& kept = stored->second;
            const double scale = kept.count > 0 ? double(row.count) / kept.count : 0.0;
            row.coldFlow = row.count == kept.count ? kept.coldFlow : kept.coldFlow * scale;
            row.hotFlow = row.count == kept.count ? kept.hotFlow : kept.hotFlow * scale;
        }
        else if (entry)
        {
            if (problem)
                *problem = m_pMessage->GetText(CMessage::DeviceFlowsUnusable, name);
            return false;
        }
        rows.replace(row);
    }
    values.buildingType = m_ui.m_pBuildingPurposeCmb->currentText();
    values.consumerNumber = consumers;
    values.devices = rows;
    return true;
}

void CTab_01::CollectValues()
{
    // The inputs as the page shows them, read without a word once the user
    // changed any: a field that holds no acceptable value leaves the values
    // in force. Unchanged inputs keep the results as they stand (as a
    // project stored them).
    if (!m_inputTouched)
        return;
    CDinValues inputs = m_values;
    if (!readInputs(inputs, nullptr) || SameInputs(inputs, m_values))
        return;
    CDinValues values = inputs;
    switch (calculateWaterExpence(values))
    {
    case DinStatus::NegativeConsumers:
        return;
    case DinStatus::NoDevices:
        m_values = inputs;
        return;
    case DinStatus::UnknownPurpose:
    case DinStatus::Calculated:
        m_values = values;
        return;
    }
}

void CTab_01::OnActivated(int code)
{
    if (code != 1)
        return;
    fillPurposeCombo();
    fillDeviceTable();
    updateData(false);
    OnBnClickedCalculateWaterExpence();
}

void CTab_01::OnBnClickedCalculateWaterExpence()
{
    CDinValues before = m_values;
    if (!updateData(true))
        return;
    CDinValues values = m_values;
    switch (calculateWaterExpence(values))
    {
    case DinStatus::NegativeConsumers:
        QMessageBox::warning(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::NegativeConsumers),
                             QMessageBox::Ok);
        m_values = before;
        return;
    case DinStatus::NoDevices:
        return;
    case DinStatus::UnknownPurpose:
        m_values = values;
        return;
    case DinStatus::Calculated:
        break;
    }
    m_values = values;
    fillDeviceTable();
    updateData(false);
}

void CTab_01::OnBnClickedBtnDeviceAdd()
{
    addDeviceRow(QString(), 0);
    m_inputTouched = true;
}

void CTab_01::OnBnClickedBtnDeviceDelete()
{
    const int row = m_ui.m_pDevicesTable->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::DeleteDevice),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_ui.m_pDevicesTable->removeRow(row);
    m_inputTouched = true;
}

void CTab_01::report(int kind)
{
    QuorelInterfaces::IReportManager* manager = m_pModule ? m_pModule->GetReportManager() : nullptr;
    if (!manager)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::NoReportManager),
                              QMessageBox::Ok);
        return;
    }
    manager->Reset();
    manager->GenerateReport(m_pModule->GetReportData(), kind, m_pModule->GetProjectData(), 1,
                            DinReportPageCount(m_values), true);
    if (kind == QuorelInterfaces::ReportWorkbook)
        fillReportSheet(manager);
}

void CTab_01::OnBnClickedBtnReportPDF()
{
    report(QuorelInterfaces::ReportPdf);
}

void CTab_01::OnBnClickedBtnReportExcel()
{
    report(QuorelInterfaces::ReportWorkbook);
}

void CTab_01::OnBnClickedBtnReport()
{
    report(QuorelInterfaces::ReportPreview);
}

void CTab_01::fillReportSheet(QuorelInterfaces::IReportManager* manager)
{
    if (manager)
        WriteDinReport(manager, m_values);
}

} // namespace QuorelWaterExpenceDin
