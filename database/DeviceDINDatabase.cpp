/*
 * Keeps the list of DIN devices in memory, fills it from its table and writes it back after
 * editing. Values stay the texts that were entered: LoadTable reports those that do not fit but
 * keeps the device, so its row is written again at the next save. Usability is judged at each
 * lookup, so an edited device counts with its present values. Lookups need a LoadTable first, from
 * the constructor or, while reading is deferred, from the holder.
 */
#include "DeviceDINDatabase.h"

#include "DatabaseMessage.h"
#include "DatabaseSql.h"
#include "ReferenceRanges.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"

#include <QApplication>

#include <algorithm>

#include "editors/DINRedactorDialog.h"

namespace QuorelDeviceDINDatabase
{

namespace
{

const QuorelDatabase::CNumberRange& kFlow = QuorelDatabase::Ranges::DinFlow;
const QuorelDatabase::CNumberRange& kPressure = QuorelDatabase::Ranges::DinPressure;

} // namespace

CDeviceDINEntry::CDeviceDINEntry(const QString& type, const QString& expenditureCold,
                                 const QString& expenditureHot, const QString& pressure)
    : Type(type), ExpenditureCold(expenditureCold), ExpenditureHot(expenditureHot), Pressure(pressure)
{
}

CDeviceDINDatabase::CDeviceDINDatabase()
{
    m_caption = QApplication::tr("Приборы по DIN");
    m_tableName = QStringLiteral("DEVICES_DIN");
    // With reading deferred the list stays empty and m_tableMissing stays false, so GetDeviceState
    // answers Absent until LoadTable has run.
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CDeviceDINDatabase::~CDeviceDINDatabase() = default;

bool CDeviceDINEntry::HasFlow() const
{
    return !ExpenditureCold.trimmed().isEmpty() || !ExpenditureHot.trimmed().isEmpty();
}

bool CDeviceDINEntry::IsUsable() const
{
    // HasFlow is asked separately because empty texts pass the range checks. Cold "0.07" with hot
    // and pressure empty is usable; two empty flows are not, and neither is a cold flow of "150",
    // above the limit of 100.
    return HasFlow() && QuorelDatabase::NumberFits(ExpenditureCold, kFlow)
        && QuorelDatabase::NumberFits(ExpenditureHot, kFlow) && QuorelDatabase::NumberFits(Pressure, kPressure);
}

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
    // Equality compares Type only, so an entry holding just the type serves as search key. Only
    // the first match is looked at: if it is unusable, a later device of the same type is not
    // tried.
    const auto it = std::find(m_devices.begin(), m_devices.end(), CDeviceDINEntry(type));
    return it != m_devices.end() && it->IsUsable() ? it : m_devices.end();
}

std::vector<CDeviceDINEntry>::const_iterator CDeviceDINDatabase::FindDevice(const QString& type) const
{
    const auto it = std::find(m_devices.begin(), m_devices.end(), CDeviceDINEntry(type));
    return it != m_devices.end() && it->IsUsable() ? it : m_devices.end();
}

QuorelDatabase::ERecordState CDeviceDINDatabase::GetDeviceState(const QString& type) const
{
    // Searches by itself, since FindDevice gives the same end iterator for an absent and an
    // unusable device. The list is asked before m_tableMissing, so a device added in memory is
    // found even when the table was missing.
    const auto it = std::find(m_devices.begin(), m_devices.end(), CDeviceDINEntry(type));
    if (it != m_devices.end())
        return it->IsUsable() ? QuorelDatabase::ERecordState::Usable : QuorelDatabase::ERecordState::Unusable;
    return m_tableMissing ? QuorelDatabase::ERecordState::TableMissing : QuorelDatabase::ERecordState::Absent;
}

void CDeviceDINDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    m_tableMissing = !reader.TableFound();
    const int type = reader.RequiredColumn("Type");
    const int pressure = reader.RequiredColumn("Pressure");
    const int cold = reader.RequiredColumn("ExpenditureCold");
    const int hot = reader.RequiredColumn("ExpenditureHot");
    m_devices.clear();
    while (reader.Next())
    {
        // A value that does not fit is reported and kept as it stands; the
        // device is then not usable (FindDevice).
        const QString name = reader.Text(type);
        // The arguments follow the constructor (cold, hot, pressure), not the column order of the
        // table.
        m_devices.emplace_back(name, reader.CheckedText(cold, kFlow, name), reader.CheckedText(hot, kFlow, name),
                               reader.CheckedText(pressure, kPressure, name));
        // A device with neither flow draws no water.
        if (cold >= 0 && hot >= 0 && !m_devices.back().HasFlow())
            QuorelDatabase::reportValueProblem(m_tableName, reader.Row(), name, QStringLiteral("ExpenditureCold"),
                                               QString(),
                                               QuorelDatabase::CMessage::Instance().GetText(
                                                   QuorelDatabase::MsgFaultNoFlow));
    }
}

bool CDeviceDINDatabase::SaveTable()
{
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, Type varchar, "
                                                   "Pressure varchar, ExpenditureCold varchar, ExpenditureHot "
                                                   "varchar)"), &m_storedRows);
    const QString insert = QStringLiteral("insert INTO %1 (Type, Pressure, ExpenditureCold, ExpenditureHot) "
                                          "VALUES(:Type, :Pressure, :ExpenditureCold, :ExpenditureHot)");
    // The first failed insert ends the loop; Finish is still called, as it gives the result.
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
