/*
 * Shows one section at a time, lets the user add, change and delete sections, and starts the
 * report. The module owns the section set; the combo box holds the names as item data, and
 * CurrentSection turns the chosen name into a pointer into that set. ShowSection fills the groups
 * from the section it is given but the results from the combo's current entry, so the combo has to
 * be set first. Edits change the set, report it through DataChanged, then update the widgets with
 * signals blocked and redraw by a direct call.
 */
#include "CTab_01.h"

#include "CQuorelWaterExpenceSnip.h"
#include "ES_CSectionDialog.h"
#include "ES_Report.h"
#include "ES_Shown.h"
#include "FieldWidth.h"
#include "IReportManager.h"
#include "ReferenceCombo.h"
#include "ui_ES_CTab01.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

// The module's own button icons, compiled into its static library.
static void InitWaterSnipResources()
{
    // Resources in a static library are not registered by themselves. The macro cannot be used
    // inside a namespace, which is why this function stands outside.
    Q_INIT_RESOURCE(ES_Icons);
}

namespace QuorelWaterExpenceSnip
{

namespace
{
const QColor EvenRowColour(255, 255, 222);
const QColor OddRowColour(255, 255, 191);

// Signals of both widgets blocked for the lifetime of the guard; their
// former state is restored.
class CBlockSignals
{
public:
    // blockSignals returns the former state, which is kept for the destructor. Both objects have
    // to outlive the guard.
    CBlockSignals(QObject* first, QObject* second)
        : m_first(first), m_second(second), m_firstWas(first->blockSignals(true)),
          m_secondWas(second->blockSignals(true))
    {
    }
    // Restoring instead of simply unblocking lets guards nest: OnActivated blocks, ShowSection
    // blocks again, and the inner guard's end leaves the signals blocked until the outer one ends.
    ~CBlockSignals()
    {
        m_first->blockSignals(m_firstWas);
        m_second->blockSignals(m_secondWas);
    }

private:
    QObject* m_first;
    QObject* m_second;
    bool m_firstWas;
    bool m_secondWas;
};

// Results and norms as the report shows them; a cell with no value is empty.
QString Result(double value)
{
    return ShownValue(value, ResultDecimals);
}
} // namespace

CTab_01::CTab_01(CQuorelWaterExpenceSnip* module, CMessage* messages, QWidget* parent)
    : QDialog(parent), m_ui(new Ui_ES_CTab01), m_pModule(module), m_pMessage(messages)
{
    // Comes before setupUi so that the icons are registered when the form's widgets ask for them.
    InitWaterSnipResources();
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    connect(m_ui->addSectionBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnSectionAdd);
    connect(m_ui->modSectionBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnSectionModify);
    connect(m_ui->sectionsTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnCellDoubleClickedS);
    connect(m_ui->delSectionBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnSectionDelete);
    connect(m_ui->reportExcelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportExcel);
    connect(m_ui->reportPDFBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportPDF);
    connect(m_ui->reportBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReport);
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    connect(m_ui->sectionsTable, &QTableWidget::cellClicked, this, &CTab_01::OnCellClickedS);
    // The section list chooses whose groups are shown.
    m_ui->sectionNumCmb->setProperty(QuorelDatabase::ShownRecordChoiceProperty(), true);
    connect(m_ui->sectionNumCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTab_01::OnCbnSelchangeComboSectionNum);

    // Column 0 carries the group's number for OnCellClickedS; it is needed for the lookup but not
    // shown.
    m_ui->sectionsTable->hideColumn(0);
    // The group names take what the numbers leave; a long name is
    // shortened, whole in its tool tip.
    QuorelModuleSkeleton::GiveRestToColumn(m_ui->sectionsTable, m_ui->sectionsTable->horizontalHeader(), 1);
    m_ui->sectionsTable->resizeRowsToContents();
    m_ui->sectionsTable2->resizeColumnsToContents();
    m_ui->sectionsTable2->resizeRowsToContents();

    // Gives every results cell an empty item. ClearResults and ShowSectionResults only change the
    // text of items that exist, so without this loop the results would stay blank.
    QTableWidget* results = m_ui->sectionsTable2;
    for (int row = 0; row < results->rowCount(); ++row)
        for (int column = 0; column < results->columnCount(); ++column)
            results->setItem(row, column, new QTableWidgetItem(QString()));
}

CTab_01::~CTab_01() = default;

void CTab_01::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The columns fitted with the fonts the headers are shown with: the
    // results to their contents, the groups by their modes (all of them to
    // their contents would give the name its whole text and push the
    // counts out of view).
    m_ui->sectionsTable2->resizeColumnsToContents();
}

