#include "ConsumerSPRedactorDialog.h"

#include "LevelBarConnections.h"
#include "ReferenceRanges.h"

namespace QuorelConsumerSPDatabase
{

namespace
{

const int UnitColumn = 0;
const int FirstDeviceColumn = 4;
const int ColumnCount = 7;

QString& SubCategoryField(CConsumerSPSubCategory& sub, int column)
{
    static QString CConsumerSPSubCategory::* const members[FirstDeviceColumn] = {
        &CConsumerSPSubCategory::Unit, &CConsumerSPSubCategory::ExpenseGeneral, &CConsumerSPSubCategory::ExpenseHour,
        &CConsumerSPSubCategory::DrawDuration};
    return sub.*members[column];
}

// The range of the quantity of a numeric column (all but the unit).
const QuorelDatabase::CNumberRange& ColumnRange(int column)
{
    namespace Ranges = QuorelDatabase::Ranges;
    static const QuorelDatabase::CNumberRange* const ranges[ColumnCount] = {
        &Ranges::WaterPerDay,  &Ranges::WaterPerDay,  &Ranges::WaterPerDay,   &Ranges::DrawDuration,
        &Ranges::WaterPerHour, &Ranges::WaterPerHour, &Ranges::WaterPerSecond};
    return *ranges[column];
}

QString& DeviceField(CConsumerSPSubDevice& device, int column)
{
    static QString CConsumerSPSubDevice::* const members[ColumnCount - FirstDeviceColumn] = {
        &CConsumerSPSubDevice::ExpenseXVS, &CConsumerSPSubDevice::ExpenseGVS,
        &CConsumerSPSubDevice::ExpenseSeparateDevices};
    return device.*members[column - FirstDeviceColumn];
}

auto CategoryName()
{
    return [](auto& category) -> auto& { return category.Category; };
}

auto SubCategoryName()
{
    return [](auto& sub) -> auto& { return sub.SubCategory; };
}

auto DeviceName()
{
    return [](auto& device) -> auto& { return device.SubDevice; };
}

} // namespace

// The values of a category compared for unsaved changes.
static auto RecordFields(const CConsumerSPSubDevice& r)
{
    using QuorelRedactor::NumberField;
    return std::make_tuple(r.SubDevice, NumberField(r.ExpenseXVS), NumberField(r.ExpenseGVS),
                           NumberField(r.ExpenseSeparateDevices));
}

static auto RecordFields(const CConsumerSPSubCategory& r)
{
    using QuorelRedactor::NumberField;
    return std::make_tuple(std::cref(r.SubCategory), std::cref(r.Unit), NumberField(r.ExpenseGeneral),
                           NumberField(r.ExpenseHour), NumberField(r.DrawDuration), std::cref(r.subDevices),
                           std::cref(r.heldDevices));
}

static auto RecordFields(const CConsumerSPCategory& r)
{
    return std::tie(r.Category, r.subCategories, r.heldBack);
}

CConsumerSPRedactorDialog::CConsumerSPRedactorDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);

    const QString duplicate = tr("Элемент с таким именем уже существует!");
    const QString notFound = tr("Не удалось найти элемент %1!");
    const QString deleteQuestion = tr("Подтверждаете удаление?");
    const QString renameTitle = tr("Изменение данных");
    m_level1 = {tr("Добавление нового потребителя"), renameTitle, duplicate, notFound, deleteQuestion};
    m_level2 = {tr("Добавление новой подкатегории"), renameTitle, duplicate, notFound, deleteQuestion};
    m_level3 = {tr("Добавление нового прибора"), renameTitle, duplicate, notFound, deleteQuestion};

    QuorelRedactor::ConnectLevelButtons<3>(this);
    QuorelRedactor::ConnectLevelViews<3>(this);
    QuorelRedactor::SetupRecordTable(m_pDataTableWidget);

    // Until records are loaded only a category can be added.
    for (QPushButton* button : {m_pDel1, m_pMod1, m_pAdd2, m_pDel2, m_pMod2, m_pAdd3, m_pDel3, m_pMod3})
        button->setEnabled(false);
}

