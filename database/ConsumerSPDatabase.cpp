#include "ConsumerSPDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"

#include <QApplication>
#include <QDebug>

#include "editors/ConsumerSPRedactorDialog.h"

namespace QuorelConsumerSPDatabase
{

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
    if (QuorelDatabase::RunRedactor<CConsumerSPRedactorDialog>(m_categories, m_caption))
        SaveTable();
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
    m_categories.clear();
    QuorelDatabase::CTableReader reader(m_tableName);
    const int categoryColumn = reader.Column("Category");
    const int subColumn = reader.Column("SubCategory");
    const int deviceColumn = reader.Column("SubDevice");
    const int unitColumn = reader.Column("Unit");
    const int generalColumn = reader.Column("ExpenseGeneral");
    const int hourColumn = reader.Column("ExpenseHour");
    const int durationColumn = reader.Column("DrawDuration");
    const int xvsColumn = reader.Column("ExpenseXVS");
    const int gvsColumn = reader.Column("ExpenseGVS");
    const int separateColumn = reader.Column("ExpenseSeparateDevices");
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
            category->AddSubCategory(sub);
            continue;
        }
        CConsumerSPSubCategory* sub = category ? category->FindSubCategory(currentSub) : nullptr;
        if (!sub)
        {
            qCritical() << "[ERROR] ConsumerSP subcategory not found!" << currentSub;
            continue;
        }
        const CConsumerSPSubDevice device(reader.Text(deviceColumn).trimmed(), reader.NumberText(xvsColumn).trimmed(),
                                          reader.NumberText(gvsColumn).trimmed(),
                                          reader.NumberText(separateColumn).trimmed());
        if (sub->FindSubDevice(device.SubDevice))
        {
            qCritical() << "[ERROR] ConsumerSP subdevice already found!" << device.SubDevice;
            continue;
        }
        sub->AddSubDevice(device);
    }
}

bool CConsumerSPDatabase::SaveTable()
{
    QString problem = QuorelDatabase::CheckNames(
        m_categories, [](const CConsumerSPCategory& c) { return c.Category.trimmed(); },
        QApplication::tr("категория потребителей"));
    for (auto c = m_categories.begin(); problem.isEmpty() && c != m_categories.end(); ++c)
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
                       "varchar, ExpenseXVS varchar, ExpenseGVS varchar, ExpenseSeparateDevices varchar)"));
    const QString insertCategory = QStringLiteral("insert INTO %1 (Category) VALUES(:Category)");
    const QString insertSub = QStringLiteral(
        "insert INTO %1 (SubCategory, Unit, ExpenseGeneral, ExpenseHour, DrawDuration) VALUES(:SubCategory, :Unit, "
        ":ExpenseGeneral, :ExpenseHour, :DrawDuration)");
    const QString insertDevice = QStringLiteral(
        "insert INTO %1 (SubDevice, ExpenseXVS, ExpenseGVS, ExpenseSeparateDevices) VALUES(:SubDevice, "
        ":ExpenseXVS, :ExpenseGVS, :ExpenseSeparateDevices)");
    for (const CConsumerSPCategory& category : m_categories)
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
