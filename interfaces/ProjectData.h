/*
 * Carries the project particulars as a plain value that modules can copy, compare and reset.
 * Construction goes through Reset, so a new object already holds the default country, region and
 * settlement rather than blanks. Building types sit in a set keyed by their Id, and assignment and
 * comparison list the members by hand, so a new member must be added to both and to Reset.
 */
#pragma once

#include "QuorelExport.h"

#include <QCoreApplication>
#include <QString>

#include <set>

namespace QuorelInterfaces
{

// One building type of the project.
struct BuildingType
{
    int Id = 0;
    QString Name;
    double Air = 0.0;
    double Vent = 0.0;

    // Id alone decides identity in a set: inserting {3, "B"} where {3, "A"} is present changes
    // nothing, so an edited type has to be erased before it is inserted again.
    bool operator<(const BuildingType& other) const { return Id < other.Id; }
};

// The project particulars: where the building stands, which building types
// it uses and the texts of the drawing stamp. The member order and types are
// shared by every deliverable; keep them as they are.
struct ProjectData
{
    std::set<BuildingType> buildingTypes;
    QString CountryName;
    QString RegionName;
    QString settlementName;
    QString ProjectNumber;
    QString ObjectName;
    QString Developer;
    QString Checker;
    QString GIP;
    QString NormControl;
    QString Organization;
    QString Boss;
    QString Stage;

    ProjectData() { Reset(); }
    ProjectData(const ProjectData& other) = default;
    ~ProjectData() = default;

    void Reset()
    {
        ProjectNumber.clear();
        ObjectName.clear();
        Developer.clear();
        Checker.clear();
        GIP.clear();
        NormControl.clear();
        Organization.clear();
        Boss.clear();
        Stage.clear();
        // The defaults are translated at the moment of the call; an object reset before a
        // translator is installed keeps the source texts.
        CountryName = QCoreApplication::translate("QApplication", "РОССИЙСКАЯ ФЕДЕРАЦИЯ");
        RegionName = QCoreApplication::translate("QApplication", "Ленинградская область");
        settlementName = QCoreApplication::translate("QApplication", "Санкт-Петербург");
        buildingTypes.clear();
    }

    ProjectData& operator=(const ProjectData& other)
    {
        // The guard covers only the set; the string assignments below also run on self-assignment,
        // where they change nothing.
        if (this != &other)
            buildingTypes = other.buildingTypes;
        CountryName = other.CountryName;
        RegionName = other.RegionName;
        settlementName = other.settlementName;
        ProjectNumber = other.ProjectNumber;
        ObjectName = other.ObjectName;
        Developer = other.Developer;
        Checker = other.Checker;
        GIP = other.GIP;
        NormControl = other.NormControl;
        Organization = other.Organization;
        Boss = other.Boss;
        Stage = other.Stage;
        return *this;
    }

    // Building types are compared by count only; the texts exactly.
    bool operator==(const ProjectData& other) const
    {
        return buildingTypes.size() == other.buildingTypes.size()
            && CountryName == other.CountryName && RegionName == other.RegionName
            && settlementName == other.settlementName && ProjectNumber == other.ProjectNumber
            && ObjectName == other.ObjectName && Developer == other.Developer
            && Checker == other.Checker && GIP == other.GIP
            && NormControl == other.NormControl && Organization == other.Organization
            && Boss == other.Boss && Stage == other.Stage;
    }
    bool operator!=(const ProjectData& other) const { return !(*this == other); }
};

} // namespace QuorelInterfaces
