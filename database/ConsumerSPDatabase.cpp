#include "ConsumerSPDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"
#include "ReferenceRanges.h"

#include <QApplication>
#include <QDebug>

#include "editors/ConsumerSPRedactorDialog.h"

namespace QuorelConsumerSPDatabase
{

bool CConsumerSPSubDevice::IsUsable() const
{
    namespace Ranges = QuorelDatabase::Ranges;
    return QuorelDatabase::NumberFits(ExpenseXVS, Ranges::WaterPerHour)
        && QuorelDatabase::NumberFits(ExpenseGVS, Ranges::WaterPerHour)
        && QuorelDatabase::NumberFits(ExpenseSeparateDevices, Ranges::WaterPerSecond);
}

bool CConsumerSPSubCategory::IsUsable() const
{
    namespace Ranges = QuorelDatabase::Ranges;
    return QuorelDatabase::NumberFits(ExpenseGeneral, Ranges::WaterPerDay)
        && QuorelDatabase::NumberFits(ExpenseHour, Ranges::WaterPerDay)
        && QuorelDatabase::NumberFits(DrawDuration, Ranges::DrawDuration);
}

CConsumerSPSubDevice* CConsumerSPSubCategory::FindSubDevice(const QString& name)
{
    return QuorelDatabase::FindFirstIf(subDevices, [&](const CConsumerSPSubDevice& d) { return d.SubDevice == name; });
}

const CConsumerSPSubDevice* CConsumerSPSubCategory::FindSubDevice(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(subDevices, [&](const CConsumerSPSubDevice& d) { return d.SubDevice == name; });
}

void CConsumerSPSubCategory::RemoveSubDevice(const QString& name)
{
    QuorelDatabase::EraseFirstIf(subDevices, [&](const CConsumerSPSubDevice& d) { return d.SubDevice == name; });
}

CConsumerSPSubCategory* CConsumerSPCategory::FindSubCategory(const QString& name)
{
    return QuorelDatabase::FindFirstIf(subCategories,
                                       [&](const CConsumerSPSubCategory& s) { return s.SubCategory == name; });
}

const CConsumerSPSubCategory* CConsumerSPCategory::FindSubCategory(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(subCategories,
                                       [&](const CConsumerSPSubCategory& s) { return s.SubCategory == name; });
}

void CConsumerSPCategory::RemoveSubCategory(const QString& name)
{
    QuorelDatabase::EraseFirstIf(subCategories,
                                 [&](const CConsumerSPSubCategory& s) { return s.SubCategory == name; });
}

CConsumerSPDatabase::CConsumerSPDatabase()
{
    m_tableName = QStringLiteral("SPCONSUMERS");
    m_caption = QApplication::tr("Потребители СП 2012");
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CConsumerSPDatabase::~CConsumerSPDatabase() = default;

int CConsumerSPDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseConsumersSP;
}

void CConsumerSPDatabase::ShowRedactor()
{
    std::vector<CConsumerSPCategory> categories = GetTableCategories();
    if (!QuorelDatabase::RunRedactor<CConsumerSPRedactorDialog>(categories, m_caption))
        return;
    SetTableCategories(std::move(categories));
    SaveTable();
}

std::vector<CConsumerSPCategory> CConsumerSPDatabase::GetTableCategories() const
{
    std::vector<CConsumerSPCategory> categories = m_categories;
    for (CConsumerSPCategory& category : categories)
    {
        QuorelDatabase::TakeBack(category.subCategories, category.heldBack);
        for (CConsumerSPSubCategory& sub : category.subCategories)
            QuorelDatabase::TakeBack(sub.subDevices, sub.heldDevices);
    }
    return categories;
}

void CConsumerSPDatabase::SetTableCategories(std::vector<CConsumerSPCategory> categories)
{
    for (CConsumerSPCategory& category : categories)
    {
        // A consumer held back keeps every device with it.
        QuorelDatabase::TakeBack(category.subCategories, category.heldBack);
        for (CConsumerSPSubCategory& sub : category.subCategories)
            QuorelDatabase::TakeBack(sub.subDevices, sub.heldDevices);
        QuorelDatabase::HoldBack(category.subCategories, category.heldBack,
                                 [](const CConsumerSPSubCategory& sub) { return sub.IsUsable(); });
        for (CConsumerSPSubCategory& sub : category.subCategories)
            QuorelDatabase::HoldBack(sub.subDevices, sub.heldDevices,
                                     [](const CConsumerSPSubDevice& device) { return device.IsUsable(); });
    }
    m_categories = std::move(categories);
}

CConsumerSPCategory* CConsumerSPDatabase::FindCategory(const QString& name)
{
    return QuorelDatabase::FindFirstIf(m_categories, [&](const CConsumerSPCategory& c) { return c.Category == name; });
}

const CConsumerSPCategory* CConsumerSPDatabase::FindCategory(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(m_categories, [&](const CConsumerSPCategory& c) { return c.Category == name; });
}

void CConsumerSPDatabase::LoadTable()
{
    namespace Ranges = QuorelDatabase::Ranges;
    m_categories.clear();
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    const int categoryColumn = reader.RequiredColumn("Category");
    const int subColumn = reader.RequiredColumn("SubCategory");
    const int deviceColumn = reader.RequiredColumn("SubDevice");
    const int unitColumn = reader.RequiredColumn("Unit");
    const int generalColumn = reader.RequiredColumn("ExpenseGeneral");
    const int hourColumn = reader.RequiredColumn("ExpenseHour");
    const int durationColumn = reader.RequiredColumn("DrawDuration");
    const int xvsColumn = reader.RequiredColumn("ExpenseXVS");
    const int gvsColumn = reader.RequiredColumn("ExpenseGVS");
    const int separateColumn = reader.RequiredColumn("ExpenseSeparateDevices");
    QString currentCategory;
    QString currentSub;
    while (reader.Next())
    {
        const QString categoryText = reader.Text(categoryColumn);
        const QString subText = reader.Text(subColumn);
        if (!categoryText.isEmpty())
        {
            currentCategory = categoryText.trimmed();
            if (!FindCategory(currentCategory))
                m_categories.push_back(CConsumerSPCategory(currentCategory));
            continue;
        }
        CConsumerSPCategory* category = FindCategory(currentCategory);
        if (!subText.isEmpty())
        {
            currentSub = subText.trimmed();
            if (!category || category->FindSubCategory(currentSub))
                continue;
            CConsumerSPSubCategory sub(currentSub);
            sub.Unit = reader.Text(unitColumn).trimmed();
            sub.ExpenseGeneral = reader.NumberText(generalColumn).trimmed();
            sub.ExpenseHour = reader.NumberText(hourColumn).trimmed();
            sub.DrawDuration = reader.NumberText(durationColumn).trimmed();
            // A norm that is no number or out of its range is said with the
            // consumer's name; the consumer is then held back.
            reader.CheckedText(generalColumn, Ranges::WaterPerDay, currentSub);
            reader.CheckedText(hourColumn, Ranges::WaterPerDay, currentSub);
            reader.CheckedText(durationColumn, Ranges::DrawDuration, currentSub);
            category->AddSubCategory(sub);
            continue;
        }
        CConsumerSPSubCategory* sub = category ? category->FindSubCategory(currentSub) : nullptr;
        if (!sub)
        {
            // Without the name columns (said once) no row has a group.
            if (categoryColumn >= 0 && subColumn >= 0)
                QuorelDatabase::reportRowWithoutGroup(m_tableName, reader.Row());
            continue;
        }
        const CConsumerSPSubDevice device(reader.Text(deviceColumn).trimmed(), reader.NumberText(xvsColumn).trimmed(),
                                          reader.NumberText(gvsColumn).trimmed(),
                                          reader.NumberText(separateColumn).trimmed());
        if (sub->FindSubDevice(device.SubDevice))
        {
            if (deviceColumn >= 0)
                QuorelDatabase::reportRepeatedRow(m_tableName, reader.Row(), device.SubDevice);
            continue;
        }
        const QString name = currentSub + QStringLiteral(": ") + device.SubDevice;
        reader.CheckedText(xvsColumn, Ranges::WaterPerHour, name);
        reader.CheckedText(gvsColumn, Ranges::WaterPerHour, name);
        reader.CheckedText(separateColumn, Ranges::WaterPerSecond, name);
        sub->AddSubDevice(device);
    }
    SetTableCategories(std::move(m_categories));
}

bool CConsumerSPDatabase::SaveTable()
{
    const std::vector<CConsumerSPCategory> categories = GetTableCategories();
    QString problem = QuorelDatabase::CheckNames(
        categories, [](const CConsumerSPCategory& c) { return c.Category.trimmed(); },
        QApplication::tr("категория потребителей"));
    for (auto c = categories.begin(); problem.isEmpty() && c != categories.end(); ++c)
    {
        problem = QuorelDatabase::CheckNames(
            c->subCategories, [](const CConsumerSPSubCategory& s) { return s.SubCategory.trimmed(); },
            QApplication::tr("потребитель"));
        for (auto s = c->subCategories.begin(); problem.isEmpty() && s != c->subCategories.end(); ++s)
        {
            problem = QuorelDatabase::CheckNames(
                s->subDevices, [](const CConsumerSPSubDevice& d) { return d.SubDevice.trimmed(); }, QString(),
                QuorelDatabase::UniqueOnly);
        }
    }
    if (!problem.isEmpty())
        return QuorelDatabase::CTableSave::Refuse(m_tableName, problem);
    QuorelDatabase::CTableSave save(
        m_tableName,
        QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, Category varchar, SubCategory varchar, "
                       "SubDevice varchar, Unit varchar, ExpenseGeneral varchar, ExpenseHour varchar, DrawDuration "
                       "varchar, ExpenseXVS varchar, ExpenseGVS varchar, ExpenseSeparateDevices varchar)"), &m_storedRows);
    const QString insertCategory = QStringLiteral("insert INTO %1 (Category) VALUES(:Category)");
    const QString insertSub = QStringLiteral(
        "insert INTO %1 (SubCategory, Unit, ExpenseGeneral, ExpenseHour, DrawDuration) VALUES(:SubCategory, :Unit, "
        ":ExpenseGeneral, :ExpenseHour, :DrawDuration)");
    const QString insertDevice = QStringLiteral(
        "insert INTO %1 (SubDevice, ExpenseXVS, ExpenseGVS, ExpenseSeparateDevices) VALUES(:SubDevice, "
        ":ExpenseXVS, :ExpenseGVS, :ExpenseSeparateDevices)");
    for (const CConsumerSPCategory& category : categories)
    {
        if (save.Failed() || !save.Insert(insertCategory, {{"Category", category.Category}}))
            break;
        for (const CConsumerSPSubCategory& sub : category.subCategories)
        {
            if (save.Failed() || !save.Insert(insertSub, {{"SubCategory", sub.SubCategory},
                                                          {"Unit", sub.Unit},
                                                          {"ExpenseGeneral", sub.ExpenseGeneral},
                                                          {"ExpenseHour", sub.ExpenseHour},
                                                          {"DrawDuration", sub.DrawDuration}}))
                break;
            for (const CConsumerSPSubDevice& device : sub.subDevices)
            {
                if (!save.Insert(insertDevice, {{"SubDevice", device.SubDevice},
                                                {"ExpenseXVS", device.ExpenseXVS},
                                                {"ExpenseGVS", device.ExpenseGVS},
                                                {"ExpenseSeparateDevices", device.ExpenseSeparateDevices}}))
                    break;
            }
        }
    }
    return save.Finish();
}

} // namespace QuorelConsumerSPDatabase
