#include "SectionDialog.h"

#include "SP_Fields.h"

#include "ChoiceValue.h"

#include "CQuorelWaterExpenceSP.h"
#include "CirculationDialog.h"
#include "CommonDatabaseSet.h"
#include "ConsumerDialog.h"
#include "SP_Calculation.h"
#include "SP_Ranges.h"
#include "SP_Xml.h"
#include "ui_SP_SectionDialog.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QMessageBox>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace QuorelWaterExpenceSP
{

namespace
{
// A consumer's hourly flow in its row: a mean one, or, by devices, no value
// (the devices' hourly flow while they draw is said in the cell's tool tip).
void setFlowItem(QTableWidget* table, int row, int column, const ConsumerRow& flows, double value)
{
    setStripedItem(table, row, column, flows.mean ? flowText(value) : undeterminedText());
    if (!flows.mean)
        table->item(row, column)
            ->setToolTip(QStringLiteral("Часовой расход приборов при их работе n·q0,hr = %1 л/ч; среднего часового "
                                        "расхода нормы не дают")
                             .arg(flowText(value)));
}
} // namespace

SectionDialog::SectionDialog(const Section& section, CQuorelWaterExpenceSP* module,
                             const QSharedPointer<CMessage>& message, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_ui(new Ui_SectionDialog), m_section(section),
      m_givenName(section.SectionName), m_pModule(module),
      m_pMessage(message), m_values(this, &Fields(), message ? message->GetTitle() : QString())
{
    m_ui->setupUi(this);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);

    connect(m_ui->addConsumerBtn, &QPushButton::clicked, this, &SectionDialog::slotConsumerAdd);
    connect(m_ui->delConsumerBtn, &QPushButton::clicked, this, &SectionDialog::slotConsumerDelete);
    connect(m_ui->modConsumerBtn, &QPushButton::clicked, this, &SectionDialog::slotConsumerModify);
    connect(m_ui->consumersTable, &QTableWidget::cellDoubleClicked, this, &SectionDialog::slotConsumerModify);
    connect(m_ui->consumersTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SectionDialog::slotActiveConsumerChanged);
    connect(m_ui->addCirculationBtn, &QPushButton::clicked, this, &SectionDialog::slotCirculationAdd);
    connect(m_ui->delCirculationBtn, &QPushButton::clicked, this, &SectionDialog::slotCirculationDelete);
    connect(m_ui->modCirculationBtn, &QPushButton::clicked, this, &SectionDialog::slotCirculationModify);
    connect(m_ui->circulationTable, &QTableWidget::cellDoubleClicked, this, &SectionDialog::slotCirculationModify);
    connect(m_ui->circulationTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SectionDialog::slotCirculationSelectionChanged);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &SectionDialog::slotOkClicked);
    SetAcceptButton(m_ui->okBtn);
    m_ui->consumersTable->viewport()->installEventFilter(this);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The name keeps the room of a numbered name beside the tables.
    const QFontMetrics nameMetrics(m_ui->sectionName->font());
    m_ui->sectionName->setMinimumWidth(nameMetrics.horizontalAdvance(QStringLiteral("Участок 0000")) + 4 * 2
                                       + 2 * m_ui->sectionName->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    // The consumer table shows at least four rows (a consumer, the blank
    // row and the totals, and one more) whatever the note above it takes.
    QTableWidget* consumers = m_ui->consumersTable;
    consumers->setMinimumHeight(consumers->horizontalHeader()->sizeHint().height()
                                + 4 * consumers->verticalHeader()->defaultSectionSize() + 2 * consumers->frameWidth()
                                + consumers->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, consumers));
    PrepareNumberBoxes(this, m_pMessage->GetTitle());
    // The advice on devices counted by devices has its room whether it is
    // there or not, so nothing moves when it comes or goes.
    m_ui->devicesNote->installEventFilter(this);
    // The note lays its room out by its width whether it says something or
    // not: a label without text would leave the consumers' group a height
    // of its own choosing until the first advice, and the advice would then
    // take room from the section's data above.
    QSizePolicy notePolicy = m_ui->devicesNote->sizePolicy();
    notePolicy.setHeightForWidth(true);
    m_ui->devicesNote->setSizePolicy(notePolicy);
    calculateSection(m_pModule->GetFlowTable(), m_section);
    fillConsumersTable();
    fillCirculationTable();
    m_ui->sectionName->setText(m_section.SectionName);
    // The name field is a view of the section's name: what is typed is the
    // section's at once (OK refuses a name another section has).
    connect(m_ui->sectionName, &QLineEdit::textChanged, this,
            [this](const QString& name) { m_section.SectionName = name; });
    // The tick is a view of the section's flag: the user's tick is the
    // section's, and recalculated.
    QuorelModuleSkeleton::CFlagValue* distribution = m_values.Flag("DistributionPipe");
    distribution->SetValue(m_section.DistributionPipe);
    distribution->Bind(m_ui->distributionPipe);
    connect(distribution, &QuorelModuleSkeleton::CFlagValue::Committed, this,
            &SectionDialog::slotDistributionPipeClicked);
    // The boxes are views of the section's values, shown with every digit
    // they have; what the user commits is the section's, and recalculated.
    m_values["MaxExpense"]->SetValue(m_section.MaxExpense);
    m_values["MaxExpense"]->Bind(m_ui->maxExpense);
    m_values["TempDelta"]->SetValue(m_section.TempDelta);
    m_values["TempDelta"]->Bind(m_ui->tempDelta);
    m_values.MarkShown();
    connect(m_values["MaxExpense"], &QuorelModuleSkeleton::CFieldValue::Committed, this,
            &SectionDialog::slotMaxExpenseChanged);
    connect(m_values["TempDelta"], &QuorelModuleSkeleton::CFieldValue::Committed, this,
            &SectionDialog::slotTempDeltaChanged);
    recalculate();
    // Opens at least as large as its texts and tables need, the note's room
    // taken at the width the note has then (with the fonts it is shown with).
    // (While the dialog is hidden, the group's own layout is laid out on
    // demand only.)
    ensurePolished();
    layout()->activate();
    m_ui->groupBoxConsumers->layout()->invalidate();
    m_ui->groupBoxConsumers->layout()->activate();
    reserveNoteRoom();
    resize(size().expandedTo(minimumSizeHint()));
}

void SectionDialog::reserveNoteRoom()
{
    // The height the advice takes at the note's width, as the label lays
    // its text out.
    QLabel* note = m_ui->devicesNote;
    const QMargins margins = note->contentsMargins();
    const int width = std::max(1, note->width() - margins.left() - margins.right() - 2 * note->margin());
    const QRect text = note->fontMetrics().boundingRect(QRect(0, 0, width, 100000),
                                                        int(note->alignment()) | Qt::TextWordWrap, byDevicesAdvice());
    const int height = text.height() + margins.top() + margins.bottom() + 2 * note->margin();
    if (note->minimumHeight() != height || note->maximumHeight() != height)
        note->setFixedHeight(height);
}

SectionDialog::~SectionDialog() = default;

QString SectionDialog::EditedState() const
{
    return recordText(m_section);
}

void SectionDialog::recalculate()
{
    calculateSection(m_pModule->GetFlowTable(), m_section);
    const SectionResults& r = m_section.Results;
    m_ui->consumerExpenseGeneral->setText(flowText(r[SectionResults::SpecHourGeneral]));
    m_ui->consumerExpenseXVS->setText(flowText(r[SectionResults::SpecHourXVS]));
    m_ui->consumerExpenseGVS->setText(flowText(r[SectionResults::SpecHourGVS]));
    // With devices counted by devices the specific flow is their q0,hr's,
    // named so, and the note says what to enter instead. The note keeps its
    // room when empty, so nothing below it moves.
    m_ui->groupBox->setTitle(specificFlowTitle(r));
    m_ui->devicesNote->setText(r.byDevices ? byDevicesAdvice() : QString());
}

void SectionDialog::fillConsumersTable()
{
    QTableWidget* table = m_ui->consumersTable;
    clearTableSilently(table);
    for (const ConsumerParams& c : m_section.Consumers)
    {
        const int row = table->rowCount();
        table->insertRow(row);
        const ConsumerRow flows = consumerRow(c);
        setStripedItem(table, row, 0, c.ConsumerName);
        table->item(row, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table->item(row, 0)->setData(IdRole, c.ConsumerParamId);
        table->item(row, 0)->setToolTip(c.ConsumerName);
        setStripedItem(table, row, 1, c.ConsumerUnit);
        setStripedItem(table, row, 2, flows.consumersCounted ? QString::number(flows.consumers) : QString());
        setStripedItem(table, row, 3, flows.devicesCounted ? QString::number(flows.devices) : QString());
        setFlowItem(table, row, 4, flows, flows.total);
        setFlowItem(table, row, 5, flows, flows.cold);
        setFlowItem(table, row, 6, flows, flows.hot);
    }
    if (m_section.Consumers.empty())
    {
        fitColumns();
        return;
    }
    const SectionResults& r = m_section.Results;
    int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < 7; ++column)
        setStripedItem(table, row, column, QString());
    row = table->rowCount();
    table->insertRow(row);
    setStripedItem(table, row, 0, QStringLiteral("ИТОГО"));
    table->item(row, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStripedItem(table, row, 1, QString());
    // Consumers are totalled only where some row counts them.
    setStripedItem(table, row, 2,
                   hasCountedConsumers(m_section) ? QString::number(r[SectionResults::ConsumersCount], 'g', 6)
                                                  : QString());
    setStripedItem(table, row, 3, QString::number(r[SectionResults::DevicesCount], 'g', 6));
    // The sums of the rows above: the consumers' mean hourly flows with the
    // pool refill (no value where devices are counted by devices).
    setStripedItem(table, row, 4, designValueText(r, SectionResults::HourGeneral));
    setStripedItem(table, row, 5, designValueText(r, SectionResults::HourXVS));
    setStripedItem(table, row, 6, designValueText(r, SectionResults::HourGVS));
    fitColumns();
}

void SectionDialog::fillCirculationTable()
{
    QTableWidget* table = m_ui->circulationTable;
    clearTableSilently(table);
    for (const SectionCirculation& pipe : m_section.Circulations)
    {
        const int row = table->rowCount();
        table->insertRow(row);
        setStripedItem(table, row, 0, QString::number(pipe.SectionCirculationId));
        table->item(row, 0)->setData(IdRole, pipe.SectionCirculationId);
        // What the user gave shows its digits; the loss as results show.
        setStripedItem(table, row, 1, QuorelModuleSkeleton::GivenText(pipe.Length));
        setStripedItem(table, row, 2, QuorelModuleSkeleton::GivenText(pipe.DiameterExternal));
        setStripedItem(table, row, 3, QuorelModuleSkeleton::GivenText(pipe.Temp));
        setStripedItem(table, row, 4, pipe.Isolation ? QStringLiteral("Да") : QStringLiteral("Нет"));
        setStripedItem(table, row, 5, flowText(circulationHeatLoss(pipe)));
    }
    if (m_section.Circulations.empty())
    {
        fitColumns();
        return;
    }
    int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < 6; ++column)
        setStripedItem(table, row, column, QString());
    row = table->rowCount();
    table->insertRow(row);
    setStripedItem(table, row, 0, QStringLiteral("ИТОГО"));
    for (int column = 1; column < 5; ++column)
        setStripedItem(table, row, column, QString());
    setStripedItem(table, row, 5, flowText(m_section.Results[SectionResults::CircHeatLoss]));
    fitColumns();
}

