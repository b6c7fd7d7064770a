#pragma once

#include "IQuorelCommonDatabase.h"
#include "QuorelExport.h"
#include "StoredRows.h"
#include "RecordState.h"

#include <QString>

#include <vector>

namespace QuorelPipeDatabase
{

// One pipe; the values stay the texts of the table.
struct QUOREL_DATABASE_EXPORT CPipeEntry
{
    QString pipeType;   // the pipe's name
    QString d_outside;  // outer diameter, mm
    QString d_inside;   // inner diameter, mm
    QString roughness;  // roughness of the inner wall, mm
    QString lamda;      // thermal conductivity of the wall, W/(m K)

    CPipeEntry() = default;
    CPipeEntry(const QString& pipeType, const QString& d_outside, const QString& d_inside,
               const QString& roughness, const QString& lamda);

    // Whether every value is a number within its range (the diameters and
    // the conductivity above 0, the roughness from 0) and the inner diameter
    // is below the outer: only such a pipe is computed with.
    bool IsUsable() const;
    // Why an inner diameter does not go with an outer one (both numbers in
    // range, the inner not below the outer); empty when it does or when
    // either is no such number.
    static QString InsideFault(const QString& inside, const QString& outside);

    // Pipes are equal when their names are equal.
    bool operator==(const CPipeEntry& other) const { return pipeType == other.pipeType; }
    bool operator!=(const CPipeEntry& other) const { return !(*this == other); }
};

// Pipes (type 11, "Трубы", table PIPES).
class QUOREL_DATABASE_EXPORT CPipeDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CPipeDatabase();
    ~CPipeDatabase() override;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    std::vector<CPipeEntry>& GetPipes() { return m_pipes; }
    const std::vector<CPipeEntry>& GetPipes() const { return m_pipes; }

    // The first pipe of that name when its values are usable; null when the
    // pipe is absent or unusable (GetPipeState tells which).
    const CPipeEntry* FindPipe(const QString& pipeType) const;
    QuorelDatabase::ERecordState GetPipeState(const QString& pipeType) const;
    // Whether the database file lacks the table.
    bool IsTableMissing() const { return m_tableMissing; }

    void LoadTable();
    // Rewrites the whole table; false (after a critical box) when the file
    // was left as it was.
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CPipeEntry> m_pipes;
    bool m_tableMissing = false;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelPipeDatabase
