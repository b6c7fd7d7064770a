/*
 * Edits one heating branch on a working copy, m_branch: SetBranch loads it and fills the fields
 * and one table column per device, and each slot writes its change straight back into the copy.
 * Most changes end in InputChanged, which recalculates the branch through CalculateBranch, or
 * marks the results out of date while a device lacks its room temperature or load. Picks of type,
 * model and size run down a chain that ends with the catalogue values of the device. Code that
 * fills widgets sets m_showing first, so that filling them starts no calculation, and drops the
 * bound cell values before their table columns go.
 */
#include "CBranchHeatingDialog.h"

#include "CGroupSectionsDialog.h"
#include "CKLeakingDialog.h"
#include "CPatternDialog.h"
#include "CQuorelHeatingDevices.h"
#include "CommonDatabaseSet.h"
#include "FieldRange.h"
#include "FieldWidth.h"
#include "HD_Calculation.h"
#include "HD_CellWidgets.h"
#include "HD_DialogSupport.h"
#include "HD_Fields.h"
#include "ProjectFileText.h"
#include "UserNumber.h"
#include "HD_Ranges.h"
#include "HD_Xml.h"
#include "HeatingDevicesDatabase.h"
#include "ui_DH_CBranchHeatingDialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <cmath>
#include <map>

namespace QuorelHeatingDevices
{

namespace
{

// A device read from a project carries the catalogue values it was sized
// with; a new device carries none.
bool HasCatalogueValues(const CDeviceCommonData& d)
{
    // One value other than zero is enough. A device counts as new when all four are exactly 0, and
    // AddDeviceColumn then fills them from the database.
    return d.qr70 != 0.0 || d.qz70 != 0.0 || d.nr != 0.0 || d.nz != 0.0;
}

// The catalogue values of a device: those it was sized with, or those of
// the database's entry.
void TakeCatalogueValues(CDeviceCommonData& d, const CDeviceCommonData& from)
{
    // The group number goes along with the four values here, since the source is a whole device.
    d.deviceGroupId = from.deviceGroupId;
    d.qr70 = from.qr70;
    d.qz70 = from.qz70;
    d.nr = from.nr;
    d.nz = from.nz;
}

// The database entry does not set the device's group number. A caller that needs it takes it from
// the group the entry belongs to, as AddDeviceColumn and slotCalcClicked do.
void TakeCatalogueValues(CDeviceCommonData& d, const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry& entry)
{
    d.qr70 = entry.heatFlowUsual;
    d.qz70 = entry.heatFlowLast;
    d.nr = entry.exponentUsual;
    d.nz = entry.exponentLast;
}

} // namespace

// Builds the fixed part of the dialog: the fields, the two tables and their connections. No branch
// is shown yet; the device columns come with SetBranch, which can be called with another branch
// later.
CBranchHeatingDialog::CBranchHeatingDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages,
                                           QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui_DH_CBranchHeatingDialog), m_pModule(module),
      m_pMessages(messages), m_branch(QString()), m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    EmphasiseGroupTitlesOnly(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetReadOnlyLook(m_pUi->widgetMoshVet, 213);
    // The system type list is the view of the branch's type: a type picked
    // is the branch's (its text and its number); the type shown picked
    // again brings back the text and number the branch was shown with.
    m_pBranchType = m_values.Choice("branchTypeName");
    // Two steps: the outer function copies the name and number in force when it runs, and the
    // function it returns writes those copies back. Reading m_branch only in the inner one would
    // give the values already changed.
    m_pBranchType->AddDependent([this] {
        const QString name = m_branch.branchTypeName;
        const int type = m_branch.branchTypeIdx;
        return std::function<void()>([this, name, type] {
            m_branch.branchTypeName = name;
            m_branch.branchTypeIdx = type;
        });
    });
    m_pBranchType->Bind(m_pUi->widgetTypVet);
    // A name for which BranchTypeNumber gives 0 changes the text and leaves the number as it was,
    // so the calculation goes on with the former type.
    connect(m_pBranchType, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, [this](const QString& name) {
        m_branch.branchTypeName = name;
        if (const int type = BranchTypeNumber(name))
            m_branch.branchTypeIdx = type;
    });
    // A new pick and a return to the type shown both change branchTypeIdx, so both need the
    // picture, the inlet buttons and the results brought up to date.
    for (auto signal : {&QuorelModuleSkeleton::CChoiceValue::Picked, &QuorelModuleSkeleton::CChoiceValue::PutBack})
        connect(m_pBranchType, signal, this, [this] {
            ShowBranchType();
            InputChanged();
        });

    // Taken before anything resizes the dialog. FitToScreen starts from this size for each branch,
    // so a wide table shown earlier does not leave the window wide for the next branch.
    m_formSize = size();

    QTableWidget* table = m_pUi->tableWidget;
    m_pDeviceTable = new CDeviceTable(table, this);
    QTableWidget* same = m_pUi->tableWidget_2;
    same->setColumnCount(1);
    // One row for each row of the device table, so that a row number means the same in both and
    // heights can be copied row by row.
    same->setRowCount(RowCount);
    same->horizontalHeader()->hide();
    same->verticalHeader()->hide();
    same->setEditTriggers(QAbstractItemView::NoEditTriggers);
    same->setSelectionMode(QAbstractItemView::SingleSelection);
    same->horizontalHeader()->setStretchLastSection(true);
    // The buttons stand beside the rows they copy: the column scrolls with
    // the device table (by pixels, both), its rows take the table's heights
    // and it is as tall as the table shows its rows (the table's horizontal
    // scroll bar below them is left out) or as its rows, so that both scroll
    // over the same range. It has no scroll bars of its own. Whenever either
    // range changes the column takes the table's place again.
    same->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    same->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    same->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A device column wider than the part of the table shown (one wide
    // column, long row captions) is scrolled by pixels to its end, its
    // buttons whole; by whole columns it could not be scrolled at all.
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pUi->horizontalLayout_tables->setAlignment(same, Qt::AlignTop);
    same->setMinimumHeight(0);
    same->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The two connections do not chase each other: a scroll bar emits valueChanged only when its
    // value really changes, so the second call ends the exchange.
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, same->verticalScrollBar(), &QScrollBar::setValue);
    connect(same->verticalScrollBar(), &QScrollBar::valueChanged, table->verticalScrollBar(), &QScrollBar::setValue);
    // Queued, because FollowDeviceTable itself changes heights and with them the ranges. It runs
    // from the event loop, after the change that set it off has finished.
    for (QScrollBar* bar : {table->verticalScrollBar(), same->verticalScrollBar()})
        connect(bar, &QScrollBar::rangeChanged, this, [this] { FollowDeviceTable(); }, Qt::QueuedConnection);
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this,
            [same](int row, int, int size) { same->setRowHeight(row, size); });
    // The viewport is watched and not the table, as its height also changes when the horizontal
    // scroll bar comes or goes while the table keeps its size.
    table->viewport()->installEventFilter(this);

    connect(m_pUi->okButton, &QPushButton::clicked, this, &CBranchHeatingDialog::slotOkClicked);
    SetAcceptButton(m_pUi->okButton);
    SetDiscardQuestion(m_pMessages->GetTitle(), m_pMessages->GetText(CMessage::DiscardBranchChanges));
    connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->calcButton, &QPushButton::clicked, this, &CBranchHeatingDialog::slotCalcClicked);
    connect(m_pUi->btnCalcT1Vet, &QPushButton::clicked, this, &CBranchHeatingDialog::slotCalcT1VetClicked);
    // textChanged also comes from setText, which is why SetBranch blocks this field while it fills
    // it.
    connect(m_pUi->widgetVetkaId, &QLineEdit::textChanged, this, &CBranchHeatingDialog::slotVetkaIdChanged);
    // The type, model, size, direction and second-device cells are views of
    // the devices' values (BindDeviceChoices), not followed by their table.
    connect(m_pDeviceTable, &CDeviceTable::inletClicked, this, &CBranchHeatingDialog::slotCellTempInDeviceClicked);
    connect(m_pDeviceTable, &CDeviceTable::leakingClicked, this, &CBranchHeatingDialog::slotCellLeakingKoefClicked);
    connect(m_pDeviceTable, &CDeviceTable::pipeHeatClicked, this, &CBranchHeatingDialog::slotCellFlowInDeviceClicked);
    // Needs the column and the rows of the second table, set up above, to place its buttons in.
    CreateSameValueButtons();
    // The count is taken when its edit ends, never per keystroke: "12" over
    // 2 devices asks nothing after the "1"; a text that is no count is
    // refused naming the field, the count in force shown again.
    QuorelModuleSkeleton::CFieldValue* count = m_values["branchNumDevices"];
    count->Bind(m_pUi->widgetKolPrib);
    connect(count, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CBranchHeatingDialog::slotKolPribChanged);
    // The start temperature is typed (taken when its edit ends), or
    // calculated from the pipe sections before the branch ("Рассчитать").
    QuorelModuleSkeleton::CFieldValue* start = m_values["branchTempIn"];
    start->Bind(m_pUi->widgetT1Vet);
    connect(start, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CBranchHeatingDialog::slotT1VetChanged);
    // While the coolant's c and ro follow the database, a start temperature
    // that takes the branch's mean past the coolant's table is refused.
    start->SetCheck([this](double value) {
        // With the coolant's constants given by hand no table is looked up, so the empty text
        // returned here refuses nothing.
        const CHeatingDevicesData& module = ModuleData();
        if (!module.coolantFromBase)
            return QString();
        // The temperature is tried on a copy. m_branch gets it only from slotT1VetChanged, once
        // the edit is committed.
        CBranchData branch = m_branch;
        branch.branchTempIn = value;
        return coolantRefusalText(coolantPropertiesAt(Coolants(), module.coolantType, branchMeanTemperature(module, branch)),
                                  *m_pMessages);
    });
    QuorelModuleSkeleton::FitFieldToRange(m_pUi->widgetT1Vet);
}

