#include "HL_Xml.h"

#include "HL_Ranges.h"
#include "XmlValue.h"

#include <QVariant>

#include <climits>
#include <cmath>

namespace QuorelHeatLoss
{

namespace
{

// Appends value elements to one record element.
class CValueWriter
{
public:
    CValueWriter(QDomDocument& doc, QDomElement& element) : m_doc(doc), m_element(element) {}

    CValueWriter& operator()(const char* name, const QVariant& value)
    {
        QuorelAuxiliary::WriteValueElement(m_doc, m_element, QString::fromLatin1(name), value);
        return *this;
    }

    // A child record element, appended and returned for filling.
    QDomElement Child(const QString& name)
    {
        QDomElement child = m_doc.createElement(name);
        m_element.appendChild(child);
        return child;
    }

private:
    QDomDocument& m_doc;
    QDomElement& m_element;
};

using QuorelAuxiliary::CValueRange;

// Reads value elements of one record element. Every number is kept within
// its range; a value outside it reads 0 and the record is not well formed.
class CValueReader
{
public:
    explicit CValueReader(const QDomElement& element) : m_element(element) {}

    QString Text(const char* name) const
    {
        return QuorelAuxiliary::ReadValueText(m_element, QString::fromLatin1(name));
    }
    double Double(const char* name, CValueRange range = QuorelAuxiliary::AnyValue) const
    {
        return QuorelAuxiliary::ReadValueDoubleInRange(m_element, QString::fromLatin1(name), range, &m_wellFormed);
    }
    int Int(const char* name, CValueRange range = QuorelAuxiliary::AnyValue) const
    {
        return QuorelAuxiliary::ReadValueIntInRange(m_element, QString::fromLatin1(name), range, &m_wellFormed);
    }
    // Record numbers: any unsigned number.
    unsigned UInt(const char* name) const
    {
        return QuorelAuxiliary::ReadValueUInt(m_element, QString::fromLatin1(name), 0u);
    }
    // Stored as 1 or 0; any other text reads false.
    bool Bool(const char* name) const
    {
        return QuorelAuxiliary::ReadValueInt(m_element, QString::fromLatin1(name), 0) != 0;
    }
    // An integer stored by older files as a double: truncated toward zero.
    int Truncated(const char* name, CValueRange range) const { return Int(name, range); }

