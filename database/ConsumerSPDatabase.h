#pragma once

#include "IQuorelCommonDatabase.h"
#include "HeldBackRecords.h"
#include "QuorelExport.h"
#include "StoredRows.h"

#include <QString>

#include <vector>

namespace QuorelConsumerSPDatabase
{

// A sanitary device of a consumer after SP 30.13330.2012.
struct QUOREL_DATABASE_EXPORT CConsumerSPSubDevice
{
    QString SubDevice;               // device name
    QString ExpenseXVS;              // l/h, average hourly, cold water
    QString ExpenseGVS;              // l/h, average hourly, hot water
    QString ExpenseSeparateDevices;  // l/s, maximum sewage flow

    CConsumerSPSubDevice() = default;
    explicit CConsumerSPSubDevice(const QString& name) : SubDevice(name) {}
    CConsumerSPSubDevice(const QString& name, const QString& xvs, const QString& gvs, const QString& separate)
        : SubDevice(name), ExpenseXVS(xvs), ExpenseGVS(gvs), ExpenseSeparateDevices(separate)
    {
    }

    // Whether each flow is empty or a number within its range (hourly flows
    // in l/h, the sewage flow in l/s, from 0): only such a device is
    // computed with.
    bool IsUsable() const;
};

// A consumer with its norms and devices.
struct QUOREL_DATABASE_EXPORT CConsumerSPSubCategory
{
    QString SubCategory;     // consumer name
    QString Unit;            // unit the norms refer to
    QString ExpenseGeneral;  // l/day, total
    QString ExpenseHour;     // l/day, hot water
    QString DrawDuration;    // h
    std::vector<CConsumerSPSubDevice> subDevices;
    // The consumer's devices held back as unusable (said at start): never
    // computed with, kept for the editor and the save.
    QuorelDatabase::CHeldBackList<CConsumerSPSubDevice> heldDevices;

    CConsumerSPSubCategory() = default;
    explicit CConsumerSPSubCategory(const QString& name) : SubCategory(name) {}

    CConsumerSPSubDevice* FindSubDevice(const QString& name);
    const CConsumerSPSubDevice* FindSubDevice(const QString& name) const;
    void AddSubDevice(const CConsumerSPSubDevice& device) { subDevices.push_back(device); }
    void RemoveSubDevice(const QString& name);

    // Whether each norm is empty or a number within its range (l/day from
    // 0, the draw duration above 0 and up to 24 h): only such a consumer is
    // computed with.
    bool IsUsable() const;
};

struct QUOREL_DATABASE_EXPORT CConsumerSPCategory
{
    QString Category;
    std::vector<CConsumerSPSubCategory> subCategories;
    // The category's consumers held back as unusable (said at start), each
    // with its devices: never computed with, kept for the editor and the
    // save.
    QuorelDatabase::CHeldBackList<CConsumerSPSubCategory> heldBack;

    CConsumerSPCategory() = default;
    explicit CConsumerSPCategory(const QString& name) : Category(name) {}

    CConsumerSPSubCategory* FindSubCategory(const QString& name);
    const CConsumerSPSubCategory* FindSubCategory(const QString& name) const;
    void AddSubCategory(const CConsumerSPSubCategory& sub) { subCategories.push_back(sub); }
    void RemoveSubCategory(const QString& name);
};

// Water consumers after SP (type 22, "Потребители СП 2012", table SPCONSUMERS).
class QUOREL_DATABASE_EXPORT CConsumerSPDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CConsumerSPDatabase();
    ~CConsumerSPDatabase() override;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    // The categories with their usable consumers and devices: what the
    // modules compute with.
    std::vector<CConsumerSPCategory>& GetCategories() { return m_categories; }
    const std::vector<CConsumerSPCategory>& GetCategories() const { return m_categories; }
    // The categories with every consumer and device the table holds, the
    // unusable ones (said at start) in their places: what the editor shows
    // and the save writes.
    std::vector<CConsumerSPCategory> GetTableCategories() const;
    // Takes the categories as the table is to hold them; unusable consumers
    // and devices are held back from GetCategories().
    void SetTableCategories(std::vector<CConsumerSPCategory> categories);

    CConsumerSPCategory* FindCategory(const QString& name);
    const CConsumerSPCategory* FindCategory(const QString& name) const;

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CConsumerSPCategory> m_categories;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelConsumerSPDatabase
