/*
 * Keeps the coefficient table in memory as a tree of categories, devices, marks and bore entries,
 * and converts it to and from flat rows that are written one level at a time. Loading carries the
 * last seen names from row to row to find where the next row belongs, then sets unusable entries
 * aside in their mark. The editor and the save both start from GetTableCategories, a copy with
 * those entries back in place, and SetTableCategories is the way back into the tree. The order of
 * the rows holds the hierarchy, so it must be kept when the writing or reading changes.
 */
#include "KmsDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"
#include "ReferenceRanges.h"

#include <QApplication>

#include "editors/KMSRedactorDialog.h"

namespace QuorelKmsDatabase
{

bool CKmsEntry::IsUsable() const
{
    // NumberFault answers with a text, and an empty one means the coefficient lies within the
    // range.
    return QuorelDatabase::NumberFault(KMS, QuorelDatabase::Ranges::LocalResistance).isEmpty();
}

CKmsEntry* CKmsMark::FindEntry(const QString& dup)
{
    // Searches the usable entries only: a bore that sits in heldBack is not found here. The
    // pointer leads into the vector, so adding or removing entries can invalidate it.
    return QuorelDatabase::FindFirstIf(entries, [&](const CKmsEntry& e) { return e.DUP == dup; });
}

const CKmsEntry* CKmsMark::FindEntry(const QString& dup) const
{
    return QuorelDatabase::FindFirstIf(entries, [&](const CKmsEntry& e) { return e.DUP == dup; });
}

void CKmsMark::RemoveEntry(const QString& dup)
{
    // Removes at most one entry, the first of this bore, and does not look into heldBack.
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
    // When reading is deferred, the tree stays empty until LoadTable is called.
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
    // The dialog works on a copy, so when RunRedactor returns false neither m_categories nor the
    // table has changed.
    std::vector<CKmsCategory> categories = GetTableCategories();
    if (!QuorelDatabase::RunRedactor<CKMSRedactorDialog>(categories, m_caption))
        return;
    // The edited tree must be set before the save, because SaveTable takes its data from
    // m_categories and not from the dialog's copy.
    SetTableCategories(std::move(categories));
    SaveTable();
}

std::vector<CKmsCategory> CKmsDatabase::GetTableCategories() const
{
    std::vector<CKmsCategory> categories = m_categories;
    // TakeBack also empties heldBack in the copy, so no entry occurs twice in the result. With
    // coefficients 0.5, -1 and 2, the tree has 0.5 and 2 and holds -1 with index 1; here -1 is
    // inserted at position 1 again.
    for (CKmsCategory& category : categories)
        for (CKmsDevice& device : category.devices)
            for (CKmsMark& mark : device.marks)
                QuorelDatabase::TakeBack(mark.entries, mark.heldBack);
    return categories;
}

void CKmsDatabase::SetTableCategories(std::vector<CKmsCategory> categories)
{
    // Marks may come with or without held entries: the held ones are first merged back, then the
    // whole list is divided afresh. An entry corrected in the editor so becomes usable, and one
    // given a bad value is held back.
    for (CKmsCategory& category : categories)
        for (CKmsDevice& device : category.devices)
            for (CKmsMark& mark : device.marks)
                QuorelDatabase::HoldBackAgain(mark.entries, mark.heldBack,
                                              [](const CKmsEntry& entry) { return entry.IsUsable(); });
    m_categories = std::move(categories);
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
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    const int categoryColumn = reader.RequiredColumn("CategoryName");
    const int deviceColumn = reader.RequiredColumn("DevicesHeating");
    const int markColumn = reader.RequiredColumn("Number_Mark");
    const int dupColumn = reader.RequiredColumn("DUP");
    const int kmsColumn = reader.RequiredColumn("KMS");
    const int imageColumn = reader.RequiredColumn("Image");
    const int pictureColumn = reader.RequiredColumn("DevicesHeatingImage");
    const int commentColumn = reader.RequiredColumn("Comment");
    // Cleared before the column check, so a table that cannot be read leaves an empty tree and not
    // the data of an earlier load.
    m_categories.clear();
    // Without the level columns the rows cannot be told apart: the table is
    // not read (the missing column is said).
    if (categoryColumn < 0 || deviceColumn < 0 || markColumn < 0)
        return;
    // The names last seen, carried from row to row because an empty name means "as before". Rows
    // for category A, device B and mark C each add one level; a following row with only bore 20
    // and 1.5 finds all three by the carried names and becomes an entry of C.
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
            // The row adds this one level only. The push may move the elements of the vector,
            // which does no harm because the levels are looked up anew for each row.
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
        // A coefficient that is no number or out of its range is said with
        // the mark's name; the entry is then held back.
        reader.CheckedNumber(kmsColumn, QuorelDatabase::Ranges::LocalResistance,
                             currentMark + QStringLiteral(", ") + entry.DUP);
        m->AddEntry(entry);
    }
    // Divides the loaded entries into usable and held ones. The tree is moved into the parameter
    // and from there back into the member, so nothing is copied.
    SetTableCategories(std::move(m_categories));
}

bool CKmsDatabase::SaveTable()
{
    // Every level is found again by its name on the next load.
    const std::vector<CKmsCategory> categories = GetTableCategories();
    // Checked before the save object exists, so a refused tree never gets as far as an insert.
    // Names are compared within their parent only: two devices may each have a mark of the same
    // name.
    QString problem = QuorelDatabase::CheckNames(
        categories, [](const CKmsCategory& c) { return c.CategoryName; }, QApplication::tr("категория"));
    // The loops stop at the first problem, so its text is the one passed to Refuse.
    for (auto c = categories.begin(); problem.isEmpty() && c != categories.end(); ++c)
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
                                                   "Comment varchar)"), &m_storedRows);
    // Each statement fills the columns of its own level only; the load takes the levels above from
    // the preceding rows.
    const QString insertCategory = QStringLiteral("insert INTO %1 (CategoryName) VALUES(:CategoryName)");
    const QString insertDevice = QStringLiteral("insert INTO %1 (DevicesHeating) VALUES(:DevicesHeating)");
    const QString insertMark = QStringLiteral(
        "insert INTO %1 (Number_Mark, DevicesHeatingImage) VALUES(:Number_Mark, :DevicesHeatingImage)");
    const QString insertEntry =
        QStringLiteral("insert INTO %1 (DUP, KMS, Image, Comment) VALUES(:DUP, :KMS, :Image, :Comment)");
    for (const CKmsCategory& category : categories)
    {
        // A break further in leaves just its own loop, so each outer level asks Failed() before it
        // inserts anything more.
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
    // Reached after a failed insert as well; the result of Finish is what the caller gets.
    return save.Finish();
}

} // namespace QuorelKmsDatabase
