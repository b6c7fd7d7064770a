#include "HL_Xml.h"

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

// Reads value elements of one record element.
class CValueReader
{
public:
    explicit CValueReader(const QDomElement& element) : m_element(element) {}

    QString Text(const char* name) const
    {
        return QuorelAuxiliary::ReadValueText(m_element, QString::fromLatin1(name));
    }
    double Double(const char* name) const
    {
        return QuorelAuxiliary::ReadValueDouble(m_element, QString::fromLatin1(name), 0.0);
    }
    int Int(const char* name) const
    {
        return QuorelAuxiliary::ReadValueInt(m_element, QString::fromLatin1(name), 0);
    }
    unsigned UInt(const char* name) const
    {
        return QuorelAuxiliary::ReadValueUInt(m_element, QString::fromLatin1(name), 0u);
    }
    // Stored as 1 or 0; any other text reads false.
    bool Bool(const char* name) const { return Int(name) != 0; }
    // An integer stored by older files as a double: truncated toward zero.
    int Truncated(const char* name) const
    {
        const double value = Double(name);
        if (!(value > double(INT_MIN) - 1.0 && value < double(INT_MAX) + 1.0))
            return 0;
        return static_cast<int>(std::trunc(value));
    }

private:
    const QDomElement& m_element;
};

