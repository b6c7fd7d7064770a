#include "KmsDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"

#include <QApplication>

#include "editors/KMSRedactorDialog.h"

namespace QuorelKmsDatabase
{

CKmsEntry* CKmsMark::FindEntry(const QString& dup)
{
    return QuorelDatabase::FindFirstIf(entries, [&](const CKmsEntry& e) { return e.DUP == dup; });
}

const CKmsEntry* CKmsMark::FindEntry(const QString& dup) const
{
    return QuorelDatabase::FindFirstIf(entries, [&](const CKmsEntry& e) { return e.DUP == dup; });
}

void CKmsMark::RemoveEntry(const QString& dup)
{
    QuorelDatabase::EraseFirstIf(entries, [&](const CKmsEntry& e) { return e.DUP == dup; });
}

CKmsMark* CKmsDevice::FindMark(const QString& name)
{
    return QuorelDatabase::FindFirstIf(marks, [&](const CKmsMark& m) { return m.Number_Mark == name; });
}

const CKmsMark* CKmsDevice::FindMark(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(marks, [&](const CKmsMark& m) { return m.Number_Mark == name; });
}

void CKmsDevice::RemoveMark(const QString& name)
{
    QuorelDatabase::EraseFirstIf(marks, [&](const CKmsMark& m) { return m.Number_Mark == name; });
}

CKmsDevice* CKmsCategory::FindDevice(const QString& name)
{
    return QuorelDatabase::FindFirstIf(devices, [&](const CKmsDevice& d) { return d.DevicesHeating == name; });
}

const CKmsDevice* CKmsCategory::FindDevice(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(devices, [&](const CKmsDevice& d) { return d.DevicesHeating == name; });
}

void CKmsCategory::RemoveDevice(const QString& name)
{
    QuorelDatabase::EraseFirstIf(devices, [&](const CKmsDevice& d) { return d.DevicesHeating == name; });
}

CKmsDatabase::CKmsDatabase()
{
    m_tableName = QStringLiteral("KMS");
    m_caption = QApplication::tr("КМС");
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CKmsDatabase::~CKmsDatabase() = default;

int CKmsDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseKms;
}

void CKmsDatabase::ShowRedactor()
{
    if (QuorelDatabase::RunRedactor<CKMSRedactorDialog>(m_categories, m_caption))
        SaveTable();
}

CKmsCategory* CKmsDatabase::FindCategory(const QString& name)
{
    return QuorelDatabase::FindFirstIf(m_categories, [&](const CKmsCategory& c) { return c.CategoryName == name; });
}

const CKmsCategory* CKmsDatabase::FindCategory(const QString& name) const
{
    return QuorelDatabase::FindFirstIf(m_categories, [&](const CKmsCategory& c) { return c.CategoryName == name; });
}

void CKmsDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName);
    const int categoryColumn = reader.Column("CategoryName");
    const int deviceColumn = reader.Column("DevicesHeating");
    const int markColumn = reader.Column("Number_Mark");
    const int dupColumn = reader.Column("DUP");
    const int kmsColumn = reader.Column("KMS");
    const int imageColumn = reader.Column("Image");
    const int pictureColumn = reader.Column("DevicesHeatingImage");
    const int commentColumn = reader.Column("Comment");
    m_categories.clear();
    QString currentCategory;
    QString currentDevice;
    QString currentMark;
    while (reader.Next())
    {
        const CKmsCategory category(reader.Text(categoryColumn));
        const CKmsDevice device(reader.Text(deviceColumn));
        const CKmsMark mark(reader.Text(markColumn), reader.Bytes(pictureColumn));
        const CKmsEntry entry(reader.Text(dupColumn), reader.Double(kmsColumn), reader.Bytes(imageColumn),
                              reader.Text(commentColumn));
        if (!category.CategoryName.isEmpty())
            currentCategory = category.CategoryName;
        if (!device.DevicesHeating.isEmpty())
            currentDevice = device.DevicesHeating;
        if (!mark.Number_Mark.isEmpty())
            currentMark = mark.Number_Mark;

        // The row is filed at the first level that is missing.
        CKmsCategory* c = FindCategory(currentCategory);
        if (!c)
        {
            m_categories.push_back(category);
            continue;
        }
        CKmsDevice* d = c->FindDevice(currentDevice);
        if (!d)
        {
            c->AddDevice(device);
            continue;
        }
        CKmsMark* m = d->FindMark(currentMark);
        if (!m)
        {
            d->AddMark(mark);
            continue;
        }
        m->AddEntry(entry);
    }
}

bool CKmsDatabase::SaveTable()
{
    // Every level is found again by its name on the next load.
    QString problem = QuorelDatabase::CheckNames(
        m_categories, [](const CKmsCategory& c) { return c.CategoryName; }, QApplication::tr("категория"));
    for (auto c = m_categories.begin(); problem.isEmpty() && c != m_categories.end(); ++c)
    {
        problem = QuorelDatabase::CheckNames(
            c->devices, [](const CKmsDevice& d) { return d.DevicesHeating; }, QApplication::tr("элемент"));
        for (auto d = c->devices.begin(); problem.isEmpty() && d != c->devices.end(); ++d)
        {
            problem = QuorelDatabase::CheckNames(
                d->marks, [](const CKmsMark& m) { return m.Number_Mark; }, QApplication::tr("марка"));
        }
    }
    if (!problem.isEmpty())
        return QuorelDatabase::CTableSave::Refuse(m_tableName, problem);
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, CategoryName "
                                                   "varchar, DevicesHeating varchar, Number_Mark varchar, DUP "
                                                   "varchar, KMS varchar, DevicesHeatingImage BLOB, Image BLOB, "
                                                   "Comment varchar)"));
    const QString insertCategory = QStringLiteral("insert INTO %1 (CategoryName) VALUES(:CategoryName)");
    const QString insertDevice = QStringLiteral("insert INTO %1 (DevicesHeating) VALUES(:DevicesHeating)");
    const QString insertMark = QStringLiteral(
        "insert INTO %1 (Number_Mark, DevicesHeatingImage) VALUES(:Number_Mark, :DevicesHeatingImage)");
    const QString insertEntry =
        QStringLiteral("insert INTO %1 (DUP, KMS, Image, Comment) VALUES(:DUP, :KMS, :Image, :Comment)");
    for (const CKmsCategory& category : m_categories)
    {
        if (save.Failed() || !save.Insert(insertCategory, {{"CategoryName", category.CategoryName}}))
            break;
        for (const CKmsDevice& device : category.devices)
        {
            if (save.Failed() || !save.Insert(insertDevice, {{"DevicesHeating", device.DevicesHeating}}))
                break;
            for (const CKmsMark& mark : device.marks)
            {
                if (save.Failed()
                    || !save.Insert(insertMark, {{"Number_Mark", mark.Number_Mark},
                                                 {"DevicesHeatingImage", mark.DevicesHeatingImage}}))
                    break;
                for (const CKmsEntry& entry : mark.entries)
                {
                    if (!save.Insert(insertEntry, {{"DUP", entry.DUP},
                                                   {"KMS", entry.KMS},
                                                   {"Image", entry.Image},
                                                   {"Comment", entry.Comment}}))
                        break;
                }
            }
        }
    }
    return save.Finish();
}

} // namespace QuorelKmsDatabase
