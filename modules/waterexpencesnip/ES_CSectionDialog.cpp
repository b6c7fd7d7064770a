/*
 * Edits one section in a dialog that works on its own copy, m_section, filled by LoadSection. The
 * group and circulation tables are views of that copy: a row keeps its record's id in hidden
 * column 0, and slots use the id to find the record. An edit changes m_section first, then the
 * norms, losses or both are worked out again, and the cells and norm boxes are refreshed last.
 * Groups are entered through a second dialog that is built on demand and reused. OK checks the
 * section, calculates it in place and accepts; a failed check leaves the dialog open with the
 * input kept.
 */
#include "ES_CSectionDialog.h"

#include "FieldWidth.h"

#include "CQuorelWaterExpenceSnip.h"
#include "ES_Fields.h"
#include "ES_Ranges.h"
#include "ES_Shown.h"
#include "FieldRange.h"
#include "TableCells.h"
#include "WidgetWidth.h"
#include "ui_ES_CSectionDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace QuorelWaterExpenceSnip
{

namespace
{
// Rows are counted from 0, so the first row shown takes the even colour.
const QColor EvenRowColour(255, 255, 222);
const QColor OddRowColour(255, 255, 191);

// Looks the text up in the translation context "QApplication"; a text with no translation there
// comes back unchanged.
QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}

// The digits the value has, up to most decimals; 0 for a value that is no
// finite number.
QString Shown(double value, int most)
{
    return ShownValue(std::isfinite(value) ? value : 0.0, most);
}

// Colours the cells that already have an item and skips the others, so it has to run after the
// row's items are set. The colour depends on the row's index, so rows that move up after a
// deletion must be coloured again.
void Colour(QTableWidget* table, int row)
{
    const QColor& colour = row % 2 == 0 ? EvenRowColour : OddRowColour;
    for (int column = 0; column < table->columnCount(); ++column)
        if (QTableWidgetItem* item = table->item(row, column))
            item->setBackground(colour);
}

// Heat loss of a circulation run, W: diameter in mm, length in m.
double RunWaste(const SectionCirculation& run, double hotWaterTemp)
{
    // Example: diameter 100 mm, length 10 m, Isolation 0.6, hot water 65 and Temp 25 give 100 x
    // 0.036738 x 10 x 0.4 x 40 = 587.808 W. With Isolation 0 the same run loses 1469.52 W. A Temp
    // above that of the hot water gives a negative loss.
    const double waste =
        run.DiameterExternal * 0.036738 * run.Length * (1.0 - run.Isolation) * (hotWaterTemp - run.Temp);
    // An overflowing or undefined product becomes 0, so a run never stores an infinite or NaN loss
    // from here.
    return std::isfinite(waste) ? waste : 0.0;
}
} // namespace

// A text to measure by, not a value: the constructor sizes the twelve norm boxes so that it fits.
QString NormSample()
{
    return QStringLiteral("999999.99");
}

// Does nothing without a dialog or a screen. In an area of 1920 x 1040 at (0, 0), a dialog of 800
// x 600 goes to (560, 220).
void CenterOnScreen(QWidget* dialog, const QScreen* screen)
{
    if (!dialog || !screen)
        return;
    // The available area leaves out task bars and docks. Its own x and y are added below because a
    // second monitor's area does not start at 0, 0.
    const QRect area = screen->availableGeometry();
    dialog->move(area.x() + (area.width() - dialog->width()) / 2, area.y() + (area.height() - dialog->height()) / 2);
}