CConsumerSPRedactorDialog::~CConsumerSPRedactorDialog() = default;

void CConsumerSPRedactorDialog::reject()
{
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

void CConsumerSPRedactorDialog::LoadRecords(const std::vector<CConsumerSPCategory>& records)
{
    if (&records != &m_records)
        m_records = records;
    QuorelRedactor::TrackRecords(this, m_records);
    fillFirstCombo();
}

void CConsumerSPRedactorDialog::clearTable()
{
    QuorelRedactor::ClearTable(m_pDataTableWidget);
}

void CConsumerSPRedactorDialog::clearDeviceCells()
{
    QTableWidget* table = m_pDataTableWidget;
    if (table->rowCount() == 0)
        return;
    const bool blocked = table->blockSignals(true);
    for (int column = FirstDeviceColumn; column < ColumnCount; ++column)
        delete table->takeItem(0, column);
    table->blockSignals(blocked);
}

CConsumerSPCategory* CConsumerSPRedactorDialog::currentCategory()
{
    return QuorelRedactor::FindCurrent(this, m_level1, m_records, m_pComboBox1, CategoryName());
}

CConsumerSPSubCategory* CConsumerSPRedactorDialog::currentSubCategory(CConsumerSPCategory* category)
{
    if (!category)
        return nullptr;
    return QuorelRedactor::FindCurrent(this, m_level2, category->subCategories, m_pComboBox2, SubCategoryName());
}

CConsumerSPSubDevice* CConsumerSPRedactorDialog::currentDevice(CConsumerSPSubCategory* sub)
{
    if (!sub)
        return nullptr;
    return QuorelRedactor::FindCurrent(this, m_level3, sub->subDevices, m_pComboBox3, DeviceName());
}

std::vector<CConsumerSPSubCategory>* CConsumerSPRedactorDialog::currentSubCategories()
{
    CConsumerSPCategory* category = currentCategory();
    return category ? &category->subCategories : nullptr;
}

std::vector<CConsumerSPSubDevice>* CConsumerSPRedactorDialog::currentDevices()
{
    CConsumerSPSubCategory* sub = currentSubCategory(currentCategory());
    return sub ? &sub->subDevices : nullptr;
}

void CConsumerSPRedactorDialog::fillFirstCombo()
{
    QuorelRedactor::ClearCombo(m_pComboBox2);
    QuorelRedactor::ClearCombo(m_pComboBox3);
    clearTable();
    QuorelRedactor::SetComboItems(m_pComboBox1, QuorelRedactor::NamesOf(m_records, CategoryName()));
    const bool any = !m_records.empty();
    m_pMod1->setEnabled(any);
    m_pDel1->setEnabled(any);
    m_pAdd2->setEnabled(any);
    for (QPushButton* button : {m_pMod2, m_pDel2, m_pAdd3, m_pMod3, m_pDel3})
        button->setEnabled(false);
    fillSecondCombo();
}

void CConsumerSPRedactorDialog::fillSecondCombo()
{
    QuorelRedactor::ClearCombo(m_pComboBox2);
    QuorelRedactor::ClearCombo(m_pComboBox3);
    clearTable();
    if (m_records.empty())
    {
        for (QPushButton* button : {m_pAdd2, m_pMod2, m_pDel2, m_pAdd3, m_pMod3, m_pDel3})
            button->setEnabled(false);
        return;
    }
    const CConsumerSPCategory* category = currentCategory();
    if (!category)
        return;
    const QStringList names = QuorelRedactor::NamesOf(category->subCategories, SubCategoryName());
    m_pMod2->setEnabled(!names.isEmpty());
    m_pDel2->setEnabled(!names.isEmpty());
    m_pAdd3->setEnabled(!names.isEmpty());
    QuorelRedactor::SetComboItems(m_pComboBox2, names);
    slotComboChanged2(-1);
}

void CConsumerSPRedactorDialog::fillThirdCombo()
{
    QuorelRedactor::ClearCombo(m_pComboBox3);
    CConsumerSPCategory* category = currentCategory();
    if (!category)
        return;
    if (category->subCategories.empty())
    {
        m_pAdd3->setEnabled(false);
        m_pMod3->setEnabled(false);
        m_pDel3->setEnabled(false);
        return;
    }
    const CConsumerSPSubCategory* sub = currentSubCategory(category);
    if (!sub)
        return;
    const QStringList names = QuorelRedactor::NamesOf(sub->subDevices, DeviceName());
    m_pMod3->setEnabled(!names.isEmpty());
    m_pDel3->setEnabled(!names.isEmpty());
    QuorelRedactor::SetComboItems(m_pComboBox3, names);
    slotComboChanged3(-1);
}

void CConsumerSPRedactorDialog::slotClickedOk()
{
    if (!QuorelRedactor::RefuseWhileCellsRefused(this, m_pDataTableWidget))
        accept();
}

void CConsumerSPRedactorDialog::slotComboChanged1(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    fillSecondCombo();
    m_pMod1->setEnabled(true);
    m_pDel1->setEnabled(true);
    m_pAdd2->setEnabled(true);
}

void CConsumerSPRedactorDialog::slotComboChanged2(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    clearTable();
    if (m_records.empty())
        return;
    CConsumerSPCategory* category = currentCategory();
    if (!category)
        return;
    if (!category->subCategories.empty())
    {
        CConsumerSPSubCategory* sub = currentSubCategory(category);
        if (!sub)
            return;
        QTableWidget* table = m_pDataTableWidget;
        const bool blocked = table->blockSignals(true);
        table->insertRow(0);
        for (int column = 0; column < FirstDeviceColumn; ++column)
            table->setItem(0, column, new QTableWidgetItem(SubCategoryField(*sub, column)));
        table->blockSignals(blocked);
        QuorelRedactor::FitTable(table);
        m_pMod2->setEnabled(true);
        m_pDel2->setEnabled(true);
        m_pAdd3->setEnabled(true);
    }
    fillThirdCombo();
}

void CConsumerSPRedactorDialog::slotComboChanged3(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    CConsumerSPSubCategory* sub = currentSubCategory(currentCategory());
    if (!sub)
        return;
    if (sub->subDevices.empty())
    {
        clearDeviceCells();
        return;
    }
    CConsumerSPSubDevice* device = currentDevice(sub);
    if (!device)
        return;
    QTableWidget* table = m_pDataTableWidget;
    if (table->rowCount() == 0)
        return;
    const bool blocked = table->blockSignals(true);
    for (int column = FirstDeviceColumn; column < ColumnCount; ++column)
        table->setItem(0, column, new QTableWidgetItem(DeviceField(*device, column)));
    table->blockSignals(blocked);
    QuorelRedactor::FitTable(table);
    m_pMod3->setEnabled(true);
    m_pDel3->setEnabled(true);
}

void CConsumerSPRedactorDialog::slotTableCellChanged(int row, int column)
{
    QTableWidget* table = m_pDataTableWidget;
    CConsumerSPSubCategory* sub = currentSubCategory(currentCategory());
    if (!sub || table->rowCount() != 1 || row != 0 || column < 0 || column >= ColumnCount)
        return;
    // Only the changed cell goes into its field: the unit as typed, the
    // norms and flows as numbers (a decimal comma or point) or empty.
    if (column < FirstDeviceColumn)
    {
        QString& field = SubCategoryField(*sub, column);
        QString value;
        if (column == UnitColumn)
        {
            field = QuorelRedactor::CellText(table, row, column);
        }
        else if (QuorelRedactor::ReadNumberTextCell(this, table, row, column, ColumnRange(column), value))
        {
            field = value;
        }
        return;
    }
    if (sub->subDevices.empty())
    {
        // No device to take the flow: the cell is emptied again.
        QuorelRedactor::SetCellText(table, row, column, QString());
        return;
    }
    CConsumerSPSubDevice* device = currentDevice(sub);
    if (!device)
        return;
    QString& field = DeviceField(*device, column);
    QString value;
    if (QuorelRedactor::ReadNumberTextCell(this, table, row, column, ColumnRange(column), value))
        field = value;
}

void CConsumerSPRedactorDialog::copyTemplateDevices(const QString& subCategoryName)
{
    CConsumerSPCategory* category = currentCategory();
    if (!category)
        return;
    CConsumerSPSubCategory* sub = QuorelRedactor::FindNamed(category->subCategories, subCategoryName, SubCategoryName());
    if (!sub)
        return;
    // The devices of the category's first consumer, or else of the first
    // consumer of the first category.
    std::vector<CConsumerSPSubDevice> devices = category->subCategories.front().subDevices;
    if (devices.empty() && !m_records.front().subCategories.empty())
        devices = m_records.front().subCategories.front().subDevices;
    for (const CConsumerSPSubDevice& device : devices)
        sub->AddSubDevice(device);
}

void CConsumerSPRedactorDialog::slotAddToCombo1()
{
    QuorelRedactor::AddNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, CategoryName(),
        [](const QString& name) { return CConsumerSPCategory(name); }, [this] { slotComboChanged1(-1); });
}

