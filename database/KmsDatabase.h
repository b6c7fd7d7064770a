#pragma once

#include "IQuorelCommonDatabase.h"
#include "HeldBackRecords.h"
#include "QuorelExport.h"
#include "StoredRows.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace QuorelKmsDatabase
{

// The coefficient of local resistance of one nominal bore.
struct QUOREL_DATABASE_EXPORT CKmsEntry
{
    QString DUP;       // nominal bore, the key within its mark
    double KMS = 0.0;  // coefficient of local resistance
    QByteArray Image;  // sketch, BMP bytes; may be empty
    QString Comment;

    CKmsEntry() = default;
    CKmsEntry(const QString& dup, double kms, const QByteArray& image, const QString& comment)
        : DUP(dup), KMS(kms), Image(image), Comment(comment)
    {
    }

    // Whether the coefficient lies within its range (from 0): only such an
    // entry is computed with.
    bool IsUsable() const;
};

// A mark (variant) of a device with its picture and its bores.
struct QUOREL_DATABASE_EXPORT CKmsMark
{
    QString Number_Mark;
    QByteArray DevicesHeatingImage;  // picture of the device, BMP bytes; may be empty
    std::vector<CKmsEntry> entries;
    // The mark's bores held back as unusable (said at start): never computed
    // with, kept for the editor and the save.
    QuorelDatabase::CHeldBackList<CKmsEntry> heldBack;

    CKmsMark() = default;
    CKmsMark(const QString& name, const QByteArray& image) : Number_Mark(name), DevicesHeatingImage(image) {}

    void SetImage(const QByteArray& image) { DevicesHeatingImage = image; }
    CKmsEntry* FindEntry(const QString& dup);
    const CKmsEntry* FindEntry(const QString& dup) const;
    void AddEntry(const CKmsEntry& entry) { entries.push_back(entry); }
    void RemoveEntry(const QString& dup);
    void ClearEntries() { entries.clear(); }
};

// A device (element type) with its marks.
struct QUOREL_DATABASE_EXPORT CKmsDevice
{
    QString DevicesHeating;
    std::vector<CKmsMark> marks;

    CKmsDevice() = default;
    explicit CKmsDevice(const QString& name) : DevicesHeating(name) {}

    CKmsMark* FindMark(const QString& name);
    const CKmsMark* FindMark(const QString& name) const;
    void AddMark(const CKmsMark& mark) { marks.push_back(mark); }
    void RemoveMark(const QString& name);
};

// A category of devices.
struct QUOREL_DATABASE_EXPORT CKmsCategory
{
    QString CategoryName;
    std::vector<CKmsDevice> devices;

    CKmsCategory() = default;
    explicit CKmsCategory(const QString& name) : CategoryName(name) {}

    CKmsDevice* FindDevice(const QString& name);
    const CKmsDevice* FindDevice(const QString& name) const;
    void AddDevice(const CKmsDevice& device) { devices.push_back(device); }
    void RemoveDevice(const QString& name);
};

// Local-resistance coefficients (type 16, "КМС", table KMS).
class QUOREL_DATABASE_EXPORT CKmsDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CKmsDatabase();
    ~CKmsDatabase() override;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    // The categories with their usable entries: what the modules compute
    // with.
    std::vector<CKmsCategory>& GetCategories() { return m_categories; }
    const std::vector<CKmsCategory>& GetCategories() const { return m_categories; }
    // The categories with every entry the table holds, the unusable ones
    // (said at start) in their places: what the editor shows and the save
    // writes.
    std::vector<CKmsCategory> GetTableCategories() const;
    // Takes the categories as the table is to hold them; unusable entries are
    // held back from GetCategories().
    void SetTableCategories(std::vector<CKmsCategory> categories);

    CKmsCategory* FindCategory(const QString& name);
    const CKmsCategory* FindCategory(const QString& name) const;

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CKmsCategory> m_categories;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelKmsDatabase
