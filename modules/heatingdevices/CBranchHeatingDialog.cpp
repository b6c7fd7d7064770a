#include "CBranchHeatingDialog.h"

#include "CGroupSectionsDialog.h"
#include "CKLeakingDialog.h"
#include "CPatternDialog.h"
#include "CQuorelHeatingDevices.h"
#include "CommonDatabaseSet.h"
#include "HD_Calculation.h"
#include "HD_CellWidgets.h"
#include "FieldRange.h"
#include "FieldWidth.h"
#include "WidgetWidth.h"
#include "HD_DialogSupport.h"
#include "HD_Ranges.h"
#include "HeatingDevicesDatabase.h"
#include "UserNumber.h"
#include "ui_DH_CBranchHeatingDialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <map>

namespace QuorelHeatingDevices
{

namespace
{

const QColor LightYellow(255, 255, 191);

QStringList RowCaptions()
{
    const char* const captions[] = {"Номер прибора, начиная от подающей линии",
                                    "Второй прибор при двухстороннем подключении",
                                    "Тип прибора",
                                    "Модель прибора",
                                    "Марка прибора",
                                    "Номин. т. п. рядовой секции, п. м. при ΔТ=70°С, Вт",
                                    "Номин. т. п. зам. секции, п. м. при ΔТ=70°С, Вт",
                                    "Показатель степени рядовой секции",
                                    "Показатель степени замыкающей секции",
                                    "Направление теплоносителя",
                                    "Расчетная температура воздуха в помещении, °С",
                                    "Теплопотери комп. прибором и трубами, Вт",
                                    "Коэффициент затекания",
                                    "Температура на входе в прибор, °С",
                                    "Расход через прибор, кг/сек",
                                    "Температура на выходе из прибора, °С",
                                    "Коэффициент снижения теплового потока от труб",
                                    "Т. п. от труб, включаемый в расчет прибора, Вт",
                                    "Расчетный температурный напор, °С",
                                    "Рекоменд. кол-во секций секционного прибора, шт",
                                    "Рекомендуемая длина панельного прибора, мм"};
    QStringList list;
    for (const char* caption : captions)
        list << QApplication::translate("QApplication", caption);
    return list;
}

// Entries of the type, model and size combos that stand for a stored text
// the database does not hold carry that text under this role.
const int StoredTextRole = Qt::UserRole + 1;

// Selects the entry of the text; a text the combo does not offer is added
// marked as not in the database.
void SelectStoredText(QComboBox* combo, const QString& text)
{
    int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
    {
        combo->addItem(QApplication::translate("QApplication", "%1 (нет в базе)").arg(text));
        index = combo->count() - 1;
        combo->setItemData(index, text, StoredTextRole);
    }
    combo->setCurrentIndex(index);
}

// A device read from a project carries the catalogue values it was sized
// with; a new device carries none.
bool HasCatalogueValues(const CDeviceCommonData& d)
{
    return d.qr70 != 0.0 || d.qz70 != 0.0 || d.nr != 0.0 || d.nz != 0.0;
}

bool IsReadOnlyRow(int row)
{
    return row == CBranchHeatingDialog::RowNumber || (row >= CBranchHeatingDialog::RowQr70 && row <= CBranchHeatingDialog::RowNz)
        || (row >= CBranchHeatingDialog::RowLeaking && row <= CBranchHeatingDialog::RowOutletTemp)
        || row >= CBranchHeatingDialog::RowPipeHeat;
}

} // namespace

void FillDeviceTypeCombo(QComboBox* combo, const std::vector<QuorelHeatingDevicesDatabase::CHeatingDeviceGroup>& groups,
                         const QString& text)
{
    const bool blocked = combo->blockSignals(true);
    QStringList names;
    for (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup& group : groups)
        if (!names.contains(group.groupName))
            names << group.groupName;
    combo->clear();
    combo->addItems(names);
    const int index = names.indexOf(text);
    combo->setCurrentIndex(index >= 0 ? index : (names.isEmpty() ? -1 : 0));
    combo->blockSignals(blocked);
}

void ClearTableColumns(QTableWidget* table)
{
    const int columns = table->columnCount();
    for (int i = 0; i < columns; ++i)
        table->removeColumn(0);
}

QWidget* CCellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    m_editor = editor;
    m_index = index;
    return editor;
}

void CCellEditorDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (editor == m_editor)
    {
        m_editor = nullptr;
        m_index = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void CCellEditorDelegate::Settle(int row, int column)
{
    if (!m_editor || !m_index.isValid())
        return;
    QWidget* editor = m_editor;
    if (m_index.row() == row && m_index.column() == column)
        setEditorData(editor, m_index);
    else
        emit commitData(editor);
}

CBranchHeatingDialog::CBranchHeatingDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages,
                                           QWidget* parent)
    : QDialog(parent), m_pUi(new Ui_DH_CBranchHeatingDialog), m_pModule(module), m_pMessages(messages),
      m_branch(QString())
{
    m_pUi->setupUi(this);
    EmphasiseGroupTitlesOnly(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetReadOnlyLook(m_pUi->widgetT1Vet, 213);
    SetReadOnlyLook(m_pUi->widgetMoshVet, 213);
    for (int type = 1; type <= 4; ++type)
        m_pUi->widgetTypVet->addItem(BranchTypeName(type));

    m_formSize = size();

    QTableWidget* table = m_pUi->tableWidget;
    table->setRowCount(RowCount);
    table->setColumnCount(0);
    table->setVerticalHeaderLabels(RowCaptions());
    table->horizontalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    QTableWidget* same = m_pUi->tableWidget_2;
    same->setColumnCount(1);
    same->setRowCount(RowCount);
    same->horizontalHeader()->hide();
    same->verticalHeader()->hide();
    same->setEditTriggers(QAbstractItemView::NoEditTriggers);
    same->setSelectionMode(QAbstractItemView::SingleSelection);
    same->horizontalHeader()->setStretchLastSection(true);
    // The buttons stand beside the rows they copy: the column scrolls with
    // the device table (by pixels, both), its rows take the table's heights
    // and it is as tall as the table's rows are shown, so that both scroll
    // over the same range. It has no scroll bars of its own.
    same->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    same->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    same->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pUi->horizontalLayout_tables->setAlignment(same, Qt::AlignTop);
    same->setMinimumHeight(0);
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, same->verticalScrollBar(), &QScrollBar::setValue);
    connect(same->verticalScrollBar(), &QScrollBar::valueChanged, table->verticalScrollBar(), &QScrollBar::setValue);
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this,
            [same](int row, int, int size) { same->setRowHeight(row, size); });
    table->viewport()->installEventFilter(this);

    connect(m_pUi->okButton, &QPushButton::clicked, this, &CBranchHeatingDialog::slotOkClicked);
    connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->calcButton, &QPushButton::clicked, this, &CBranchHeatingDialog::slotCalcClicked);
    connect(m_pUi->btnCalcT1Vet, &QPushButton::clicked, this, &CBranchHeatingDialog::slotCalcT1VetClicked);
    m_pCellDelegate = new CCellEditorDelegate(table);
    table->setItemDelegate(m_pCellDelegate);
    table->installEventFilter(this);
    connect(table, &QTableWidget::cellChanged, this, &CBranchHeatingDialog::slotTableChanged);
    connect(m_pUi->widgetVetkaId, &QLineEdit::textChanged, this, &CBranchHeatingDialog::slotVetkaIdChanged);
    connect(m_pUi->widgetKolPrib, &QLineEdit::textChanged, this, &CBranchHeatingDialog::slotKolPribChanged);
    connect(m_pUi->widgetTypVet, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CBranchHeatingDialog::slotTypVetChanged);
    CreateSameValueButtons();
    QuorelModuleSkeleton::SetFieldRange(m_pUi->widgetKolPrib, Ranges::DeviceCount);
    // The start temperature shown whole, whatever the temperature.
    QuorelModuleSkeleton::SetFieldRange(m_pUi->widgetT1Vet, Ranges::Temperature);
    QuorelModuleSkeleton::FitFieldToRange(m_pUi->widgetT1Vet);
}

CBranchHeatingDialog::~CBranchHeatingDialog() = default;

CPatternDialog* CBranchHeatingDialog::PatternDialog()
{
    if (!m_pPatternDialog)
        m_pPatternDialog = new CPatternDialog(m_pModule, m_pMessages, this);
    return m_pPatternDialog;
}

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

void CBranchHeatingDialog::BlockBranchInputs(bool block)
{
    m_pUi->widgetVetkaId->blockSignals(block);
    m_pUi->widgetKolPrib->blockSignals(block);
    m_pUi->widgetT1Vet->blockSignals(block);
    m_pUi->widgetTypVet->blockSignals(block);
}

void CBranchHeatingDialog::SetBranch(const CBranchData& branch)
{
    m_branch = branch;
    // The device list is the truth: one column per device.
    m_branch.branchNumDevices = int(m_branch.devices.size());
    BlockBranchInputs(true);
    m_pUi->widgetVetkaId->setText(m_branch.branchId);
    m_pUi->widgetKolPrib->setText(QString::number(m_branch.branchNumDevices));
    m_pUi->widgetT1Vet->setText(Fixed(m_branch.branchTempIn));
    m_pUi->widgetMoshVet->setText(Fixed(m_branch.branchHeatLoad));
    const int typeIndex = m_pUi->widgetTypVet->findText(m_branch.branchTypeName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_pUi->widgetTypVet->setCurrentIndex(typeIndex >= 0 ? typeIndex : 0);
    ClearTableColumns(m_pUi->tableWidget);
    for (std::size_t i = 0; i < m_branch.devices.size(); ++i)
        AddDeviceColumn(CDeviceData(m_branch.devices[i]), int(i));
    BlockBranchInputs(false);
    slotTypVetChanged(m_branch.branchTypeIdx - 1);
    FitToScreen();
}

void CBranchHeatingDialog::FitToScreen()
{
    FitSameValueColumn();
    QWidget* owner = parentWidget();
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    QSize wanted = m_formSize.expandedTo(minimumSizeHint());
    if (screen)
    {
        // The device table as wide as all its columns, as far as the screen
        // leaves room (a margin on either side for the window's frame).
        const QRect area = screen->availableGeometry();
        resize(wanted);
        if (layout())
            layout()->activate();
        const QTableWidget* table = m_pUi->tableWidget;
        const int needed = 2 * table->frameWidth() + table->verticalHeader()->sizeHint().width()
            + table->horizontalHeader()->length();
        const int room = area.width() - 2 * 40 - wanted.width();
        if (needed > table->width() && room > 0)
            wanted.rwidth() += std::min(needed - table->width(), room);
        resize(wanted);
        // Centred in the available area of the parent's screen.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    else
    {
        resize(wanted);
    }
}

void CBranchHeatingDialog::slotTypVetChanged(int index)
{
    m_branch.branchTypeIdx = index + 1;
    m_branch.branchTypeName = m_pUi->widgetTypVet->currentText();
    const QString picture = QCoreApplication::applicationDirPath() + QStringLiteral("/Modules/QuorelHeatingDevices/")
        + QString::number(m_branch.branchTypeIdx) + QStringLiteral(".png");
    m_pUi->labelTypeVet->setPixmap(QPixmap(picture));
    const bool twoPipe = !IsOnePipeBranch(m_branch.branchTypeIdx);
    for (int column = 0; column < m_pUi->tableWidget->columnCount(); ++column)
        if (QPushButton* button = CellButton(RowInletTemp, column))
            button->setVisible(twoPipe);
}

void CBranchHeatingDialog::slotVetkaIdChanged(QString text)
{
    m_branch.branchId = text;
}

void CBranchHeatingDialog::RestoreCountField()
{
    const bool blocked = m_pUi->widgetKolPrib->blockSignals(true);
    m_pUi->widgetKolPrib->setText(QString::number(m_branch.branchNumDevices));
    m_pUi->widgetKolPrib->blockSignals(blocked);
}

void CBranchHeatingDialog::slotKolPribChanged(QString text)
{
    int n = 0;
    if (!text.trimmed().isEmpty() && !QuorelAuxiliary::ReadUserInt(text, n))
    {
        RestoreCountField();
        QMessageBox::warning(this, m_pMessages->GetTitle(), m_pMessages->GetText(CMessage::NotANumber, text),
                             QMessageBox::Ok);
        return;
    }
    // Negative counts and counts that would build an endless table are refused.
    if (n < Ranges::DeviceCount.minimum || n > Ranges::DeviceCount.maximum)
    {
        RestoreCountField();
        QMessageBox::warning(this, m_pMessages->GetTitle(), m_pMessages->GetText(CMessage::DeviceCountOutOfRange),
                             QMessageBox::Ok);
        return;
    }
    if (n < m_branch.branchNumDevices
        && QMessageBox::question(this, m_pMessages->GetTitle(), m_pMessages->GetText(9),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes)
    {
        RestoreCountField();
        return;
    }
    BlockBranchInputs(true);
    SetDeviceCount(n);
    BlockBranchInputs(false);
    m_branch.branchNumDevices = n;
}

void CBranchHeatingDialog::slotCalcT1VetClicked()
{
    GroupSectionsDialog()->SetData(m_branch.sections, m_branch.branchTempIn);
    if (GroupSectionsDialog()->exec() != QDialog::Accepted)
        return;
    double temperature = 0.0;
    m_branch.sections = GroupSectionsDialog()->GetData(temperature);
    m_branch.branchTempIn = temperature;
    const bool blocked = m_pUi->widgetT1Vet->blockSignals(true);
    m_pUi->widgetT1Vet->setText(Fixed(m_branch.branchTempIn));
    m_pUi->widgetT1Vet->blockSignals(blocked);
}

void CBranchHeatingDialog::slotCalcClicked()
{
    const CHeatingDevicesData module = m_pModule ? m_pModule->GetData() : CHeatingDevicesData();
    const std::vector<int> problems = calcBranchDevices(module, m_branch);
    // The devices each message is about, by message number.
    std::map<int, QStringList> devices;
    for (std::size_t i = 0; i < m_branch.devices.size(); ++i)
    {
        ShowDeviceResults(m_branch.devices[i], int(i));
        const QString number = QString::number(i + 1);
        const int bits = i < problems.size() ? problems[i] : DeviceSized;
        if (bits & DeviceBranchStartNotAboveReturn)
            devices[CMessage::BranchStartNotAboveReturn] << number;
        if (bits & DeviceNoInletTemperature)
            devices[CMessage::NoInletTemperature] << number;
        if (bits & DeviceSectionsLeaveNoHeat)
            devices[CMessage::SectionsLeaveNoHeat] << number;
        if (bits & DeviceUnknownGroup)
            devices[CMessage::UnknownDeviceGroup] << number;
        if (bits & DeviceUnknownDirection)
            devices[CMessage::UnknownDirection] << number;
        if (pipesCoverLoad(m_branch.devices[i]))
            devices[CMessage::PipesCoverLoad] << number;
    }
    if (devices.empty())
        return;
    QStringList lines;
    for (const auto& message : devices)
        lines << (message.first == CMessage::BranchStartNotAboveReturn
                      ? m_pMessages->GetText(message.first) // the whole branch
                      : m_pMessages->GetText(message.first, message.second.join(QStringLiteral(", "))));
    QMessageBox::information(this, m_pMessages->GetTitle(), lines.join(QLatin1Char('\n')), QMessageBox::Ok);
}

void CBranchHeatingDialog::slotOkClicked()
{
    accept();
}

// ---- The device table ----

void CBranchHeatingDialog::SetCellReadOnly(QTableWidgetItem* item)
{
    if (!item)
        return;
    item->setFlags(Qt::NoItemFlags);
    item->setForeground(Qt::black);
    item->setBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
}

bool CBranchHeatingDialog::DeviceIndexValid(int column) const
{
    if (column < 0 || column >= int(m_branch.devices.size()))
    {
        qCritical("[ERROR] Device index out of range");
        return false;
    }
    return true;
}

const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* CBranchHeatingDialog::FindDeviceGroup(const QString& name) const
{
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (!databases || !databases->GetHeatingDevicesDatabase())
        return nullptr;
    return databases->GetHeatingDevicesDatabase()->FindGroup(name);
}

void CBranchHeatingDialog::SetItemText(int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = m_pUi->tableWidget->item(row, column))
        item->setText(text);
}

QWidget* CBranchHeatingDialog::MakeButtonCell(int column, const QString& value, bool buttonVisible)
{
    QWidget* container = new QWidget(this);
    QHBoxLayout* layout = new QHBoxLayout(container);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(5);
    QLabel* label = new QLabel(value, container);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PushButtonSelf* button = new PushButtonSelf(column, container);
    button->setText(tr("Рассчитать"));
    layout->addWidget(label);
    layout->addWidget(button, 0, Qt::AlignRight);
    button->setVisible(buttonVisible);
    return container;
}

QLabel* CBranchHeatingDialog::CellLabel(int row, int column) const
{
    QWidget* cell = m_pUi->tableWidget->cellWidget(row, column);
    return cell ? cell->findChild<QLabel*>() : nullptr;
}

QPushButton* CBranchHeatingDialog::CellButton(int row, int column) const
{
    QWidget* cell = m_pUi->tableWidget->cellWidget(row, column);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

QComboBox* CBranchHeatingDialog::CellCombo(int row, int column) const
{
    return qobject_cast<QComboBox*>(m_pUi->tableWidget->cellWidget(row, column));
}

void CBranchHeatingDialog::AddDeviceColumn(const CDeviceData& device, int column)
{
    QTableWidget* table = m_pUi->tableWidget;
    const bool tableBlocked = table->blockSignals(true);
    table->insertColumn(column);
    for (int row = 0; row < RowCount; ++row)
    {
        QTableWidgetItem* item = new QTableWidgetItem;
        if (row == RowNumber)
        {
            item->setText(QString::number(column + 1));
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setTextAlignment(Qt::AlignCenter);
        }
        else if (row == RowRoomTemp || row == RowLoad || row == RowKPipe)
        {
            const double value = row == RowRoomTemp ? device.common.t_pom
                : row == RowLoad                    ? device.common.moshprib
                                                    : device.common.kPipe;
            item->setText(Fixed(value));
            item->setBackground(QBrush(LightYellow, Qt::SolidPattern));
        }
        else if (row == RowSecond)
        {
            item->setBackground(QBrush(LightYellow, Qt::SolidPattern));
        }
        table->setItem(row, column, item);
        if (IsReadOnlyRow(row))
            SetCellReadOnly(item);
    }

    // Row 1: the second-device check box.
    QWidget* container = new QWidget(this);
    QVBoxLayout* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CheckBoxSelf* check = new CheckBoxSelf(column, container);
    check->blockSignals(true);
    connect(check, &CheckBoxSelf::dataChanged, this, &CBranchHeatingDialog::slotVtorChanged);
    check->setChecked(device.common.vtor);
    check->blockSignals(false);
    layout->addWidget(check, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    table->setCellWidget(RowSecond, column, container);

    // Rows 2 to 4: type, model and size designation, filled by the cascade.
    ComboBoxSelf* type = new ComboBoxSelf(column, this);
    table->setCellWidget(RowType, column, type);
    connect(type, &ComboBoxSelf::dataChanged, this, &CBranchHeatingDialog::slotTypeChanged);
    CCommonDatabaseSet* databases = m_pModule ? m_pModule->GetDatabases() : nullptr;
    if (databases && databases->GetHeatingDevicesDatabase())
        FillDeviceTypeCombo(type, databases->GetHeatingDevicesDatabase()->GetGroups(), device.common.deviceType);
    ComboBoxSelf* model = new ComboBoxSelf(column, this);
    table->setCellWidget(RowModel, column, model);
    connect(model, &ComboBoxSelf::dataChanged, this, &CBranchHeatingDialog::slotModelChanged);
    ComboBoxSelf* marka = new ComboBoxSelf(column, this);
    table->setCellWidget(RowMarka, column, marka);
    connect(marka, &ComboBoxSelf::dataChanged, this, &CBranchHeatingDialog::slotMarkChanged);
    if (column < int(m_branch.devices.size()))
    {
        // The cascade reads the record's own texts.
        m_branch.devices[column].common.deviceModel = device.common.deviceModel;
        m_branch.devices[column].common.deviceMarka = device.common.deviceMarka;
    }
    // A device of another installation's database keeps its model and the
    // values it was sized with; anything else follows the database.
    if (column < int(m_branch.devices.size()) && !DeviceInDatabase(device.common)
        && HasCatalogueValues(device.common))
    {
        CDeviceCommonData& d = m_branch.devices[column].common;
        d.deviceType = device.common.deviceType;
        d.deviceGroupId = device.common.deviceGroupId;
        d.qr70 = device.common.qr70;
        d.qz70 = device.common.qz70;
        d.nr = device.common.nr;
        d.nz = device.common.nz;
        ShowStoredDevice(column);
    }
    else
    {
        slotTypeChanged(type->currentText(), column);
    }

    // Row 9: the coolant direction.
    ComboBoxSelf* direction = new ComboBoxSelf(column, this);
    direction->blockSignals(true);
    table->setCellWidget(RowDirection, column, direction);
    connect(direction, &ComboBoxSelf::dataChanged, this, &CBranchHeatingDialog::slotDirectionChanged);
    direction->addItem(tr("Сверху-вниз"), 1);
    direction->addItem(tr("Снизу-вверх"), 2);
    direction->addItem(tr("Снизу-вниз"), 3);
    direction->setCurrentIndex(device.common.direction >= 1 && device.common.direction <= 3
                                   ? device.common.direction - 1
                                   : -1);
    direction->blockSignals(false);
    slotDirectionChanged(direction->currentText(), column);

    // Rows 13, 12 and 17: button cells.
    QWidget* inlet = MakeButtonCell(column, Fixed(device.common.t1_prib), !IsOnePipeBranch(m_branch.branchTypeIdx));
    table->setCellWidget(RowInletTemp, column, inlet);
    connect(inlet->findChild<PushButtonSelf*>(), &PushButtonSelf::tableCellClicked, this,
            &CBranchHeatingDialog::slotCellTempInDeviceClicked);
    QWidget* leaking = MakeButtonCell(column, QString(), true);
    table->setCellWidget(RowLeaking, column, leaking);
    connect(leaking->findChild<PushButtonSelf*>(), &PushButtonSelf::tableCellClicked, this,
            &CBranchHeatingDialog::slotCellLeakingKoefClicked);
    const bool pipeHeat = m_pModule && m_pModule->GetData().heatFluxConsider;
    QWidget* pipes = MakeButtonCell(column, Fixed(device.heatFlux.heatFluxSum), pipeHeat);
    table->setCellWidget(RowPipeHeat, column, pipes);
    connect(pipes->findChild<PushButtonSelf*>(), &PushButtonSelf::tableCellClicked, this,
            &CBranchHeatingDialog::slotCellFlowInDeviceClicked);

    ShowDeviceResults(column < int(m_branch.devices.size()) ? m_branch.devices[column] : device, column);
    FitDeviceColumn(column);
    table->blockSignals(tableBlocked);
}

void CBranchHeatingDialog::FitDeviceColumn(int column)
{
    QTableWidget* table = m_pUi->tableWidget;
    if (column < 0 || column >= table->columnCount())
        return;
    int width = 230;
    for (int row = 0; row < RowCount; ++row)
    {
        QWidget* cell = table->cellWidget(row, column);
        if (!cell)
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(cell))
            QuorelAuxiliary::FitComboToItems(combo);
        width = std::max(width, std::max(cell->minimumWidth(), cell->minimumSizeHint().width()));
    }
    // The grid line takes a pixel of the column.
    table->setColumnWidth(column, width + (table->showGrid() ? 1 : 0));
}

void CBranchHeatingDialog::ShowDeviceResults(const CDeviceData& device, int column)
{
    QTableWidget* table = m_pUi->tableWidget;
    if (column < 0 || column >= table->columnCount())
    {
        qCritical("[ERROR] TableWidget col index out of range");
        return;
    }
    if (QLabel* label = CellLabel(RowInletTemp, column))
        label->setText(Fixed(device.common.t1_prib));
    ShowFlowInCoefficient(device, column);
    if (QLabel* label = CellLabel(RowPipeHeat, column))
        label->setText(Fixed(device.heatFlux.heatFluxSum));
    SetItemText(RowFlow, column, Fixed(device.common.rasprib));
    SetItemText(RowOutletTemp, column, Fixed(device.common.t2_prib));
    SetItemText(RowHead, column, Fixed(device.common.napor));
    SetItemText(RowSections, column, QString::number(device.common.kol_sek));
    SetItemText(RowLength, column, Fixed(device.common.rek_dlina));
}

void CBranchHeatingDialog::SetDeviceCount(int n)
{
    const int current = m_branch.branchNumDevices;
    if (n == current)
        return;
    if (n > current)
    {
        for (int i = current; i < n; ++i)
        {
            if (i >= int(m_branch.devices.size()))
                m_branch.devices.emplace_back(i + 1);
            AddDeviceColumn(CDeviceData(m_branch.devices[i]), i);
        }
        return;
    }
    QTableWidget* table = m_pUi->tableWidget;
    const bool blocked = table->blockSignals(true);
    while (table->columnCount() > n)
        table->removeColumn(table->columnCount() - 1);
    table->blockSignals(blocked);
    if (int(m_branch.devices.size()) > n)
        m_branch.devices.erase(m_branch.devices.begin() + n, m_branch.devices.end());
}

void CBranchHeatingDialog::WriteCatalogueRows(int column)
{
    const CDeviceCommonData& d = m_branch.devices[column].common;
    SetItemText(RowQr70, column, Fixed(d.qr70, 4));
    SetItemText(RowQz70, column, Fixed(d.qz70, 4));
    SetItemText(RowNr, column, Fixed(d.nr, 4));
    SetItemText(RowNz, column, Fixed(d.nz, 4));
}

bool CBranchHeatingDialog::DeviceInDatabase(const CDeviceCommonData& device) const
{
    const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(device.deviceType);
    if (!group)
        return false;
    for (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry& entry : group->devices)
        if (entry.model == device.deviceModel && entry.brand == device.deviceMarka)
            return true;
    return false;
}

void CBranchHeatingDialog::ShowStoredDevice(int column)
{
    const CDeviceCommonData& d = m_branch.devices[column].common;
    QComboBox* type = CellCombo(RowType, column);
    QComboBox* model = CellCombo(RowModel, column);
    QComboBox* marka = CellCombo(RowMarka, column);
    if (!type || !model || !marka)
        return;
    const QSignalBlocker typeBlocker(type);
    const QSignalBlocker modelBlocker(model);
    const QSignalBlocker markaBlocker(marka);
    BlockBranchInputs(true);
    SelectStoredText(type, d.deviceType);
    model->clear();
    marka->clear();
    if (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(d.deviceType))
    {
        for (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry& entry : group->devices)
        {
            if (model->findText(entry.model, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                model->addItem(entry.model);
            if (entry.model == d.deviceModel
                && marka->findText(entry.brand, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                marka->addItem(entry.brand);
        }
    }
    SelectStoredText(model, d.deviceModel);
    SelectStoredText(marka, d.deviceMarka);
    WriteCatalogueRows(column);
    BlockBranchInputs(false);
    FitDeviceColumn(column);
}

void CBranchHeatingDialog::DropStoredEntries(int column)
{
    for (int row : {int(RowType), int(RowModel), int(RowMarka)})
    {
        QComboBox* combo = CellCombo(row, column);
        if (!combo)
            continue;
        const QSignalBlocker blocker(combo);
        for (int i = combo->count() - 1; i >= 0; --i)
            if (combo->itemData(i, StoredTextRole).isValid() && i != combo->currentIndex())
                combo->removeItem(i);
    }
}

void CBranchHeatingDialog::slotTypeChanged(QString text, int column)
{
    if (!DeviceIndexValid(column))
        return;
    DropStoredEntries(column);
    CDeviceCommonData& d = m_branch.devices[column].common;
    d.deviceType = text;
    QComboBox* model = CellCombo(RowModel, column);
    if (!model)
        return;
    const bool blocked = model->blockSignals(true);
    BlockBranchInputs(true);
    model->clear();
    if (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(text))
    {
        d.deviceGroupId = group->groupId;
        for (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry& entry : group->devices)
            if (model->findText(entry.model, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                model->addItem(entry.model);
    }
    const int index = model->findText(d.deviceModel, Qt::MatchExactly | Qt::MatchCaseSensitive);
    model->setCurrentIndex(index >= 0 ? index : (model->count() > 0 ? 0 : -1));
    BlockBranchInputs(false);
    model->blockSignals(blocked);
    slotModelChanged(model->currentText(), column);
}

void CBranchHeatingDialog::slotModelChanged(QString text, int column)
{
    if (!DeviceIndexValid(column))
        return;
    DropStoredEntries(column);
    CDeviceCommonData& d = m_branch.devices[column].common;
    d.deviceModel = text;
    QComboBox* marka = CellCombo(RowMarka, column);
    if (!marka)
        return;
    const bool blocked = marka->blockSignals(true);
    BlockBranchInputs(true);
    marka->clear();
    if (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(d.deviceType))
    {
        for (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry& entry : group->devices)
        {
            if (entry.model != d.deviceModel)
                continue;
            if (marka->findText(entry.brand, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                marka->addItem(entry.brand);
            d.qr70 = entry.heatFlowUsual;
            d.qz70 = entry.heatFlowLast;
            d.nr = entry.exponentUsual;
            d.nz = entry.exponentLast;
            WriteCatalogueRows(column);
        }
    }
    const int index = marka->findText(d.deviceMarka, Qt::MatchExactly | Qt::MatchCaseSensitive);
    marka->setCurrentIndex(index >= 0 ? index : (marka->count() > 0 ? 0 : -1));
    BlockBranchInputs(false);
    marka->blockSignals(blocked);
    slotMarkChanged(marka->currentText(), column);
}

void CBranchHeatingDialog::slotMarkChanged(QString text, int column)
{
    if (!DeviceIndexValid(column))
        return;
    DropStoredEntries(column);
    FitDeviceColumn(column);
    CDeviceCommonData& d = m_branch.devices[column].common;
    d.deviceMarka = text;
    if (text.isEmpty())
        return;
    BlockBranchInputs(true);
    if (const QuorelHeatingDevicesDatabase::CHeatingDeviceGroup* group = FindDeviceGroup(d.deviceType))
    {
        for (const QuorelHeatingDevicesDatabase::CHeatingDeviceEntry& entry : group->devices)
        {
            if (entry.brand != d.deviceMarka || entry.model != d.deviceModel)
                continue;
            d.qr70 = entry.heatFlowUsual;
            d.qz70 = entry.heatFlowLast;
            d.nr = entry.exponentUsual;
            d.nz = entry.exponentLast;
            WriteCatalogueRows(column);
        }
    }
    BlockBranchInputs(false);
}

void CBranchHeatingDialog::slotDirectionChanged(QString text, int column)
{
    Q_UNUSED(text);
    if (!DeviceIndexValid(column))
        return;
    QComboBox* combo = CellCombo(RowDirection, column);
    m_branch.devices[column].common.direction =
        combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : 0;
}

void CBranchHeatingDialog::slotVtorChanged(bool state, int column)
{
    if (!DeviceIndexValid(column))
        return;
    m_branch.devices[column].common.vtor = state;
}

void CBranchHeatingDialog::ShowFlowInCoefficient(const CDeviceData& device, int column)
{
    static const CHeatingDevicesData newProject;
    const CHeatingDevicesData& module = m_pModule ? m_pModule->GetData() : newProject;
    if (QLabel* label = CellLabel(RowLeaking, column))
        label->setText(Fixed(usedFlowInCoefficient(module, m_branch, device)));
}

double CBranchHeatingDialog::RowValue(int row, int column) const
{
    // The flow-in coefficient given to the device (the row shows the one
    // its flow stands for).
    if (row == RowLeaking)
        return column >= 0 && column < int(m_branch.devices.size()) ? m_branch.devices[column].leaking.kLeaking : 0.0;
    if (row == RowInletTemp)
    {
        QLabel* label = CellLabel(row, column);
        return label ? QuorelAuxiliary::UserDoubleOr(label->text(), 0.0) : 0.0;
    }
    QTableWidgetItem* item = m_pUi->tableWidget->item(row, column);
    return item ? QuorelAuxiliary::UserDoubleOr(item->text(), 0.0) : 0.0;
}

bool CBranchHeatingDialog::RowValueMissing(int row, int column) const
{
    const double value = RowValue(row, column);
    if (row == RowRoomTemp || row == RowLoad)
        return std::trunc(value) == 0.0;
    return value == 0.0;
}

bool CBranchHeatingDialog::CheckDeviceRow(int row)
{
    static const std::map<int, int> messages = {{RowRoomTemp, 4}, {RowLoad, 3}, {RowLeaking, 6}, {RowInletTemp, 5}};
    const auto message = messages.find(row);
    if (message == messages.end())
        return true;
    int missing = -1;
    for (int column = 0; column < m_pUi->tableWidget->columnCount(); ++column)
        if (RowValueMissing(row, column))
            missing = column;
    if (missing < 0)
        return true;
    QMessageBox::information(this, m_pMessages->GetTitle(), m_pMessages->GetText(message->second, missing + 1),
                             QMessageBox::Ok);
    return false;
}

QuorelAuxiliary::CValueRange CBranchHeatingDialog::RowRange(int row)
{
    switch (row)
    {
    case RowRoomTemp:
        return Ranges::Temperature;
    case RowLoad:
        return Ranges::HeatLoad;
    case RowKPipe:
        return Ranges::PipeHeatShare;
    default:
        return QuorelAuxiliary::AnyValue;
    }
}

void CBranchHeatingDialog::slotTableChanged(int row, int column)
{
    if (row != RowRoomTemp && row != RowLoad && row != RowKPipe)
        return;
    if (!DeviceIndexValid(column))
        return;
    QTableWidget* table = m_pUi->tableWidget;
    CDeviceCommonData& d = m_branch.devices[column].common;
    double* const target = row == RowRoomTemp ? &d.t_pom : row == RowLoad ? &d.moshprib : &d.kPipe;
    QTableWidgetItem* item = table->item(row, column);
    const QString text = item ? item->text() : QString();
    // Puts the value in force back into the cell (no new change).
    auto restore = [&] {
        if (!item)
            return;
        const QSignalBlocker blocker(table);
        item->setText(Fixed(*target));
    };
    double value = 0.0;
    const QuorelAuxiliary::CValueRange range = RowRange(row);
    const QuorelModuleSkeleton::FieldNumber status = QuorelModuleSkeleton::ReadNumberInRange(text, range, value);
    if (status != QuorelModuleSkeleton::FieldNumber::Ok)
    {
        // Text that is no number, or a number outside the row's range, is
        // said and never taken.
        restore();
        const QString message = status == QuorelModuleSkeleton::FieldNumber::NotNumber
                                    ? m_pMessages->GetText(CMessage::NotANumber, text)
                                    : QuorelModuleSkeleton::FieldNumberMessage(status, text, range);
        SettleOpenEditor(row, column);
        QMessageBox::warning(this, m_pMessages->GetTitle(), message, QMessageBox::Ok);
        return;
    }
    if (row == RowRoomTemp)
    {
        d.t_pom = value;
    }
    else if (row == RowLoad)
    {
        int missing = -1;
        for (int c = 0; c < table->columnCount(); ++c)
            if (RowValueMissing(RowRoomTemp, c))
                missing = c;
        if (missing >= 0)
        {
            restore();
            SettleOpenEditor(row, column);
            QMessageBox::information(this, m_pMessages->GetTitle(), m_pMessages->GetText(4, missing + 1),
                                     QMessageBox::Ok);
        }
        else
        {
            d.moshprib = value;
        }
        UpdateBranchLoad();
    }
    else
    {
        // The checks may say what is missing: the value open in another
        // cell's editor is taken first.
        SettleOpenEditor(row, column);
        if (CheckDeviceRow(RowLoad) && CheckDeviceRow(RowLeaking))
            d.kPipe = value;
        else
            restore();
    }
}

void CBranchHeatingDialog::SettleOpenEditor(int row, int column)
{
    m_pCellDelegate->Settle(row, column);
}

bool CBranchHeatingDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_pUi->tableWidget->viewport())
        FollowDeviceTable();
    // Return in the device table commits the cell (its editor does that
    // before the key reaches the table) and presses no button of the dialog.
    if (event->type() == QEvent::KeyPress
        && (watched == m_pUi->tableWidget || watched == m_pUi->tableWidget->viewport()))
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CBranchHeatingDialog::UpdateBranchLoad()
{
    QTableWidget* table = m_pUi->tableWidget;
    double sum = 0.0;
    bool incomplete = false;
    for (int column = 0; column < table->columnCount(); ++column)
    {
        QTableWidgetItem* item = table->item(RowLoad, column);
        double value = 0.0;
        if (!item || !QuorelAuxiliary::ReadUserDouble(item->text(), value))
        {
            incomplete = true;
            continue;
        }
        sum += value;
        if (std::trunc(value) == 0.0)
            incomplete = true;
    }
    m_branch.branchHeatLoad = sum;
    m_pUi->widgetMoshVet->setText(Fixed(sum));
    if (incomplete)
        return;
    const double tReturn = m_pModule ? m_pModule->GetData().coolantTempIn : CHeatingDevicesData().coolantTempIn;
    for (std::size_t i = 0; i < m_branch.devices.size(); ++i)
    {
        CDeviceCommonData& d = m_branch.devices[i].common;
        double inlet = 0.0;
        if (!calcOnePipeInletTemp(tReturn, d.vtor, d.nomprib, m_branch, inlet))
            continue;
        d.t1_prib = inlet;
        if (QLabel* label = CellLabel(RowInletTemp, int(i)))
            label->setText(Fixed(inlet));
    }
}

void CBranchHeatingDialog::slotCellLeakingKoefClicked(int column)
{
    if (!DeviceIndexValid(column) || !CheckDeviceRow(RowRoomTemp) || !CheckDeviceRow(RowLoad))
        return;
    CDeviceData& device = m_branch.devices[column];
    KLeakingDialog()->SetData(m_branch.branchTypeIdx, device.common.deviceGroupId, device.leaking);
    if (KLeakingDialog()->exec() != QDialog::Accepted)
        return;
    device.leaking = KLeakingDialog()->GetData();
    ShowFlowInCoefficient(device, column);
}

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
    device.sections = GroupSectionsDialog()->GetData(temperature);
    device.common.t1_prib = temperature;
    if (QLabel* label = CellLabel(RowInletTemp, column))
        label->setText(Fixed(temperature));
}

void CBranchHeatingDialog::slotCellFlowInDeviceClicked(int column)
{
    if (!DeviceIndexValid(column) || !CheckDeviceRow(RowRoomTemp) || !CheckDeviceRow(RowLoad)
        || !CheckDeviceRow(RowLeaking) || !CheckDeviceRow(RowInletTemp))
        return;
    CDeviceData& device = m_branch.devices[column];
    const std::vector<CHeatFluxData>& firstRuns = m_branch.devices.front().heatFlux.runs;
    const CHeatFluxData pattern = firstRuns.empty() ? CHeatFluxData() : firstRuns.back();
    PatternDialog()->SetData(device, pattern);
    if (PatternDialog()->exec() != QDialog::Accepted)
        return;
    device.heatFlux = PatternDialog()->GetData();
    if (QLabel* label = CellLabel(RowPipeHeat, column))
        label->setText(Fixed(device.heatFlux.heatFluxSum));
}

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
    same->setSpan(RowType, 0, 3, 1);
    FitSameValueColumn();
}

void CBranchHeatingDialog::FitSameValueColumn()
{
    // As wide as its buttons need in the style and font they are shown
    // with, beside the table it stands for.
    QTableWidget* same = m_pUi->tableWidget_2;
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
    same->setFixedWidth(widest + (same->showGrid() ? 1 : 0) + 2 * same->frameWidth());
}

void CBranchHeatingDialog::FollowDeviceTable()
{
    QTableWidget* table = m_pUi->tableWidget;
    QTableWidget* same = m_pUi->tableWidget_2;
    same->setMaximumHeight(table->viewport()->height() + 2 * same->frameWidth());
    for (int row = 0; row < table->rowCount() && row < same->rowCount(); ++row)
        if (same->rowHeight(row) != table->rowHeight(row))
            same->setRowHeight(row, table->rowHeight(row));
    same->verticalScrollBar()->setValue(table->verticalScrollBar()->value());
}

void CBranchHeatingDialog::slotMakeAsFirstButton(int row)
{
    if (m_branch.devices.size() < 2)
        return;
    if (QMessageBox::question(this, m_pMessages->GetTitle(), m_pMessages->GetText(13),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    BlockBranchInputs(true);
    ClearTableColumns(m_pUi->tableWidget);
    AddDeviceColumn(CDeviceData(m_branch.devices[0]), 0);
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
            device.common.qr70 = first.common.qr70;
            device.common.qz70 = first.common.qz70;
            device.common.nr = first.common.nr;
            device.common.nz = first.common.nz;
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
        AddDeviceColumn(CDeviceData(device), int(k));
    }
    BlockBranchInputs(false);
    if (row == RowLoad)
        UpdateBranchLoad();
}

} // namespace QuorelHeatingDevices