void CTab_01::ShowCritical(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, m_pMessage->GetTitle(), text, QMessageBox::Ok);
}

void CTab_01::ClearNorms()
{
    for (QLineEdit* edit : {m_ui->lineEdit_1, m_ui->lineEdit_2, m_ui->lineEdit_3, m_ui->lineEdit_4, m_ui->lineEdit_5,
                            m_ui->lineEdit_6, m_ui->lineEdit_7, m_ui->lineEdit_8, m_ui->lineEdit_9,
                            m_ui->lineEdit_10, m_ui->lineEdit_11, m_ui->lineEdit_12})
        edit->setText(QString());
}

void CTab_01::ResetPage()
{
    {
        // Emptying the combo would otherwise emit an index change and run the selection handler
        // halfway through. The sections are not touched here; ResetModuleData clears them first.
        CBlockSignals blocked(m_ui->sectionsTable, m_ui->sectionNumCmb);
        ClearComboBox(m_ui->sectionNumCmb);
        ClearTableWidget(m_ui->sectionsTable);
        ClearResults();
    }
    ClearNorms();
}

void CTab_01::OnActivated(int nCode)
{
    // Only the code 1, QDialog::Accepted, refills the page; closing it any other way changes
    // nothing.
    if (nCode != 1)
        return;
    CBlockSignals blocked(m_ui->sectionsTable, m_ui->sectionNumCmb);
    FillSectionCombo(m_ui->sectionNumCmb, m_pModule->GetSections(), QString());
    // The guard above holds back the combo's own signal, so the handler is called directly. Its
    // argument is ignored: the section comes from the combo's current index.
    OnCbnSelchangeComboSectionNum(0);
}

void CTab_01::FillSectionCombo(QComboBox* combo, const std::set<SnipSection>& sections, const QString& text)
{
    const bool wasBlocked = combo->blockSignals(true);
    QStringList names;
    for (const SnipSection& section : sections)
        names << section.SectionName;
    ClearComboBox(combo);
    // Each item's data is its section's name: the section is found by it,
    // never by the text shown.
    for (const QString& name : names)
        combo->addItem(name, name);
    // A name that is not in the list falls back to the first entry. With no sections at all the
    // index stays at -1, which the callers treat as no choice.
    const int index = combo->findData(text);
    combo->setCurrentIndex(index >= 0 ? index : 0);
    combo->blockSignals(wasBlocked);
}

// Returns a pointer into the module's set, valid until that section is erased. If the combo has no
// current entry, or its name is not in the set, the user gets a message and the result is null.
// boxParent is only the parent of that message box and may be null.
const SnipSection* CTab_01::CurrentSection(QWidget* boxParent)
{
    const std::set<SnipSection>& sections = m_pModule->GetSections();
    const int index = m_ui->sectionNumCmb->currentIndex();
    const auto it = index < 0 ? sections.end()
                              : sections.find(SnipSection(m_ui->sectionNumCmb->itemData(index).toString()));
    if (it == sections.end())
    {
        ShowCritical(boxParent, m_pMessage->GetText(CMessage::SectionNotFound));
        return nullptr;
    }
    return &*it;
}

void CTab_01::OnCbnSelchangeComboSectionNum(int nPos)
{
    Q_UNUSED(nPos);
    // An empty list is a normal state and ends quietly here; CurrentSection would answer it with
    // an error message.
    if (m_ui->sectionNumCmb->count() == 0)
        return;
    if (const SnipSection* section = CurrentSection(this))
        ShowSection(*section);
}

void CTab_01::ShowSection(const SnipSection& section)
{
    {
        CBlockSignals blocked(m_ui->sectionsTable, m_ui->sectionNumCmb);
        ClearTableWidget(m_ui->sectionsTable);
        // The rows have to exist before SetGroupRow fills them, since a table ignores items set
        // outside its range.
        m_ui->sectionsTable->setRowCount(int(section.Groups.size()));
        int row = 0;
        for (const ConsumerParams& group : section.Groups)
            SetGroupRow(m_ui->sectionsTable, row++, group);
        // Measured once for all rows: the columns by their modes (the name
        // takes what the others leave), never all to their contents, which
        // would push the counts out of view.
        m_ui->sectionsTable->resizeRowsToContents();
        // The norms belong to a clicked group, so those of the section shown before must not stay.
        ClearNorms();
        ShowSectionResults();
    }
}