CSectionDialog::CSectionDialog(CQuorelWaterExpenceSnip* module, CMessage* messages, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_ui(new Ui_ES_CSectionDialog), m_pModule(module),
      m_pMessage(messages), m_values(this, &Fields(), messages ? messages->GetTitle() : QString())
{
    m_ui->setupUi(this);
    // Takes the "?" help button out of the title bar and keeps the other window flags.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(m_ui->okBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnOK);

    SetAcceptButton(m_ui->okBtn);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->addGroupBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnGroupAdd);
    connect(m_ui->delGroupBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnGroupDelete);
    connect(m_ui->modGroupBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnGroupModify);
    connect(m_ui->groupsTable, &QTableWidget::cellDoubleClicked, this, &CSectionDialog::OnCellDoubleClickedG);
    connect(m_ui->groupsTable, &QTableWidget::cellClicked, this, &CSectionDialog::OnCellClickedG);
    connect(m_ui->addCirculationBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnCirculationAdd);
    connect(m_ui->delCirculationBtn, &QPushButton::clicked, this,
            &CSectionDialog::OnBnClickedBtnCirculationDelete);
    // The temperatures are views of the section's values: a text that is
    // no number within the range is refused when its edit ends, the field
    // named, and the field shows the value in force again.
    m_values["TempWinterXVS"]->Bind(m_ui->lineEdit_TempWinter);
    m_values["TempSummerXVS"]->Bind(m_ui->lineEdit_TempSummer);
    connect(m_values["TempWinterXVS"], &QuorelModuleSkeleton::CFieldValue::Committed, this,
            [this](double value) { m_section.TempWinterXVS = value; });
    connect(m_values["TempSummerXVS"], &QuorelModuleSkeleton::CFieldValue::Committed, this,
            [this](double value) { m_section.TempSummerXVS = value; });
    // The name is written to the section at each change of the text, so OK reads it from m_section
    // and not from the box. LoadSection's setText comes through here too, with the name the
    // section already has.
    connect(m_ui->sectionName, &QLineEdit::textChanged, this,
            [this](const QString& name) { m_section.SectionName = name; });
    // The switches, the circulation's kind and the section's position are
    // values of the section; the boxes and lists are their views. A kind or
    // position the list lacks, an empty one too, stays the section's, shown
    // marked.
    QuorelModuleSkeleton::CFlagValue* gvs = m_values.Flag("GVS");
    gvs->Bind(m_ui->checkBox);
    connect(gvs, &QuorelModuleSkeleton::CFlagValue::Committed, this, &CSectionDialog::OnGVSCommitted);
    QuorelModuleSkeleton::CFlagValue* washTap = m_values.Flag("WashTap");
    washTap->Bind(m_ui->checkBox_2);
    connect(washTap, &QuorelModuleSkeleton::CFlagValue::Committed, this, &CSectionDialog::OnWashTapCommitted);
    QuorelModuleSkeleton::CChoiceValue* kind = m_values.Choice("ViewCirculation");
    kind->Bind(m_ui->circulationTypeCmb);
    connect(kind, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CSectionDialog::OnCirculationKindChosen);
    QuorelModuleSkeleton::CChoiceValue* position = m_values.Choice("TypeCirculation");
    position->Bind(m_ui->sectionLayoutCmb);
    connect(position, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CSectionDialog::OnPositionChosen);

    // The norms boxes show the largest norm whole (six digits and two
    // decimals), as the group dialog's.
    for (QLineEdit* edit : {m_ui->lineEdit_1, m_ui->lineEdit_2, m_ui->lineEdit_3, m_ui->lineEdit_4, m_ui->lineEdit_5,
                            m_ui->lineEdit_6, m_ui->lineEdit_7, m_ui->lineEdit_8, m_ui->lineEdit_9,
                            m_ui->lineEdit_10, m_ui->lineEdit_11, m_ui->lineEdit_12})
        edit->setMinimumWidth(QuorelAuxiliary::LineEditWidthFor(edit, NormSample()));

    // Column 0 holds the record ids. It is hidden, not removed: the row lookups read the id from
    // its item.
    m_ui->groupsTable->hideColumn(0);
    // The group names take what the numbers leave; a long name is
    // shortened, whole in its tool tip.
    QuorelModuleSkeleton::GiveRestToColumn(m_ui->groupsTable, m_ui->groupsTable->horizontalHeader(), 1);
    m_ui->circulationTable->hideColumn(0);
    // Whole rows, one at a time, because the modify and delete buttons act on the table's current
    // row.
    m_ui->groupsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->groupsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without edit triggers a double click opens the group dialog instead of an editor in the
    // cell.
    m_ui->groupsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

CSectionDialog::~CSectionDialog() = default;

// Returns the one group dialog, reused for each group; EditGroup loads it anew through SetGroup
// before it is run. The watering norms and catering seatings are copied into it when it is built,
// so a later change of the module's tables does not reach a dialog that already exists.
CGroupDialog* CSectionDialog::groupDialog()
{
    // Built when first used: the dialog is costly and many sessions never
    // open it.
    if (!m_pGroupDialog)
    {
        // The group dialog needs just the norm of each watering kind, so the other data of the
        // module's entries is left behind.
        std::map<QString, double> wateringNorms;
        for (const auto& entry : m_pModule->WateringTable)
            wateringNorms[entry.first] = entry.second.Norm;
        // The section dialog is the parent, so Qt deletes the group dialog along with it.
        m_pGroupDialog = new CGroupDialog(m_pModule->GetDatabases(), m_pMessage, wateringNorms,
                                          m_pModule->CateringTable, this);
        // Placed on the screen of the window this dialog belongs to, or on the primary screen when
        // it has no parent.
        CenterOnScreen(m_pGroupDialog,
                       parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen());
    }
    return m_pGroupDialog;
}

void CSectionDialog::ShowCritical(const QString& text)
{
    QMessageBox::critical(this, m_pMessage->GetTitle(), text, QMessageBox::Ok);
}

bool CSectionDialog::CirculationNone() const
{
    // The namespace has to be written out: the bare name would find this method itself, not the
    // function that gives the key for no circulation.
    return m_section.ViewCirculation == QuorelWaterExpenceSnip::CirculationNone();
}

// Makes the dialog show another section. The order matters: the temperature is chosen first, the
// old rows are removed, the switches, norms and circulation are settled, and then the rows are
// filled from the values worked out.
void CSectionDialog::LoadSection(const SnipSection& section)
{
    // From here on the dialog edits its copy; the caller's section stays as it was.
    m_section = section;
    // Kept so that OK can tell a section holding on to its own name from one taking a name already
    // in use.
    m_loadedName = section.SectionName;
    // The hot water's temperature and factor are the section's own (65 °C
    // with a catering group or a heating network, 55 °C otherwise): the
    // losses of its runs, shown and recalculated below, use them, never
    // those of the section loaded before.
    SelectHotWaterTemperature(m_section, m_params.HotWaterFactor, m_params.HotWaterTemp);
    // The rows of the section shown before go first, so that the switch
    // slots below never look up a row of another section.
    ClearTableWidget(m_ui->groupsTable);
    // Removed from the last row up, through RemoveRunRow, because these rows carry a check box
    // widget as well as their items.
    while (m_ui->circulationTable->rowCount() > 0)
        RemoveRunRow(m_ui->circulationTable->rowCount() - 1);

    m_ui->sectionName->setText(section.SectionName);
    m_values["TempWinterXVS"]->SetValue(section.TempWinterXVS);
    m_values["TempSummerXVS"]->SetValue(section.TempSummerXVS);
    m_values.MarkShown();
    m_values.Flag("GVS")->SetValue(section.GVS);
    m_values.Flag("WashTap")->SetValue(section.WashTap);
    // The group norms as the section's switches give them.
    CalcAllGroupNorms(m_params.HotWaterFactor, m_section);
    // The lists show the section's own kind and position; the circulation
    // is worked out with them. A kind or position never given (a new
    // section) is the list's first.
    if (m_section.ViewCirculation.isEmpty())
        m_section.ViewCirculation = CirculationKindKeys().constFirst();
    if (m_section.TypeCirculation.isEmpty())
        m_section.TypeCirculation = SectionPositionKeys().constFirst();
    m_values.Choice("ViewCirculation")->SetValue(m_section.ViewCirculation);
    m_values.Choice("TypeCirculation")->SetValue(m_section.TypeCirculation);
    // Must come after the kind and position are set, as the circulation is worked out with both,
    // and before the run rows are added, as those print the losses. The run table is still empty
    // here, so the refresh inside finds no rows.
    ShowCirculationKind();

    // All rows are made at once and then filled without fitting; the columns and rows are fitted
    // once further down.
    m_ui->groupsTable->setRowCount(int(m_section.Groups.size()));
    int row = 0;
    for (const ConsumerParams& group : m_section.Groups)
        FillGroupRow(m_ui->groupsTable, row++, group, false);
    for (const SectionCirculation& run : m_section.Circulations)
        AddCirculationRow(m_ui->circulationTable, m_ui->circulationTable->rowCount(), run, false);
    // Needs the finished rows: it walks the table and binds the number cells of the rows it finds.
    BindRunCells();
    // Measured once for all rows.
    for (QTableWidget* table : {m_ui->groupsTable, m_ui->circulationTable})
    {
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
    }
    // Makes the first group current and shows its norms. With no groups, -1 empties the norm boxes
    // left from the section shown before.
    ShowGroupNorms(m_ui->groupsTable->rowCount() > 0 ? 0 : -1);
}

// Gives the section as OK would leave it, without asking anything. A probability above one is
// taken as confirmed by a second pass with the flag set, which is what OK does after the user
// answers yes.
SnipSection CSectionDialog::AcceptedSection() const
{
    // Both the section and the parameters are copied, so the calculation cannot alter what the
    // dialog is still editing.
    SnipSection section = m_section;
    SectionCalcParams params = m_params;
    if (CalculateSection(section, params, false) == SectionCalcResult::ProbabilityAboveOne)
        CalculateSection(section, params, true);
    return section;
}

// Runs the full calculation on a copy each time it is asked for, so the call leaves the dialog's
// own section unchanged.
QString CSectionDialog::EditedState() const
{
    return RecordText(AcceptedSection());
}

void CSectionDialog::ShowGroupNorms(int row)
{
    // The norms of the group of that row, which becomes the current one;
    // empty without a group.
    if (row < 0 || row >= m_ui->groupsTable->rowCount())
    {
        for (QLineEdit* edit : {m_ui->lineEdit_1, m_ui->lineEdit_2, m_ui->lineEdit_3, m_ui->lineEdit_4,
                                m_ui->lineEdit_5, m_ui->lineEdit_6, m_ui->lineEdit_7, m_ui->lineEdit_8,
                                m_ui->lineEdit_9, m_ui->lineEdit_10, m_ui->lineEdit_11, m_ui->lineEdit_12})
            edit->setText(QString());
        return;
    }
    // Column 1 is used because column 0 is hidden. The current cell is moved only when another row
    // is current.
    if (m_ui->groupsTable->currentRow() != row)
        m_ui->groupsTable->setCurrentCell(row, 1);
    OnCellClickedG(row, 1);
}

void CSectionDialog::showEvent(QShowEvent* event)
{
    CRecordDialog::showEvent(event);
    // The columns fitted with the fonts the headers are shown with, empty
    // tables included.
    for (QTableWidget* table : {m_ui->groupsTable, m_ui->circulationTable})
        table->resizeColumnsToContents();
}

// Serves both new rows and the rewriting of an existing one. With fit false the caller fits the
// table itself, as LoadSection does once after all rows.
void CSectionDialog::FillGroupRow(QTableWidget* table, int row, const ConsumerParams& group, bool fit)
{
    // In column order: id, consumer, UserBase, unit, NumberDevice.
    const QString texts[5] = {QString::number(group.ConsumerParamId),
                              group.CategoryName + QStringLiteral(": ") + group.SubCategoryName,
                              QString::number(group.UserBase), group.Unit, QString::number(group.NumberDevice)};
    // setItem deletes the item it replaces, so refilling a row leaves nothing behind, but pointers
    // to the row's old items become invalid.
    for (int column = 0; column < 5; ++column)
        table->setItem(row, column, new QTableWidgetItem(texts[column]));
    // The group is found by the number its row keeps, never by the text the cell shows.
    table->item(row, 0)->setData(Qt::UserRole, group.ConsumerParamId);
    table->item(row, 1)->setToolTip(texts[1]);
    Colour(table, row);
    if (!fit)
        return;
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void CSectionDialog::AddCirculationRow(QTableWidget* table, int row, const SectionCirculation& run, bool fit)
{
    // While this is set OnRunInsulationToggled returns at once, so building a row is not taken for
    // an edit by the user.
    m_fillingRow = true;
    table->insertRow(row);
    // In column order: id, length, diameter, temperature, insulation (no text, the box covers the
    // cell) and loss.
    const QString texts[6] = {QString::number(run.SectionCirculationId), Shown(run.Length, GivenDecimals),
                              Shown(run.DiameterExternal, GivenDecimals), Shown(run.Temp, GivenDecimals), QString(),
                              Shown(run.Waste, ResultDecimals)};
    for (int column = 0; column < 6; ++column)
    {
        auto* item = new QTableWidgetItem(texts[column]);
        if (column != 0 && column != 4)
            item->setTextAlignment(Qt::AlignCenter);
        // The run is found by the number its row keeps, never by the text the cell shows.
        if (column == 0)
            item->setData(Qt::UserRole, run.SectionCirculationId);
        if (column == 0 || column == 5)
        {
            // With no flags the cell can be neither selected nor edited, and Qt draws it as
            // disabled; the black text keeps it readable.
            item->setFlags(Qt::NoItemFlags);
            item->setForeground(Qt::black);
        }
        // The insulation is its box's: the cell under it takes no text.
        if (column == 4)
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }
    Colour(table, row);
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* box = new QCheckBox(cell);
    layout->addWidget(box, 0, Qt::AlignCenter);
    table->setCellWidget(row, 4, cell);
    // The box is a view of the run's insulation: a tick sets the run's
    // value and its loss.
    auto* insulation = new QuorelModuleSkeleton::CFlagValue(Fields().Flag("Isolation"), box);
    insulation->SetTable(&Fields());
    // Any value but 0 shows as ticked. A stored 0.5 stays 0.5 until the box is toggled, and then
    // becomes 0.6 or 0. The value is set before the signal is connected, so showing it does not
    // count as a change.
    insulation->SetValue(run.Isolation != 0.0);
    insulation->Bind(box);
    // The slot gets the run's id and not its row, because row numbers shift when a run above is
    // deleted.
    const unsigned id = run.SectionCirculationId;
    connect(insulation, &QuorelModuleSkeleton::CFlagValue::Committed, this,
            [this, id](bool insulated) { OnRunInsulationToggled(id, insulated); });
    if (fit)
    {
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
    }
    m_fillingRow = false;
}

// Gives the smallest unused id from 1 up: with 1, 2 and 4 in use it gives 3. Nothing is reserved,
// so the id stays free until a group with it is inserted.
unsigned CSectionDialog::FindFreeGroupId() const
{
    unsigned id = 1;
    while (m_section.Groups.count(ConsumerParams(id)) != 0)
        ++id;
    return id;
}

// Works as FindFreeGroupId does and fills gaps too. A new run can therefore stand in the middle of
// the set while its row is the last of the table.
unsigned CSectionDialog::FindFreeCirculationId() const
{
    SectionCirculation key;
    key.SectionCirculationId = 1;
    while (m_section.Circulations.count(key) != 0)
        ++key.SectionCirculationId;
    return key.SectionCirculationId;
}

// Run after a change of the groups or of the hot water switch. The temperature and factor come
// first because the circulation and the norms below are worked out from m_params. The norm boxes
// are not touched: callers refresh them afterwards.
void CSectionDialog::EditRecalculation()
{
    SelectHotWaterTemperature(m_section, m_params.HotWaterFactor, m_params.HotWaterTemp);
    CalcCirculation(m_params, m_section);
    CalcAllGroupNorms(m_params.HotWaterFactor, m_section);
    RefreshCirculationLosses();
}

// Writes the stored losses into the loss column and calculates nothing, so m_section must be up to
// date before the call. A row without a valid id or without a matching run is passed over
// silently.
void CSectionDialog::RefreshCirculationLosses()
{
    // Rows are matched by the run's id: a new run with a small free id is
    // listed last.
    QTableWidget* table = m_ui->circulationTable;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* idItem = table->item(row, 0);
        QTableWidgetItem* lossItem = table->item(row, 5);
        if (!idItem || !lossItem || !idItem->data(Qt::UserRole).isValid())
            continue;
        SectionCirculation key;
        key.SectionCirculationId = idItem->data(Qt::UserRole).toUInt();
        const auto it = m_section.Circulations.find(key);
        if (it == m_section.Circulations.end())
            continue;
        // The program's own write must not reach the table's change handlers as if the user had
        // typed it. The earlier blocking state is put back, so a caller that had already blocked
        // the signals keeps them blocked.
        const bool wasBlocked = table->blockSignals(true);
        lossItem->setText(Shown(it->Waste, ResultDecimals));
        table->blockSignals(wasBlocked);
    }
}

// Returns a pointer into the section's set, or null after telling the user. The pointer holds only
// until that group is erased, so a caller that goes on to replace the group has to copy it first.
const ConsumerParams* CSectionDialog::GroupOfRow(int row)
{
    const QTableWidgetItem* idItem = m_ui->groupsTable->item(row, 0);
    const QVariant id = idItem ? idItem->data(Qt::UserRole) : QVariant();
    const ConsumerParams key(id.isValid() ? id.toUInt() : 0u);
    const auto it = id.isValid() ? m_section.Groups.find(key) : m_section.Groups.end();
    if (it == m_section.Groups.end())
    {
        ShowCritical(m_pMessage->GetText(CMessage::GroupNotFound,
                                         key.CategoryName + QStringLiteral("; ") + key.SubCategoryName));
        return nullptr;
    }
    return &*it;
}

// Group and pool are both input and output: they are overwritten when the dialog is accepted and
// left alone when it is cancelled. The section's hot water factor and wash-tap switch go along
// with the group.
bool CSectionDialog::EditGroup(ConsumerParams& group, SwimmingPoolRefill& pool, bool newGroup)
{
    CGroupDialog* dialog = groupDialog();
    dialog->SetGroup(group, pool, m_params.HotWaterFactor, m_section.WashTap, newGroup);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    group = dialog->GetGroup();
    pool = dialog->GetPoolRefill();
    return true;
}

void CSectionDialog::OnBnClickedBtnGroupAdd()
{
    ConsumerParams group(FindFreeGroupId());
    // A new group starts with the default refill: 10 percent, 24 hours and no volume.
    SwimmingPoolRefill pool;
    if (!EditGroup(group, pool, true))
        return;
    AddGroup(group, pool);
}

// Returns false, with section and table unchanged, when the consumer is already in the section or
// the id is taken.
bool CSectionDialog::AddGroup(const ConsumerParams& group, const SwimmingPoolRefill& pool)
{
    if (ContainsGroup(m_section, group.SubCategoryName, false))
    {
        if (IsPoolRefill(group))
            ShowCritical(m_pMessage->GetText(CMessage::OnePoolRefillOnly));
        ShowCritical(m_pMessage->GetText(CMessage::ConsumerAlreadyAdded));
        return false;
    }
    if (m_section.Groups.count(group) != 0)
    {
        ShowCritical(m_pMessage->GetText(CMessage::GroupIdInUse));
        return false;
    }
    // The group has to be in the section before its row is shown: ShowGroupNorms looks it up there
    // by the id in the row.
    m_section.Groups.insert(group);
    // Only the pool refill brings pool values; any other group leaves them.
    if (IsPoolRefill(group))
        SetPoolRefill(m_section, pool);
    // The new row goes to the end of the table, wherever the set orders the group.
    const int row = m_ui->groupsTable->rowCount();
    m_ui->groupsTable->insertRow(row);
    FillGroupRow(m_ui->groupsTable, row, group);
    EditRecalculation();
    // Comes after the recalculation, so the boxes show the norms as they stand in the section and
    // not those of the group passed in.
    ShowGroupNorms(row);
    return true;
}

void CSectionDialog::OnBnClickedBtnGroupModify()
{
    const int row = m_ui->groupsTable->currentRow();
    if (row < 0)
        return;
    const ConsumerParams* found = GroupOfRow(row);
    if (!found)
        return;
    // A copy, because the dialog edits it and ReplaceGroup erases the stored group.
    ConsumerParams group = *found;
    // The pool values belong to the section and not to the group, so they are fetched separately.
    SwimmingPoolRefill pool = PoolRefillOf(m_section);
    if (!EditGroup(group, pool, false))
        return;
    ReplaceGroup(row, group, pool);
}

// The stored group is found by the id, which the edit keeps; set elements cannot be changed in
// place, so it is erased and inserted again. A pool refill stores its new values, a former one
// that became another kind resets them to the defaults, and any other change leaves them alone.
void CSectionDialog::ReplaceGroup(int row, const ConsumerParams& group, const SwimmingPoolRefill& pool)
{
    const auto old = m_section.Groups.find(group);
    // Has to be read before the erase, which makes the iterator invalid.
    const bool wasPool = old != m_section.Groups.end() && IsPoolRefill(*old);
    if (old != m_section.Groups.end())
        m_section.Groups.erase(old);
    m_section.Groups.insert(group);
    if (IsPoolRefill(group))
        SetPoolRefill(m_section, pool);
    else if (wasPool)
        SetPoolRefill(m_section, SwimmingPoolRefill());
    if (row >= 0 && row < m_ui->groupsTable->rowCount())
        FillGroupRow(m_ui->groupsTable, row, group);
    EditRecalculation();
    ShowGroupNorms(row);
}

void CSectionDialog::OnCellDoubleClickedG(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    OnBnClickedBtnGroupModify();
}

void CSectionDialog::OnBnClickedBtnGroupDelete()
{
    const int row = m_ui->groupsTable->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::DeleteGroup),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    const ConsumerParams* found = GroupOfRow(row);
    if (!found)
        return;
    // Noted now, since found points to nothing once the group is erased.
    const bool wasPool = IsPoolRefill(*found);
    m_section.Groups.erase(*found);
    // The pool's flows leave with its group.
    if (wasPool)
        SetPoolRefill(m_section, SwimmingPoolRefill());
    m_ui->groupsTable->removeRow(row);
    // The rows below moved up by one, so their colours have to alternate anew.
    for (int r = row; r < m_ui->groupsTable->rowCount(); ++r)
        Colour(m_ui->groupsTable, r);
    EditRecalculation();
    // Selects the row that moved into the gap, or the new last one: deleting row 2 of three gives
    // min(2, 1) = 1. Deleting the only group gives min(0, -1) = -1, which empties the norm boxes.
    ShowGroupNorms(std::min(row, m_ui->groupsTable->rowCount() - 1));
}

