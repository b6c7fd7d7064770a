#include "ProjectDataXml.h"

#include "ProjectElementWriter.h"
#include "XmlValue.h"

#include <QCoreApplication>

namespace QuorelProject
{

namespace
{
using QuorelInterfaces::BuildingType;
using QuorelInterfaces::ProjectData;

const char* const ElementName = "QuorelProjectManager";
const char* const BuildingTypeName = "BuildingType";
// Air and ventilation rates of a building type (per hour, m3/h per m2).
const double AirExchangeLimit = 100.0;

// The twelve texts in the order of the file.
struct TextField
{
    const char* name;
    QString ProjectData::*member;
};

const TextField TextFields[] = {
    {"CountryName", &ProjectData::CountryName},
    {"RegionName", &ProjectData::RegionName},
    {"settlementName", &ProjectData::settlementName},
    {"Boss", &ProjectData::Boss},
    {"Checker", &ProjectData::Checker},
    {"Developer", &ProjectData::Developer},
    {"GIP", &ProjectData::GIP},
    {"NormControl", &ProjectData::NormControl},
    {"ObjectName", &ProjectData::ObjectName},
    {"Organization", &ProjectData::Organization},
    {"ProjectNumber", &ProjectData::ProjectNumber},
    {"Stage", &ProjectData::Stage},
};

// A building type's air or ventilation rate: a number from 0 to the limit,
// read by the rule every stored number follows; a missing rate is refused
// as well, as there is no value in its place. A refusal is said with the
// element, the attribute and the text.
bool ReadRate(const QDomElement& element, const char* name, double* value)
{
    const QString attribute = QLatin1String(name);
    const QuorelAuxiliary::CValueRange range{0.0, AirExchangeLimit};
    if (!element.hasAttribute(attribute))
    {
        QuorelAuxiliary::NoteReadRefusal(element, attribute, QString(), &range);
        return false;
    }
    bool ok = true;
    *value = QuorelAuxiliary::ReadAttributeDoubleInRange(element, attribute, range, &ok, 0.0);
    return ok;
}
} // namespace

std::set<BuildingType> BuildingTypeCatalogue()
{
    struct Entry
    {
        int id;
        const char* name;
        double air;
        double vent;
    };
    const Entry entries[] = {
        {1, "Жилое многоквартирное", 0.5, 3.0},
        {2, "Жилое одноквартирное", 0.5, 3.0},
        {3, "Лечебное учреждение", 0.5, 5.0},
        {4, "Детское учреждение", 0.5, 6.0},
        {5, "Гостиница, общежитие", 0.5, 3.0},
        {6, "Общественное, АБК", 0.5, 4.0},
        {7, "Произв. с сухим и нормальным режимом", 1.0, 0.0},
        {8, "Произв. с влажным и мокрым режимом", 1.0, 0.0},
        {9, "Произв. с теплоизбытками свыше 23 Вт/м3", 1.0, 0.0},
        {10, "Сезонного пребывания", 0.5, 0.0},
    };
    std::set<BuildingType> catalogue;
    for (const Entry& entry : entries)
    {
        BuildingType type;
        type.Id = entry.id;
        type.Name = QCoreApplication::translate("CProjectSettingsDlg", entry.name);
        type.Air = entry.air;
        type.Vent = entry.vent;
        catalogue.insert(type);
    }
    return catalogue;
}

QString ProjectDataElementName()
{
    return QLatin1String(ElementName);
}

QString ProjectDataText(const ProjectData& data)
{
    // A building type's attributes keep the order the files have always
    // held them in (Id, Name, Air, Vent), so a project read and saved again
    // gives the file it was read from.
    using QuorelAuxiliary::CProjectElementWriter;
    QString text;
    CProjectElementWriter writer(&text, CProjectElementWriter::AttributeOrder::AsWritten);
    writer.StartElement(QLatin1String(ElementName));
    for (const TextField& field : TextFields)
        writer.ValueElement(QLatin1String(field.name), data.*field.member);
    for (const BuildingType& type : data.buildingTypes)
    {
        writer.StartElement(QLatin1String(BuildingTypeName));
        writer.Attribute(QStringLiteral("Id"), QString::number(type.Id));
        writer.Attribute(QStringLiteral("Name"), type.Name);
        writer.NumberAttribute(QStringLiteral("Air"), type.Air);
        writer.NumberAttribute(QStringLiteral("Vent"), type.Vent);
        writer.EndElement();
    }
    writer.EndElement();
    return text;
}

ElementResult ReadProjectData(const QDomDocument& document, ProjectData* data)
{
    const QDomElement element = document.firstChildElement(QStringLiteral("root"))
                                    .firstChildElement(QLatin1String(ElementName));
    if (element.isNull())
        return ElementAbsent;

    bool wellFormed = true;
    for (const TextField& field : TextFields)
    {
        // A text the element does not hold leaves the project's own; a text
        // it holds, empty or not, is the project's as stored.
        const QDomElement value = element.firstChildElement(QLatin1String(field.name));
        if (value.isNull())
            continue;
        if (!value.hasAttribute(QStringLiteral("value")))
        {
            wellFormed = false;
            QuorelAuxiliary::NoteReadRefusal(value, QStringLiteral("value"), QString(), nullptr);
        }
        data->*field.member = value.attribute(QStringLiteral("value"));
    }

    // Building types are matched to the catalogue by Id: a type keeps its
    // stored name and rates, whether the catalogue knows it or not. Rates
    // outside their range, or an Id that is no positive number, are refused
    // and said and mark the element malformed; a refused rate of a type the
    // catalogue knows is the catalogue's, one of a type the catalogue lacks
    // leaves the type out, as there is no sound value to put in its place.
    const std::set<BuildingType> catalogue = BuildingTypeCatalogue();
    for (QDomElement child = element.firstChildElement(QLatin1String(BuildingTypeName)); !child.isNull();
         child = child.nextSiblingElement(QLatin1String(BuildingTypeName)))
    {
        BuildingType type;
        // A whole number from 1, read by the rule every record number
        // follows: 2.5, 0, letters or no Id at all are refused and said with
        // the element and the attribute.
        const QString id = QStringLiteral("Id");
        const QuorelAuxiliary::CValueRange idRange{1.0, 2147483647.0, true};
        bool idOk = child.hasAttribute(id);
        if (idOk)
            type.Id = QuorelAuxiliary::ReadAttributeIntInRange(child, id, idRange, &idOk, 0);
        else
            QuorelAuxiliary::NoteReadRefusal(child, id, QString(), &idRange);
        if (!idOk || type.Id <= 0)
        {
            wellFormed = false;
            continue;
        }
        double vent = 0.0;
        double air = 0.0;
        const bool airOk = ReadRate(child, "Air", &air);
        const bool ventOk = ReadRate(child, "Vent", &vent);
        if (!ventOk || !airOk)
            wellFormed = false;
        type.Name = child.attribute(QStringLiteral("Name"));
        const auto known = catalogue.find(type);
        if (known != catalogue.end())
        {
            type.Vent = ventOk ? vent : known->Vent;
            type.Air = airOk ? air : known->Air;
        }
        else if (ventOk && airOk)
        {
            type.Vent = vent;
            type.Air = air;
        }
        else
        {
            continue;
        }
        data->buildingTypes.insert(type);
    }
    return wellFormed ? ElementRead : ElementMalformed;
}

} // namespace QuorelProject