void CTab_01::AddGroupRow(QTableWidget* table, int& row, const ConsumerParams& group)
{
    // Makes room first, because SetGroupRow writes into an existing row. The row number is left as
    // it was, although it is passed by reference.
    table->insertRow(row);
    SetGroupRow(table, row, group);
    // The columns follow their modes; the row its text.
    table->resizeRowsToContents();
}

// Fills the five cells of one existing row, replacing items already there. The colour follows the
// row's position and not the group, so row 0 gets the even colour, row 1 the odd one, and so on.
void CTab_01::SetGroupRow(QTableWidget* table, int row, const ConsumerParams& group)
{
    const QString texts[5] = {QString::number(group.ConsumerParamId),
                              group.CategoryName + QStringLiteral(": ") + group.SubCategoryName,
                              QString::number(group.UserBase), group.Unit, QString::number(group.NumberDevice)};
    const QColor& colour = row % 2 == 0 ? EvenRowColour : OddRowColour;
    for (int column = 0; column < 5; ++column)
    {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setBackground(colour);
        // The number is stored as data beside its text, and OnCellClickedS finds the group by this
        // data.
        if (column == 0)
            item->setData(Qt::UserRole, group.ConsumerParamId);
        if (column == 1)
            item->setToolTip(texts[column]);
        table->setItem(row, column, item);
    }
}

void CTab_01::ClearResults()
{
    QTableWidget* table = m_ui->sectionsTable2;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (QTableWidgetItem* item = table->item(row, column))
                item->setText(QString());
}

void CTab_01::ShowSectionResults()
{
    // Clearing comes first so that the early returns below leave an empty table and not the
    // results of another section.
    ClearResults();
    if (m_ui->sectionNumCmb->count() == 0)
        return;
    const SnipSection* found = CurrentSection(nullptr);
    if (!found)
        return;
    const SnipSection& s = *found;
    // NaN marks the cells that have no value for their row, which keeps them apart from a
    // calculated zero.
    const double none = std::nan("");
    // The rows and columns follow the results table on the form, so a change to one needs the same
    // change to the other. Columns 2 and 3 repeat one hot-water value down to row 9; in rows 10 to
    // 12 they part into summer and winter. The last column has values only in rows 4 to 7.
    const double cells[13][5] = {
        {s.ProbabilityActionGeneral, s.ProbabilityActionXVS, s.ProbabilityActionGVS, s.ProbabilityActionGVS, none},
        {s.ProbabilityUseGeneral, s.ProbabilityUseXVS, s.ProbabilityUseGVS, s.ProbabilityUseGVS, none},
        {s.Alfa1, s.Alfa2, s.Alfa3, s.Alfa3, none},
        {s.Alfa4, s.Alfa5, s.Alfa6, s.Alfa6, none},
        {s.SecondExpenseGeneral, s.SecondExpenseXVS, s.SecondExpenseGVS, s.SecondExpenseGVS, s.SecondDrains},
        {s.DailyGeneral, s.DailyXVS, s.DailyGVS, s.DailyGVS, s.StockAverageDaily},
        {s.AverageHourExpenseGeneral, s.AverageHourExpenseXVS, s.AverageHourExpenseGVS, s.AverageHourExpenseGVS,
         s.StockAverageHour},
        {s.MaxHourExpenseGeneral, s.MaxHourExpenseXVS, s.MaxHourExpenseGVS, s.MaxHourExpenseGVS, s.StockMaxHour},
        {none, none, s.CirculatingGVS, s.CirculatingGVS, none},
        {none, none, s.GVSWithCirculation, s.GVSWithCirculation, none},
        {none, none, s.TermalStreamMaxGVSSummer, s.TermalStreamMaxGVSWinter, none},
        {none, none, s.TermalStreamAverageGVSSummer, s.TermalStreamAverageGVSWinter, none},
        {none, none, s.TermalStreamSecondGVSSummer, s.TermalStreamSecondGVSWinter, none}};
    QTableWidget* table = m_ui->sectionsTable2;
    for (int row = 0; row < 13; ++row)
        for (int column = 0; column < 5; ++column)
            if (QTableWidgetItem* item = table->item(row, column))
                item->setText(Result(cells[row][column]));
    table->resizeColumnsToContents();
}

void CTab_01::OnCellClickedS(int row, int column)
{
    Q_UNUSED(column);
    const SnipSection* section = CurrentSection(this);
    if (!section || row < 0)
        return;
    // The group is found by the number its row keeps, never by the text the cell shows.
    const QTableWidgetItem* idItem = m_ui->sectionsTable->item(row, 0);
    const QVariant id = idItem ? idItem->data(Qt::UserRole) : QVariant();
    // The key for the search is built from the number alone; without a valid number the search is
    // skipped and the error branch below is taken.
    const ConsumerParams key(id.isValid() ? id.toUInt() : 0u);
    const auto it = id.isValid() ? section->Groups.find(key) : section->Groups.end();
    if (it == section->Groups.end())
    {
        ShowCritical(this, m_pMessage->GetText(CMessage::GroupNotFound,
                                               key.CategoryName + QStringLiteral("; ") + key.SubCategoryName));
        return;
    }
    const QStringList texts = GroupNormTexts(*it);
    // The order of the fields matches the order of the texts from GroupNormTexts, which may return
    // at most 12 of them, as the loop runs over the texts and not over the fields.
    QLineEdit* const edits[] = {m_ui->lineEdit_1, m_ui->lineEdit_2,  m_ui->lineEdit_3,  m_ui->lineEdit_4,
                                m_ui->lineEdit_5, m_ui->lineEdit_6,  m_ui->lineEdit_7,  m_ui->lineEdit_8,
                                m_ui->lineEdit_9, m_ui->lineEdit_10, m_ui->lineEdit_11, m_ui->lineEdit_12};
    for (int i = 0; i < texts.size(); ++i)
        edits[i]->setText(texts.at(i));
}

void CTab_01::OnBnClickedBtnSectionAdd()
{
    // The new name: one more than the largest number ending a section name.
    int largest = 0;
    for (const SnipSection& section : m_pModule->GetSections())
    {
        // Only the last word counts, and it has to be a number as a whole: "Дом 3" gives 3, while
        // "Дом3" and an empty name give 0. With "Дом 3" and "7" present the new section is called
        // "8".
        const QStringList parts = section.SectionName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int number = parts.isEmpty() ? 0 : parts.last().toInt(nullptr, 10);
        largest = std::max(largest, number);
    }
    CSectionDialog* dialog = sectionDialog();
    dialog->LoadSection(SnipSection(QString::number(largest + 1)));
    if (dialog->exec() != QDialog::Accepted)
        return;
    // Copied out of the dialog, which is kept and loaded with another section next time.
    const SnipSection added = dialog->GetSection();
    std::set<SnipSection>& sections = m_pModule->GetSections();
    // The user can change the proposed name in the dialog, so it is checked again here. On a clash
    // the entry is not added and the set stays as it was.
    if (sections.count(added) != 0)
    {
        ShowCritical(this, m_pMessage->GetText(CMessage::SectionNameInUse));
        return;
    }
    sections.insert(added);
    m_pModule->DataChanged();
    {
        // The new entry goes to the end of the combo whatever its name, and it becomes current
        // before ShowSection reads the results through it.
        CBlockSignals blocked(m_ui->sectionsTable, m_ui->sectionNumCmb);
        m_ui->sectionNumCmb->addItem(added.SectionName, added.SectionName);
        m_ui->sectionNumCmb->setCurrentIndex(m_ui->sectionNumCmb->count() - 1);
    }
    ShowSection(added);
}

void CTab_01::OnBnClickedBtnSectionModify()
{
    if (m_ui->sectionNumCmb->currentIndex() < 0)
        return;
    const SnipSection* found = CurrentSection(this);
    if (!found)
        return;
    // A copy, because the pointer refers to an element that is erased further down, while the old
    // state is still needed for the comparisons.
    const SnipSection edited = *found;
    CSectionDialog* dialog = sectionDialog();
    dialog->LoadSection(edited);
    if (dialog->exec() != QDialog::Accepted)
        return;
    const SnipSection changed = dialog->GetSection();
    std::set<SnipSection>& sections = m_pModule->GetSections();
    // Keeping the same name is no clash with itself; only a new name that another section already
    // has is refused, and then nothing is changed.
    if (changed.SectionName != edited.SectionName && sections.count(changed) != 0)
    {
        QMessageBox::information(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::SectionNameInUse),
                                 QMessageBox::Ok);
        return;
    }
    // Elements of a set cannot be changed in place. Erasing has to come first: with an unchanged
    // name the insert would be refused and the edit lost.
    sections.erase(edited);
    sections.insert(changed);
    // Confirming the dialog without a real difference does not report a change to the module.
    if (!SameSection(changed, edited))
        m_pModule->DataChanged();
    {
        CBlockSignals blocked(m_ui->sectionsTable, m_ui->sectionNumCmb);
        const int index = m_ui->sectionNumCmb->currentIndex();
        m_ui->sectionNumCmb->setItemText(index, changed.SectionName);
        // The data has to follow the text, as CurrentSection searches by the data; with the old
        // name left there a renamed section would not be found.
        m_ui->sectionNumCmb->setItemData(index, changed.SectionName);
    }
    ShowSection(changed);
}