void CConsumerSPRedactorDialog::slotAddToCombo2()
{
    QString name;
    if (!QuorelRedactor::AskName(this, m_level2.addTitle, QString(), name))
        return;
    CConsumerSPCategory* category = currentCategory();
    if (!category)
        return;
    if (category->FindSubCategory(name))
    {
        QuorelRedactor::ShowInformation(this, m_level2.duplicate);
        return;
    }
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    category->AddSubCategory(CConsumerSPSubCategory(name));
    copyTemplateDevices(name);
    QuorelRedactor::AppendComboItem(m_pComboBox2, name);
    slotComboChanged2(-1);
    QuorelRedactor::FocusAddedEntry(this);
}

void CConsumerSPRedactorDialog::slotAddToCombo3()
{
    // A device listed twice could not be told apart: the second one is
    // refused like any other duplicate name.
    QuorelRedactor::AddNamedEntry(
        this, m_level3, m_pComboBox3, [this] { return currentDevices(); }, DeviceName(),
        [](const QString& name) { return CConsumerSPSubDevice(name); }, [this] { slotComboChanged3(-1); });
}

void CConsumerSPRedactorDialog::slotDelToCombo1()
{
    QuorelRedactor::DeleteNamedEntry(this, m_level1, m_pComboBox1, [this] { return &m_records; }, CategoryName(),
                                     [this] {
                                         const bool any = m_pComboBox1->count() > 0;
                                         m_pMod1->setEnabled(any);
                                         m_pDel1->setEnabled(any);
                                         m_pAdd2->setEnabled(any);
                                         fillSecondCombo();
                                     });
}