CBranchHeatingDialog::~CBranchHeatingDialog() = default;

// Made at the first use and kept for later ones. The dialog is its parent, so Qt deletes it
// together with the dialog.
CPatternDialog* CBranchHeatingDialog::PatternDialog()
{
    if (!m_pPatternDialog)
        m_pPatternDialog = new CPatternDialog(m_pModule, m_pMessages, this);
    return m_pPatternDialog;
}

// One instance serves both the branch's start temperature and the inlets of the devices, so each
// caller gives it its own sections with SetData before exec.
CGroupSectionsDialog* CBranchHeatingDialog::GroupSectionsDialog()
{
    if (!m_pGroupSectionsDialog)
        m_pGroupSectionsDialog = new CGroupSectionsDialog(m_pModule, m_pMessages, this);
    return m_pGroupSectionsDialog;
}

CKLeakingDialog* CBranchHeatingDialog::KLeakingDialog()
{
    if (!m_pKLeakingDialog)
        m_pKLeakingDialog = new CKLeakingDialog(m_pModule, m_pMessages, this);
    return m_pKLeakingDialog;
}

// The blocking does not nest: a call with false unblocks the four inputs whatever earlier calls
// did. Code between a pair of calls must therefore not call this itself.
void CBranchHeatingDialog::BlockBranchInputs(bool block)
{
    m_pUi->widgetVetkaId->blockSignals(block);
    m_pUi->widgetKolPrib->blockSignals(block);
    m_pUi->widgetT1Vet->blockSignals(block);
    m_pUi->widgetTypVet->blockSignals(block);
}

// Takes a copy of the branch and shows it from scratch, whatever was shown before. The order
// matters: old cell values go before the old columns, columns come before the inlet buttons are
// shown or hidden, and the size is fitted once all columns stand.
void CBranchHeatingDialog::SetBranch(const CBranchData& branch)
{
    m_branch = branch;
    // The device list is the truth: one column per device.
    m_branch.branchNumDevices = int(m_branch.devices.size());
    // While this is set InputChanged returns at once, so a branch read from a project shows its
    // stored results and is not recalculated just by being opened.
    m_showing = true;
    BlockBranchInputs(true);
    m_pUi->widgetVetkaId->setText(m_branch.branchId);
    m_values["branchNumDevices"]->SetValue(m_branch.branchNumDevices);
    // The problems belong to the devices of the branch shown before. With the list empty,
    // ShowDeviceResults shows each device as sized until the next calculation.
    m_problems.clear();
    // A start temperature never given is where the branch starts: the
    // supply temperature, shown as the program's (the branch keeps none).
    if (m_branch.branchTempIn != 0.0)
        m_values["branchTempIn"]->SetValue(m_branch.branchTempIn);
    else
        m_values["branchTempIn"]->SetCalculated(branchStartTemperature(ModuleData(), m_branch));
    m_pUi->widgetMoshVet->setText(GivenNumber(m_branch.branchHeatLoad));
    // The field values are bound to cells of the table, so they are deleted while those cells
    // still exist; only then is the table cleared.
    DropDeviceCells(0);
    m_pDeviceTable->Clear();
    for (std::size_t i = 0; i < m_branch.devices.size(); ++i)
        AddDeviceColumn(CDeviceData(m_branch.devices[i]), int(i));
    BlockBranchInputs(false);
    // The type the branch is calculated with, by its number (a text the
    // file gives it stays as stored until another type is picked).
    m_pBranchType->SetValue(BranchTypeName(m_branch.branchTypeIdx));
    // Comes after the columns are made, since it also shows or hides the inlet buttons in them.
    ShowBranchType();
    m_showing = false;
    ShowDatabaseDifferences();
    FitToScreen();
    // Called last, when AddDeviceColumn has already filled in the catalogue values of new devices,
    // so those values are part of the record at this point.
    MarkShown();
}

// The whole branch as text. The slots keep m_branch up to date, so no widget is read here; a text
// still being typed is not in it until its edit is committed.
QString CBranchHeatingDialog::EditedState() const
{
    return RecordText(m_branch);
}

