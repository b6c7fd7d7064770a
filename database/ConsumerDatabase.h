#pragma once

#include "IQuorelCommonDatabase.h"
#include "QuorelExport.h"

#include <QString>

#include <vector>

namespace QuorelConsumerDatabase
{

// One water consumer after SNiP 2.04.01-85 with its norms as stored text.
struct QUOREL_DATABASE_EXPORT CConsumerSubCategory
{
    QString SubCategory;                          // consumer name
    QString Unit;                                 // unit the norms refer to
    QString ExpenseGeneral;                       // l/day, total, average day
    QString ExpenseHour;                          // l/day, hot water, average day
    QString ExpenseDayGeneral;                    // l/day, total, day of greatest use
    QString ExpenseHotWaterSupplyDay;             // l/day, hot, day of greatest use
    QString ExpenseHourGeneral;                   // l/h, total, hour of greatest use
    QString ExpenseHotWaterSupplyHour;            // l/h, hot, hour of greatest use
    QString ExpenseSecondDeviceGeneral;           // l/s, one device, total
    QString ExpenseHourDeviceGeneral;             // l/h, one device, total
    QString ExpenseColdWaterSupplySecondDevice;   // l/s, one device, cold
    QString ExpenseColdWaterSupplyHourDevice;     // l/h, one device, cold
    QString ExpenseHotWaterSupplySecondDevice;    // l/s, one device, hot
    QString ExpenseHotWaterSupplyHourDevice;      // l/h, one device, hot
    QString ExpenseSeparateDevices;               // l/s, sewage of one device

    CConsumerSubCategory() = default;
    explicit CConsumerSubCategory(const QString& name) : SubCategory(name) {}

    // Number of fields and access by position, in the order above.
    static constexpr int FieldCount = 15;
    static const char* FieldName(int index);
    const QString& Field(int index) const;
    void SetField(int index, const QString& value);
};

struct QUOREL_DATABASE_EXPORT CConsumerCategory
{
    QString Category;
    std::vector<CConsumerSubCategory> subCategories;

    CConsumerCategory() = default;
    explicit CConsumerCategory(const QString& name) : Category(name) {}

    CConsumerSubCategory* FindSubCategory(const QString& name);
    const CConsumerSubCategory* FindSubCategory(const QString& name) const;
    void AddSubCategory(const CConsumerSubCategory& sub) { subCategories.push_back(sub); }
    void RemoveSubCategory(const QString& name);
};

// Water consumers after SNiP (type 15, "Потребители", table CONSUMERS).
class QUOREL_DATABASE_EXPORT CConsumerDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CConsumerDatabase();
    ~CConsumerDatabase() override;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    std::vector<CConsumerCategory>& GetCategories() { return m_categories; }
    const std::vector<CConsumerCategory>& GetCategories() const { return m_categories; }

    CConsumerCategory* FindCategory(const QString& name);
    const CConsumerCategory* FindCategory(const QString& name) const;

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CConsumerCategory> m_categories;
};

} // namespace QuorelConsumerDatabase