void CTab_01::OnCellDoubleClickedS(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    OnBnClickedBtnSectionModify();
}

void CTab_01::OnBnClickedBtnSectionDelete()
{
    if (m_ui->sectionNumCmb->currentIndex() < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::DeleteSection),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    const SnipSection* found = CurrentSection(this);
    if (!found)
        return;
    std::set<SnipSection>& sections = m_pModule->GetSections();
    {
        CBlockSignals blocked(m_ui->sectionsTable, m_ui->sectionNumCmb);
        ClearTableWidget(m_ui->sectionsTable);
        // With signals blocked the combo's move to another entry does not start a redraw while
        // list and set still differ.
        m_ui->sectionNumCmb->removeItem(m_ui->sectionNumCmb->currentIndex());
        // From here on the pointer refers to an erased element and must not be used again.
        sections.erase(*found);
        m_pModule->DataChanged();
        // With nothing left there is no section for ShowSection to draw, so results and norms are
        // emptied here.
        if (sections.empty())
        {
            ClearResults();
            ClearNorms();
            return;
        }
        // The combo may list the names in the order they were added: show the
        // first section by name and make its entry current.
        const int index = m_ui->sectionNumCmb->findData(sections.begin()->SectionName);
        m_ui->sectionNumCmb->setCurrentIndex(index >= 0 ? index : 0);
    }
    // Called after the guard has ended, in place of the signal that was held back, to show the
    // entry made current above.
    OnCbnSelchangeComboSectionNum(m_ui->sectionNumCmb->currentIndex());
}

void CTab_01::OnBnClickedBtnReport()
{
    RunReport(QuorelInterfaces::ReportPreview);
}

void CTab_01::OnBnClickedBtnReportPDF()
{
    RunReport(QuorelInterfaces::ReportPdf);
}

void CTab_01::OnBnClickedBtnReportExcel()
{
    RunReport(QuorelInterfaces::ReportWorkbook);
}

void CTab_01::RunReport(QuorelInterfaces::ReportOutput output)
{
    QuorelInterfaces::IReportManager* manager = m_pModule->GetReportManager();
    if (!manager)
    {
        ShowCritical(this, QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance));
        return;
    }
    // The count comes before GenerateReport, which takes the page range 1 to pages. Counting also
    // resets the manager, so it must not be moved behind the generating.
    const int pages = CountReportPages(manager);
    manager->GenerateReport(m_pModule->GetReportData(), output, m_pModule->GetProjectData(), 1, pages, true);
    // The workbook is filled by the page; preview and PDF call back the
    // module's WriteReportSection.
    if (output == QuorelInterfaces::ReportWorkbook)
        WriteReport(manager);
}

int CTab_01::CountReportPages(QuorelInterfaces::IReportManager* manager)
{
    manager->Reset();
    return CountSnipReportPages(m_pModule->GetSections());
}

void CTab_01::WriteReport(QuorelInterfaces::IReportManager* manager)
{
    // Serves two callers: RunReport for the workbook, and the module's WriteReportSection, which
    // passes its own manager pointer and leaves the null check to this line.
    if (manager)
        WriteSnipReport(manager, m_pModule->GetSections());
}

CSectionDialog* CTab_01::sectionDialog()
{
    // Built when first used, in the middle of the screen, and kept.
    if (!m_pSectionDialog)
    {
        // The page is the parent and deletes the dialog with itself. As the same dialog serves
        // adding and changing, LoadSection has to run before each exec, or the last entry would
        // show again.
        m_pSectionDialog = new CSectionDialog(m_pModule, m_pMessage, this);
        CenterOnScreen(m_pSectionDialog, QGuiApplication::primaryScreen());
    }
    return m_pSectionDialog;
}

} // namespace QuorelWaterExpenceSnip
