#pragma once

#include "CalculationModule.h"
#include "HL_Calculation.h"
#include "HL_DataTypes.h"
#include "HL_Message.h"
#include "HL_Xml.h"

#include <QPointer>
#include <QSharedPointer>

namespace QuorelEmbrasureDatabase
{
class CEmbrasureEntry;
}

namespace QuorelHeatLoss
{

class CTab_01;
class CTab_02;
class CTab_03;

// The heat-loss plug-in (module type 11): three step pages, the reference
// tables the pages, dialogs and calculations share, the opening-type
// catalogue and the three sets of layered constructions.
class CQuorelHeatLoss : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CQuorelHeatLoss(QWidget* parent);
    ~CQuorelHeatLoss() override;

    // IQuorelAddonModule
    void ResetModuleData() override;
    void Notify(int code) override;

    // IReportData
    void WriteReportSection(int section) override;
    const QString& GetSectionTitle(int section) override;
    const QString& GetSectionNote(int section) override;
    const QString& GetStampText() override;

    // Step 1 (climate and modes) and step 3 (building and groups).
    CTab1Data& GetModes();
    CTab3Data& GetTab3Data();
    bool IsInfiltrationOn();
    bool IsPanelBuilding();

    // Sets the design outdoor temperature of step 3; street elements follow it.
    void SetStreetTemperature(double temperature);

    // The values and tables the calculations read, as they are now.
    CCalculationContext GetCalculationContext();

    const QSharedPointer<CMessage>& GetMessage() const { return m_pMessage; }
    CTab_01* GetTab1() const;
    CTab_02* GetTab2() const;
    CTab_03* GetTab3() const;

    TCeilingKinds m_ceilingKinds;
    TWindTable m_windTable;
    TOrientationAdditions m_orientationAdditions;
    TEmbrasureCatalogue m_embrasureTypes;
    TConstructionSet m_wallConstructions;
    TConstructionSet m_floorConstructions;
    TConstructionSet m_ceilingConstructions;

protected:
    void CreatePages() override;
    void BuildLookupData() override;
    void WriteModuleData(QDomDocument& document, QDomElement& element) override;
    QString ModuleElementText() override;
    void WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output) override;
    void ReadModuleData(const QDomElement& element) override;
    // Says the modes' building types the project's particulars do not list.
    void SayUnknownPurposes(const QDomElement& tab1Element);
    void RefreshPages() override;

private:
    // What the element holds now (the pages exist).
    CModuleElementData ElementData();
    void FillOrientationAdditions();
    void FillCeilingKinds();
    void FillWindTable();

    QSharedPointer<CMessage> m_pMessage;
    QPointer<CTab_01> m_pTab1;
    QPointer<CTab_02> m_pTab2;
    QPointer<CTab_03> m_pTab3;
    // Stand-ins while a page does not exist.
    CTab1Data m_noTab1;
    CTab3Data m_noTab3;
    QString m_emptyText;
    QString m_sectionTitle;
    QString m_stampText;
};

// The five values of an opening type of the opening-type database. An empty
// value reads 0; a value that is no finite number reads 0 and makes the type
// unusable (NumbersUsable false).
CEmbrasureTypeValues EmbrasureTypeValues(const QuorelEmbrasureDatabase::CEmbrasureEntry& entry);

// The calculations with the module's current data (the forms the pages and
// element dialogs call).
void CalculateEmbrasure(CEmbrasureData& opening, CQuorelHeatLoss* module, const CModeData& mode,
                        const double& outerTemperature, const int& floorNumber,
                        const double& indoorSpecificWeight, const int& buildingTypeId,
                        const CCornerAddition& corner, const QString& direction);
void CalculateWall(CWallData& wall, CQuorelHeatLoss* module, const int& buildingTypeId, const CCornerAddition& corner,
                   const CModeData& mode, const int& floorNumber, const double& indoorSpecificWeight);
void CalculateCeiling(CCeilingData& ceiling, CQuorelHeatLoss* module, const CModeData& mode,
                      const int& floorNumber, const double& indoorSpecificWeight, const int& buildingTypeId,
                      const CCornerAddition& corner);
void RecalculateRoom(CRoomData& room, CQuorelHeatLoss* module, const int& buildingTypeId, const bool& cornerRoom,
                     const int& floorNumber);
void RecalculateGroup(CGroupData& group, CQuorelHeatLoss* module);

} // namespace QuorelHeatLoss