    bool WellFormed() const { return m_wellFormed; }

private:
    const QDomElement& m_element;
    mutable bool m_wellFormed = true;
};

// Reads every direct child of that name into a fresh record and inserts it;
// false when one of them was not well formed.
template <class Record, class ReadFunction>
bool ReadChildren(const QDomElement& element, const QString& name, std::set<Record>& records,
                  ReadFunction read)
{
    bool wellFormed = true;
    for (QDomElement child = element.firstChildElement(name); !child.isNull();
         child = child.nextSiblingElement(name))
    {
        Record record;
        wellFormed = read(child, record) && wellFormed;
        records.insert(record);
    }
    return wellFormed;
}

template <class Record, class WriteFunction>
void WriteChildren(QDomDocument& doc, QDomElement& element, const QString& name,
                   const std::set<Record>& records, WriteFunction write)
{
    for (const Record& record : records)
    {
        QDomElement child = doc.createElement(name);
        element.appendChild(child);
        write(doc, child, record);
    }
}

QVariant VariantValue(const std::vector<double>& values, std::size_t index, bool present)
{
    if (present && index < values.size())
        return QVariant(values[index]);
    return QVariant(QStringLiteral("0"));
}

} // namespace

void WriteBuildingTypeNorms(QDomDocument& doc, QDomElement& element, const CBuildingTypeNorms& norms)
{
    CValueWriter(doc, element)("BuildingType", norms.BuildingType)("Walls", norms.Walls)(
        "Coatings", norms.Coatings)("CoveringLoft", norms.CoveringLoft)("CoveringPassage", norms.CoveringPassage)(
        "CoveringBasement", norms.CoveringBasement)("CoveringBasement1", norms.CoveringBasement1)(
        "CoveringBasement2", norms.CoveringBasement2)("CoveringBasement3", norms.CoveringBasement3)(
        "Windows", norms.Windows)("Lamp", norms.Lamp)("ShopWindow", norms.ShopWindow)("Doors1", norms.Doors1)(
        "Doors2", norms.Doors2)("Gates", norms.Gates);
}

bool ReadBuildingTypeNorms(const QDomElement& element, CBuildingTypeNorms& norms)
{
    const CValueReader r(element);
    norms.BuildingType = r.Text("BuildingType");
    norms.Walls = r.Double("Walls", Ranges::Coefficient);
    norms.Coatings = r.Double("Coatings", Ranges::Coefficient);
    norms.CoveringLoft = r.Double("CoveringLoft", Ranges::Coefficient);
    norms.CoveringPassage = r.Double("CoveringPassage", Ranges::Coefficient);
    norms.CoveringBasement = r.Double("CoveringBasement", Ranges::Coefficient);
    norms.CoveringBasement1 = r.Double("CoveringBasement1", Ranges::Coefficient);
    norms.CoveringBasement2 = r.Double("CoveringBasement2", Ranges::Coefficient);
    norms.CoveringBasement3 = r.Double("CoveringBasement3", Ranges::Coefficient);
    norms.Windows = r.Double("Windows", Ranges::Coefficient);
    norms.Lamp = r.Double("Lamp", Ranges::Coefficient);
    norms.ShopWindow = r.Double("ShopWindow", Ranges::Coefficient);
    norms.Doors1 = r.Double("Doors1", Ranges::Coefficient);
    norms.Doors2 = r.Double("Doors2", Ranges::Coefficient);
    norms.Gates = r.Double("Gates", Ranges::Coefficient);
    return r.WellFormed();
}

void WriteModeData(QDomDocument& doc, QDomElement& element, const CModeData& mode)
{
    CValueWriter(doc, element)("ModeId", mode.ModeId)("DewPoint", mode.DewPoint)("Humidity", mode.Humidity)(
        "TempInside", mode.TempInside)("DayDegreesHeatingSeason", mode.DayDegreesHeatingSeason);
    WriteBuildingTypeNorms(doc, element, mode.Norms);
}

bool ReadModeData(const QDomElement& element, CModeData& mode)
{
    const CValueReader r(element);
    mode.ModeId = r.UInt("ModeId");
    mode.DewPoint = r.Double("DewPoint", Ranges::Temperature);
    mode.Humidity = r.Double("Humidity", Ranges::Humidity);
    mode.TempInside = r.Double("TempInside", Ranges::Temperature);
    mode.DayDegreesHeatingSeason = r.Double("DayDegreesHeatingSeason", Ranges::DegreeDays);
    const bool norms = ReadBuildingTypeNorms(element, mode.Norms);
    return r.WellFormed() && norms;
}

void WriteTab1Data(QDomDocument& doc, QDomElement& element, const CTab1Data& data)
{
    CValueWriter(doc, element)("BuildingRegion", data.BuildingRegion)("CalculatedTemp", data.CalculatedTemp)(
        "HeatingSeason", data.HeatingSeason)("AverTempHeatingSeason", data.AverTempHeatingSeason);
    WriteChildren(doc, element, XmlNames::Mode(), data.Modes, WriteModeData);
}

bool ReadTab1Data(const QDomElement& element, CTab1Data& data)
{
    const CValueReader r(element);
    data.BuildingRegion = r.Text("BuildingRegion");
    data.CalculatedTemp = r.Double("CalculatedTemp", Ranges::Temperature);
    data.HeatingSeason = r.Double("HeatingSeason", Ranges::SeasonDays);
    data.AverTempHeatingSeason = r.Double("AverTempHeatingSeason", Ranges::Temperature);
    const bool modes = ReadChildren(element, XmlNames::Mode(), data.Modes, ReadModeData);
    return r.WellFormed() && modes;
}

void WriteEmbrasureData(QDomDocument& doc, QDomElement& element, const CEmbrasureData& o)
{
    CValueWriter(doc, element)("EmbrasureGroup", o.EmbrasureGroup)("EmbrasureType", o.EmbrasureType)(
        "EmbrasureHeight2", o.EmbrasureHeight2)("EmbrasureId", o.EmbrasureId)(
        "EmbrasureAirPermeability", o.EmbrasureAirPermeability)("EmbrasureDifference", o.EmbrasureDifference)(
        "EmbrasureExpenditure", o.EmbrasureExpenditure)("EmbrasureHeatLoss", o.EmbrasureHeatLoss)(
        "EmbrasureHeatTransfer", o.EmbrasureHeatTransfer)("EmbrasureHeight", o.EmbrasureHeight)(
        "EmbrasureInfiltration", o.EmbrasureInfiltration)("EmbrasureUpperHeight", o.EmbrasureUpperHeight)(
        "EmbrasureSquare", o.EmbrasureSquare)("EmbrasureNumber", o.EmbrasureNumber)(
        "EmbrasureWidth", o.EmbrasureWidth)("EmbrasureNormalMode", o.EmbrasureNormalMode)(
        "EmbrasureTypeK1", o.EmbrasureTypeK1)("EmbrasureTypeK2", o.EmbrasureTypeK2)(
        "EmbrasureTypeK3", o.EmbrasureTypeK3)("EmbrasureTypeKHeatTransfer", o.EmbrasureTypeKHeatTransfer)(
        "EmbrasureTypeKHeight", o.EmbrasureTypeKHeight)("EmbrasureTypeType", o.EmbrasureTypeType);
}

bool ReadEmbrasureData(const QDomElement& element, CEmbrasureData& o)
{
    const CValueReader r(element);
    o.EmbrasureGroup = r.Text("EmbrasureGroup");
    o.EmbrasureType = r.Text("EmbrasureType");
    o.EmbrasureHeight2 = r.Double("EmbrasureHeight2", Ranges::Coefficient);
    o.EmbrasureId = r.UInt("EmbrasureId");
    o.EmbrasureAirPermeability = r.Double("EmbrasureAirPermeability", Ranges::Coefficient);
    o.EmbrasureDifference = r.Double("EmbrasureDifference", Ranges::PressureDifference);
    o.EmbrasureExpenditure = r.Double("EmbrasureExpenditure", Ranges::HeatFlow);
    o.EmbrasureHeatLoss = r.Double("EmbrasureHeatLoss", Ranges::HeatFlow);
    o.EmbrasureHeatTransfer = r.Double("EmbrasureHeatTransfer", Ranges::Coefficient);
    o.EmbrasureHeight = r.Double("EmbrasureHeight", Ranges::Length);
    o.EmbrasureInfiltration = r.Double("EmbrasureInfiltration", Ranges::AirFlow);
    o.EmbrasureUpperHeight = r.Double("EmbrasureUpperHeight", Ranges::Length);
    o.EmbrasureSquare = r.Double("EmbrasureSquare", Ranges::Area);
    o.EmbrasureNumber = r.Truncated("EmbrasureNumber", Ranges::Count);
    o.EmbrasureWidth = r.Double("EmbrasureWidth", Ranges::Length);
    o.EmbrasureNormalMode = r.Int("EmbrasureNormalMode");
    o.EmbrasureTypeK1 = r.Double("EmbrasureTypeK1", Ranges::Coefficient);
    o.EmbrasureTypeK2 = r.Double("EmbrasureTypeK2", Ranges::Coefficient);
    o.EmbrasureTypeK3 = r.Double("EmbrasureTypeK3", Ranges::Coefficient);
    o.EmbrasureTypeKHeatTransfer = r.Double("EmbrasureTypeKHeatTransfer", Ranges::Coefficient);
    o.EmbrasureTypeKHeight = r.Double("EmbrasureTypeKHeight", Ranges::Coefficient);
    o.EmbrasureTypeType = r.Text("EmbrasureTypeType");
    return r.WellFormed();
}

void WriteFloorData(QDomDocument& doc, QDomElement& element, const CFloorData& f)
{
    CValueWriter(doc, element)("FloorName", f.FloorName)("FloorDataOverlape", f.FloorDataOverlape)(
        "FloorId", f.FloorId)("NormalFloor", f.NormalFloor)("CalculatedTemperatureOuter",
                                                            f.CalculatedTemperatureOuter)(
        "FloorSquare", f.FloorSquare)("FloorSquare1", f.FloorSquare1)("FloorSquare2", f.FloorSquare2)(
        "FloorSquare3", f.FloorSquare3)("FloorSquare4", f.FloorSquare4)("HeatLoss", f.HeatLoss)(
        "FloorK", f.FloorK)("KHeatTransfer1", f.KHeatTransfer1)("KHeatTransfer2", f.KHeatTransfer2)(
        "KHeatTransfer3", f.KHeatTransfer3)("KHeatTransfer4", f.KHeatTransfer4);
}

bool ReadFloorData(const QDomElement& element, CFloorData& f)
{
    const CValueReader r(element);
    f.FloorName = r.Text("FloorName");
    f.FloorDataOverlape = r.Bool("FloorDataOverlape");
    f.FloorId = r.UInt("FloorId");
    f.NormalFloor = r.Bool("NormalFloor");
    f.CalculatedTemperatureOuter = r.Double("CalculatedTemperatureOuter", Ranges::Temperature);
    f.FloorSquare = r.Double("FloorSquare", Ranges::Area);
    f.FloorSquare1 = r.Double("FloorSquare1", Ranges::Area);
    f.FloorSquare2 = r.Double("FloorSquare2", Ranges::Area);
    f.FloorSquare3 = r.Double("FloorSquare3", Ranges::Area);
    f.FloorSquare4 = r.Double("FloorSquare4", Ranges::Area);
    f.HeatLoss = r.Double("HeatLoss", Ranges::HeatFlow);
    f.FloorK = r.Double("FloorK", Ranges::Coefficient);
    f.KHeatTransfer1 = r.Double("KHeatTransfer1", Ranges::Coefficient);
    f.KHeatTransfer2 = r.Double("KHeatTransfer2", Ranges::Coefficient);
    f.KHeatTransfer3 = r.Double("KHeatTransfer3", Ranges::Coefficient);
    f.KHeatTransfer4 = r.Double("KHeatTransfer4", Ranges::Coefficient);
    return r.WellFormed();
}

void WriteWallData(QDomDocument& doc, QDomElement& element, const CWallData& w)
{
    CValueWriter(doc, element)("WallName", w.WallName)("WallDirection", w.WallDirection)("WallId", w.WallId)(
        "CalculatedTemperatureOuter", w.CalculatedTemperatureOuter)("WallAirLoss", w.WallAirLoss)(
        "WallHeatExpenditure", w.WallHeatExpenditure)("WallHeatExpenditureInfiltration",
                                                      w.WallHeatExpenditureInfiltration)(
        "WallHeatLoss", w.WallHeatLoss)("WallHeatLossEmbrasure", w.WallHeatLossEmbrasure)(
        "WallHeight", w.WallHeight)("WallLength", w.WallLength)("WallSquareWithEmbrasure",
                                                                 w.WallSquareWithEmbrasure)(
        "WallSquareWithoutEmbrasure", w.WallSquareWithoutEmbrasure)("NormalMode", w.NormalMode);
    WriteChildren(doc, element, XmlNames::Embrasure(), w.Embrasures, WriteEmbrasureData);
}

bool ReadWallData(const QDomElement& element, CWallData& w)
{
    const CValueReader r(element);
    w.WallName = r.Text("WallName");
    w.WallDirection = r.Text("WallDirection");
    w.WallId = r.UInt("WallId");
    w.CalculatedTemperatureOuter = r.Double("CalculatedTemperatureOuter", Ranges::Temperature);
    w.WallAirLoss = r.Double("WallAirLoss", Ranges::AirFlow);
    w.WallHeatExpenditure = r.Double("WallHeatExpenditure", Ranges::HeatFlow);
    w.WallHeatExpenditureInfiltration = r.Double("WallHeatExpenditureInfiltration", Ranges::HeatFlow);
    w.WallHeatLoss = r.Double("WallHeatLoss", Ranges::HeatFlow);
    w.WallHeatLossEmbrasure = r.Double("WallHeatLossEmbrasure", Ranges::HeatFlow);
    w.WallHeight = r.Double("WallHeight", Ranges::Length);
    w.WallLength = r.Double("WallLength", Ranges::Length);
    w.WallSquareWithEmbrasure = r.Double("WallSquareWithEmbrasure", Ranges::Area);
    w.WallSquareWithoutEmbrasure = r.Double("WallSquareWithoutEmbrasure", Ranges::Area);
    w.NormalMode = r.Int("NormalMode");
    const bool openings = ReadChildren(element, XmlNames::Embrasure(), w.Embrasures, ReadEmbrasureData);
    return r.WellFormed() && openings;
}

void WriteCeilingData(QDomDocument& doc, QDomElement& element, const CCeilingData& c)
{
    CValueWriter(doc, element)("CeilingName", c.CeilingName)("NormalCeiling", c.NormalCeiling)(
        "CeilingId", c.CeilingId)("CalculatedTemperatureOuter", c.CalculatedTemperatureOuter)(
        "CeilingHeatExpenditure", c.CeilingHeatExpenditure)("CeilingHeatLoss", c.CeilingHeatLoss)(
        "CeilingHeatLossEmbrasure", c.CeilingHeatLossEmbrasure)("CeilingSquareWithEmbrasure",
                                                                c.CeilingSquareWithEmbrasure)(
        "CeilingSquareWithoutEmbrasure", c.CeilingSquareWithoutEmbrasure)("CeilingK", c.CeilingK)(
        "CeilingKHeatTransfer", c.CeilingKHeatTransfer);
    WriteChildren(doc, element, XmlNames::Embrasure(), c.Embrasures, WriteEmbrasureData);
}

bool ReadCeilingData(const QDomElement& element, CCeilingData& c)
{
    const CValueReader r(element);
    c.CeilingName = r.Text("CeilingName");
    c.NormalCeiling = r.Bool("NormalCeiling");
    c.CeilingId = r.UInt("CeilingId");
    c.CalculatedTemperatureOuter = r.Double("CalculatedTemperatureOuter", Ranges::Temperature);
    c.CeilingHeatExpenditure = r.Double("CeilingHeatExpenditure", Ranges::HeatFlow);
    c.CeilingHeatLoss = r.Double("CeilingHeatLoss", Ranges::HeatFlow);
    c.CeilingHeatLossEmbrasure = r.Double("CeilingHeatLossEmbrasure", Ranges::HeatFlow);
    c.CeilingSquareWithEmbrasure = r.Double("CeilingSquareWithEmbrasure", Ranges::Area);
    c.CeilingSquareWithoutEmbrasure = r.Double("CeilingSquareWithoutEmbrasure", Ranges::Area);
    c.CeilingK = r.Double("CeilingK", Ranges::Coefficient);
    c.CeilingKHeatTransfer = r.Double("CeilingKHeatTransfer", Ranges::Coefficient);
    const bool openings = ReadChildren(element, XmlNames::Embrasure(), c.Embrasures, ReadEmbrasureData);
    return r.WellFormed() && openings;
}

void WriteRoomData(QDomDocument& doc, QDomElement& element, const CRoomData& m)
{
    CValueWriter(doc, element)("RoomName", m.RoomName)("RoomId", m.RoomId)("AngleRoom", m.AngleRoom)(
        "AirSpecificGravityInter", m.AirSpecificGravityInter)("CalculatedHeatCostsCeiling",
                                                              m.CalculatedHeatCostsCeiling)(
        "CalculatedHeatCostsWall", m.CalculatedHeatCostsWall)("CalculatedHeatLossCeiling",
                                                              m.CalculatedHeatLossCeiling)(
        "CalculatedHeatLossFloor", m.CalculatedHeatLossFloor)("CalculatedHeatLossWall", m.CalculatedHeatLossWall)(
        "CommonHeatLoss", m.CommonHeatLoss)("CommonNeedInHeat", m.CommonNeedInHeat)(
        "ExpenditureSanitary", m.ExpenditureSanitary)("CalculatedHeatCostsSanitary", m.CalculatedHeatCostsSanitary)(
        "ExpenditureInfiltration", m.ExpenditureInfiltration)("Square", m.Square)("NumWorkers", m.NumWorkers)(
        "IsKitchen", m.IsKitchen)("IsWorkersLess3H", m.IsWorkersLess3H)("KInfiltration", m.KInfiltration);
    WriteModeData(doc, element, m.Mode);
    WriteChildren(doc, element, XmlNames::Ceiling(), m.Ceilings, WriteCeilingData);
    WriteChildren(doc, element, XmlNames::Floor(), m.Floors, WriteFloorData);
    WriteChildren(doc, element, XmlNames::Wall(), m.Walls, WriteWallData);
}

bool ReadRoomData(const QDomElement& element, CRoomData& m)
{
    const CValueReader r(element);
    m.RoomName = r.Text("RoomName");
    m.RoomId = r.UInt("RoomId");
    m.AngleRoom = r.Bool("AngleRoom");
    m.AirSpecificGravityInter = r.Double("AirSpecificGravityInter", Ranges::AirWeight);
    m.CalculatedHeatCostsCeiling = r.Double("CalculatedHeatCostsCeiling", Ranges::HeatFlow);
    m.CalculatedHeatCostsWall = r.Double("CalculatedHeatCostsWall", Ranges::HeatFlow);
    m.CalculatedHeatLossCeiling = r.Double("CalculatedHeatLossCeiling", Ranges::HeatFlow);
    m.CalculatedHeatLossFloor = r.Double("CalculatedHeatLossFloor", Ranges::HeatFlow);
    m.CalculatedHeatLossWall = r.Double("CalculatedHeatLossWall", Ranges::HeatFlow);
    m.CommonHeatLoss = r.Double("CommonHeatLoss", Ranges::HeatFlow);
    m.CommonNeedInHeat = r.Double("CommonNeedInHeat", Ranges::HeatFlow);
    m.ExpenditureSanitary = r.Double("ExpenditureSanitary", Ranges::AirFlow);
    m.CalculatedHeatCostsSanitary = r.Double("CalculatedHeatCostsSanitary", Ranges::HeatFlow);
    m.ExpenditureInfiltration = r.Double("ExpenditureInfiltration", Ranges::HeatFlow);
    m.Square = r.Double("Square", Ranges::Area);
    m.NumWorkers = r.Int("NumWorkers", Ranges::Count);
    m.IsKitchen = r.Bool("IsKitchen");
    m.IsWorkersLess3H = r.Bool("IsWorkersLess3H");
    m.KInfiltration = r.Double("KInfiltration", Ranges::Coefficient);
    bool wellFormed = ReadModeData(element, m.Mode);
    wellFormed = ReadChildren(element, XmlNames::Ceiling(), m.Ceilings, ReadCeilingData) && wellFormed;
    wellFormed = ReadChildren(element, XmlNames::Floor(), m.Floors, ReadFloorData) && wellFormed;
    wellFormed = ReadChildren(element, XmlNames::Wall(), m.Walls, ReadWallData) && wellFormed;
    return r.WellFormed() && wellFormed;
}

void WriteGroupData(QDomDocument& doc, QDomElement& element, const CGroupData& g)
{
    CValueWriter(doc, element)("GroupName", g.GroupName)("Floor", g.Floor)("FloorNumber", g.FloorNumber)(
        "GroupId", g.GroupId)("BuildingTypeAirCoefficient", g.BuildingTypeAirCoefficient)(
        "BuildingTypeVentilation", g.BuildingTypeVentilation)("BuildingTypeId", g.BuildingTypeId)(
        "BuildingTypeName", g.BuildingTypeName);
    WriteChildren(doc, element, XmlNames::Room(), g.Rooms, WriteRoomData);
}

bool ReadGroupData(const QDomElement& element, CGroupData& g)
{
    const CValueReader r(element);
    g.GroupName = r.Text("GroupName");
    g.Floor = r.Text("Floor");
    g.FloorNumber = r.Int("FloorNumber", Ranges::FloorNumber);
    g.GroupId = r.UInt("GroupId");
    g.BuildingTypeAirCoefficient = r.Double("BuildingTypeAirCoefficient", Ranges::AirExchange);
    g.BuildingTypeVentilation = r.Double("BuildingTypeVentilation", Ranges::AirExchange);
    g.BuildingTypeId = r.Truncated("BuildingTypeId", Ranges::BuildingTypeId);
    g.BuildingTypeName = r.Text("BuildingTypeName");
    const bool rooms = ReadChildren(element, XmlNames::Room(), g.Rooms, ReadRoomData);
    return r.WellFormed() && rooms;
}

void WriteTab3Data(QDomDocument& doc, QDomElement& element, const CTab3Data& d)
{
    CValueWriter(doc, element)("Infiltration", d.Infiltration)("PanelBuilding", d.PanelBuilding)(
        "AirDensityOut", d.AirDensityOut)("AirSpecificGravityOut", d.AirSpecificGravityOut)(
        "BuildingHeight", d.BuildingHeight)("CalculatedTempStreet", d.CalculatedTempStreet)(
        "VelocityPressure", d.VelocityPressure)("WindVelocity", d.WindVelocity);
    WriteChildren(doc, element, XmlNames::Group(), d.Groups, WriteGroupData);
}

bool ReadTab3Data(const QDomElement& element, CTab3Data& d)
{
    const CValueReader r(element);
    d.Infiltration = r.Int("Infiltration");
    d.PanelBuilding = r.Int("PanelBuilding");
    d.AirDensityOut = r.Double("AirDensityOut", Ranges::AirWeight);
    d.AirSpecificGravityOut = r.Double("AirSpecificGravityOut", Ranges::AirWeight);
    d.BuildingHeight = r.Double("BuildingHeight", Ranges::Length);
    d.CalculatedTempStreet = r.Double("CalculatedTempStreet", Ranges::Temperature);
    d.VelocityPressure = r.Double("VelocityPressure", Ranges::Coefficient);
    d.WindVelocity = r.Double("WindVelocity", Ranges::WindVelocity);
    const bool groups = ReadChildren(element, XmlNames::Group(), d.Groups, ReadGroupData);
    return r.WellFormed() && groups;
}

void WriteConstructionData(QDomDocument& doc, QDomElement& element, const CConstructionData& c)
{
    const bool first = !c.KHeatTransmission.empty();
    const bool all = c.KHeatTransmission.size() == 4;
    CValueWriter writer(doc, element);
    writer("ConstructionName", c.ConstructionName)("ConstructionParamIdx", c.ConstructionParamIdx)(
        "ConstructionLayerResistance", c.ConstructionLayerResistance)("ConstructionTypeName",
                                                                      c.ConstructionTypeName)(
        "ConstructionAlpha", c.ConstructionAlpha)("ConstructionKn", c.ConstructionKn);
    for (std::size_t i = 0; i < 4; ++i)
    {
        const bool present = i == 0 ? first : all;
        const QByteArray k = "KHeatTransmission_" + QByteArray::number(int(i) + 1);
        const QByteArray r = "ThermalResistanceReduced_" + QByteArray::number(int(i) + 1);
        writer(k.constData(), VariantValue(c.KHeatTransmission, i, present));
        writer(r.constData(), VariantValue(c.ThermalResistanceReduced, i, present));
    }
    for (const QuorelMaterialDatabase::CLayerData& layer : c.Layers)
    {
        QDomElement child = writer.Child(XmlNames::Layer());
        QuorelMaterialDatabase::WriteLayerAttributes(child, layer);
    }
}

bool ReadConstructionData(const QDomElement& element, CConstructionData& c)
{
    const CValueReader r(element);
    c.ConstructionName = r.Text("ConstructionName");
    c.ConstructionParamIdx = r.Int("ConstructionParamIdx");
    c.ConstructionLayerResistance = r.Double("ConstructionLayerResistance", Ranges::Coefficient);
    c.ConstructionTypeName = r.Text("ConstructionTypeName");
    c.ConstructionAlpha = r.Double("ConstructionAlpha", Ranges::Coefficient);
    c.ConstructionKn = r.Double("ConstructionKn", Ranges::Coefficient);
    c.KHeatTransmission.push_back(r.Double("KHeatTransmission_1", Ranges::Coefficient));
    c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_1", Ranges::Coefficient));
    if (c.ConstructionKind == CConstructionData::KindFloor)
    {
        c.KHeatTransmission.push_back(r.Double("KHeatTransmission_2", Ranges::Coefficient));
        c.KHeatTransmission.push_back(r.Double("KHeatTransmission_3", Ranges::Coefficient));
        c.KHeatTransmission.push_back(r.Double("KHeatTransmission_4", Ranges::Coefficient));
        c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_2", Ranges::Coefficient));
        c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_3", Ranges::Coefficient));
        c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_4", Ranges::Coefficient));
    }
    ReadChildren(element, XmlNames::Layer(), c.Layers, [](const QDomElement& layerElement, auto& layer) {
        QuorelMaterialDatabase::ReadLayerAttributes(layerElement, layer);
        return true;
    });
    return r.WellFormed();
}

} // namespace QuorelHeatLoss