// A typed temperature and one calculated from pipe sections exclude each other. Typing one drops
// the sections, after a question if there are any; a refusal leaves both the sections and the
// stored temperature untouched.
void CBranchHeatingDialog::slotT1VetChanged(double temperature)
{
    if (!m_branch.sections.empty()
        && QMessageBox::question(this, m_pMessages->GetTitle(), m_pMessages->GetText(12),
                                 QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
    {
        m_values["branchTempIn"]->SetValue(m_branch.branchTempIn);
        return;
    }
    // Sections left here would be offered again by slotCalcT1VetClicked, though they no longer
    // give the temperature stored beside them.
    m_branch.sections.clear();
    m_branch.branchTempIn = temperature;
    InputChanged();
}

// Sizes and places the window for the branch just shown. Without any screen it is only resized.
void CBranchHeatingDialog::FitToScreen()
{
    // Done first because the fixed width of the button column counts in the dialog's minimum size,
    // which is asked for below.
    FitSameValueColumn();
    QWidget* owner = parentWidget();
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // The larger of the two in each direction: a form of 900 by 600 with a minimum of 1000 by 500
    // becomes 1000 by 600.
    QSize wanted = m_formSize.expandedTo(minimumSizeHint());
    if (screen)
    {
        // The device table as wide as all its columns, as far as the screen
        // leaves room (a margin on either side for the window's frame).
        const QRect area = screen->availableGeometry();
        // Resized before widening, as WidenToDeviceTable adds to the width the dialog and table
        // have at that moment.
        resize(wanted);
        WidenToDeviceTable();
        // Centred in the available area of the parent's screen.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    else
    {
        resize(wanted);
    }
}

// Only ever widens the window, by what the table lacks or by what the screen has left, whichever
// is less. It also runs after the device count changes, when the window may already be open and
// moved by the user.
void CBranchHeatingDialog::WidenToDeviceTable()
{
    QWidget* owner = parentWidget();
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Lets a pending layout take effect now, so that the table's width read below fits the
    // dialog's present size.
    if (layout())
        layout()->activate();
    const QTableWidget* table = m_pUi->tableWidget;
    // Beside the vertical scroll bar the table shows once its rows are
    // taller than it (still hidden while the dialog is).
    int needed = 2 * table->frameWidth() + table->verticalHeader()->sizeHint().width()
        + table->horizontalHeader()->length() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    const QRect area = screen->availableGeometry();
    // 40 pixels stay free on either side. On a screen 1920 wide a dialog of 1200 has 1920 - 80 -
    // 1200 = 640 left to grow.
    const int room = area.width() - 2 * 40 - width();
    if (needed <= table->width() || room <= 0)
        return;
    // With 640 of room, a table 1000 wide that needs 1500 grows by 500, and one that needs 2000
    // grows by 640 and scrolls for the rest.
    const int wider = std::min(needed - table->width(), room);
    resize(width() + wider, height());
    // Still within the screen: the window moves left by what it grew past
    // the screen's right edge.
    if (isVisible() && x() + width() > area.right() - 40)
        move(std::max(area.left() + 40, area.right() - 40 - width()), y());
}

// The picture is found by the type's number, so type 3 shows 3.png of the module's folder; a file
// that cannot be read leaves the label without a picture. Devices of a one-pipe branch get no
// inlet button.
void CBranchHeatingDialog::ShowBranchType()
{
    const QString picture = QuorelAuxiliary::ApplicationDir() + QStringLiteral("/Modules/QuorelHeatingDevices/")
        + QString::number(m_branch.branchTypeIdx) + QStringLiteral(".png");
    m_pUi->labelTypeVet->setPixmap(QPixmap(picture));
    m_pDeviceTable->SetInletButtonsVisible(!IsOnePipeBranch(m_branch.branchTypeIdx));
}

// Follows each keystroke and stores the text only. It starts no calculation, unlike the other
// branch inputs.
void CBranchHeatingDialog::slotVetkaIdChanged(QString text)
{
    m_branch.branchId = text;
}

// Going from 5 devices to 3 asks first, because devices 4 and 5 are lost with all that was entered
// for them; adding devices asks nothing. After a refusal the field shows the old count again.
void CBranchHeatingDialog::slotKolPribChanged(double count)
{
    const int n = int(count);
    if (n < m_branch.branchNumDevices
        && QMessageBox::question(this, m_pMessages->GetTitle(), m_pMessages->GetText(9),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
    {
        m_values["branchNumDevices"]->SetValue(m_branch.branchNumDevices);
        return;
    }
    BlockBranchInputs(true);
    m_showing = true;
    // SetDeviceCount compares n with the stored count, so branchNumDevices must keep its old value
    // until this call is done.
    SetDeviceCount(n);
    m_showing = false;
    BlockBranchInputs(false);
    m_branch.branchNumDevices = n;
    // The sum of the loads and the inlets depend on which devices there are. This comes before
    // InputChanged so that the calculation starts from the new ones.
    UpdateBranchLoad();
    InputChanged();
    WidenToDeviceTable();
}

void CBranchHeatingDialog::slotCalcT1VetClicked()
{
    // An edit under way could still change the start temperature that the section dialog is given,
    // so it is finished first; if its text is refused the dialog does not open.
    if (!m_values.FinishEdits())
        return;
    const double shown = branchStartTemperature(ModuleData(), m_branch);
    GroupSectionsDialog()->SetData(m_branch.sections, shown);
    if (GroupSectionsDialog()->exec() != QDialog::Accepted)
        return;
    double temperature = 0.0;
    const std::vector<CSectionData>& sections = GroupSectionsDialog()->GetData(temperature);
    // Accepted as shown, a start never given stays so (it follows the
    // supply temperature).
    if (m_branch.branchTempIn == 0.0 && m_branch.sections.empty() && sections.empty() && temperature == shown)
        return;
    // Sections and temperature are stored together, as the one is calculated from the other.
    m_branch.sections = sections;
    m_branch.branchTempIn = temperature;
    // Calculated from the sections: shown as results are.
    if (m_branch.sections.empty())
        m_values["branchTempIn"]->SetValue(temperature);
    else
        m_values["branchTempIn"]->SetCalculated(temperature);
    InputChanged();
}

// The second row is checked only when the first is complete, so the user gets one message at a
// time, room temperature before load.
bool CBranchHeatingDialog::CheckDeviceInputs()
{
    return CheckDeviceRow(RowRoomTemp) && CheckDeviceRow(RowLoad);
}

// The calculation on request. Unlike InputChanged it replaces the catalogue values a device was
// sized with and tells the user the outcome in a message.
void CBranchHeatingDialog::slotCalcClicked()
{
    // An edit under way ends first (a refused text is said); a room
    // temperature or load never given is said, not calculated as 0.
    if (!m_values.FinishEdits() || !CheckDeviceInputs())
        return;
    // Asked for, the calculation takes the database's values of the devices
    // it holds.
    for (std::size_t i = 0; i < m_branch.devices.size(); ++i)
    {
        // A reference, since the values taken must end up in m_branch. A device without an entry
        // in the database keeps the values it has.
        CDeviceCommonData& d = m_branch.devices[i].common;
        if (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry* entry = DatabaseEntry(d))
        {
            if (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(d.deviceType))
                d.deviceGroupId = group->groupId;
            TakeCatalogueValues(d, *entry);
            m_pDeviceTable->ShowCatalogueValues(d, int(i));
        }
    }
    // Asked again after the values were taken over, so the notice no longer lists differences that
    // have just been removed.
    ShowDatabaseDifferences();
    // Must come before the results are shown: it also stores the problems that ShowDeviceResults
    // reads for each column.
    const CBranchCalculation result = CalculateBranch();
    for (std::size_t i = 0; i < m_branch.devices.size(); ++i)
        ShowDeviceResults(m_branch.devices[i], int(i));
    const QString message = branchResultMessage(m_branch, result, *m_pMessages);
    if (!message.isEmpty())
        QMessageBox::information(this, m_pMessages->GetTitle(), message, QMessageBox::Ok);
}

// Accepting runs no calculation of its own, since InputChanged has kept the results in step with
// the inputs. The caller's branch is not touched here; the edited copy stays in m_branch.
void CBranchHeatingDialog::slotOkClicked()
{
    // The dialog stays open while an edit under way is refused or a device
    // lacks its room temperature or load.
    if (!m_values.FinishEdits() || !CheckDeviceInputs())
        return;
    accept();
}

// ---- The device table ----

bool CBranchHeatingDialog::DeviceIndexValid(int column) const
{
    // The slots carry the column they were connected with, and devices can be removed afterwards,
    // so each checks its column here before using it. A column outside the list is logged and the
    // slot does nothing.
    if (column < 0 || column >= int(m_branch.devices.size()))
    {
        qCritical("[ERROR] Device index out of range");
        return false;
    }
    return true;
}

// Null when there is no module, no database set or no device database; the callers then go on
// without catalogue data. The group stays the database's, so the pointer is used at once and not
// kept.
const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* CBranchHeatingDialog::FindDeviceGroup(const QString& name) const
{
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (!databases || !databases->GetHeatingDevicesDatabase())
        return nullptr;
    return databases->GetHeatingDevicesDatabase()->FindGroup(name);
}

QLabel* CBranchHeatingDialog::CellLabel(int row, int column) const
{
    return m_pDeviceTable->CellLabel(row, column);
}

QPushButton* CBranchHeatingDialog::CellButton(int row, int column) const
{
    return m_pDeviceTable->CellButton(row, column);
}

QComboBox* CBranchHeatingDialog::CellCombo(int row, int column) const
{
    return m_pDeviceTable->CellCombo(row, column);
}

// Puts one device into the table: the cells, then the typed values bound to them, the catalogue
// values, the choices and last the results. The widgets must exist before anything is bound to
// them, and the column is fitted once its contents are in.
void CBranchHeatingDialog::AddDeviceColumn(const CDeviceData& device, int column)
{
    QTableWidget* table = m_pUi->tableWidget;
    // The former state is kept and put back at the end, so a caller that has blocked the table
    // itself still finds it blocked.
    const bool tableBlocked = table->blockSignals(true);
    m_pDeviceTable->InsertColumn(device, column, nullptr, !IsOnePipeBranch(m_branch.branchTypeIdx),
                                 m_pModule && m_pModule->GetData().heatFluxConsider);
    BindDeviceCells(column);
    if (column < int(m_branch.devices.size()))
    {
        // A device read from a project keeps the catalogue values it was
        // sized with (the database may hold others by now: said); a new one
        // of the database takes the database's.
        CDeviceCommonData& d = m_branch.devices[column].common;
        // This writes into m_branch, not just into the table: the device keeps the values from now
        // on and counts as sized with them.
        if (!HasCatalogueValues(d))
            if (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry* entry = DatabaseEntry(d))
            {
                if (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(d.deviceType))
                    d.deviceGroupId = group->groupId;
                TakeCatalogueValues(d, *entry);
            }
        BindDeviceChoices(column);
        m_pDeviceTable->ShowCatalogueValues(d, column);
    }
    // Taken from m_branch where possible, since that device may have just received its catalogue
    // values while the argument still lacks them.
    ShowDeviceResults(column < int(m_branch.devices.size()) ? m_branch.devices[column] : device, column);
    m_pDeviceTable->FitColumn(column);
    table->blockSignals(tableBlocked);
}

// The distinct names in the database's order. Without a database the list is empty.
QStringList CBranchHeatingDialog::DeviceTypeNames() const
{
    QStringList names;
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (databases && databases->GetHeatingDevicesDatabase())
        for (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup& group :
             databases->GetHeatingDevicesDatabase()->GetGroups())
            if (!names.contains(group.groupName))
                names << group.groupName;
    return names;
}

// A model comes once however many sizes it has. The order matters to TypePicked, which falls back
// to the first name.
QStringList CBranchHeatingDialog::DeviceModelNames(const QString& type) const
{
    QStringList names;
    if (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(type))
        for (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry& entry : group->devices)
            if (!names.contains(entry.model))
                names << entry.model;
    return names;
}

// Lists the sizes of one model within one type, so a model of the same name in another type adds
// nothing. ModelPicked falls back to the first.
QStringList CBranchHeatingDialog::DeviceMarkaNames(const QString& type, const QString& model) const
{
    QStringList names;
    if (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(type))
        for (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry& entry : group->devices)
            if (entry.model == model && !names.contains(entry.brand))
                names << entry.brand;
    return names;
}

// Connects the five choice cells of a column with the device they show. The stored values are set
// first and the signals connected last, so showing a device does not run the handlers that would
// replace its model, size or catalogue values.
void CBranchHeatingDialog::BindDeviceChoices(int column)
{
    if (column < 0 || column >= int(m_branch.devices.size()))
        return;
    if (int(m_cellChoices.size()) <= column)
        m_cellChoices.resize(column + 1);
    QComboBox* typeCell = CellCombo(RowType, column);
    QComboBox* modelCell = CellCombo(RowModel, column);
    QComboBox* markaCell = CellCombo(RowMarka, column);
    QComboBox* directionCell = CellCombo(RowDirection, column);
    QWidget* secondCell = m_pUi->tableWidget->cellWidget(RowSecond, column);
    QCheckBox* secondBox = secondCell ? secondCell->findChild<QCheckBox*>() : nullptr;
    // The choices work together, so none is bound unless all five widgets are there.
    if (!typeCell || !modelCell || !markaCell || !directionCell || !secondBox)
        return;
    CDeviceChoices& choices = m_cellChoices[column];
    const CDeviceCommonData& d = m_branch.devices[column].common;
    // The combo box is made the parent, so the value is deleted together with its cell and
    // DropDeviceCells needs no delete for it.
    const auto make = [this](const char* key, QComboBox* cell) {
        auto* value = new QuorelModuleSkeleton::CChoiceValue(Fields().Choice(key), cell);
        value->SetTable(&Fields());
        value->SetTitle(m_pMessages->GetTitle());
        return value;
    };
    choices.type = make("deviceType", typeCell);
    choices.model = make("deviceModel", modelCell);
    choices.marka = make("deviceMarka", markaCell);
    choices.direction = make("direction", directionCell);
    choices.second = new QuorelModuleSkeleton::CFlagValue(Fields().Flag("vtor"), secondBox);
    choices.second->SetTable(&Fields());

    // Each list depends on the choice above it: the models on the type, the sizes on type and
    // model. Each list is set before the value picked from it.
    choices.type->SetNames(DeviceTypeNames());
    choices.type->SetValue(d.deviceType);
    choices.model->SetNames(DeviceModelNames(d.deviceType));
    choices.model->SetValue(d.deviceModel);
    choices.marka->SetNames(DeviceMarkaNames(d.deviceType, d.deviceModel));
    choices.marka->SetValue(d.deviceMarka);
    choices.direction->SetValue(DirectionName(d.direction));
    choices.second->SetValue(d.vtor);

    // What the device held with a type, model or size: shown again when
    // that one is picked again.
    const auto remember = [this, column](bool model, bool marka) {
        return [this, column, model, marka] {
            // A copy of the device at this moment. The column is captured and not a reference,
            // because the device list may move in memory when devices are added.
            const CDeviceCommonData shown = m_branch.devices[column].common;
            return std::function<void()>([this, column, model, marka, shown] {
                // The column may have been removed since the copy was taken.
                if (column >= int(m_branch.devices.size()) || column >= int(m_cellChoices.size()))
                    return;
                CDeviceCommonData& d = m_branch.devices[column].common;
                TakeCatalogueValues(d, shown);
                const CDeviceChoices& c = m_cellChoices[column];
                if (!c.model || !c.marka)
                    return;
                // The model goes first, as the list of sizes below is made for the model the
                // device then holds.
                if (model)
                {
                    d.deviceModel = shown.deviceModel;
                    c.model->SetNames(DeviceModelNames(d.deviceType));
                    c.model->SetValue(d.deviceModel);
                }
                if (marka)
                {
                    d.deviceMarka = shown.deviceMarka;
                    c.marka->SetNames(DeviceMarkaNames(d.deviceType, d.deviceModel));
                    c.marka->SetValue(d.deviceMarka);
                }
            });
        };
    };
    choices.type->AddDependent(remember(true, true));
    choices.model->AddDependent(remember(false, true));
    choices.marka->AddDependent(remember(false, false));

    using QuorelModuleSkeleton::CChoiceValue;
    choices.type->Bind(typeCell);
    choices.model->Bind(modelCell);
    choices.marka->Bind(markaCell);
    choices.direction->Bind(directionCell);
    choices.second->Bind(secondBox);

    // Stores the name only; the rest follows from Picked. The type must be stored by the time
    // TypePicked runs, because ModelPicked reads it from the device to find the sizes.
    connect(choices.type, &CChoiceValue::Chosen, this, [this, column](const QString& name) {
        if (DeviceIndexValid(column))
            m_branch.devices[column].common.deviceType = name;
    });
    connect(choices.model, &CChoiceValue::Chosen, this, [this, column](const QString& name) {
        if (DeviceIndexValid(column))
            m_branch.devices[column].common.deviceModel = name;
    });
    connect(choices.marka, &CChoiceValue::Chosen, this, [this, column](const QString& name) {
        if (DeviceIndexValid(column))
            m_branch.devices[column].common.deviceMarka = name;
    });
    // The cell shows a name while the device keeps a number. No other choice depends on the
    // direction, so the branch is recalculated directly.
    connect(choices.direction, &CChoiceValue::Chosen, this, [this, column](const QString& name) {
        if (!DeviceIndexValid(column))
            return;
        m_branch.devices[column].common.direction = DirectionNumber(name);
        InputChanged();
    });
    connect(choices.second, &QuorelModuleSkeleton::CFlagValue::Committed, this, [this, column](bool on) {
        if (!DeviceIndexValid(column))
            return;
        m_branch.devices[column].common.vtor = on;
        InputChanged();
    });
    connect(choices.type, &CChoiceValue::Picked, this,
            [this, column](const QString& name) { TypePicked(column, name); });
    connect(choices.model, &CChoiceValue::Picked, this,
            [this, column](const QString& name) { ModelPicked(column, name); });
    connect(choices.marka, &CChoiceValue::Picked, this, [this, column] { MarkaPicked(column); });
    // A choice put back has its former catalogue values restored already. It therefore skips
    // MarkaPicked, which would overwrite them with the database's.
    for (CChoiceValue* choice : {choices.type, choices.model, choices.marka})
        connect(choice, &CChoiceValue::PutBack, this, [this, column] { DeviceChoiceChanged(column); });
}

// First step of the chain after a new type: it settles the model, then ModelPicked settles the
// size and MarkaPicked the catalogue values. With models A and B, a device of model B keeps B,
// while one of model C gets A.
void CBranchHeatingDialog::TypePicked(int column, const QString& type)
{
    if (!DeviceIndexValid(column) || column >= int(m_cellChoices.size()) || !m_cellChoices[column].model)
        return;
    CDeviceCommonData& d = m_branch.devices[column].common;
    if (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(type))
        d.deviceGroupId = group->groupId;
    // The device's model where the type has it, its first model otherwise.
    const QStringList models = DeviceModelNames(type);
    if (!models.contains(d.deviceModel))
        d.deviceModel = models.value(0);
    m_cellChoices[column].model->SetNames(models);
    m_cellChoices[column].model->SetValue(d.deviceModel);
    // Called even when the model's name has stayed the same, because the sizes and values under
    // that name belong to the new type.
    ModelPicked(column, d.deviceModel);
}

// Reached from a pick in the model cell and from TypePicked, so it stores the model itself. It
// then settles the size by the same rule: keep it if it is offered, else take the first.
void CBranchHeatingDialog::ModelPicked(int column, const QString& model)
{
    if (!DeviceIndexValid(column) || column >= int(m_cellChoices.size()) || !m_cellChoices[column].marka)
        return;
    CDeviceCommonData& d = m_branch.devices[column].common;
    d.deviceModel = model;
    // The device's size where the model has it, its first size otherwise.
    const QStringList sizes = DeviceMarkaNames(d.deviceType, model);
    if (!sizes.contains(d.deviceMarka))
        d.deviceMarka = sizes.value(0);
    // The list is replaced before the value is set, so that the size shown is one of the new
    // model's.
    m_cellChoices[column].marka->SetNames(sizes);
    m_cellChoices[column].marka->SetValue(d.deviceMarka);
    MarkaPicked(column);
}

// The last step, and the point where a pick changes the numbers: the values the device was sized
// with give way to those of the entry now chosen.
void CBranchHeatingDialog::MarkaPicked(int column)
{
    if (!DeviceIndexValid(column))
        return;
    CDeviceCommonData& d = m_branch.devices[column].common;
    if (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry* entry = DatabaseEntry(d))
        TakeCatalogueValues(d, *entry);
    DeviceChoiceChanged(column);
}

// Shared end of new picks and choices put back. The whole branch is recalculated, not just this
// device.
void CBranchHeatingDialog::DeviceChoiceChanged(int column)
{
    if (!DeviceIndexValid(column))
        return;
    m_pDeviceTable->ShowCatalogueValues(m_branch.devices[column].common, column);
    m_pDeviceTable->FitColumn(column);
    InputChanged();
}

// The inlet temperature and the flow-in coefficient are worked out here from the branch and the
// device, not read from stored fields. A column with no entry in m_problems is shown as sized.
void CBranchHeatingDialog::ShowDeviceResults(const CDeviceData& device, int column)
{
    const int problems = column >= 0 && column < int(m_problems.size()) ? m_problems[column] : int(DeviceSized);
    m_pDeviceTable->ShowResults(device, deviceInletTemperature(ModuleData(), m_branch, device), FlowInCoefficient(device),
                                problems, column);
}

// Without a module the defaults of a new project are used. They are static, so the reference
// returned stays valid and callers need no null check.
const CHeatingDevicesData& CBranchHeatingDialog::ModuleData() const
{
    static const CHeatingDevicesData newProject;
    return m_pModule ? m_pModule->GetData() : newProject;
}

// Null without a module or database set. The pointer is passed on to the calculation as it is and
// is not owned by the caller.
const QuorelCoolantDatabase::CCoolantDatabase* CBranchHeatingDialog::Coolants() const
{
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    return databases ? databases->GetCoolantDatabase().data() : nullptr;
}

// The one place where the dialog runs the calculation. It works on m_branch and keeps the problems
// in device order, so that position i belongs to column i.
CBranchCalculation CBranchHeatingDialog::CalculateBranch()
{
    const CBranchCalculation result = calcBranch(ModuleData(), m_branch, Coolants());
    m_problems = result.problems;
    return result;
}

// From 2 to 4 this adds devices numbered 3 and 4; from 4 to 2 it removes the last two. It reads
// the stored count but does not change it: the caller does that afterwards.
void CBranchHeatingDialog::SetDeviceCount(int n)
{
    const int current = m_branch.branchNumDevices;
    if (n == current)
        return;
    if (n > current)
    {
        for (int i = current; i < n; ++i)
        {
            // Devices already in the list are reused. Adding one may move the list in memory, so
            // no reference to a device may be held across this line.
            if (i >= int(m_branch.devices.size()))
                m_branch.devices.emplace_back(i + 1);
            AddDeviceColumn(CDeviceData(m_branch.devices[i]), i);
        }
        return;
    }
    // Same order as when all is cleared: the bound values first, then the columns, then the
    // devices.
    DropDeviceCells(n);
    m_pDeviceTable->KeepColumns(n);
    if (int(m_branch.devices.size()) > n)
        m_branch.devices.erase(m_branch.devices.begin() + n, m_branch.devices.end());
}

// The constants are worked out on a local copy of the module data, so the project's own data stays
// as it is.
double CBranchHeatingDialog::FlowInCoefficient(const CDeviceData& device) const
{
    // With the coolant's constants the branch is calculated with.
    CHeatingDevicesData constants;
    CCoolantProperties coolant;
    branchCoolantModule(ModuleData(), m_branch, Coolants(), constants, coolant);
    return usedFlowInCoefficient(constants, m_branch, device);
}

// Gives the number that decides whether a cell is filled in. A column without a device gives 0,
// which RowValueMissing takes as missing.
double CBranchHeatingDialog::RowValue(int row, int column) const
{
    if (column < 0 || column >= int(m_branch.devices.size()))
        return 0.0;
    const CDeviceData& device = m_branch.devices[column];
    switch (row)
    {
    case RowRoomTemp:
        return device.common.t_pom;
    case RowLoad:
        return device.common.moshprib;
    case RowInletTemp:
        return deviceInletTemperature(ModuleData(), m_branch, device);
    case RowLeaking:
        // The flow-in coefficient given to the device (the row shows the
        // one its flow stands for).
        return device.leaking.kLeaking;
    default:
        return 0.0;
    }
}

// Binds the three typed rows of a column to the device's fields. The values belong to the dialog
// and not to the cells, so they have to be deleted by hand, here or in DropDeviceCells.
void CBranchHeatingDialog::BindDeviceCells(int column)
{
    if (column < 0 || column >= int(m_branch.devices.size()))
        return;
    if (int(m_cellValues.size()) <= column)
        m_cellValues.resize(column + 1);
    // Binding a column a second time first removes its old values, so that one cell is not served
    // by two of them.
    for (QuorelModuleSkeleton::CFieldValue* value : m_cellValues[column])
        delete value;
    m_cellValues[column].clear();
    struct CTypedRow
    {
        int row;
        const char* key;
        // A pointer to the field within the device, so that one loop can read and write three
        // different fields.
        double CDeviceCommonData::*member;
    };
    const CTypedRow rows[] = {{RowRoomTemp, "t_pom", &CDeviceCommonData::t_pom},
                              {RowLoad, "moshprib", &CDeviceCommonData::moshprib},
                              {RowKPipe, "kPipe", &CDeviceCommonData::kPipe}};
    for (const CTypedRow& typed : rows)
    {
        auto* value = new QuorelModuleSkeleton::CFieldValue(Fields().Field(typed.key), this);
        value->SetTitle(m_pMessages->GetTitle());
        value->SetRowName(tr("прибор № %1").arg(column + 1));
        // Set before Committed is connected below, so showing the stored number is not taken for
        // an edit.
        value->SetValue(m_branch.devices[column].common.*typed.member);
        value->BindCell(m_pUi->tableWidget, typed.row, column);
        // Copied out of the local table of rows, which is gone by the time the function connected
        // below is called.
        const int row = typed.row;
        const auto member = typed.member;
        // Taken as typed, whatever other cells still lack: what is missing
        // is said when the branch is calculated or accepted.
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this, column, row, member](double number) {
            if (!DeviceIndexValid(column))
                return;
            m_branch.devices[column].common.*member = number;
            // Only the load enters the branch's sum and, through it, the inlets; the other two
            // rows go straight to the calculation.
            if (row == RowLoad)
                UpdateBranchLoad();
            InputChanged();
        });
        m_cellValues[column].push_back(value);
    }
}

// Removes the bound values from this column on: with 5 columns, 3 deletes those at positions 3 and
// 4 and keeps 0 to 2. It must run before the table removes the cells.
void CBranchHeatingDialog::DropDeviceCells(int column)
{
    for (int i = std::max(column, 0); i < int(m_cellValues.size()); ++i)
        for (QuorelModuleSkeleton::CFieldValue* value : m_cellValues[i])
            delete value;
    if (column >= 0 && column < int(m_cellValues.size()))
        m_cellValues.resize(column);
    // The choices go with their cells' widgets.
    if (column >= 0 && column < int(m_cellChoices.size()))
        m_cellChoices.resize(column);
}

// Room temperature and load count from a whole unit on: 0.9 is cut to 0 and is missing, 1.0 is
// given. The other rows are missing only at exactly 0.
bool CBranchHeatingDialog::RowValueMissing(int row, int column) const
{
    const double value = RowValue(row, column);
    if (row == RowRoomTemp || row == RowLoad)
        return std::trunc(value) == 0.0;
    return value == 0.0;
}

// Returns true when the row is complete or has no message assigned, and otherwise tells the user
// which device to fill in. The numbers in the table select the message text.
bool CBranchHeatingDialog::CheckDeviceRow(int row)
{
    static const std::map<int, int> messages = {{RowRoomTemp, 4}, {RowLoad, 3}, {RowLeaking, 6}, {RowInletTemp, 5}};
    const auto message = messages.find(row);
    if (message == messages.end())
        return true;
    // Only the devices of a one-pipe branch stand on a connection node with
    // a flow-in coefficient.
    if (row == RowLeaking && !IsOnePipeBranch(m_branch.branchTypeIdx))
        return true;
    int missing = -1;
    // Runs through all columns, so with devices 2 and 4 lacking a value, device 4 is the one
    // named; missing counts from 0 and the message from 1.
    for (int column = 0; column < m_pUi->tableWidget->columnCount(); ++column)
        if (RowValueMissing(row, column))
            missing = column;
    if (missing < 0)
        return true;
    QMessageBox::information(this, m_pMessages->GetTitle(), m_pMessages->GetText(message->second, missing + 1),
                             QMessageBox::Ok);
    return false;
}

// Watches the events without consuming them; the base class still gets each one.
bool CBranchHeatingDialog::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Show)
        && watched == m_pUi->tableWidget->viewport())
        FollowDeviceTable();
    return QDialog::eventFilter(watched, event);
}

// Adds up the loads and, where they are complete, renews the inlets. Loads of 500, 700 and 0.5 are
// stored as a sum of 1200.5, but the inlets stay as they were, because the third load counts as
// missing.
void CBranchHeatingDialog::UpdateBranchLoad()
{
    // The loads in force; the inlets follow once every device has a load
    // of 1 W or more.
    double sum = 0.0;
    bool complete = true;
    for (std::size_t i = 0; i < m_branch.devices.size(); ++i)
    {
        const double load = m_branch.devices[i].common.moshprib;
        sum += load;
        // The same rule as in RowValueMissing; the two must stay alike, or inlets would be set for
        // a branch that is not calculated.
        if (std::trunc(load) == 0.0)
            complete = false;
    }
    m_branch.branchHeatLoad = sum;
    m_pUi->widgetMoshVet->setText(GivenNumber(sum));
    if (!complete)
        return;
    const CHeatingDevicesData& module = ModuleData();
    const double start = branchStartTemperature(module, m_branch);
    for (std::size_t i = 0; i < m_branch.devices.size(); ++i)
    {
        CDeviceCommonData& d = m_branch.devices[i].common;
        double inlet = 0.0;
        // False means no inlet is calculated for this device, and its own temperature is kept.
        if (!calcOnePipeInletTemp(start, module.coolantTempIn, d.vtor, d.nomprib, m_branch, inlet))
            continue;
        d.t1_prib = inlet;
        m_pDeviceTable->ShowInletTemperature(inlet, int(i));
    }
}

// The value can be entered only when all devices have their room temperature and load, because the
// coefficient shown afterwards is worked out for the whole branch.
void CBranchHeatingDialog::slotCellLeakingKoefClicked(int column)
{
    if (!DeviceIndexValid(column) || !CheckDeviceRow(RowRoomTemp) || !CheckDeviceRow(RowLoad))
        return;
    CDeviceData& device = m_branch.devices[column];
    KLeakingDialog()->SetData(m_branch.branchTypeIdx, device.common.deviceGroupId, device.leaking);
    if (KLeakingDialog()->exec() != QDialog::Accepted)
        return;
    device.leaking = KLeakingDialog()->GetData();
    // Shows the coefficient in use, as worked out from what was just entered, not the entered
    // number itself.
    m_pDeviceTable->ShowFlowInCoefficient(FlowInCoefficient(device), column);
    InputChanged();
}

// The same dialog as for the branch's start, here for one device. The checks stop at the first
// incomplete row; the one for the flow-in coefficient passes at once unless the branch is
// one-pipe.
void CBranchHeatingDialog::slotCellTempInDeviceClicked(int column)
{
    if (!DeviceIndexValid(column) || !CheckDeviceRow(RowRoomTemp) || !CheckDeviceRow(RowLoad)
        || !CheckDeviceRow(RowLeaking))
        return;
    CDeviceData& device = m_branch.devices[column];
    GroupSectionsDialog()->SetData(device.sections, device.common.t1_prib);
    if (GroupSectionsDialog()->exec() != QDialog::Accepted)
        return;
    double temperature = 0.0;
    // The call also fills temperature, so the sections and the inlet that belongs to them are
    // stored together.
    device.sections = GroupSectionsDialog()->GetData(temperature);
    device.common.t1_prib = temperature;
    m_pDeviceTable->ShowInletTemperature(temperature, column);
    InputChanged();
}

void CBranchHeatingDialog::slotCellFlowInDeviceClicked(int column)
{
    if (!DeviceIndexValid(column) || !CheckDeviceRow(RowRoomTemp) || !CheckDeviceRow(RowLoad)
        || !CheckDeviceRow(RowLeaking) || !CheckDeviceRow(RowInletTemp))
        return;
    CDeviceData& device = m_branch.devices[column];
    const std::vector<CHeatFluxData>& firstRuns = m_branch.devices.front().heatFlux.runs;
    // The last pipe run of the first device is handed over as a pattern, or an empty one if that
    // device has no runs. It is the same pattern whichever device is being edited.
    const CHeatFluxData pattern = firstRuns.empty() ? CHeatFluxData() : firstRuns.back();
    // The pipes give off heat at the inlet temperature the device is
    // calculated with.
    CDeviceData shown = device;
    shown.common.t1_prib = deviceInletTemperature(ModuleData(), m_branch, device);
    PatternDialog()->SetData(shown, pattern);
    if (PatternDialog()->exec() != QDialog::Accepted)
        return;
    device.heatFlux = PatternDialog()->GetData();
    m_pDeviceTable->ShowPipeHeat(device.heatFlux.heatFluxSum, column);
    InputChanged();
}

// One button for each group of rows that can be copied from the first device. A button carries its
// row number and hands it to slotMakeAsFirstButton, which chooses by it what to copy.
void CBranchHeatingDialog::CreateSameValueButtons()
{
    QTableWidget* same = m_pUi->tableWidget_2;
    for (int row : {int(RowType), int(RowDirection), int(RowLoad), int(RowRoomTemp), int(RowLeaking)})
    {
        PushButtonSelf* button = new PushButtonSelf(row, this);
        button->setText(tr("Принять одинаковым"));
        same->setCellWidget(row, 0, button);
        connect(button, &PushButtonSelf::tableCellClicked, this, &CBranchHeatingDialog::slotMakeAsFirstButton);
    }
    // The first button stands beside three rows, as type, model and size are copied together.
    same->setSpan(RowType, 0, 3, 1);
    FitSameValueColumn();
}

void CBranchHeatingDialog::FitSameValueColumn()
{
    // As wide as its buttons need in the style and font they are shown
    // with, beside the table it stands for.
    QTableWidget* same = m_pUi->tableWidget_2;
    // The size hints below depend on the style and font, which are applied to a widget only once
    // it is polished.
    same->ensurePolished();
    int widest = 0;
    for (int row = 0; row < same->rowCount(); ++row)
    {
        if (QWidget* button = same->cellWidget(row, 0))
        {
            button->ensurePolished();
            widest = std::max(widest, button->sizeHint().width());
        }
    }
    // Room for the grid line and the frame on both sides: a button 120 wide with a grid and a
    // frame of 1 gives 120 + 1 + 2 = 123.
    same->setFixedWidth(widest + (same->showGrid() ? 1 : 0) + 2 * same->frameWidth());
}

// Brings the button column in line with the device table: height, row heights and scroll position.
// It can be called any number of times and changes nothing that already fits.
void CBranchHeatingDialog::FollowDeviceTable()
{
    QTableWidget* table = m_pUi->tableWidget;
    QTableWidget* same = m_pUi->tableWidget_2;
    // The column's viewport at most as tall as the table's, its top at the
    // table's (both tables start at the top of their row of the layout, and
    // neither shows a horizontal header); below that it is as tall as its
    // rows, which are the table's.
    same->setMaximumHeight(table->viewport()->height() + 2 * same->frameWidth());
    for (int row = 0; row < table->rowCount() && row < same->rowCount(); ++row)
        if (same->rowHeight(row) != table->rowHeight(row))
            same->setRowHeight(row, table->rowHeight(row));
    // Comes after the heights, because a scroll bar cuts a value down to its present range.
    same->verticalScrollBar()->setValue(table->verticalScrollBar()->value());
    // The buttons placed on their cells as they now stand (a scroll while
    // the dialog was hidden leaves them where they were).
    same->doItemsLayout();
}

// Gives all devices the first one's value in the row of the button pressed. The other rows of each
// device stay as they are.
void CBranchHeatingDialog::slotMakeAsFirstButton(int row)
{
    // The columns are rebuilt from the devices.
    if (m_branch.devices.size() < 2)
        return;
    if (QMessageBox::question(this, m_pMessages->GetTitle(), m_pMessages->GetText(13),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    BlockBranchInputs(true);
    m_showing = true;
    // The bound values go before the cells they are bound to, as in SetBranch.
    DropDeviceCells(0);
    m_pDeviceTable->Clear();
    AddDeviceColumn(CDeviceData(m_branch.devices[0]), 0);
    // Copied after the first column is rebuilt, so it includes catalogue values that
    // AddDeviceColumn may have just filled in.
    const CDeviceData first = m_branch.devices[0];
    for (std::size_t k = 1; k < m_branch.devices.size(); ++k)
    {
        CDeviceData& device = m_branch.devices[k];
        switch (row)
        {
        case RowType:
            device.common.deviceType = first.common.deviceType;
            device.common.deviceModel = first.common.deviceModel;
            device.common.deviceMarka = first.common.deviceMarka;
            // The first device's own values are copied, not the database's, so all devices are
            // calculated alike even where the project differs from the database.
            TakeCatalogueValues(device.common, first.common);
            break;
        case RowDirection:
            device.common.direction = first.common.direction;
            break;
        case RowRoomTemp:
            device.common.t_pom = first.common.t_pom;
            break;
        case RowLoad:
            device.common.moshprib = first.common.moshprib;
            break;
        case RowLeaking:
            device.leaking = first.leaking;
            break;
        default:
            break;
        }
        // Added after the copying, so that the new column shows the device with its new value.
        AddDeviceColumn(CDeviceData(device), int(k));
    }
    m_showing = false;
    BlockBranchInputs(false);
    // Of the values copied here only the load changes the branch's sum and inlets.
    if (row == RowLoad)
        UpdateBranchLoad();
    ShowDatabaseDifferences();
    InputChanged();
}

// The common end of the input slots. It recalculates without any message, so the user is not
// interrupted while typing; slotCalcClicked is the one that reports.
void CBranchHeatingDialog::InputChanged()
{
    if (m_showing)
        return;
    ShowDatabaseDifferences();
    // Nothing is calculated with a missing load or temperature taken as 0. The old results are
    // marked in every column, since the devices of a branch are calculated together.
    if (!DeviceInputsComplete())
    {
        for (int column = 0; column < m_pDeviceTable->ColumnCount(); ++column)
            m_pDeviceTable->ShowResultsOutOfDate(column);
        return;
    }
    CalculateBranch();
    // Bounded by the table as well as by the list, so that no result is written to a column that
    // does not exist.
    for (std::size_t i = 0; i < m_branch.devices.size() && int(i) < m_pDeviceTable->ColumnCount(); ++i)
        ShowDeviceResults(m_branch.devices[i], int(i));
}

// The same test as CheckDeviceInputs but silent, for use after each change. A branch without
// devices counts as complete.
bool CBranchHeatingDialog::DeviceInputsComplete() const
{
    for (int column = 0; column < int(m_branch.devices.size()); ++column)
        if (RowValueMissing(RowRoomTemp, column) || RowValueMissing(RowLoad, column))
            return false;
    return true;
}

// Type, model and size must all match exactly, and the first match is taken. Null means the
// database does not hold the device, and callers then leave its values alone.
const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry*
CBranchHeatingDialog::DatabaseEntry(const CDeviceCommonData& device) const
{
    const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(device.deviceType);
    if (!group)
        return nullptr;
    for (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry& entry : group->devices)
        if (entry.model == device.deviceModel && entry.brand == device.deviceMarka)
            return &entry;
    return nullptr;
}

// Lists the devices whose stored catalogue values differ from the database's, one line each. A
// device the database does not hold has nothing to be compared with and is left out.
void CBranchHeatingDialog::ShowDatabaseDifferences()
{
    QStringList lines;
    for (std::size_t i = 0; i < m_branch.devices.size(); ++i)
    {
        const CDeviceCommonData& d = m_branch.devices[i].common;
        const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry* entry = DatabaseEntry(d);
        if (!entry)
            continue;
        const struct
        {
            const char* name;
            const char* unit;
            double database;
            double project;
        } values[] = {{"т. п. рядовой секции", " Вт", entry->heatFlowUsual, d.qr70},
                      {"т. п. замыкающей секции", " Вт", entry->heatFlowLast, d.qz70},
                      {"показатель степени рядовой секции", "", entry->exponentUsual, d.nr},
                      {"показатель степени замыкающей секции", "", entry->exponentLast, d.nz}};
        QStringList differences;
        for (const auto& value : values)
        {
            // The values are compared as the texts the user would see, so a difference too small
            // to show in them gives no line with two equal numbers.
            const QString database = QuorelModuleSkeleton::GivenText(value.database);
            const QString project = QuorelModuleSkeleton::GivenText(value.project);
            if (database != project)
                differences << tr("%1 в базе %2%4, в проекте %3%4")
                                   .arg(tr(value.name), database, project, tr(value.unit));
        }
        if (!differences.isEmpty())
            lines << tr("прибор № %1 (%2, %3, %4): %5")
                         .arg(i + 1)
                         .arg(d.deviceType, d.deviceModel, d.deviceMarka, differences.join(QStringLiteral("; ")));
    }
    QLabel* notice = m_pUi->labelBaseNotice;
    notice->setText(lines.isEmpty() ? QString()
                                    : m_pMessages->GetText(CMessage::DatabaseValuesDiffer, lines.join(QLatin1Char('\n'))));
    // Hidden when nothing differs, so that it takes no room in the dialog.
    notice->setVisible(!lines.isEmpty());
}

} // namespace QuorelHeatingDevices