// Reads every direct child of that name into a fresh record and inserts it.
template <class Record, class ReadFunction>
void ReadChildren(const QDomElement& element, const QString& name, std::set<Record>& records,
                  ReadFunction read)
{
    for (QDomElement child = element.firstChildElement(name); !child.isNull();
         child = child.nextSiblingElement(name))
    {
        Record record;
        read(child, record);
        records.insert(record);
    }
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

void ReadBuildingTypeNorms(const QDomElement& element, CBuildingTypeNorms& norms)
{
    const CValueReader r(element);
    norms.BuildingType = r.Text("BuildingType");
    norms.Walls = r.Double("Walls");
    norms.Coatings = r.Double("Coatings");
    norms.CoveringLoft = r.Double("CoveringLoft");
    norms.CoveringPassage = r.Double("CoveringPassage");
    norms.CoveringBasement = r.Double("CoveringBasement");
    norms.CoveringBasement1 = r.Double("CoveringBasement1");
    norms.CoveringBasement2 = r.Double("CoveringBasement2");
    norms.CoveringBasement3 = r.Double("CoveringBasement3");
    norms.Windows = r.Double("Windows");
    norms.Lamp = r.Double("Lamp");
    norms.ShopWindow = r.Double("ShopWindow");
    norms.Doors1 = r.Double("Doors1");
    norms.Doors2 = r.Double("Doors2");
    norms.Gates = r.Double("Gates");
}

void WriteModeData(QDomDocument& doc, QDomElement& element, const CModeData& mode)
{
    CValueWriter(doc, element)("ModeId", mode.ModeId)("DewPoint", mode.DewPoint)("Humidity", mode.Humidity)(
        "TempInside", mode.TempInside)("DayDegreesHeatingSeason", mode.DayDegreesHeatingSeason);
    WriteBuildingTypeNorms(doc, element, mode.Norms);
}

void ReadModeData(const QDomElement& element, CModeData& mode)
{
    const CValueReader r(element);
    mode.ModeId = r.UInt("ModeId");
    mode.DewPoint = r.Double("DewPoint");
    mode.Humidity = r.Double("Humidity");
    mode.TempInside = r.Double("TempInside");
    mode.DayDegreesHeatingSeason = r.Double("DayDegreesHeatingSeason");
    ReadBuildingTypeNorms(element, mode.Norms);
}

void WriteTab1Data(QDomDocument& doc, QDomElement& element, const CTab1Data& data)
{
    CValueWriter(doc, element)("BuildingRegion", data.BuildingRegion)("CalculatedTemp", data.CalculatedTemp)(
        "HeatingSeason", data.HeatingSeason)("AverTempHeatingSeason", data.AverTempHeatingSeason);
    WriteChildren(doc, element, XmlNames::Mode(), data.Modes, WriteModeData);
}

void ReadTab1Data(const QDomElement& element, CTab1Data& data)
{
    const CValueReader r(element);
    data.BuildingRegion = r.Text("BuildingRegion");
    data.CalculatedTemp = r.Double("CalculatedTemp");
    data.HeatingSeason = r.Double("HeatingSeason");
    data.AverTempHeatingSeason = r.Double("AverTempHeatingSeason");
    ReadChildren(element, XmlNames::Mode(), data.Modes, ReadModeData);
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

void ReadEmbrasureData(const QDomElement& element, CEmbrasureData& o)
{
    const CValueReader r(element);
    o.EmbrasureGroup = r.Text("EmbrasureGroup");
    o.EmbrasureType = r.Text("EmbrasureType");
    o.EmbrasureHeight2 = r.Double("EmbrasureHeight2");
    o.EmbrasureId = r.UInt("EmbrasureId");
    o.EmbrasureAirPermeability = r.Double("EmbrasureAirPermeability");
    o.EmbrasureDifference = r.Double("EmbrasureDifference");
    o.EmbrasureExpenditure = r.Double("EmbrasureExpenditure");
    o.EmbrasureHeatLoss = r.Double("EmbrasureHeatLoss");
    o.EmbrasureHeatTransfer = r.Double("EmbrasureHeatTransfer");
    o.EmbrasureHeight = r.Double("EmbrasureHeight");
    o.EmbrasureInfiltration = r.Double("EmbrasureInfiltration");
    o.EmbrasureUpperHeight = r.Double("EmbrasureUpperHeight");
    o.EmbrasureSquare = r.Double("EmbrasureSquare");
    o.EmbrasureNumber = r.Truncated("EmbrasureNumber");
    o.EmbrasureWidth = r.Double("EmbrasureWidth");
    o.EmbrasureNormalMode = r.Int("EmbrasureNormalMode");
    o.EmbrasureTypeK1 = r.Double("EmbrasureTypeK1");
    o.EmbrasureTypeK2 = r.Double("EmbrasureTypeK2");
    o.EmbrasureTypeK3 = r.Double("EmbrasureTypeK3");
    o.EmbrasureTypeKHeatTransfer = r.Double("EmbrasureTypeKHeatTransfer");
    o.EmbrasureTypeKHeight = r.Double("EmbrasureTypeKHeight");
    o.EmbrasureTypeType = r.Text("EmbrasureTypeType");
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

void ReadFloorData(const QDomElement& element, CFloorData& f)
{
    const CValueReader r(element);
    f.FloorName = r.Text("FloorName");
    f.FloorDataOverlape = r.Bool("FloorDataOverlape");
    f.FloorId = r.UInt("FloorId");
    f.NormalFloor = r.Bool("NormalFloor");
    f.CalculatedTemperatureOuter = r.Double("CalculatedTemperatureOuter");
    f.FloorSquare = r.Double("FloorSquare");
    f.FloorSquare1 = r.Double("FloorSquare1");
    f.FloorSquare2 = r.Double("FloorSquare2");
    f.FloorSquare3 = r.Double("FloorSquare3");
    f.FloorSquare4 = r.Double("FloorSquare4");
    f.HeatLoss = r.Double("HeatLoss");
    f.FloorK = r.Double("FloorK");
    f.KHeatTransfer1 = r.Double("KHeatTransfer1");
    f.KHeatTransfer2 = r.Double("KHeatTransfer2");
    f.KHeatTransfer3 = r.Double("KHeatTransfer3");
    f.KHeatTransfer4 = r.Double("KHeatTransfer4");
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

void ReadWallData(const QDomElement& element, CWallData& w)
{
    const CValueReader r(element);
    w.WallName = r.Text("WallName");
    w.WallDirection = r.Text("WallDirection");
    w.WallId = r.UInt("WallId");
    w.CalculatedTemperatureOuter = r.Double("CalculatedTemperatureOuter");
    w.WallAirLoss = r.Double("WallAirLoss");
    w.WallHeatExpenditure = r.Double("WallHeatExpenditure");
    w.WallHeatExpenditureInfiltration = r.Double("WallHeatExpenditureInfiltration");
    w.WallHeatLoss = r.Double("WallHeatLoss");
    w.WallHeatLossEmbrasure = r.Double("WallHeatLossEmbrasure");
    w.WallHeight = r.Double("WallHeight");
    w.WallLength = r.Double("WallLength");
    w.WallSquareWithEmbrasure = r.Double("WallSquareWithEmbrasure");
    w.WallSquareWithoutEmbrasure = r.Double("WallSquareWithoutEmbrasure");
    w.NormalMode = r.Int("NormalMode");
    ReadChildren(element, XmlNames::Embrasure(), w.Embrasures, ReadEmbrasureData);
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

void ReadCeilingData(const QDomElement& element, CCeilingData& c)
{
    const CValueReader r(element);
    c.CeilingName = r.Text("CeilingName");
    c.NormalCeiling = r.Bool("NormalCeiling");
    c.CeilingId = r.UInt("CeilingId");
    c.CalculatedTemperatureOuter = r.Double("CalculatedTemperatureOuter");
    c.CeilingHeatExpenditure = r.Double("CeilingHeatExpenditure");
    c.CeilingHeatLoss = r.Double("CeilingHeatLoss");
    c.CeilingHeatLossEmbrasure = r.Double("CeilingHeatLossEmbrasure");
    c.CeilingSquareWithEmbrasure = r.Double("CeilingSquareWithEmbrasure");
    c.CeilingSquareWithoutEmbrasure = r.Double("CeilingSquareWithoutEmbrasure");
    c.CeilingK = r.Double("CeilingK");
    c.CeilingKHeatTransfer = r.Double("CeilingKHeatTransfer");
    ReadChildren(element, XmlNames::Embrasure(), c.Embrasures, ReadEmbrasureData);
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

void ReadRoomData(const QDomElement& element, CRoomData& m)
{
    const CValueReader r(element);
    m.RoomName = r.Text("RoomName");
    m.RoomId = r.UInt("RoomId");
    m.AngleRoom = r.Bool("AngleRoom");
    m.AirSpecificGravityInter = r.Double("AirSpecificGravityInter");
    m.CalculatedHeatCostsCeiling = r.Double("CalculatedHeatCostsCeiling");
    m.CalculatedHeatCostsWall = r.Double("CalculatedHeatCostsWall");
    m.CalculatedHeatLossCeiling = r.Double("CalculatedHeatLossCeiling");
    m.CalculatedHeatLossFloor = r.Double("CalculatedHeatLossFloor");
    m.CalculatedHeatLossWall = r.Double("CalculatedHeatLossWall");
    m.CommonHeatLoss = r.Double("CommonHeatLoss");
    m.CommonNeedInHeat = r.Double("CommonNeedInHeat");
    m.ExpenditureSanitary = r.Double("ExpenditureSanitary");
    m.CalculatedHeatCostsSanitary = r.Double("CalculatedHeatCostsSanitary");
    m.ExpenditureInfiltration = r.Double("ExpenditureInfiltration");
    m.Square = r.Double("Square");
    m.NumWorkers = r.Int("NumWorkers");
    m.IsKitchen = r.Bool("IsKitchen");
    m.IsWorkersLess3H = r.Bool("IsWorkersLess3H");
    m.KInfiltration = r.Double("KInfiltration");
    ReadModeData(element, m.Mode);
    ReadChildren(element, XmlNames::Ceiling(), m.Ceilings, ReadCeilingData);
    ReadChildren(element, XmlNames::Floor(), m.Floors, ReadFloorData);
    ReadChildren(element, XmlNames::Wall(), m.Walls, ReadWallData);
}

void WriteGroupData(QDomDocument& doc, QDomElement& element, const CGroupData& g)
{
    CValueWriter(doc, element)("GroupName", g.GroupName)("Floor", g.Floor)("FloorNumber", g.FloorNumber)(
        "GroupId", g.GroupId)("BuildingTypeAirCoefficient", g.BuildingTypeAirCoefficient)(
        "BuildingTypeVentilation", g.BuildingTypeVentilation)("BuildingTypeId", g.BuildingTypeId)(
        "BuildingTypeName", g.BuildingTypeName);
    WriteChildren(doc, element, XmlNames::Room(), g.Rooms, WriteRoomData);
}

void ReadGroupData(const QDomElement& element, CGroupData& g)
{
    const CValueReader r(element);
    g.GroupName = r.Text("GroupName");
    g.Floor = r.Text("Floor");
    g.FloorNumber = r.Int("FloorNumber");
    g.GroupId = r.UInt("GroupId");
    g.BuildingTypeAirCoefficient = r.Double("BuildingTypeAirCoefficient");
    g.BuildingTypeVentilation = r.Double("BuildingTypeVentilation");
    g.BuildingTypeId = r.Truncated("BuildingTypeId");
    g.BuildingTypeName = r.Text("BuildingTypeName");
    ReadChildren(element, XmlNames::Room(), g.Rooms, ReadRoomData);
}

void WriteTab3Data(QDomDocument& doc, QDomElement& element, const CTab3Data& d)
{
    CValueWriter(doc, element)("Infiltration", d.Infiltration)("PanelBuilding", d.PanelBuilding)(
        "AirDensityOut", d.AirDensityOut)("AirSpecificGravityOut", d.AirSpecificGravityOut)(
        "BuildingHeight", d.BuildingHeight)("CalculatedTempStreet", d.CalculatedTempStreet)(
        "VelocityPressure", d.VelocityPressure)("WindVelocity", d.WindVelocity);
    WriteChildren(doc, element, XmlNames::Group(), d.Groups, WriteGroupData);
}

void ReadTab3Data(const QDomElement& element, CTab3Data& d)
{
    const CValueReader r(element);
    d.Infiltration = r.Int("Infiltration");
    d.PanelBuilding = r.Int("PanelBuilding");
    d.AirDensityOut = r.Double("AirDensityOut");
    d.AirSpecificGravityOut = r.Double("AirSpecificGravityOut");
    d.BuildingHeight = r.Double("BuildingHeight");
    d.CalculatedTempStreet = r.Double("CalculatedTempStreet");
    d.VelocityPressure = r.Double("VelocityPressure");
    d.WindVelocity = r.Double("WindVelocity");
    ReadChildren(element, XmlNames::Group(), d.Groups, ReadGroupData);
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

void ReadConstructionData(const QDomElement& element, CConstructionData& c)
{
    const CValueReader r(element);
    c.ConstructionName = r.Text("ConstructionName");
    c.ConstructionParamIdx = r.Int("ConstructionParamIdx");
    c.ConstructionLayerResistance = r.Double("ConstructionLayerResistance");
    c.ConstructionTypeName = r.Text("ConstructionTypeName");
    c.ConstructionAlpha = r.Double("ConstructionAlpha");
    c.ConstructionKn = r.Double("ConstructionKn");
    c.KHeatTransmission.push_back(r.Double("KHeatTransmission_1"));
    c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_1"));
    if (c.ConstructionKind == CConstructionData::KindFloor)
    {
        c.KHeatTransmission.push_back(r.Double("KHeatTransmission_2"));
        c.KHeatTransmission.push_back(r.Double("KHeatTransmission_3"));
        c.KHeatTransmission.push_back(r.Double("KHeatTransmission_4"));
        c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_2"));
        c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_3"));
        c.ThermalResistanceReduced.push_back(r.Double("ThermalResistanceReduced_4"));
    }
    ReadChildren(element, XmlNames::Layer(), c.Layers, QuorelMaterialDatabase::ReadLayerAttributes);
}

} // namespace QuorelHeatLoss
