#pragma once

#include "CalculationModule.h"
#include "SL_LoopSettings.h"
#include "WF_DataTypes.h"
#include "WF_Message.h"

#include <QPointer>
#include <QSharedPointer>

namespace QuorelWarmFloor
{

class CTab_01;
class CTab_02;

// The underfloor-heating plug-in (module type 10): the heated-floor rooms,
// the rooms page and the loops-and-collectors page.
class CQuorelWarmFloor : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CQuorelWarmFloor(QWidget* parent);
    ~CQuorelWarmFloor() override;

    // IQuorelAddonModule
    void ResetModuleData() override;
    void Notify(int code) override;

    // IReportData
    void WriteReportSection(int section) override;
    const QString& GetSectionTitle(int section) override;
    const QString& GetSectionNote(int section) override;
    const QString& GetStampText() override;

    TFloorRoomMap& GetRooms() { return m_rooms; }
    // Coolant and temperature difference of the loops page.
    QuorelSurfaceLoops::CLoopSettings& GetLoopSettings() { return m_loopSettings; }
    const QSharedPointer<CMessage>& GetMessage() const { return m_pMessage; }
    CTab_01* GetTab1() const;
    CTab_02* GetTab2() const;

protected:
    void CreatePages() override;
    void WriteModuleData(QDomDocument& document, QDomElement& element) override;
    void ReadModuleData(const QDomElement& element) override;
    void RefreshPages() override;

private:
    QSharedPointer<CMessage> m_pMessage;
    QPointer<CTab_01> m_pTab1;
    QPointer<CTab_02> m_pTab2;
    TFloorRoomMap m_rooms;
    QuorelSurfaceLoops::CLoopSettings m_loopSettings;
    QString m_emptyText;
    QString m_sectionTitle;
    QString m_stampText;
};

} // namespace QuorelWarmFloor
