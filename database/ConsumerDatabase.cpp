/*
 * Reads, checks, edits and saves water consumers grouped in categories, stored in one flat table,
 * CONSUMERS. A row with a Category opens a group, and the rows after it with an empty Category are
 * that group's consumers, so row order carries the grouping. Fields are texts reached by an index
 * that is shared by the column names, the members, the ranges and the part and total pairs.
 * LoadTable() reports faulty norms and SetTableCategories() then holds the unusable consumers back
 * inside their category; GetTableCategories() joins them again for the editor and for SaveTable().
 */
#include "ConsumerDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"
#include "ReferenceRanges.h"

#include <QApplication>
#include <QDebug>

#include <optional>

#include "editors/ConsumerRedactorDialog.h"

namespace QuorelConsumerDatabase
{

namespace
{

// The column names in field order: index 0 is the name, 1 the unit, and 2 to 14 the norms.
// LoadTable() finds its columns by these texts and names them in its reports. They must match the
// names in the CREATE TABLE and insert statements of SaveTable().
const char* const kFields[CConsumerSubCategory::FieldCount] = {"SubCategory",
                                                                "Unit",
                                                                "ExpenseGeneral",
                                                                "ExpenseHour",
                                                                "ExpenseDayGeneral",
                                                                "ExpenseHotWaterSupplyDay",
                                                                "ExpenseHourGeneral",
                                                                "ExpenseHotWaterSupplyHour",
                                                                "ExpenseSecondDeviceGeneral",
                                                                "ExpenseHourDeviceGeneral",
                                                                "ExpenseColdWaterSupplySecondDevice",
                                                                "ExpenseColdWaterSupplyHourDevice",
                                                                "ExpenseHotWaterSupplySecondDevice",
                                                                "ExpenseHotWaterSupplyHourDevice",
                                                                "ExpenseSeparateDevices"};

// Pointers to members in the same order as kFields, so that one index gives both the column and
// the member. Swapping two entries in one list alone would load values into the wrong fields
// without any error.
QString CConsumerSubCategory::* const kMembers[CConsumerSubCategory::FieldCount] = {
    &CConsumerSubCategory::SubCategory,
    &CConsumerSubCategory::Unit,
    &CConsumerSubCategory::ExpenseGeneral,
    &CConsumerSubCategory::ExpenseHour,
    &CConsumerSubCategory::ExpenseDayGeneral,
    &CConsumerSubCategory::ExpenseHotWaterSupplyDay,
    &CConsumerSubCategory::ExpenseHourGeneral,
    &CConsumerSubCategory::ExpenseHotWaterSupplyHour,
    &CConsumerSubCategory::ExpenseSecondDeviceGeneral,
    &CConsumerSubCategory::ExpenseHourDeviceGeneral,
    &CConsumerSubCategory::ExpenseColdWaterSupplySecondDevice,
    &CConsumerSubCategory::ExpenseColdWaterSupplyHourDevice,
    &CConsumerSubCategory::ExpenseHotWaterSupplySecondDevice,
    &CConsumerSubCategory::ExpenseHotWaterSupplyHourDevice,
    &CConsumerSubCategory::ExpenseSeparateDevices};

// Field() returns a reference, so an index out of range needs an object that outlives the call.
const QString kEmpty;

} // namespace

const char* CConsumerSubCategory::FieldName(int index)
{
    return index >= 0 && index < FieldCount ? kFields[index] : "";
}

const QString& CConsumerSubCategory::Field(int index) const
{
    return index >= 0 && index < FieldCount ? this->*kMembers[index] : kEmpty;
}

// An index outside 0 to FieldCount - 1 is ignored, as Field() answers it with an empty text.
void CConsumerSubCategory::SetField(int index, const QString& value)
{
    if (index >= 0 && index < FieldCount)
        this->*kMembers[index] = value;
}

// Null means that the field is not checked as a number: the name, the unit, or an index out of
// range. Callers that dereference the result without a test must keep to indexes from 2 to 14.
const QuorelDatabase::CNumberRange* CConsumerSubCategory::FieldRange(int index)
{
    namespace Ranges = QuorelDatabase::Ranges;
    // In the order of the fields: the name, the unit, four daily norms, two
    // hourly norms, then a device's flows in l/s and l/h by turns and the
    // sewage flow in l/s.
    static const QuorelDatabase::CNumberRange* const ranges[FieldCount] = {
        nullptr,
        nullptr,
        &Ranges::WaterPerDay,
        &Ranges::WaterPerDay,
        &Ranges::WaterPerDay,
        &Ranges::WaterPerDay,
        &Ranges::WaterPerHour,
        &Ranges::WaterPerHour,
        &Ranges::WaterPerSecond,
        &Ranges::WaterPerHour,
        &Ranges::WaterPerSecond,
        &Ranges::WaterPerHour,
        &Ranges::WaterPerSecond,
        &Ranges::WaterPerHour,
        &Ranges::WaterPerSecond};
    return index >= 0 && index < FieldCount ? ranges[index] : nullptr;
}

// Each pair is the index of the part, then that of its total: {7, 6} says that
// ExpenseHotWaterSupplyHour may not exceed ExpenseHourGeneral. No index is a part twice, and no
// part is also a total; LoadTable() relies on this when it asks for one pair by its part. The
// totals 8 and 9 each serve two parts, one cold and one hot.
const std::vector<std::pair<int, int>>& CConsumerSubCategory::PartsOfTotals()
{
    // Hot water of the average day, of the day and of the hour of greatest
    // use; then a device's cold and hot water in l/s and in l/h.
    static const std::vector<std::pair<int, int>> pairs = {{3, 2},  {5, 4},  {7, 6}, {10, 8},
                                                           {12, 8}, {11, 9}, {13, 9}};
    return pairs;
}

// Returns the first pair whose part is greater than its total, or {-1, -1} when there is none. A
// negative argument looks at all the pairs, otherwise only at those containing that field: 8 looks
// at {10, 8} and {12, 8}, while 12 looks at {12, 8} alone. With field 7 at 12 and field 6 at 10,
// both within range, the result is {7, 6}. Equal values pass.
std::pair<int, int> CConsumerSubCategory::PartAboveTotal(int involving) const
{
    for (const auto& [part, total] : PartsOfTotals())
    {
        if (involving >= 0 && involving != part && involving != total)
            continue;
        // The ranges can be dereferenced because the pairs name only fields from 2 up. A value
        // that does not fit its range gives no number, and the pair is then passed over;
        // IsUsable() finds such a value through its own range check.
        const std::optional<double> partValue = QuorelDatabase::FittingNumber(Field(part), *FieldRange(part));
        const std::optional<double> totalValue = QuorelDatabase::FittingNumber(Field(total), *FieldRange(total));
        if (partValue && totalValue && *partValue > *totalValue)
            return {part, total};
    }
    return {-1, -1};
}

bool CConsumerSubCategory::IsUsable() const
{
    // Two separate conditions: no part above its total, and each norm within its range. Either
    // failure alone makes the consumer unusable, even if the other norms are good.
    if (PartAboveTotal().first >= 0)
        return false;
    for (int i = 0; i < FieldCount; ++i)
    {
        if (const QuorelDatabase::CNumberRange* range = FieldRange(i))
        {
            if (!QuorelDatabase::NumberFits(Field(i), *range))
                return false;
        }
    }
    return true;
}

// The comparison is exact, with case and spaces counting. Only the usable consumers are searched
// once SetTableCategories() has moved the others to heldBack.
CConsumerSubCategory* CConsumerCategory::FindSubCategory(const QString& name)
{
    return QuorelDatabase::FindFirstIf(subCategories,
                                       [&](const CConsumerSubCategory& s) { return s.SubCategory == name; });
}

const CConsumerSubCategory* CConsumerCategory::FindSubCategory(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(subCategories,
                                       [&](const CConsumerSubCategory& s) { return s.SubCategory == name; });
}

// Removes at most one consumer, the first of that name.
void CConsumerCategory::RemoveSubCategory(const QString& name)
{
    QuorelDatabase::EraseFirstIf(subCategories, [&](const CConsumerSubCategory& s) { return s.SubCategory == name; });
}

CConsumerDatabase::CConsumerDatabase()
{
    m_tableName = QStringLiteral("CONSUMERS");
    m_caption = QApplication::tr("Потребители");
    // LoadTable() needs the table name, which is therefore set first. With deferred reading the
    // categories stay empty until it is called.
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CConsumerDatabase::~CConsumerDatabase() = default;

int CConsumerDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseConsumers;
}

void CConsumerDatabase::ShowRedactor()
{
    // The dialog edits a joined copy. Only an accepted edit is split again and then saved, in that
    // order, because SaveTable() takes its rows from the members.
    std::vector<CConsumerCategory> categories = GetTableCategories();
    if (!QuorelDatabase::RunRedactor<CConsumerRedactorDialog>(categories, m_caption))
        return;
    SetTableCategories(std::move(categories));
    SaveTable();
}

// Works on copies, so the consumers held back here remain held back for the modules.
std::vector<CConsumerCategory> CConsumerDatabase::GetTableCategories() const
{
    std::vector<CConsumerCategory> categories = m_categories;
    for (CConsumerCategory& category : categories)
        QuorelDatabase::TakeBack(category.subCategories, category.heldBack);
    return categories;
}

// The held back consumers are kept in the category itself, not in one list for the whole database,
// so they go along when categories are moved or removed. A category stays in the list even if none
// of its consumers is usable.
void CConsumerDatabase::SetTableCategories(std::vector<CConsumerCategory> categories)
{
    for (CConsumerCategory& category : categories)
        QuorelDatabase::HoldBackAgain(category.subCategories, category.heldBack,
                                 [](const CConsumerSubCategory& sub) { return sub.IsUsable(); });
    m_categories = std::move(categories);
}

// The pointer leads into m_categories; adding a category or setting new ones can make it stale.
CConsumerCategory* CConsumerDatabase::FindCategory(const QString& name)
{
    return QuorelDatabase::FindFirstIf(m_categories, [&](const CConsumerCategory& c) { return c.Category == name; });
}

const CConsumerCategory* CConsumerDatabase::FindCategory(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(m_categories, [&](const CConsumerCategory& c) { return c.Category == name; });
}

void CConsumerDatabase::LoadTable()
{
    // The categories are built directly in the member because FindCategory() searches it during
    // the loop. Clearing it first keeps a second load from adding to the old contents.
    m_categories.clear();
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    const int categoryColumn = reader.RequiredColumn("Category");
    int columns[CConsumerSubCategory::FieldCount];
    for (int i = 0; i < CConsumerSubCategory::FieldCount; ++i)
        columns[i] = reader.RequiredColumn(kFields[i]);
    // The category that the following consumer rows belong to. It outlasts a single row because
    // those rows leave their Category empty.
    QString current;
    while (reader.Next())
    {
        const QString categoryName = reader.Text(categoryColumn);
        if (!categoryName.isEmpty())
        {
            // A category name met again adds no second category: the rows after it join the first
            // one. The other columns of a category row are not read.
            current = categoryName.trimmed();
            if (!FindCategory(current))
                m_categories.push_back(CConsumerCategory(current));
            continue;
        }
        // Looked up anew for each row, since push_back() may have moved the categories in memory.
        // Consumer rows ahead of the first category find none and are skipped.
        CConsumerCategory* category = FindCategory(current);
        if (!category)
            continue;
        CConsumerSubCategory sub;
        // The name and the unit, indexes 0 and 1, are plain text; from 2 on the fields are norms
        // and are read as number texts.
        for (int i = 0; i < CConsumerSubCategory::FieldCount; ++i)
            sub.SetField(i, i < 2 ? reader.Text(columns[i]) : reader.NumberText(columns[i]));
        // A norm that is no number or out of its range is said with the
        // consumer's name; the consumer is then held back.
        for (int i = 2; i < CConsumerSubCategory::FieldCount; ++i)
            reader.CheckedText(columns[i], *CConsumerSubCategory::FieldRange(i), sub.SubCategory);
        // So is a flow of hot or cold water above its total.
        for (const auto& [part, total] : CConsumerSubCategory::PartsOfTotals())
        {
            // Asking by the part limits the test to this one pair, so each excess gets its own
            // report. If fields 10 and 12 are both above field 8, two are made, where a call for
            // all pairs would give only the first.
            if (sub.PartAboveTotal(part) != std::make_pair(part, total))
                continue;
            QuorelDatabase::reportValueProblem(m_tableName, reader.Row(), sub.SubCategory, QLatin1String(kFields[part]),
                                               sub.Field(part),
                                               QApplication::tr("больше общего расхода %1 (%2)")
                                                   .arg(QLatin1String(kFields[total]), sub.Field(total)));
        }
        // The first consumer of a name wins within its category; the same name may occur in
        // another category. This also catches repeats of unusable consumers, since nothing is held
        // back until the loop is over.
        if (category->FindSubCategory(sub.SubCategory))
        {
            // Without the name column (said once) every row would repeat.
            if (columns[0] >= 0)
                QuorelDatabase::reportRepeatedRow(m_tableName, reader.Row(), sub.SubCategory);
            continue;
        }
        category->AddSubCategory(sub);
    }
    // Passes the finished list through the split and back into the member. Until then unusable
    // consumers stand among the usable ones.
    SetTableCategories(std::move(m_categories));
}

bool CConsumerDatabase::SaveTable()
{
    // The joined list, so that consumers held back from the modules are checked and written as
    // well.
    const std::vector<CConsumerCategory> categories = GetTableCategories();
    // Category names matter to the table's form: a row with an empty Category would be read back
    // as a consumer. They are compared trimmed because LoadTable() trims them.
    QString problem = QuorelDatabase::CheckNames(
        categories, [](const CConsumerCategory& c) { return c.Category.trimmed(); },
        QApplication::tr("категория потребителей"));
    // Consumer names are checked within one category at a time, as LoadTable() drops a repeat only
    // there. The loop stops at the first problem.
    for (auto it = categories.begin(); problem.isEmpty() && it != categories.end(); ++it)
    {
        problem = QuorelDatabase::CheckNames(
            it->subCategories, [](const CConsumerSubCategory& s) { return s.SubCategory; }, QString(),
            QuorelDatabase::UniqueOnly);
    }
    // Refused before a CTableSave is made, so no row has been inserted by then.
    if (!problem.isEmpty())
        return QuorelDatabase::CTableSave::Refuse(m_tableName, problem);
    QuorelDatabase::CTableSave save(
        m_tableName,
        QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, Category varchar, SubCategory varchar, Unit "
                       "varchar, ExpenseGeneral varchar, ExpenseHour varchar, ExpenseDayGeneral varchar, "
                       "ExpenseHotWaterSupplyDay varchar, ExpenseHourGeneral varchar, ExpenseHotWaterSupplyHour "
                       "varchar, ExpenseSecondDeviceGeneral varchar, ExpenseHourDeviceGeneral varchar, "
                       "ExpenseColdWaterSupplySecondDevice varchar, ExpenseColdWaterSupplyHourDevice varchar, "
                       "ExpenseHotWaterSupplySecondDevice varchar, ExpenseHotWaterSupplyHourDevice varchar, "
                       "ExpenseSeparateDevices varchar)"), &m_storedRows);
    // A category row fills only Category, and a consumer row everything but Category; LoadTable()
    // tells the two apart by this. SortID is left out of both, so SQLite numbers the rows as they
    // are inserted.
    const QString insertCategory = QStringLiteral("insert INTO %1 (Category) VALUES(:Category)");
    const QString insertSub = QStringLiteral(
        "insert INTO %1 (SubCategory, Unit, ExpenseGeneral, ExpenseHour, ExpenseDayGeneral, "
        "ExpenseHotWaterSupplyDay, ExpenseHourGeneral, ExpenseHotWaterSupplyHour, ExpenseSecondDeviceGeneral, "
        "ExpenseHourDeviceGeneral, ExpenseColdWaterSupplySecondDevice, ExpenseColdWaterSupplyHourDevice, "
        "ExpenseHotWaterSupplySecondDevice, ExpenseHotWaterSupplyHourDevice, ExpenseSeparateDevices) VALUES "
        "(:SubCategory, :Unit, :ExpenseGeneral, :ExpenseHour, :ExpenseDayGeneral, :ExpenseHotWaterSupplyDay, "
        ":ExpenseHourGeneral, :ExpenseHotWaterSupplyHour, :ExpenseSecondDeviceGeneral, :ExpenseHourDeviceGeneral, "
        ":ExpenseColdWaterSupplySecondDevice, :ExpenseColdWaterSupplyHourDevice, "
        ":ExpenseHotWaterSupplySecondDevice, :ExpenseHotWaterSupplyHourDevice, :ExpenseSeparateDevices)");
    for (const CConsumerCategory& category : categories)
    {
        if (!save.Insert(insertCategory, {{"Category", category.Category}}))
            break;
        for (const CConsumerSubCategory& s : category.subCategories)
        {
            // The keys match the placeholders of insertSub by name. A new field has to be added
            // here, in both statements, in kFields and kMembers, and in the ranges.
            if (!save.Insert(insertSub, {{"SubCategory", s.SubCategory},
                                         {"Unit", s.Unit},
                                         {"ExpenseGeneral", s.ExpenseGeneral},
                                         {"ExpenseHour", s.ExpenseHour},
                                         {"ExpenseDayGeneral", s.ExpenseDayGeneral},
                                         {"ExpenseHotWaterSupplyDay", s.ExpenseHotWaterSupplyDay},
                                         {"ExpenseHourGeneral", s.ExpenseHourGeneral},
                                         {"ExpenseHotWaterSupplyHour", s.ExpenseHotWaterSupplyHour},
                                         {"ExpenseSecondDeviceGeneral", s.ExpenseSecondDeviceGeneral},
                                         {"ExpenseHourDeviceGeneral", s.ExpenseHourDeviceGeneral},
                                         {"ExpenseColdWaterSupplySecondDevice", s.ExpenseColdWaterSupplySecondDevice},
                                         {"ExpenseColdWaterSupplyHourDevice", s.ExpenseColdWaterSupplyHourDevice},
                                         {"ExpenseHotWaterSupplySecondDevice", s.ExpenseHotWaterSupplySecondDevice},
                                         {"ExpenseHotWaterSupplyHourDevice", s.ExpenseHotWaterSupplyHourDevice},
                                         {"ExpenseSeparateDevices", s.ExpenseSeparateDevices}}))
                break;
        }
        // The break above leaves only the inner loop; without this test the next category would
        // still be inserted after a failure.
        if (save.Failed())
            break;
    }
    return save.Finish();
}

} // namespace QuorelConsumerDatabase
