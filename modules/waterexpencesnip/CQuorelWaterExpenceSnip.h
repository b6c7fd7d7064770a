#pragma once

#include "CalculationModule.h"
#include "ES_DataTypes.h"
#include "ES_Message.h"
#include "ES_ModuleData.h"

#include <QPointer>
#include <QSharedPointer>

#include <map>
#include <set>

namespace QuorelWaterExpenceSnip
{

class CTab_01;

// The water-consumption plug-in after SNiP 2.04.01-85 (module type 12): one
// page with the sections of the water supply network, their consumer groups
// and circulation runs, and one report.
class CQuorelWaterExpenceSnip : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CQuorelWaterExpenceSnip(QWidget* parent);
    ~CQuorelWaterExpenceSnip() override;

    // IQuorelAddonModule
    void ResetModuleData() override;
    void Notify(int code) override;

    // IReportData
    void WriteReportSection(int section) override;
    const QString& GetSectionTitle(int section) override;
    const QString& GetSectionNote(int section) override;
    const QString& GetStampText() override;

    std::set<SnipSection>& GetSections() { return m_sections; }
    const std::set<SnipSection>& GetSections() const { return m_sections; }
    const QSharedPointer<CMessage>& GetMessage() const { return m_pMessage; }
    CTab_01* GetPage() const;

    // The watering kinds (norm in l/m2 per watering) and the catering kinds
    // (seatings per seat), in key order.
    const std::map<QString, WateringEntry> WateringTable;
    const std::map<QString, double> CateringTable;

protected:
    void CreatePages() override;
    void WriteModuleData(QDomDocument& document, QDomElement& element) override;
    void WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output) override;
    void ReadModuleData(const QDomElement& element) override;
    void RefreshPages() override;

private:
    QSharedPointer<CMessage> m_pMessage;
    QPointer<CTab_01> m_pPage;
    std::set<SnipSection> m_sections;
    QString m_sectionTitle;
    QString m_sectionNote;
    QString m_stampText;
};

} // namespace QuorelWaterExpenceSnip
