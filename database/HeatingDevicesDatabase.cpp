/*
 * Keeps heating devices in groups and separates those with numbers out of range: in m_groups,
 * devices has the usable ones and heldBack the others. GetTableGroups gives a copy with both
 * together, as the table has them, and SetTableGroups separates them again. Loading and accepted
 * editing end in SetTableGroups, while saving starts from GetTableGroups. So a device with a bad
 * value stays out of the usable list, yet can be edited and is still written.
 */
#include "HeatingDevicesDatabase.h"

#include "DeferredRead.h"
#include "NumberedGroupTable.h"
#include "RedactorSupport.h"
#include "ReferenceRanges.h"

#include <QApplication>

#include "editors/HeatingDevicesRedactorDialog.h"

namespace QuorelHeatingDevicesDatabase
{

// Wheelbase comes after both exponents and before the heat flows, unlike in the initialiser list.
// Integers and floating-point numbers convert into each other here, so a swapped argument can
// still compile and end up in the wrong member.
CHeatingDeviceEntry::CHeatingDeviceEntry(int id, int height, int depth, int width, double exponentUsual,
                                         double exponentLast, int wheelbase, double heatFlowUsual,
                                         double heatFlowLast, const QString& vendor, const QString& model,
                                         const QString& brand, const QByteArray& image)
    : id(id), height(height), depth(depth), width(width), wheelbase(wheelbase), exponentUsual(exponentUsual),
      exponentLast(exponentLast), heatFlowUsual(heatFlowUsual), heatFlowLast(heatFlowLast), vendor(vendor),
      model(model), brand(brand), image(image)
{
}

void CHeatingDeviceEntry::AssignValues(const CHeatingDeviceEntry& other)
{
    // The assignment copies the id too, so the own one is set aside and put back: a device with id
    // 7 that takes the values of id 12 stays 7, and RemoveDevice, which goes by id, still finds
    // it.
    const int keep = id;
    *this = other;
    id = keep;
}

bool CHeatingDeviceEntry::IsUsable() const
{
    namespace Ranges = QuorelDatabase::Ranges;
    using QuorelDatabase::NumberFault;
    // An empty text from NumberFault means that the number fits; a single fault makes
    // SetTableGroups hold the device back. heatFlowLast has a range of its own, while the two
    // exponents share one. The pairs of value and range must match the checks in LoadTable, or a
    // device could be held back without a report.
    return NumberFault(heatFlowUsual, Ranges::DeviceHeatFlow).isEmpty()
        && NumberFault(heatFlowLast, Ranges::ClosingHeatFlow).isEmpty()
        && NumberFault(exponentUsual, Ranges::DeviceExponent).isEmpty()
        && NumberFault(exponentLast, Ranges::DeviceExponent).isEmpty()
        && NumberFault(height, Ranges::DeviceDimension).isEmpty() && NumberFault(depth, Ranges::DeviceDimension).isEmpty()
        && NumberFault(width, Ranges::DeviceDimension).isEmpty()
        && NumberFault(wheelbase, Ranges::DeviceAxisDistance).isEmpty();
}

void CHeatingDeviceGroup::RemoveDevice(const CHeatingDeviceEntry& device)
{
    // Only the id is compared, so the argument may be a copy whose other values have changed. The
    // first match goes; heldBack is not searched.
    QuorelDatabase::EraseFirstIf(devices, [&](const CHeatingDeviceEntry& d) { return d.id == device.id; });
}

CHeatingDevicesDatabase::CHeatingDevicesDatabase()
{
    m_tableName = QStringLiteral("HEATING_DEVICES");
    m_caption = QApplication::tr("Отопительные приборы");
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CHeatingDevicesDatabase::~CHeatingDevicesDatabase() = default;

int CHeatingDevicesDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseHeatingDevices;
}

void CHeatingDevicesDatabase::ShowRedactor()
{
    // The editor works on a copy that includes the held-back devices, so their values can be
    // corrected there. If it is not accepted, m_groups stays as it was.
    std::vector<CHeatingDeviceGroup> groups = GetTableGroups();
    if (!QuorelDatabase::RunRedactor<CHeatingDevicesRedactorDialog>(groups, m_caption))
        return;
    // Has to come before SaveTable, which takes its rows from m_groups. A corrected device joins
    // the usable ones here, and one whose value is now out of range is held back.
    SetTableGroups(std::move(groups));
    SaveTable();
}

std::vector<CHeatingDeviceGroup> CHeatingDevicesDatabase::GetTableGroups() const
{
    // Works on a copy, since taking the held-back devices into m_groups itself would show them to
    // callers of FindGroup.
    std::vector<CHeatingDeviceGroup> groups = m_groups;
    for (CHeatingDeviceGroup& group : groups)
        QuorelDatabase::TakeBack(group.devices, group.heldBack);
    return groups;
}

void CHeatingDevicesDatabase::SetTableGroups(std::vector<CHeatingDeviceGroup> groups)
{
    // Each device is judged anew by its present values. m_groups is replaced only after that, and
    // pointers from FindGroup must not be used afterwards.
    for (CHeatingDeviceGroup& group : groups)
        QuorelDatabase::HoldBackAgain(group.devices, group.heldBack,
                                      [](const CHeatingDeviceEntry& device) { return device.IsUsable(); });
    m_groups = std::move(groups);
}

CHeatingDeviceGroup* CHeatingDevicesDatabase::FindGroup(const QString& name)
{
    return QuorelDatabase::FindGroupNamed(m_groups, name);
}

const CHeatingDeviceGroup* CHeatingDevicesDatabase::FindGroup(const QString& name) const
{
    return QuorelDatabase::FindGroupNamed(m_groups, name);
}

void CHeatingDevicesDatabase::LoadTable()
{
    namespace Ranges = QuorelDatabase::Ranges;
    // Filled apart from m_groups, which keeps its former devices until SetTableGroups at the end.
    std::vector<CHeatingDeviceGroup> groups;
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    const int id = reader.RequiredColumn("id");
    const int height = reader.RequiredColumn("height");
    const int depth = reader.RequiredColumn("depth");
    const int width = reader.RequiredColumn("width");
    const int exponentUsual = reader.RequiredColumn("exponentUsual");
    const int exponentLast = reader.RequiredColumn("exponentLast");
    const int wheelbase = reader.RequiredColumn("wheelbase");
    const int heatFlowUsual = reader.RequiredColumn("heatFlowUsual");
    const int heatFlowLast = reader.RequiredColumn("heatFlowLast");
    const int vendor = reader.RequiredColumn("vendor");
    const int model = reader.RequiredColumn("model");
    const int brand = reader.RequiredColumn("brand");
    const int image = reader.RequiredColumn("image");
    // The function passed here makes one device from the reader's current row. For the report
    // name, vendor "A", an empty model and brand "B" join with two blanks between them, which
    // simplified() reduces to "A B".
    QuorelDatabase::ReadNumberedGroups(reader, groups, &CHeatingDeviceGroup::devices, [&] {
                                           // A value out of its range is said with the device's
                                           // name; the device is then held back.
                                           const QString name =
                                               QStringList{reader.Text(vendor), reader.Text(model), reader.Text(brand)}
                                                   .join(QLatin1Char(' '))
                                                   .simplified();
                                           const std::pair<int, const QuorelDatabase::CNumberRange*> checks[] = {
                                               {height, &Ranges::DeviceDimension},
                                               {depth, &Ranges::DeviceDimension},
                                               {width, &Ranges::DeviceDimension},
                                               {exponentUsual, &Ranges::DeviceExponent},
                                               {exponentLast, &Ranges::DeviceExponent},
                                               {wheelbase, &Ranges::DeviceAxisDistance},
                                               {heatFlowUsual, &Ranges::DeviceHeatFlow},
                                               {heatFlowLast, &Ranges::ClosingHeatFlow}};
                                           // The results are not used, as this loop serves the
                                           // reports. The values are read again below, and a
                                           // number out of range is still passed on to the device.
                                           for (const auto& check : checks)
                                               reader.CheckedNumber(check.first, *check.second, name);
                                           return CHeatingDeviceEntry(
                                               reader.Int(id), reader.Int(height), reader.Int(depth),
                                               reader.Int(width), reader.Double(exponentUsual),
                                               reader.Double(exponentLast), reader.Int(wheelbase),
                                               reader.Double(heatFlowUsual), reader.Double(heatFlowLast),
                                               reader.Text(vendor), reader.Text(model), reader.Text(brand),
                                               reader.Bytes(image));
                                       });
    SetTableGroups(std::move(groups));
}

bool CHeatingDevicesDatabase::SaveTable()
{
    const QString insertDevice = QStringLiteral(
        "insert INTO %1 (id, height, depth, width, exponentUsual, exponentLast, wheelbase, heatFlowUsual, "
        "heatFlowLast, vendor, model, brand, image) VALUES(:id, :height, :depth, :width, :exponentUsual, "
        ":exponentLast, :wheelbase, :heatFlowUsual, :heatFlowLast, :vendor, :model, :brand, :image)");
    // SaveNumberedGroups is given the devices member alone, so the held-back devices must be back
    // in it; with m_groups itself their rows would be missing from the table.
    const std::vector<CHeatingDeviceGroup> groups = GetTableGroups();
    return QuorelDatabase::SaveNumberedGroups(
        m_tableName,
        QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY AUTOINCREMENT, groupName varchar, groupId "
                       "integer, id integer, height integer, depth integer, width integer, exponentUsual float, "
                       "exponentLast float, wheelbase integer, heatFlowUsual float, heatFlowLast float, vendor "
                       "varchar, model varchar, brand varchar, image BLOB)"),
        groups, &CHeatingDeviceGroup::devices, QApplication::tr("тип приборов"), &m_storedRows,
        [&](QuorelDatabase::CTableSave& save, const CHeatingDeviceEntry& d) {
            // The keys must match the placeholders of insertDevice. A new column has to be added
            // to the CREATE statement, the insert, this list and LoadTable alike.
            return save.Insert(insertDevice, {{"id", d.id},
                                              {"height", d.height},
                                              {"depth", d.depth},
                                              {"width", d.width},
                                              {"exponentUsual", d.exponentUsual},
                                              {"exponentLast", d.exponentLast},
                                              {"wheelbase", d.wheelbase},
                                              {"heatFlowUsual", d.heatFlowUsual},
                                              {"heatFlowLast", d.heatFlowLast},
                                              {"vendor", d.vendor},
                                              {"model", d.model},
                                              {"brand", d.brand},
                                              {"image", d.image}});
        });
}

} // namespace QuorelHeatingDevicesDatabase
