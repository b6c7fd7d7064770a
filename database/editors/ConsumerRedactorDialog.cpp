#include "ConsumerRedactorDialog.h"

#include "DatabaseSql.h"
#include "LevelBarConnections.h"

namespace QuorelConsumerDatabase
{

namespace
{

// The table shows the fields after the name, the unit first; the unit is
// free text, the norms are numbers kept as text.
const int ColumnCount = CConsumerSubCategory::FieldCount - 1;
const int UnitColumn = 0;

// Column c shows field c + 1 of the record (field 0 is the name).
int FieldOfColumn(int column)
{
    return column + 1;
}

auto CategoryName()
{
    return [](auto& category) -> auto& { return category.Category; };
}

auto SubCategoryName()
{
    return [](auto& sub) -> auto& { return sub.SubCategory; };
}

} // namespace

// The values of a consumer compared for unsaved changes: the norms
// (the fields with a range) numbers, the name and the unit texts.
static auto RecordFields(const CConsumerSubCategory& r)
{
    std::vector<QuorelRedactor::CTextValue> fields;
    for (int i = 0; i < CConsumerSubCategory::FieldCount; ++i)
        fields.push_back({&r.Field(i), CConsumerSubCategory::FieldRange(i) != nullptr});
    return fields;
}

static auto RecordFields(const CConsumerCategory& r)
{
    return std::tie(r.Category, r.subCategories, r.heldBack);
}

CConsumerRedactorDialog::CConsumerRedactorDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);

    m_level1 = QuorelRedactor::CategoryTexts(tr("Добавление нового потребителя"), tr("Изменение потребителя"));
    m_level2.addTitle = tr("Добавление новой подкатегории");
    m_level2.renameTitle = tr("Изменение подкатегории потребителя");
    m_level2.duplicate = tr("Подкатегория с таким именем уже существует!");
    m_level2.notFound = tr("Не удалось найти подкатегорию %1!");
    m_level2.deleteQuestion = tr("Подтверждаете удаление подкатегории?");

    QuorelRedactor::ConnectLevelButtons<2>(this);
    QuorelRedactor::ConnectLevelViews<2>(this);
    QuorelRedactor::SetupRecordTable(m_pDataTableWidget);
}

CConsumerRedactorDialog::~CConsumerRedactorDialog() = default;

void CConsumerRedactorDialog::reject()
{
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

void CConsumerRedactorDialog::LoadRecords(const std::vector<CConsumerCategory>& records)
{
    if (&records != &m_records)
        m_records = records;
    QuorelRedactor::TrackRecords(this, m_records);
    fillFirstCombo();
}

void CConsumerRedactorDialog::clearTable()
{
    QuorelRedactor::ClearTable(m_pDataTableWidget);
}

void CConsumerRedactorDialog::fillFirstCombo()
{
    QuorelRedactor::ClearCombo(m_pComboBox2);
    clearTable();
    QuorelRedactor::SetComboItems(m_pComboBox1, QuorelRedactor::NamesOf(m_records, CategoryName()));
    slotComboChanged1(-1);
}

CConsumerCategory* CConsumerRedactorDialog::currentCategory()
{
    return QuorelRedactor::FindCurrent(this, m_level1, m_records, m_pComboBox1, CategoryName());
}

CConsumerSubCategory* CConsumerRedactorDialog::currentSubCategory(CConsumerCategory* category)
{
    if (!category)
        return nullptr;
    return QuorelRedactor::FindCurrent(this, m_level2, category->subCategories, m_pComboBox2, SubCategoryName());
}

void CConsumerRedactorDialog::slotClickedOk()
{
    if (QuorelRedactor::RefuseWhileCellsRefused(this, m_pDataTableWidget))
        return;
    if (!refuseUnusableConsumer())
        accept();
}

void CConsumerRedactorDialog::slotComboChanged1(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    QuorelRedactor::ClearCombo(m_pComboBox2);
    clearTable();
    if (m_records.empty())
        return;
    const CConsumerCategory* category = currentCategory();
    if (!category)
        return;
    QuorelRedactor::SetComboItems(m_pComboBox2, QuorelRedactor::NamesOf(category->subCategories, SubCategoryName()));
    slotComboChanged2(-1);
}

void CConsumerRedactorDialog::slotComboChanged2(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    clearTable();
    if (m_records.empty())
        return;
    CConsumerCategory* category = currentCategory();
    if (!category || category->subCategories.empty())
        return;
    CConsumerSubCategory* sub = currentSubCategory(category);
    if (!sub)
        return;
    QTableWidget* table = m_pDataTableWidget;
    const bool blocked = table->blockSignals(true);
    table->insertRow(0);
    for (int column = 0; column < ColumnCount; ++column)
        table->setItem(0, column, new QTableWidgetItem(sub->Field(FieldOfColumn(column))));
    table->blockSignals(blocked);
    QuorelRedactor::FitTable(table);
}

void CConsumerRedactorDialog::slotTableCellChanged(int row, int column)
{
    CConsumerSubCategory* sub = currentSubCategory(currentCategory());
    if (!sub || m_pDataTableWidget->rowCount() != 1 || row != 0 || column < 0 || column >= ColumnCount)
        return;
    // Only the changed cell goes into its field. The unit is taken as
    // typed; a norm must be a number (a decimal comma or point) or empty.
    const int field = FieldOfColumn(column);
    if (column == UnitColumn)
    {
        sub->SetField(field, QuorelRedactor::CellText(m_pDataTableWidget, row, column));
        return;
    }
    const QuorelDatabase::CNumberRange* range = CConsumerSubCategory::FieldRange(field);
    QString value;
    if (!range || !QuorelRedactor::ReadNumberTextCell(this, m_pDataTableWidget, row, column, *range, value))
        return;
    // A flow of hot or cold water is never above its total.
    CConsumerSubCategory changed = *sub;
    changed.SetField(field, value);
    const auto [part, total] = changed.PartAboveTotal(field);
    if (part >= 0)
    {
        QuorelRedactor::RefuseCell(this, m_pDataTableWidget, row, column, partAboveTotal(changed, part, total));
        return;
    }
    *sub = changed;
}

QString CConsumerRedactorDialog::partAboveTotal(const CConsumerSubCategory& sub, int part, int total) const
{
    auto header = [this](int field) {
        const QTableWidgetItem* item = m_pDataTableWidget->horizontalHeaderItem(field - 1);
        return item ? item->text() : QString();
    };
    return QuorelRedactor::CMessage::Instance()
        .GetText(QuorelRedactor::MsgPartAboveTotal)
        .arg(header(part), sub.Field(part), header(total), sub.Field(total));
}

// Every consumer must be one the next load takes: a norm out of its range,
// or a flow of hot or cold water above its total, is shown and refused.
bool CConsumerRedactorDialog::refuseUnusableConsumer()
{
    for (const CConsumerCategory& category : m_records)
    {
        for (const CConsumerSubCategory& sub : category.subCategories)
        {
            if (sub.IsUsable())
                continue;
            if (QuorelRedactor::ComboName(m_pComboBox1) != category.Category)
                QuorelRedactor::ChooseComboItem(m_pComboBox1, category.Category);
            if (QuorelRedactor::ComboName(m_pComboBox2) != sub.SubCategory)
                QuorelRedactor::ChooseComboItem(m_pComboBox2, sub.SubCategory);
            if (m_pDataTableWidget->rowCount() != 1)
                continue;
            for (int field = UnitColumn + 2; field < CConsumerSubCategory::FieldCount; ++field)
            {
                if (QuorelRedactor::RefuseStoredText(this, m_pDataTableWidget, 0, field - 1, sub.Field(field),
                                                     *CConsumerSubCategory::FieldRange(field)))
                    return true;
            }
            const auto [part, total] = sub.PartAboveTotal();
            if (part >= 0)
                return QuorelRedactor::RefuseStoredCell(this, m_pDataTableWidget, 0, part - 1,
                                                        partAboveTotal(sub, part, total));
        }
    }
    return false;
}

void CConsumerRedactorDialog::slotAddToCombo1()
{
    QuorelRedactor::AddNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, CategoryName(),
        [](const QString& name) { return CConsumerCategory(name); }, [this] { slotComboChanged1(-1); });
}

void CConsumerRedactorDialog::slotAddToCombo2()
{
    QuorelRedactor::AddNamedEntry(
        this, m_level2, m_pComboBox2,
        [this]() -> std::vector<CConsumerSubCategory>* {
            CConsumerCategory* category = currentCategory();
            return category ? &category->subCategories : nullptr;
        },
        SubCategoryName(), [](const QString& name) { return CConsumerSubCategory(name); },
        [this] { slotComboChanged2(-1); });
}

void CConsumerRedactorDialog::slotDelToCombo1()
{
    QuorelRedactor::DeleteNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, CategoryName(), [this] { slotComboChanged1(-1); });
}

void CConsumerRedactorDialog::slotDelToCombo2()
{
    QuorelRedactor::DeleteNamedEntry(
        this, m_level2, m_pComboBox2,
        [this]() -> std::vector<CConsumerSubCategory>* {
            CConsumerCategory* category = currentCategory();
            return category ? &category->subCategories : nullptr;
        },
        SubCategoryName(), [this] { slotComboChanged2(-1); });
}

void CConsumerRedactorDialog::slotModToCombo1()
{
    QuorelRedactor::RenameNamedEntry(this, m_level1, m_pComboBox1, [this] { return &m_records; }, CategoryName());
}

void CConsumerRedactorDialog::slotModToCombo2()
{
    QuorelRedactor::RenameNamedEntry(
        this, m_level2, m_pComboBox2,
        [this]() -> std::vector<CConsumerSubCategory>* {
            CConsumerCategory* category = currentCategory();
            return category ? &category->subCategories : nullptr;
        },
        SubCategoryName());
}

} // namespace QuorelConsumerDatabase
