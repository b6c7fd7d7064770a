#include "DeviceDINDatabase.h"

#include "DatabaseSql.h"
#include "RedactorSupport.h"

#include <QApplication>

#include <algorithm>

#include "editors/DINRedactorDialog.h"

namespace QuorelDeviceDINDatabase
{

CDeviceDINEntry::CDeviceDINEntry(const QString& type, const QString& expenditureCold,
                                 const QString& expenditureHot, const QString& pressure)
    : Type(type), ExpenditureCold(expenditureCold), ExpenditureHot(expenditureHot), Pressure(pressure)
{
}

CDeviceDINDatabase::CDeviceDINDatabase()
{
    m_caption = QApplication::tr("Приборы по DIN");
    m_tableName = QStringLiteral("DEVICES_DIN");
    LoadTable();
}

CDeviceDINDatabase::~CDeviceDINDatabase() = default;

int CDeviceDINDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseDevicesDIN;
}

void CDeviceDINDatabase::ShowRedactor()
{
    if (QuorelDatabase::RunRedactor<CDINRedactorDialog>(m_devices, m_caption))
        SaveTable();
}

std::vector<CDeviceDINEntry>::iterator CDeviceDINDatabase::FindDevice(const QString& type)
{
    return std::find(m_devices.begin(), m_devices.end(), CDeviceDINEntry(type));
}

std::vector<CDeviceDINEntry>::const_iterator CDeviceDINDatabase::FindDevice(const QString& type) const
{
    return std::find(m_devices.begin(), m_devices.end(), CDeviceDINEntry(type));
}

void CDeviceDINDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName);
    const int type = reader.Column("Type");
    const int pressure = reader.Column("Pressure");
    const int cold = reader.Column("ExpenditureCold");
    const int hot = reader.Column("ExpenditureHot");
    m_devices.clear();
    while (reader.Next())
        m_devices.emplace_back(reader.Text(type), reader.NumberText(cold), reader.NumberText(hot),
                               reader.NumberText(pressure));
}

bool CDeviceDINDatabase::SaveTable()
{
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, Type varchar, "
                                                   "Pressure varchar, ExpenditureCold varchar, ExpenditureHot "
                                                   "varchar)"));
    const QString insert = QStringLiteral("insert INTO %1 (Type, Pressure, ExpenditureCold, ExpenditureHot) "
                                          "VALUES(:Type, :Pressure, :ExpenditureCold, :ExpenditureHot)");
    for (const CDeviceDINEntry& device : m_devices)
    {
        if (!save.Insert(insert, {{"Type", device.Type},
                                  {"Pressure", device.Pressure},
                                  {"ExpenditureCold", device.ExpenditureCold},
                                  {"ExpenditureHot", device.ExpenditureHot}}))
            break;
    }
    return save.Finish();
}

} // namespace QuorelDeviceDINDatabase
