#pragma once

#include "IQuorelCommonDatabase.h"
#include "HeldBackRecords.h"
#include "QuorelExport.h"
#include "StoredRows.h"

#include <QString>

#include <utility>
#include <vector>

namespace QuorelDatabase
{
struct CNumberRange;
}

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
    // The range of a numeric field (from 2 on: norms in l/day and l/h,
    // flows in l/s and l/h); null for the name and the unit.
    static const QuorelDatabase::CNumberRange* FieldRange(int index);
    // The flows of hot or cold water that are part of a total flow, as
    // pairs of field indexes {part, total}: a part is never above its total.
    static const std::vector<std::pair<int, int>>& PartsOfTotals();
    // The first pair {part, total} (of those holding the field involving,
    // or of all with -1) whose part, a number, is above its total, a
    // number; {-1, -1} when there is none.
    std::pair<int, int> PartAboveTotal(int involving = -1) const;

    // Whether every numeric field is empty or a number within its range and
    // no part is above its total: only such a consumer is computed with.
    bool IsUsable() const;
};

struct QUOREL_DATABASE_EXPORT CConsumerCategory
{
    QString Category;
    std::vector<CConsumerSubCategory> subCategories;
    // The category's consumers held back as unusable (said at start): never
    // computed with, kept for the editor and the save.
    QuorelDatabase::CHeldBackList<CConsumerSubCategory> heldBack;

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

    // The categories with their usable consumers: what the modules compute
    // with.
    std::vector<CConsumerCategory>& GetCategories() { return m_categories; }
    const std::vector<CConsumerCategory>& GetCategories() const { return m_categories; }
    // The categories with every consumer the table holds, the unusable ones
    // (said at start) in their places: what the editor shows and the save
    // writes.
    std::vector<CConsumerCategory> GetTableCategories() const;
    // Takes the categories as the table is to hold them; unusable consumers
    // are held back from GetCategories().
    void SetTableCategories(std::vector<CConsumerCategory> categories);

    CConsumerCategory* FindCategory(const QString& name);
    const CConsumerCategory* FindCategory(const QString& name) const;

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CConsumerCategory> m_categories;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelConsumerDatabase
