#include "CTab_01.h"

#include "CQuorelWaterExpenceSP.h"
#include "FieldWidth.h"
#include "SectionDialog.h"
#include "SP_Calculation.h"
#include "SP_Report.h"
#include "SP_Xml.h"
#include "ui_SP_CTab01.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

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
    // The notes under the design values have a room of their own, as high
    // as the most notes a section can have take at the page's width, whether
    // they are there or not: nothing on the page moves when they come or go,
    // and every note is read whole without scrolling.
    m_ui->notesArea->installEventFilter(this);
    layout()->activate();
    reserveNotesRoom();
    // The columns share the table's width anew whenever it changes.
    m_ui->sectionsTable->viewport()->installEventFilter(this);
    // The counts hold numbers of a few digits: their captions go on two
    // lines, so that the consumer's name and its unit keep the width.
    for (int column : {3, 4})
        if (QTableWidgetItem* caption = m_ui->sectionsTable->horizontalHeaderItem(column))
            caption->setText(QuorelModuleSkeleton::TwoLineCaption(caption->text()));
    fitColumns();
}

QString CTab_01::longestNotes()
{
    // Every note a section can have at once: the reconstructed rows, each
    // kind of water beyond the table with the longest numbers, and the
    // devices counted by devices.
    SectionResults all;
    all.reconstructed.set(SectionResults::SecGeneral);
    all.byDevices = true;
    for (FlowTableUse& use : all.lookups)
    {
        use.fit = FlowTableUse::BeyondTable;
        use.devices = 17999.0;
        use.lowestDevices = 1.0;
        use.highestDevices = 18000.0;
        use.flow = 88888.88;
        use.lowestFlow = 4.0;
        use.highestFlow = 80.0;
    }
    return designValueNotes(all).join(QLatin1Char('\n'));
}

void CTab_01::reserveNotesRoom()
{
    QScrollArea* area = m_ui->notesArea;
    QLabel* note = m_ui->reconstructedNote;
    const QMargins margins = note->contentsMargins();
    const int width = std::max(1, area->width() - 2 * area->frameWidth() - margins.left() - margins.right()
                                      - 2 * note->margin());
    const QRect text = note->fontMetrics().boundingRect(QRect(0, 0, width, 100000),
                                                        int(note->alignment()) | Qt::TextWordWrap, longestNotes());
    const int height = text.height() + margins.top() + margins.bottom() + 2 * note->margin() + 2 * area->frameWidth();
    if (area->minimumHeight() != height || area->maximumHeight() != height)
        area->setFixedHeight(height);
}

CTab_01::~CTab_01() = default;

void CTab_01::OnActivated(int nCode)
{
    if (nCode == 1)
        refreshSections();
}

void CTab_01::clearTables()
{
    // All rows at once, with the table's signals blocked.
    QTableWidget* table = m_ui->sectionsTable;
    const bool wasBlocked = table->blockSignals(true);
    table->setRowCount(0);
    table->blockSignals(wasBlocked);
    m_contentWidths.fill(0);
    m_unitWidths.clear();
    m_nameWidths.clear();
    m_largestCount = 0;
    clearDetailsTable();
    fitColumns();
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
    // Each item is made whole before it goes into the table, which then
    // announces it once.
    QTableWidget* table = m_ui->sectionsTable;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QTableWidgetItem* name = makeStripedItem(row, section.SectionName);
    name->setData(KeyRole, section.SectionName);
    name->setTextAlignment(left);
    table->setItem(row, 0, name);
    QTableWidgetItem* consumerName = makeStripedItem(row, consumer.ConsumerName);
    consumerName->setTextAlignment(left);
    consumerName->setToolTip(consumer.ConsumerName);
    table->setItem(row, 1, consumerName);
    QTableWidgetItem* unit = makeStripedItem(row, consumer.ConsumerUnit);
    unit->setTextAlignment(left);
    unit->setToolTip(consumer.ConsumerUnit);
    table->setItem(row, 2, unit);
    // The counts as the section counts them: a consumer by devices has
    // devices only, a pool refill or a watering neither.
    const ConsumerRow counted = consumerRow(consumer);
    table->setItem(row, 3,
                   makeStripedItem(row, counted.consumersCounted ? QString::number(counted.consumers) : QString()));
    table->setItem(row, 4,
                   makeStripedItem(row, counted.devicesCounted ? QString::number(counted.devices) : QString()));
}

void CTab_01::appendRows(std::vector<const Section*> sections)
{
    QTableWidget* table = m_ui->sectionsTable;
    int row = table->rowCount();
    std::size_t rows = 0;
    for (const Section* section : sections)
        rows += section->Consumers.size();
    if (rows == 0)
        return;
    const bool updates = table->updatesEnabled();
    table->setUpdatesEnabled(false);
    table->setRowCount(row + int(rows));
    const QFontMetrics metrics(table->font());
    for (const Section* section : sections)
    {
        if (section->Consumers.empty())
            continue;
        // Each text measured once, for the columns' widths.
        widen(0, metrics.horizontalAdvance(section->SectionName));
        for (const ConsumerParams& consumer : section->Consumers)
        {
            setStripedRow(row++, *section, consumer);
            if (!m_unitWidths.contains(consumer.ConsumerUnit))
            {
                const int width = metrics.horizontalAdvance(consumer.ConsumerUnit);
                m_unitWidths.insert(consumer.ConsumerUnit, width);
                widen(2, width);
            }
            if (!m_nameWidths.contains(consumer.ConsumerName))
            {
                const int width = metrics.horizontalAdvance(consumer.ConsumerName);
                m_nameWidths.insert(consumer.ConsumerName, width);
                widen(1, width);
            }
            const ConsumerRow counted = consumerRow(consumer);
            m_largestCount = std::max({m_largestCount, counted.consumers, counted.devices});
        }
    }
    const int countWidth = metrics.horizontalAdvance(QString::number(m_largestCount));
    widen(3, countWidth);
    widen(4, countWidth);
    fitColumns();
    table->setUpdatesEnabled(updates);
}

void CTab_01::widen(int column, int textWidth)
{
    if (column >= 0 && column < int(m_contentWidths.size()))
        m_contentWidths[std::size_t(column)] = std::max(m_contentWidths[std::size_t(column)], textWidth);
}

void CTab_01::fitColumns()
{
    // The section, the two counts: as wide as their headers and their widest
    // texts. The unit and the consumer's name share the room left, each at
    // least as wide as its header: the unit first, as wide as its widest
    // text (units are a few words: "1 житель", "% вместимости бассейна в
    // сутки") where the room allows, the name taking the rest (a longer name
    // is shortened in its cell and whole in its tool tip). Every header is
    // shown whole; where the table is too narrow even for that, it scrolls.
    QTableWidget* table = m_ui->sectionsTable;
    QHeaderView* header = table->horizontalHeader();
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 4;
    const auto wanted = [&](int column) {
        return std::max(header->sectionSizeHint(column), m_contentWidths[std::size_t(column)] + margin);
    };
    int fixed = 0;
    for (int column : {0, 3, 4})
    {
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, wanted(column));
        fixed += header->sectionSize(column);
    }
    const int room = table->viewport()->width() - fixed;
    const int nameHeader = header->sectionSizeHint(1);
    const int unit = std::max(header->sectionSizeHint(2), std::min(wanted(2), room - nameHeader));
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->setSectionResizeMode(2, QHeaderView::Interactive);
    header->resizeSection(2, unit);
    header->resizeSection(1, std::max(nameHeader, room - unit));
}

bool CTab_01::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->notesArea && event->type() == QEvent::Resize)
        reserveNotesRoom();
    if (watched == m_ui->sectionsTable->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QDialog::eventFilter(watched, event);
}

void CTab_01::appendSectionRows(const Section& section)
{
    appendRows({&section});
}

void CTab_01::refreshSections()
{
    clearTables();
    std::set<Section>& sections = m_pModule->GetSections();
    calculateAllSections(m_pModule->GetFlowTable(), sections);
    std::vector<const Section*> all;
    all.reserve(sections.size());
    for (const Section& section : sections)
        all.push_back(&section);
    appendRows(all);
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
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 4; ++column)
        {
            const int field = cells[row][column];
            const QString text = field == none ? QString() : designValueText(section->Results, field);
            m_ui->detailsTable->setItem(row, column, new QTableWidgetItem(text));
        }
    // Values from reconstructed rows of the flow table are not normative;
    // inputs outside the table are named with the table's range.
    m_ui->reconstructedNote->setText(designValueNotes(section->Results).join(QLatin1Char('\n')));
}

void CTab_01::slotSectionAdd()
{
    std::set<Section>& sections = m_pModule->GetSections();
    SectionDialog dialog(Section(numberedSectionName(largestSectionNumber(sections) + 1)), m_pModule, m_pMessage,
                         this);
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
    m_pModule->DataChanged();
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
    // Accepted without a change (as stored, recalculated alike): nothing
    // changed.
    const bool changed = moduleElementText({returned}) != moduleElementText({edited});
    sections.erase(edited);
    sections.insert(returned);
    refreshSections();
    if (changed)
        m_pModule->DataChanged();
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
    m_pModule->DataChanged();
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
    const int pages = countReportPages();
    manager->GenerateReport(m_pModule->GetReportData(), output, m_pModule->GetProjectData(), 1, pages, true);
    if (output == QuorelInterfaces::ReportWorkbook)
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