void CConsumerSPRedactorDialog::slotDelToCombo2()
{
    QuorelRedactor::DeleteNamedEntry(this, m_level2, m_pComboBox2, [this] { return currentSubCategories(); },
                                     SubCategoryName(), [this] {
                                         slotComboChanged2(-1);
                                         m_pMod2->setEnabled(m_pComboBox2->count() > 0);
                                         m_pDel2->setEnabled(m_pComboBox2->count() > 0);
                                     });
}

void CConsumerSPRedactorDialog::slotDelToCombo3()
{
    QuorelRedactor::DeleteNamedEntry(this, m_level3, m_pComboBox3, [this] { return currentDevices(); }, DeviceName(),
                                     [this] {
                                         slotComboChanged3(-1);
                                         m_pMod3->setEnabled(m_pComboBox3->count() > 0);
                                         m_pDel3->setEnabled(m_pComboBox3->count() > 0);
                                     });
}

void CConsumerSPRedactorDialog::slotModToCombo1()
{
    QuorelRedactor::RenameNamedEntry(this, m_level1, m_pComboBox1, [this] { return &m_records; }, CategoryName());
}

void CConsumerSPRedactorDialog::slotModToCombo2()
{
    QuorelRedactor::RenameNamedEntry(this, m_level2, m_pComboBox2, [this] { return currentSubCategories(); },
                                     SubCategoryName());
}

void CConsumerSPRedactorDialog::slotModToCombo3()
{
    QuorelRedactor::RenameNamedEntry(this, m_level3, m_pComboBox3, [this] { return currentDevices(); }, DeviceName());
}

} // namespace QuorelConsumerSPDatabase
