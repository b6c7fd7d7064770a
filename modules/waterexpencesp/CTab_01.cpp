#include "CTab_01.h"

#include "CQuorelWaterExpenceSP.h"
#include "SectionDialog.h"
#include "SP_Calculation.h"
#include "SP_Report.h"
#include "ui_SP_CTab01.h"

#include <QMessageBox>

namespace QuorelWaterExpenceSP
{

CTab_01::CTab_01(CQuorelWaterExpenceSP* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pModule(module), m_pMessage(messages), m_ui(new Ui_SP_CTab01)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(m_ui->addSectionBtn, &QPushButton::clicked, this, &CTab_01::slotSectionAdd);
    connect(m_ui->delSectionBtn, &QPushButton::clicked, this, &CTab_01::slotSectionDelete);
    connect(m_ui->modSectionBtn, &QPushButton::clicked, this, &CTab_01::slotSectionModify);
    connect(m_ui->reportBtn, &QPushButton::clicked, this, &CTab_01::slotReport);
    connect(m_ui->reportPDFBtn, &QPushButton::clicked, this, &CTab_01::slotReportPDF);
    connect(m_ui->reportExcelBtn, &QPushButton::clicked, this, &CTab_01::slotReportExcel);
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    connect(m_ui->sectionsTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::slotSectionModify);
    connect(m_ui->sectionsTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CTab_01::slotSectionSelectionChanged);
    m_ui->sectionsTable->resizeColumnsToContents();
}

CTab_01::~CTab_01() = default;

void CTab_01::OnActivated(int nCode)
{
    if (nCode == 1)
        refreshSections();
}

void CTab_01::clearTables()
{
    clearTableSilently(m_ui->sectionsTable);
    clearDetailsTable();
}

void CTab_01::clearDetailsTable()
{
    QTableWidget* table = m_ui->detailsTable;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(row, column, new QTableWidgetItem());
    m_ui->reconstructedNote->clear();
}

void CTab_01::setStripedRow(int row, const Section& section, const ConsumerParams& consumer)
{
    QTableWidget* table = m_ui->sectionsTable;
    setStripedItem(table, row, 0, section.SectionName);
    table->item(row, 0)->setData(KeyRole, section.SectionName);
    setStripedItem(table, row, 1, consumer.ConsumerName);
    setStripedItem(table, row, 2, consumer.ConsumerUnit);
    setStripedItem(table, row, 3, QString::number(consumer.NumConsumers));
    setStripedItem(table, row, 4, QString::number(consumer.NumDevices));
    for (int column = 0; column < 3; ++column)
        table->item(row, column)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CTab_01::appendSectionRows(const Section& section)
{
    QTableWidget* table = m_ui->sectionsTable;
    for (const ConsumerParams& consumer : section.Consumers)
    {
        const int row = table->rowCount();
        table->insertRow(row);
        setStripedRow(row, section, consumer);
    }
    table->resizeColumnsToContents();
}

void CTab_01::refreshSections()
{
    clearTableSilently(m_ui->sectionsTable);
    clearDetailsTable();
    std::set<Section>& sections = m_pModule->GetSections();
    for (const Section& section : sections)
        appendSectionRows(section);
    calculateAllSections(m_pModule->GetFlowTable(), sections);
}

const Section* CTab_01::currentSection(QString* key) const
{
    const int row = m_ui->sectionsTable->currentRow();
    if (row < 0 || !m_ui->sectionsTable->item(row, 0))
        return nullptr;
    const QString name = m_ui->sectionsTable->item(row, 0)->data(KeyRole).toString();
    if (key)
        *key = name;
    const std::set<Section>& sections = m_pModule->GetSections();
    const auto it = sections.find(Section(name));
    return it == sections.end() ? nullptr : &*it;
}

void CTab_01::slotSectionSelectionChanged()
{
    const bool current = m_ui->sectionsTable->currentRow() != -1;
    m_ui->modSectionBtn->setEnabled(current);
    m_ui->delSectionBtn->setEnabled(current);
    clearDetailsTable();
    const Section* section = current ? currentSection() : nullptr;
    if (!section)
        return;
    using R = SectionResults;
    const int none = -1;
    const int cells[7][4] = {
        {R::SecGeneral, R::SecXVS, R::SecGVS, R::SecSewage},
        {none, none, R::SecCircGVS, none},
        {none, none, R::CircGVS, none},
        {R::HourGeneral, R::HourXVS, R::HourGVS, R::HourSewage},
        {R::MaxHourGeneral, R::MaxHourXVS, R::MaxHourGVS, R::MaxHourSewage},
        {R::DayGeneral, R::DayXVS, R::DayGVS, R::DaySewage},
        {R::MaxDayGeneral, R::MaxDayXVS, R::MaxDayGVS, R::MaxDaySewage}};
    bool marked = false;
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 4; ++column)
        {
            const int field = cells[row][column];
            const QString text = field == none ? QString() : designValueText(section->Results, field);
            marked = marked || section->Results.isReconstructed(field);
            m_ui->detailsTable->setItem(row, column, new QTableWidgetItem(text));
        }
    // Values from reconstructed rows of the flow table are not normative.
    m_ui->reconstructedNote->setText(marked ? reconstructedNote() : QString());
}

void CTab_01::slotSectionAdd()
{
    std::set<Section>& sections = m_pModule->GetSections();
    int largest = 0;
    for (const Section& section : sections)
    {
        const QStringList parts = section.SectionName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        const int number = parts.isEmpty() ? 0 : parts.last().toInt(&ok, 10);
        if (ok)
            largest = std::max(largest, number);
    }
    SectionDialog dialog(Section(QStringLiteral("Участок %1").arg(largest + 1)), m_pModule, m_pMessage, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Section section = dialog.getSection();
    // A name already in use would drop the new section from the set while its
    // rows were shown: refuse it.
    if (sections.count(section) != 0)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::SectionNameInUse),
                              QMessageBox::Ok);
        return;
    }
    sections.insert(section);
    appendSectionRows(section);
}