void SectionDialog::fitColumns()
{
    // The circulation table: every column as wide as its header and cells,
    // and the table at least as wide as its columns with the room of a
    // vertical scroll bar, so no column hides behind the bar when the pipes
    // outgrow the table's height. The consumer table: the counts and flows
    // as wide as their headers and cells, the name taking the room left (at
    // least its header; a longer name is shortened in its cell and whole in
    // its tool tip), and the table at least as wide as that.
    const auto chrome = [](const QTableWidget* table) {
        const QHeaderView* rows = table->verticalHeader();
        const int rowHeader = rows->isHidden() ? 0 : std::max(rows->width(), rows->sizeHint().width());
        return 2 * table->frameWidth() + rowHeader + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    };
    QTableWidget* circulation = m_ui->circulationTable;
    circulation->resizeColumnsToContents();
    int columns = 0;
    for (int column = 0; column < circulation->columnCount(); ++column)
        columns += circulation->horizontalHeader()->sectionSize(column);
    circulation->setMinimumWidth(columns + chrome(circulation));

    QTableWidget* consumers = m_ui->consumersTable;
    QHeaderView* header = consumers->horizontalHeader();
    consumers->resizeColumnsToContents();
    int fixed = 0;
    for (int column = 1; column < consumers->columnCount(); ++column)
        fixed += header->sectionSize(column);
    const int nameHeader = header->sectionSizeHint(0);
    consumers->setMinimumWidth(fixed + nameHeader + chrome(consumers));
    const int room = consumers->viewport()->width() - fixed;
    if (header->sectionSize(0) > room)
        header->resizeSection(0, std::max(nameHeader, room));
}

bool SectionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->devicesNote && event->type() == QEvent::Resize)
        reserveNoteRoom();
    // The columns share the consumer table's width anew whenever it changes.
    if (watched == m_ui->consumersTable->viewport() && event->type() == QEvent::Resize && !m_fitting)
    {
        m_fitting = true;
        fitColumns();
        m_fitting = false;
    }
    return QDialog::eventFilter(watched, event);
}

void SectionDialog::showEvent(QShowEvent* event)
{
    CRecordDialog::showEvent(event);
    // Fitted again with the fonts the headers are shown with.
    fitColumns();
}

bool SectionDialog::currentId(const QTableWidget* table, unsigned& id)
{
    const int row = table->currentRow();
    if (row < 0 || !table->item(row, 0))
        return false;
    const QVariant data = table->item(row, 0)->data(IdRole);
    if (!data.isValid())
        return false;
    id = data.toUInt();
    return true;
}

bool SectionDialog::hasOtherPoolConsumer(const ConsumerParams* excluded) const
{
    for (const ConsumerParams& c : m_section.Consumers)
        if ((!excluded || c.ConsumerParamId != excluded->ConsumerParamId) && isPoolRefillConsumer(c))
            return true;
    return false;
}

void SectionDialog::slotConsumerAdd()
{
    ConsumerParams consumer(nextConsumerId(m_section.Consumers));
    if (!m_section.Consumers.empty())
    {
        const ConsumerParams& last = *m_section.Consumers.rbegin();
        consumer.CalcType = last.CalcType;
        consumer.ConsumerName = last.ConsumerName;
        consumer.ConsumerGroup = last.ConsumerGroup;
        consumer.ConsumerSubGroup = last.ConsumerSubGroup;
        consumer.ConsumerUnit = last.ConsumerUnit;
    }
    auto database = m_pModule->GetDatabases() ? m_pModule->GetDatabases()->GetConsumerSPDatabase()
                                              : QSharedPointer<QuorelConsumerSPDatabase::CConsumerSPDatabase>();
    ConsumerDialog dialog(consumer, database, hasOtherPoolConsumer(nullptr), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_section.Consumers.insert(dialog.GetConsumer());
    recalculate();
    fillConsumersTable();
}

void SectionDialog::slotConsumerDelete()
{
    unsigned id = 0;
    if (!currentId(m_ui->consumersTable, id) || m_section.Consumers.count(ConsumerParams(id)) == 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::DeleteConsumer),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    m_ui->consumersTable->removeRow(m_ui->consumersTable->currentRow());
    m_section.Consumers.erase(ConsumerParams(id));
    recalculate();
    fillConsumersTable();
}

void SectionDialog::slotConsumerModify()
{
    unsigned id = 0;
    if (!currentId(m_ui->consumersTable, id))
        return;
    const auto it = m_section.Consumers.find(ConsumerParams(id));
    if (it == m_section.Consumers.end())
        return;
    auto database = m_pModule->GetDatabases() ? m_pModule->GetDatabases()->GetConsumerSPDatabase()
                                              : QSharedPointer<QuorelConsumerSPDatabase::CConsumerSPDatabase>();
    ConsumerDialog dialog(*it, database, hasOtherPoolConsumer(&*it), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_section.Consumers.erase(ConsumerParams(id));
    m_section.Consumers.insert(dialog.GetConsumer());
    recalculate();
    fillConsumersTable();
}

void SectionDialog::slotCirculationAdd()
{
    CirculationDialog dialog(SectionCirculation(nextCirculationId(m_section.Circulations)), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_section.Circulations.insert(dialog.GetCirculation());
    recalculate();
    fillCirculationTable();
}

void SectionDialog::slotCirculationDelete()
{
    unsigned id = 0;
    if (!currentId(m_ui->circulationTable, id) || m_section.Circulations.count(SectionCirculation(id)) == 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::DeleteCirculation),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    m_ui->circulationTable->removeRow(m_ui->circulationTable->currentRow());
    m_section.Circulations.erase(SectionCirculation(id));
    recalculate();
    fillCirculationTable();
}

void SectionDialog::slotCirculationModify()
{
    unsigned id = 0;
    if (!currentId(m_ui->circulationTable, id))
        return;
    const auto it = m_section.Circulations.find(SectionCirculation(id));
    if (it == m_section.Circulations.end())
        return;
    CirculationDialog dialog(*it, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_section.Circulations.erase(SectionCirculation(id));
    m_section.Circulations.insert(dialog.GetCirculation());
    recalculate();
    fillCirculationTable();
}

void SectionDialog::slotDistributionPipeClicked(bool clicked)
{
    m_section.DistributionPipe = clicked;
    recalculate();
}

void SectionDialog::slotMaxExpenseChanged(double value)
{
    m_section.MaxExpense = value;
    recalculate();
}

void SectionDialog::slotTempDeltaChanged(double value)
{
    m_section.TempDelta = value;
    recalculate();
}

void SectionDialog::slotActiveConsumerChanged()
{
    const bool current = m_ui->consumersTable->currentRow() != -1;
    m_ui->modConsumerBtn->setEnabled(current);
    m_ui->delConsumerBtn->setEnabled(current);
}

void SectionDialog::slotCirculationSelectionChanged()
{
    const bool current = m_ui->circulationTable->currentRow() != -1;
    m_ui->modCirculationBtn->setEnabled(current);
    m_ui->delCirculationBtn->setEnabled(current);
}

void SectionDialog::slotOkClicked()
{
    // An edit still under way ends as leaving its box would; refused, or
    // a value stored beyond its range (shown whole), the dialog says it and
    // stays.
    if (!m_values.FinishEdits() || !m_values.SayBeyondRange())
        return;
    // A name another section has is refused here, so nothing typed is lost.
    const QString& name = m_section.SectionName;
    if (name != m_givenName && m_pModule->GetSections().count(Section(name)) != 0)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::SectionNameInUse),
                              QMessageBox::Ok);
        m_ui->sectionName->setFocus();
        return;
    }
    accept();
}

} // namespace QuorelWaterExpenceSP