// Also called directly to refresh the boxes, with the table's current row; that is -1 when there
// is none, and the boxes then stay as they are.
void CSectionDialog::OnCellClickedG(int row, int column)
{
    Q_UNUSED(column);
    if (row < 0)
        return;
    const ConsumerParams* found = GroupOfRow(row);
    if (!found)
        return;
    const QStringList texts = GroupNormTexts(*found);
    QLineEdit* const edits[] = {m_ui->lineEdit_1, m_ui->lineEdit_2,  m_ui->lineEdit_3,  m_ui->lineEdit_4,
                                m_ui->lineEdit_5, m_ui->lineEdit_6,  m_ui->lineEdit_7,  m_ui->lineEdit_8,
                                m_ui->lineEdit_9, m_ui->lineEdit_10, m_ui->lineEdit_11, m_ui->lineEdit_12};
    // Text i goes to box i, so the order of GroupNormTexts must match the boxes above, and it may
    // give at most twelve texts.
    for (int i = 0; i < texts.size(); ++i)
        edits[i]->setText(texts.at(i));
}

void CSectionDialog::OnBnClickedBtnCirculationAdd()
{
    if (CirculationNone())
    {
        ShowCritical(m_pMessage->GetText(CMessage::CirculationNotAllowed));
        return;
    }
    SectionCirculation run;
    run.SectionCirculationId = FindFreeCirculationId();
    m_section.Circulations.insert(run);
    AddCirculationRow(m_ui->circulationTable, m_ui->circulationTable->rowCount(), run);
    // The cells of the new row take part in editing only after this binding.
    BindRunCells();
}

void CSectionDialog::OnBnClickedBtnCirculationDelete()
{
    if (CirculationNone())
    {
        ShowCritical(m_pMessage->GetText(CMessage::CirculationNotAllowed));
        return;
    }
    const int row = m_ui->circulationTable->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::DeleteCirculation),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    SectionCirculation key;
    const QTableWidgetItem* idItem = m_ui->circulationTable->item(row, 0);
    const QVariant id = idItem ? idItem->data(Qt::UserRole) : QVariant();
    key.SectionCirculationId = id.isValid() ? id.toUInt() : 0u;
    if (!id.isValid() || m_section.Circulations.count(key) == 0)
    {
        ShowCritical(m_pMessage->GetText(CMessage::CirculationNotFound));
        return;
    }
    RemoveRunRow(row);
    m_section.Circulations.erase(key);
    // The number cells are bound by row, and the rows below the deleted one have moved up, so all
    // of them are bound again.
    BindRunCells();
}

void CSectionDialog::RemoveRunRow(int row)
{
    // The insulation box goes with its row (see RemoveTableRows).
    QuorelModuleSkeleton::RemoveTableRows(m_ui->circulationTable, row, 1);
}

void CSectionDialog::OnRunInsulationToggled(unsigned id, bool insulated)
{
    if (m_fillingRow)
        return;
    SectionCirculation run;
    run.SectionCirculationId = id;
    const auto it = m_section.Circulations.find(run);
    if (it == m_section.Circulations.end())
    {
        ShowCritical(m_pMessage->GetText(CMessage::CirculationNotFound));
        return;
    }
    run = *it;
    // A tick means 0.6, which leaves 0.4 of the bare loss: 1469.52 W becomes 587.808 W. No tick
    // means 0, the full loss.
    run.Isolation = insulated ? 0.6 : 0.0;
    run.Waste = RunWaste(run, m_params.HotWaterTemp);
    // Set elements are read-only, so the changed copy replaces the stored run. The copy was taken
    // before the erase, after which the iterator can no longer be used.
    m_section.Circulations.erase(it);
    m_section.Circulations.insert(run);
    RefreshCirculationLosses();
    m_ui->circulationTable->resizeColumnsToContents();
}

// Drops the bindings of the run table's number cells and makes new ones for the rows now present.
// Call it after rows are added or removed, but not from a Committed handler of these values,
// because it deletes the object that is sending the signal.
void CSectionDialog::BindRunCells()
{
    for (QuorelModuleSkeleton::CFieldValue* value : m_runValues)
        delete value;
    m_runValues.clear();
    QTableWidget* table = m_ui->circulationTable;
    const char* const keys[] = {"Length", "DiameterExternal", "Temp"};
    for (int row = 0; row < table->rowCount(); ++row)
    {
        const QTableWidgetItem* idItem = table->item(row, 0);
        const QVariant id = idItem ? idItem->data(Qt::UserRole) : QVariant();
        SectionCirculation key;
        key.SectionCirculationId = id.isValid() ? id.toUInt() : 0u;
        const auto it = id.isValid() ? m_section.Circulations.find(key) : m_section.Circulations.end();
        if (it == m_section.Circulations.end())
            continue;
        // Taken from the run and not from the cell's text, which is cut to a limited number of
        // decimals.
        const double shown[] = {it->Length, it->DiameterExternal, it->Temp};
        for (int column = 1; column <= 3; ++column)
        {
            auto* value = new QuorelModuleSkeleton::CFieldValue(Fields().Field(keys[column - 1]), this);
            value->SetTitle(m_pMessage ? m_pMessage->GetTitle() : QString());
            value->SetValue(shown[column - 1]);
            value->BindCell(table, row, column);
            m_runValues.push_back(value);
            const unsigned id = key.SectionCirculationId;
            // The run is looked up by id at each commit and no iterator is kept, because an edit
            // erases and reinserts the run. If it has gone in the meantime, the commit does
            // nothing.
            connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this, id, column](double taken) {
                SectionCirculation run;
                run.SectionCirculationId = id;
                const auto found = m_section.Circulations.find(run);
                if (found == m_section.Circulations.end())
                    return;
                // The line below changes the one field of the edited column: 1 is the length, 2
                // the diameter, 3 the temperature. The loss then follows from the changed run.
                run = *found;
                (column == 1 ? run.Length : column == 2 ? run.DiameterExternal : run.Temp) = taken;
                run.Waste = RunWaste(run, m_params.HotWaterTemp);
                m_section.Circulations.erase(found);
                m_section.Circulations.insert(run);
                RefreshCirculationLosses();
                m_ui->circulationTable->resizeColumnsToContents();
            });
        }
    }
}