void CTab_01::slotSectionModify()
{
    if (m_ui->sectionsTable->currentRow() < 0)
        return;
    const Section* found = currentSection();
    if (!found)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::SectionNotFound),
                              QMessageBox::Ok);
        return;
    }
    const Section edited = *found;
    SectionDialog dialog(edited, m_pModule, m_pMessage, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Section returned = dialog.getSection();
    std::set<Section>& sections = m_pModule->GetSections();
    if (returned.SectionName != edited.SectionName && sections.count(returned) != 0)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::SectionNameInUse),
                              QMessageBox::Ok);
        return;
    }
    sections.erase(edited);
    sections.insert(returned);
    refreshSections();
}

void CTab_01::slotSectionDelete()
{
    if (m_ui->sectionsTable->currentRow() < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::DeleteSection),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    QString key;
    const Section* found = currentSection(&key);
    if (!found)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::SectionNotFound),
                              QMessageBox::Ok);
        return;
    }
    const Section removed = *found;
    QTableWidget* table = m_ui->sectionsTable;
    for (int row = 0; row < table->rowCount();)
    {
        if (table->item(row, 0) && table->item(row, 0)->data(KeyRole).toString() == key)
            table->removeRow(row);
        else
            ++row;
    }
    m_pModule->GetSections().erase(removed);
}

void CTab_01::slotReport()
{
    runReport(0);
}

void CTab_01::slotReportPDF()
{
    runReport(2);
}

void CTab_01::slotReportExcel()
{
    runReport(1);
}

void CTab_01::runReport(int output)
{
    QuorelInterfaces::IReportManager* manager = m_pModule->GetReportManager();
    if (!manager)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::ReportManagerNotCreated),
                              QMessageBox::Ok);
        return;
    }
    const int pages = countReportPages();
    manager->GenerateReport(m_pModule->GetReportData(), output, m_pModule->GetProjectData(), 1, pages, true);
    if (output == 1)
        fillReportSheet(manager);
}

} // namespace QuorelWaterExpenceSP

namespace QuorelWaterExpenceSP
{

int CTab_01::countReportPages()
{
    if (QuorelInterfaces::IReportManager* manager = m_pModule->GetReportManager())
        manager->Reset();
    return writeSectionsReport(nullptr, m_pModule->GetSections());
}

void CTab_01::fillReportSheet(QuorelInterfaces::IReportManager* reportManager)
{
    if (reportManager)
        writeSectionsReport(reportManager, m_pModule->GetSections());
}

} // namespace QuorelWaterExpenceSP
