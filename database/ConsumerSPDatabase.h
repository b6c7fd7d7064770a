#pragma once

#include "IQuorelCommonDatabase.h"
#include "QuorelExport.h"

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

    CConsumerSPSubCategory() = default;
    explicit CConsumerSPSubCategory(const QString& name) : SubCategory(name) {}

    CConsumerSPSubDevice* FindSubDevice(const QString& name);
    const CConsumerSPSubDevice* FindSubDevice(const QString& name) const;
    void AddSubDevice(const CConsumerSPSubDevice& device) { subDevices.push_back(device); }
    void RemoveSubDevice(const QString& name);
};

struct QUOREL_DATABASE_EXPORT CConsumerSPCategory
{
    QString Category;
    std::vector<CConsumerSPSubCategory> subCategories;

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

    std::vector<CConsumerSPCategory>& GetCategories() { return m_categories; }
    const std::vector<CConsumerSPCategory>& GetCategories() const { return m_categories; }

    CConsumerSPCategory* FindCategory(const QString& name);
    const CConsumerSPCategory* FindCategory(const QString& name) const;

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CConsumerSPCategory> m_categories;
};

} // namespace QuorelConsumerSPDatabase