// The switch needs the full recalculation, after which the boxes of the current group are filled
// again; with no current group nothing is shown.
void CSectionDialog::OnGVSCommitted(bool on)
{
    m_section.GVS = on;
    EditRecalculation();
    OnCellClickedG(m_ui->groupsTable->currentRow(), 0);
}

void CSectionDialog::OnWashTapCommitted(bool on)
{
    m_section.WashTap = on;
    // Only the group norms are worked out again here; the hot water temperature and the
    // circulation are left as they are.
    CalcAllGroupNorms(m_params.HotWaterFactor, m_section);
    OnCellClickedG(m_ui->groupsTable->currentRow(), 0);
}

void CSectionDialog::OnCirculationKindChosen(const QString& kind)
{
    // The section's position stays the record's; the circulation is
    // worked out with both.
    m_section.ViewCirculation = kind;
    ShowCirculationKind();
}

void CSectionDialog::OnPositionChosen(const QString& position)
{
    m_section.TypeCirculation = position;
    CalcCirculation(m_params, m_section);
    RefreshCirculationLosses();
}

// Shared by LoadSection and the choice of a kind. The position can be chosen only while there is a
// circulation, but its value is kept when the list is disabled.
void CSectionDialog::ShowCirculationKind()
{
    m_ui->sectionLayoutCmb->setEnabled(!CirculationNone());
    CalcCirculation(m_params, m_section);
    RefreshCirculationLosses();
}

void CSectionDialog::OnBnClickedBtnOK()
{
    // A name another section has is refused here, so nothing typed is lost.
    const QString& name = m_section.SectionName;
    // The section's own loaded name is let through, although the module's list may already hold
    // it.
    if (name != m_loadedName && m_pModule->GetSections().count(SnipSection(name)) != 0)
    {
        ShowCritical(m_pMessage->GetText(CMessage::SectionNameInUse));
        m_ui->sectionName->setFocus();
        return;
    }
    if (m_section.Groups.empty())
    {
        ShowCritical(m_pMessage->GetText(CMessage::NoGroups));
        return;
    }
    // Ends the edits still open, so the calculation below uses what was typed last. A refused
    // value keeps the dialog open.
    if (!m_values.FinishEdits())
        return;
    if (const ConsumerParams* catering = CateringGroupWithoutDay(m_section))
    {
        ShowCritical(m_pMessage->GetText(CMessage::CateringDayUnknown,
                                         catering->CategoryName + QStringLiteral(": ") + catering->SubCategoryName));
        return;
    }
    QVector<int> failed;
    // Unlike AcceptedSection this calculates m_section itself, so the results are in the section
    // when the dialog is accepted.
    SectionCalcResult result = CalculateSection(m_section, m_params, false, &failed);
    if (result == SectionCalcResult::ProbabilityAboveOne)
    {
        if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::ProbabilityAboveOne),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            != QMessageBox::Yes)
            return;
        // The second pass runs only after the user's yes, with the flag that lets a probability
        // above one through. Its result replaces the first, so the checks below apply to it as
        // well.
        result = CalculateSection(m_section, m_params, true, &failed);
    }
    if (result == SectionCalcResult::AlphaFailed)
    {
        const QString title = QCoreApplication::applicationName();
        // The list holds the numbers of the alphas that could not be found, and each is named to
        // the user. The dialog then stays open so that the input can be changed.
        for (int alpha : failed)
        {
            QMessageBox::critical(this, title,
                                  Tr("Невозможно определить Альфу %1! Измените исходные данные!").arg(alpha),
                                  QMessageBox::Ok);
            QMessageBox::critical(this, title, Tr("Ошибка программы при определении Альфы %1!").arg(alpha),
                                  QMessageBox::Ok);
        }
        return;
    }
    if (result != SectionCalcResult::Done)
        return;
    // The calculation may have changed the runs' losses, so the table is refreshed before the last
    // check, which can still keep the dialog open.
    RefreshCirculationLosses();
    // A section with a circulation kind other than none needs at least one run.
    if (!CirculationNone() && m_section.Circulations.empty())
    {
        ShowCritical(m_pMessage->GetText(CMessage::NoCirculationRun));
        return;
    }
    accept();
}

} // namespace QuorelWaterExpenceSnip
