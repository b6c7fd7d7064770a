#include "CTab_01.h"

#include "ChoiceValue.h"

#include "CQuorelWaterExpenceDin.h"
#include "CommonDatabaseSet.h"
#include "DIN_Calculation.h"
#include "DIN_Fields.h"
#include "DIN_Report.h"
#include "DIN_Xml.h"
#include "FieldRange.h"
#include "IReportManager.h"
#include "ShortValue.h"
#include "UserNumber.h"
#include "XmlValue.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <functional>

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

// Column 0 of a device row: the device's name (column 1, the count, is a
// view of the row's count).
const int DeviceNameRole = Qt::UserRole + 1;

using QuorelDeviceDINDatabase::CDeviceDINEntry;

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
    if (!QuorelAuxiliary::ReadUserDouble(text, value) || value < 0.0 || value > Ranges::MaxDeviceFlow)
        return false;
    flow = value;
    return true;
}

bool UsableFlows(const CDeviceDINEntry& entry, double& cold, double& hot)
{
    return FlowOf(entry.ExpenditureCold, cold) && FlowOf(entry.ExpenditureHot, hot);
}

// Whether the row's flows are those the database gives its device for the
// row's count (alike but for the last digits of a product).
bool DatabaseFlows(const DeviceRow& row, double cold, double hot)
{
    const auto alike = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
    return alike(row.coldFlow, cold * row.count) && alike(row.hotFlow, hot * row.count);
}

// The mark of a row whose device the database lacks.
QString NotInDatabaseText(const QString& name)
{
    return name + QCoreApplication::translate("QApplication", " (нет в базе)");
}

// Whether two states hold the same input: purpose, consumers, and the device
// rows by name and count (their flows follow from the database).
bool SameInputs(const CDinValues& a, const CDinValues& b)
{
    if (a.buildingType != b.buildingType || a.consumerNumber != b.consumerNumber || a.devices.size() != b.devices.size())
        return false;
    for (auto x = a.devices.begin(), y = b.devices.begin(); x != a.devices.end(); ++x, ++y)
    {
        if (x->name != y->name || x->count != y->count || x->coldFlow != y->coldFlow || x->hotFlow != y->hotFlow)
            return false;
    }
    return true;
}

// The device column: a row's device looks and is chosen like a combo box,
// but a list of the devices is made only for the row being edited, so a
// table of any length fills at once.
class CDeviceDelegate : public QStyledItemDelegate
{
public:
    CDeviceDelegate(CTab_01* page, QObject* parent) : QStyledItemDelegate(parent), m_page(page) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* combo = new QComboBox(parent);
        m_page->fillDeviceCombo(combo, index.data(DeviceNameRole).toString());
        // A device chosen in the list is taken at once.
        auto* self = const_cast<CDeviceDelegate*>(this);
        connect(combo, QOverload<int>::of(&QComboBox::activated), self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        return combo;
    }

    void setEditorData(QWidget*, const QModelIndex&) const override {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const auto* combo = qobject_cast<QComboBox*>(editor);
        if (combo && combo->currentIndex() >= 0)
            m_page->ChooseRowDevice(index.row(), combo->currentData().toString());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>())
            painter->fillRect(option.rect, qvariant_cast<QBrush>(background));
        const QStyleOptionComboBox box = BoxOption(option, index);
        style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, widget);
        style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, widget);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QStyleOptionComboBox box = BoxOption(option, index);
        // As a combo box showing the text measures itself.
        const QSize content(option.fontMetrics.horizontalAdvance(box.currentText) + 4, option.fontMetrics.height());
        return style->sizeFromContents(QStyle::CT_ComboBox, &box, content, widget);
    }

private:
    static QStyleOptionComboBox BoxOption(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        QStyleOptionComboBox box;
        box.rect = option.rect;
        box.palette = option.palette;
        box.fontMetrics = option.fontMetrics;
        box.direction = option.direction;
        box.state = QStyle::State_Enabled | (option.state & QStyle::State_MouseOver);
        box.currentText = index.data(Qt::DisplayRole).toString();
        box.editable = false;
        box.frame = true;
        return box;
    }

    CTab_01* m_page;
};

// The count column: an editor that says when the user types into it.
class CCountDelegate : public QStyledItemDelegate
{
public:
    CCountDelegate(std::function<void()> typed, QObject* parent)
        : QStyledItemDelegate(parent), m_typed(std::move(typed))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            connect(edit, &QLineEdit::textEdited, edit, m_typed);
        return editor;
    }

private:
    std::function<void()> m_typed;
};
} // namespace

// The devices of the database, each found by its name at once (the first
// entry of a name counts).
class CDeviceCatalogue
{
public:
    explicit CDeviceCatalogue(CQuorelWaterExpenceDin* module) : m_database(DeviceDatabase(module))
    {
        if (!m_database)
            return;
        const auto& devices = m_database->GetDevices();
        m_index.reserve(int(devices.size()));
        for (std::size_t i = 0; i < devices.size(); ++i)
            if (!m_index.contains(devices[i].Type))
                m_index.insert(devices[i].Type, i);
    }

    const std::vector<CDeviceDINEntry>& Devices() const
    {
        static const std::vector<CDeviceDINEntry> none;
        return m_database ? m_database->GetDevices() : none;
    }

    const CDeviceDINEntry* Find(const QString& name) const
    {
        const auto it = m_index.constFind(name);
        return it == m_index.constEnd() ? nullptr : &Devices()[it.value()];
    }

    // The entry as a row's list shows it.
    static QString Text(const CDeviceDINEntry& entry)
    {
        return entry.Type + CTab_01::tr("; (Расход ХВ: %1, Расход ГВ: %2)").arg(entry.ExpenditureCold,
                                                                              entry.ExpenditureHot);
    }

    // The device a new row gets: the first one whose flows can be used and
    // that the rows do not list yet, so the new row is a row of its own;
    // when every usable device is listed, the first usable one (the first
    // of all when none can be used); empty without devices.
    QString NewRowDevice(const DeviceList& listed) const
    {
        double cold = 0.0;
        double hot = 0.0;
        QString firstUsable;
        for (const CDeviceDINEntry& entry : Devices())
        {
            if (!UsableFlows(entry, cold, hot))
                continue;
            if (listed.find(entry.Type) == listed.end())
                return entry.Type;
            if (firstUsable.isEmpty())
                firstUsable = entry.Type;
        }
        if (!firstUsable.isEmpty())
            return firstUsable;
        return Devices().empty() ? QString() : Devices().front().Type;
    }

private:
    QSharedPointer<QuorelDeviceDINDatabase::CDeviceDINDatabase> m_database;
    QHash<QString, std::size_t> m_index;
};

void CTab_01::SetValues(const CDinValues& values)
{
    m_values = values;
    m_storedRows.clear();
    for (const DeviceRow& row : values.devices)
        m_storedRows.emplace_hint(m_storedRows.end(), row.name, row);
}

CTab_01::CTab_01(CQuorelWaterExpenceDin* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_pModule(module), m_pMessage(messages)
{
    InitWaterExpenceDinResources();
    m_ui.setupUi(this);
    m_ui.m_pDeviceNotice->hide();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    connect(m_ui.m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportPDF);
    connect(m_ui.m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportExcel);
    connect(m_ui.m_pReportBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReport);
    connect(m_ui.m_pAddDeviceBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnDeviceAdd);
    connect(m_ui.m_pDelDeviceBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnDeviceDelete);
    connect(m_ui.m_pCalculateBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedCalculateWaterExpence);

    QTableWidget* table = m_ui.m_pDevicesTable;
    table->setItemDelegateForColumn(0, new CDeviceDelegate(this, table));
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                           | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // A click on a device opens its list, as on a combo box.
    connect(table, &QTableWidget::clicked, this, [table](const QModelIndex& index) {
        if (index.column() == 0)
            table->edit(index);
    });
    // A count being typed is not taken yet: no results are shown for it
    // until its edit ends (taken, refused or cancelled).
    auto* counts = new CCountDelegate([this] { hideResults(ResultsShown::None); }, table);
    table->setItemDelegateForColumn(1, counts);
    connect(counts, &QAbstractItemDelegate::closeEditor, this, [this] { showResults(); });
    table->resizeColumnsToContents();

    // The consumers field is a view of the consumers: a number typed is
    // taken when the edit ends; anything else is refused, the field named,
    // and the field shows the number in force again.
    m_consumerValue = new QuorelModuleSkeleton::CFieldValue(Fields().Field("ConsumerNumber"), this);
    m_consumerValue->SetTitle(m_pMessage->GetTitle());
    m_consumerValue->SetValue(m_values.consumerNumber);
    m_consumerValue->Bind(m_ui.m_pNumConsumers);
    connect(m_consumerValue, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this](double consumers) {
        CDinValues values = m_values;
        values.consumerNumber = int(std::lround(consumers));
        takeInputs(values);
    });
    connect(m_consumerValue, &QuorelModuleSkeleton::CFieldValue::Refused, this, [this] { showResults(); });
    // The daily demand follows the consumers: none is shown for a number
    // being typed.
    connect(m_ui.m_pNumConsumers, &QLineEdit::textEdited, this, [this] { hideResults(ResultsShown::FlowsOnly); });
    // The purpose list is a view of the record's purpose: a purpose picked
    // is the record's and calculated with.
    m_purpose = new QuorelModuleSkeleton::CChoiceValue(Fields().Choice("BuildingType"), this);
    m_purpose->SetTable(&Fields());
    m_purpose->SetTitle(m_pMessage->GetTitle());
    m_purpose->SetValue(m_values.buildingType);
    m_purpose->Bind(m_ui.m_pBuildingPurposeCmb);
    connect(m_purpose, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CTab_01::OnPurposeChosen);
}

void CTab_01::resetPage()
{
    m_values = CDinValues();
    m_storedRows.clear();
    {
        const QSignalBlocker blocker(m_ui.m_pDevicesTable);
        m_ui.m_pDevicesTable->setRowCount(0);
    }
    bindCounts({});
    fillPurposeCombo();
    updateData(false);
}

void CTab_01::activatePage()
{
    OnActivated(1);
}

void CTab_01::warn(const QString& text)
{
    m_warning = true;
    QMessageBox::warning(this, m_pMessage->GetTitle(), text, QMessageBox::Ok);
    m_warning = false;
}

void CTab_01::fillPurposeCombo()
{
    // The list is a view of the record's purpose: one the list lacks is
    // shown marked and stays the record's; an empty one shows none chosen.
    m_purpose->SetValue(m_values.buildingType);
}

void CTab_01::fillDeviceCombo(QComboBox* combo, const QString& name) const
{
    // Every device of the database with its flows as stored; the device's
    // name rides along as the item's data, so a name holding ";" reads back
    // whole.
    combo->clear();
    const CDeviceCatalogue catalogue(m_pModule);
    for (const CDeviceDINEntry& entry : catalogue.Devices())
        combo->addItem(CDeviceCatalogue::Text(entry), entry.Type);
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    // A device of the project that the database lacks stays the row's
    // device, marked, with the flows the project stored.
    if (!name.isEmpty() && !catalogue.Find(name) && m_storedRows.count(name) != 0)
        combo->insertItem(0, NotInDatabaseText(name), name);
    const int index = combo->findData(name);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void CTab_01::setDeviceRow(int row, const QString& name, int count, const CDeviceCatalogue& catalogue)
{
    // A device neither in the database nor in the project becomes the
    // database's first device, as a list that lacks it shows.
    QString device = name;
    QString text;
    if (const CDeviceDINEntry* entry = catalogue.Find(name))
        text = CDeviceCatalogue::Text(*entry);
    else if (!name.isEmpty() && m_storedRows.count(name) != 0)
        text = NotInDatabaseText(name);
    else if (!catalogue.Devices().empty())
    {
        device = catalogue.Devices().front().Type;
        text = CDeviceCatalogue::Text(catalogue.Devices().front());
    }
    else
        device.clear();

    QTableWidget* table = m_ui.m_pDevicesTable;
    const QColor colour = row % 2 == 0 ? EvenRowColour : OddRowColour;
    auto* nameItem = new QTableWidgetItem(text);
    nameItem->setData(DeviceNameRole, device);
    nameItem->setBackground(colour);
    table->setItem(row, 0, nameItem);
    auto* countItem = new QTableWidgetItem(QString::number(count));
    countItem->setBackground(colour);
    table->setItem(row, 1, countItem);
}

void CTab_01::fillDeviceTable()
{
    QTableWidget* table = m_ui.m_pDevicesTable;
    {
        const QSignalBlocker blocker(table);
        table->setRowCount(0);
        table->setRowCount(int(m_values.devices.size()));
        const CDeviceCatalogue catalogue(m_pModule);
        int row = 0;
        for (const DeviceRow& device : m_values.devices)
            setDeviceRow(row++, device.name, device.count, catalogue);
    }
    std::vector<int> counts;
    for (const DeviceRow& device : m_values.devices)
        counts.push_back(device.count);
    bindCounts(counts);
    // Measured once for the whole table.
    table->resizeColumnToContents(0);
}

QString CTab_01::RowDevice(int row) const
{
    const QTableWidgetItem* item = m_ui.m_pDevicesTable->item(row, 0);
    return item ? item->data(DeviceNameRole).toString() : QString();
}

bool CTab_01::ChooseRowDevice(int row, const QString& name)
{
    QTableWidget* table = m_ui.m_pDevicesTable;
    QTableWidgetItem* item = table->item(row, 0);
    if (m_warning || !item)
        return false;
    const QString before = item->data(DeviceNameRole).toString();
    if (before == name)
        return true;
    const QString beforeText = item->text();
    const CDeviceCatalogue catalogue(m_pModule);
    const CDeviceDINEntry* entry = catalogue.Find(name);
    {
        const QSignalBlocker blocker(table);
        item->setText(entry ? CDeviceCatalogue::Text(*entry) : NotInDatabaseText(name));
        item->setData(DeviceNameRole, name);
    }
    QString problem;
    if (takeTableRows(&problem))
    {
        // The row's count is said with its new device.
        bindCounts(rowCounts());
        table->resizeColumnToContents(0);
        return true;
    }
    {
        const QSignalBlocker blocker(table);
        item->setText(beforeText);
        item->setData(DeviceNameRole, before);
    }
    warn(problem);
    return false;
}

void CTab_01::bindCounts(const std::vector<int>& counts)
{
    for (QuorelModuleSkeleton::CFieldValue* value : m_countValues)
        delete value;
    m_countValues.clear();
    QTableWidget* table = m_ui.m_pDevicesTable;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        auto* value = new QuorelModuleSkeleton::CFieldValue(Fields().Field("Count"), this);
        value->SetTitle(m_pMessage->GetTitle());
        value->SetRowName(QuorelDatabase::ShortValue(RowDevice(row)));
        value->SetValue(row < int(counts.size()) ? counts[std::size_t(row)] : 0);
        // A count the rows cannot take (a device listed twice whose counts
        // together pass the range) is refused like a count out of range.
        value->SetCheck([this, row](double count) {
            DeviceList rows;
            QString problem;
            return readDeviceRows(rows, &problem, row, int(std::lround(count))) ? QString() : problem;
        });
        value->BindCell(table, row, 1);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this, [this] { takeTableRows(nullptr); });
        m_countValues.push_back(value);
    }
}

std::vector<int> CTab_01::rowCounts() const
{
    std::vector<int> counts;
    for (const QuorelModuleSkeleton::CFieldValue* value : m_countValues)
        counts.push_back(value ? int(std::lround(value->Value())) : 0);
    return counts;
}

void CTab_01::OnPurposeChosen(const QString& name)
{
    CDinValues values = m_values;
    values.buildingType = name;
    takeInputs(values);
}

bool CTab_01::flowsOf(DeviceRow& row, const CDeviceCatalogue& catalogue, QString* problem) const
{
    const CDeviceDINEntry* entry = catalogue.Find(row.name);
    double cold = 0.0;
    double hot = 0.0;
    const bool usable = entry && UsableFlows(*entry, cold, hot);
    const auto stored = m_storedRows.find(row.name);
    // The flows the project stored stay where the database gives others
    // (the page says so) or none.
    const bool own = stored != m_storedRows.end() && (!usable || !DatabaseFlows(stored->second, cold, hot));
    // A device's flow times the count, without the noise of the product.
    using QuorelAuxiliary::WithoutArithmeticNoise;
    if (usable && !own)
    {
        row.coldFlow = WithoutArithmeticNoise(cold * row.count);
        row.hotFlow = WithoutArithmeticNoise(hot * row.count);
    }
    else if (own)
    {
        // The flows the project stored, for the count now given.
        const DeviceRow& kept = stored->second;
        const double scale = kept.count > 0 ? double(row.count) / kept.count : 0.0;
        row.coldFlow = row.count == kept.count ? kept.coldFlow : WithoutArithmeticNoise(kept.coldFlow * scale);
        row.hotFlow = row.count == kept.count ? kept.hotFlow : WithoutArithmeticNoise(kept.hotFlow * scale);
    }
    else if (entry)
    {
        if (problem)
            *problem = m_pMessage->GetText(CMessage::DeviceFlowsUnusable, QuorelDatabase::ShortValue(row.name));
        return false;
    }
    else
    {
        row.coldFlow = 0.0;
        row.hotFlow = 0.0;
    }
    return true;
}

bool CTab_01::readDeviceRows(DeviceList& rows, QString* problem, int given, int givenCount) const
{
    using QuorelModuleSkeleton::FieldNumber;
    rows.clear();
    const CDeviceCatalogue catalogue(m_pModule);
    QTableWidget* table = m_ui.m_pDevicesTable;
    for (int r = 0; r < table->rowCount(); ++r)
    {
        const QString name = RowDevice(r);
        const int count = r == given ? givenCount
                        : r < int(m_countValues.size()) ? int(std::lround(m_countValues[std::size_t(r)]->Value()))
                                                        : 0;
        // A device listed twice counts once, in the place of its first row,
        // with the counts added.
        DeviceRow row(name, count, 0.0, 0.0);
        const auto present = rows.find(name);
        if (present != rows.end())
        {
            row.count += present->count;
            if (row.count > Ranges::DeviceCount.maximum)
            {
                if (problem)
                    *problem = QuorelModuleSkeleton::FieldNumberMessage(
                        FieldNumber::OutOfRange, QString::number(row.count), Ranges::DeviceCount);
                return false;
            }
        }
        if (!flowsOf(row, catalogue, problem))
            return false;
        rows.replace(row);
    }
    return true;
}

bool CTab_01::readInputs(CDinValues& values, QString* problem) const
{
    const int consumers = int(std::lround(m_consumerValue->Value()));
    DeviceList rows;
    if (!readDeviceRows(rows, problem))
        return false;
    values.consumerNumber = consumers;
    values.devices = rows;
    return true;
}

bool CTab_01::takeTableRows(QString* problem)
{
    CDinValues values = m_values;
    if (!readDeviceRows(values.devices, problem))
        return false;
    takeInputs(values);
    return true;
}

void CTab_01::takeInputs(CDinValues values)
{
    if (SameInputs(values, m_values))
    {
        showResults();
        return;
    }
    switch (calculateWaterExpence(values))
    {
    case DinStatus::NegativeConsumers:
        showResults();
        return;
    case DinStatus::NoDevices:
    case DinStatus::UnknownPurpose:
    case DinStatus::Calculated:
        break;
    }
    m_values = values;
    showResults();
    if (m_pModule)
        m_pModule->DataChanged();
}

void CTab_01::finishTableEdit()
{
    // The editor of the cell being edited hands its text over, as when the
    // cell loses the focus.
    QTableWidget* table = m_ui.m_pDevicesTable;
    const QModelIndex current = table->currentIndex();
    QWidget* editor = current.isValid() ? table->indexWidget(current) : nullptr;
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = table->itemDelegateForColumn(current.column());
    if (!delegate)
        delegate = table->itemDelegate();
    QMetaObject::invokeMethod(delegate, "commitData", Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(delegate, "closeEditor", Q_ARG(QWidget*, editor));
}

void CTab_01::CollectValues()
{
    finishTableEdit();
    m_consumerValue->FinishEdit();
}

void CTab_01::hideResults(ResultsShown shown)
{
    QLineEdit* daily[] = {m_ui.lineEdit_1, m_ui.lineEdit_2, m_ui.lineEdit_3, m_ui.lineEdit_4};
    for (QLineEdit* edit : daily)
        edit->clear();
    if (shown == ResultsShown::FlowsOnly)
        return;
    QLineEdit* flows[] = {m_ui.lineEdit_5, m_ui.lineEdit_6, m_ui.lineEdit_7, m_ui.lineEdit_8};
    for (QLineEdit* edit : flows)
        edit->clear();
}

void CTab_01::showDeviceNotice()
{
    // The rows whose flows the project keeps where the database gives
    // others: the database's flows for the row's count, and the project's.
    const CDeviceCatalogue catalogue(m_pModule);
    QStringList differences;
    for (const DeviceRow& row : m_values.devices)
    {
        const CDeviceDINEntry* entry = catalogue.Find(row.name);
        double cold = 0.0;
        double hot = 0.0;
        if (!entry || !UsableFlows(*entry, cold, hot) || DatabaseFlows(row, cold, hot))
            continue;
        differences << tr("%1, %2 шт.: в базе расход ХВ %3 л/с, расход ГВ %4 л/с; в проекте %5 и %6 л/с")
                           .arg(QuorelDatabase::ShortValue(row.name))
                           .arg(row.count)
                           .arg(QuorelAuxiliary::ShownValue(cold * row.count, 4),
                                QuorelAuxiliary::ShownValue(hot * row.count, 4),
                                QuorelAuxiliary::ShownValue(row.coldFlow, 4),
                                QuorelAuxiliary::ShownValue(row.hotFlow, 4));
    }
    QLabel* notice = m_ui.m_pDeviceNotice;
    if (!differences.isEmpty())
        notice->setText(m_pMessage->GetText(CMessage::DatabaseFlowsDiffer).arg(differences.join(QLatin1Char('\n'))));
    notice->setVisible(!differences.isEmpty());
}

void CTab_01::showResults()
{
    showDeviceNotice();
    // No rows (or no purpose) to calculate: no result.
    if (!HasRowResults(m_values))
    {
        hideResults(ResultsShown::None);
        return;
    }
    const double shown[] = {m_values.expColdWaterMin,     m_values.expHotWaterMin,
                            m_values.expColdWaterMax,     m_values.expHotWaterMax,
                            m_values.expenditureCalcCold, m_values.expenditureCalcHot,
                            m_values.sumCold,             m_values.sumHot};
    QLineEdit* edits[] = {m_ui.lineEdit_1, m_ui.lineEdit_2, m_ui.lineEdit_3, m_ui.lineEdit_4,
                          m_ui.lineEdit_5, m_ui.lineEdit_6, m_ui.lineEdit_7, m_ui.lineEdit_8};
    // The results with at most two decimals, no tail of zeros (626, not
    // 626.00); the sums of the rows' flows with the digits they have.
    for (int i = 0; i < 6; ++i)
        edits[i]->setText(QuorelAuxiliary::ShownValue(shown[i], 2));
    for (int i = 6; i < 8; ++i)
        edits[i]->setText(QuorelAuxiliary::ShownNumber(shown[i], SumDecimals(shown[i])));
}

bool CTab_01::updateData(bool fromWidgets)
{
    if (!fromWidgets)
    {
        fillPurposeCombo();
        m_consumerValue->SetValue(m_values.consumerNumber);
        showResults();
        return true;
    }

    // A consumers text still being typed ends first; refused, it is said
    // and nothing is calculated.
    if (!m_consumerValue->FinishEdit())
        return false;
    QString problem;
    if (!readInputs(m_values, &problem))
    {
        warn(problem);
        return false;
    }
    return true;
}

void CTab_01::OnActivated(int code)
{
    if (code != 1)
        return;
    fillPurposeCombo();
    // The stored state, with the database's flows for rows that have none
    // of their own (a stored flow the database gives otherwise stays, said
    // under the table).
    CDinValues values = m_values;
    const CDeviceCatalogue catalogue(m_pModule);
    for (const DeviceRow& stored : m_values.devices)
    {
        DeviceRow row = stored;
        if (flowsOf(row, catalogue, nullptr))
            values.devices.replace(row);
    }
    switch (calculateWaterExpence(values))
    {
    case DinStatus::NegativeConsumers:
    case DinStatus::NoDevices:
        break;
    case DinStatus::UnknownPurpose:
    case DinStatus::Calculated:
        m_values = values;
        break;
    }
    fillDeviceTable();
    updateData(false);
}

void CTab_01::OnBnClickedCalculateWaterExpence()
{
    finishTableEdit();
    const CDinValues before = m_values;
    if (!updateData(true))
        return;
    CDinValues values = m_values;
    switch (calculateWaterExpence(values))
    {
    case DinStatus::NegativeConsumers:
        warn(m_pMessage->GetText(CMessage::NegativeConsumers));
        m_values = before;
        return;
    case DinStatus::NoDevices:
        break;
    case DinStatus::UnknownPurpose:
        m_values = values;
        break;
    case DinStatus::Calculated:
        m_values = values;
        fillDeviceTable();
        updateData(false);
        break;
    }
    // The results in force, also where a typed input had hidden them.
    showResults();
    if (m_pModule && !(m_values == before))
        m_pModule->DataChanged();
}

void CTab_01::OnBnClickedBtnDeviceAdd()
{
    // What is being typed is taken first, as when the button takes the focus.
    CollectValues();
    QTableWidget* table = m_ui.m_pDevicesTable;
    const int row = table->rowCount();
    const std::vector<int> counts = rowCounts();
    {
        const QSignalBlocker blocker(table);
        table->insertRow(row);
        const CDeviceCatalogue catalogue(m_pModule);
        setDeviceRow(row, catalogue.NewRowDevice(m_values.devices), 0, catalogue);
    }
    bindCounts(counts);
    table->resizeColumnToContents(0);
    QString problem;
    if (takeTableRows(&problem))
        return;
    {
        const QSignalBlocker blocker(table);
        table->removeRow(row);
    }
    bindCounts(counts);
    warn(problem);
}

void CTab_01::OnBnClickedBtnDeviceDelete()
{
    CollectValues();
    const int row = m_ui.m_pDevicesTable->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(CMessage::DeleteDevice),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QString device = RowDevice(row);
    std::vector<int> counts = rowCounts();
    if (row < int(counts.size()))
        counts.erase(counts.begin() + row);
    {
        const QSignalBlocker blocker(m_ui.m_pDevicesTable);
        m_ui.m_pDevicesTable->removeRow(row);
    }
    bindCounts(counts);
    // A device the table no longer lists that the database holds with
    // usable flows takes them when it is added again.
    bool listed = false;
    for (int r = 0; r < m_ui.m_pDevicesTable->rowCount() && !listed; ++r)
        listed = RowDevice(r) == device;
    const CDeviceCatalogue catalogue(m_pModule);
    const CDeviceDINEntry* entry = catalogue.Find(device);
    double cold = 0.0;
    double hot = 0.0;
    if (!listed && entry && UsableFlows(*entry, cold, hot))
        m_storedRows.erase(device);
    takeTableRows(nullptr);
}

void CTab_01::report(int kind)
{
    QuorelInterfaces::IReportManager* manager = m_pModule ? m_pModule->GetReportManager() : nullptr;
    if (!manager)
    {
        QMessageBox::critical(this, m_pMessage->GetTitle(),
                              QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance), QMessageBox::Ok);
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
    if (!manager)
        return;
    // A row of no devices names the flows its list shows for its device.
    const CDeviceCatalogue catalogue(m_pModule);
    WriteDinReport(manager, m_values, [&catalogue](const QString& name, double& cold, double& hot) {
        const CDeviceDINEntry* entry = catalogue.Find(name);
        return entry && UsableFlows(*entry, cold, hot);
    });
}

} // namespace QuorelWaterExpenceDin
