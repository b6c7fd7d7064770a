#include "HeatingDevicesDatabase.h"

#include "DeferredRead.h"
#include "NumberedGroupTable.h"
#include "RedactorSupport.h"

#include <QApplication>

#include "editors/HeatingDevicesRedactorDialog.h"

namespace QuorelHeatingDevicesDatabase
{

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
    const int keep = id;
    *this = other;
    id = keep;
}

void CHeatingDeviceGroup::RemoveDevice(const CHeatingDeviceEntry& device)
{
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
    if (QuorelDatabase::RunRedactor<CHeatingDevicesRedactorDialog>(m_groups, m_caption))
        SaveTable();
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
    m_groups.clear();
    QuorelDatabase::CTableReader reader(m_tableName);
    const int id = reader.Column("id");
    const int height = reader.Column("height");
    const int depth = reader.Column("depth");
    const int width = reader.Column("width");
    const int exponentUsual = reader.Column("exponentUsual");
    const int exponentLast = reader.Column("exponentLast");
    const int wheelbase = reader.Column("wheelbase");
    const int heatFlowUsual = reader.Column("heatFlowUsual");
    const int heatFlowLast = reader.Column("heatFlowLast");
    const int vendor = reader.Column("vendor");
    const int model = reader.Column("model");
    const int brand = reader.Column("brand");
    const int image = reader.Column("image");
    QuorelDatabase::ReadNumberedGroups(reader, m_groups, &CHeatingDeviceGroup::devices,
                                       "[ERROR] Heating device group not found!", [&] {
                                           return CHeatingDeviceEntry(
                                               reader.Int(id), reader.Int(height), reader.Int(depth),
                                               reader.Int(width), reader.Double(exponentUsual),
                                               reader.Double(exponentLast), reader.Int(wheelbase),
                                               reader.Double(heatFlowUsual), reader.Double(heatFlowLast),
                                               reader.Text(vendor), reader.Text(model), reader.Text(brand),
                                               reader.Bytes(image));
                                       });
}

bool CHeatingDevicesDatabase::SaveTable()
{
    const QString insertDevice = QStringLiteral(
        "insert INTO %1 (id, height, depth, width, exponentUsual, exponentLast, wheelbase, heatFlowUsual, "
        "heatFlowLast, vendor, model, brand, image) VALUES(:id, :height, :depth, :width, :exponentUsual, "
        ":exponentLast, :wheelbase, :heatFlowUsual, :heatFlowLast, :vendor, :model, :brand, :image)");
    return QuorelDatabase::SaveNumberedGroups(
        m_tableName,
        QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY AUTOINCREMENT, groupName varchar, groupId "
                       "integer, id integer, height integer, depth integer, width integer, exponentUsual float, "
                       "exponentLast float, wheelbase integer, heatFlowUsual float, heatFlowLast float, vendor "
                       "varchar, model varchar, brand varchar, image BLOB)"),
        m_groups, &CHeatingDeviceGroup::devices, QApplication::tr("тип приборов"),
        [&](QuorelDatabase::CTableSave& save, const CHeatingDeviceEntry& d) {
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
