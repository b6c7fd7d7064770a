#pragma once

#include "CalculationModule.h"
#include "SP_DataTypes.h"
#include "SP_FlowTable.h"
#include "SP_Message.h"
#include "SP_Xml.h"

#include <QPointer>
#include <QSharedPointer>

#include <set>
#include <vector>

namespace QuorelWaterExpenceSP
{

class CTab_01;

// The water-consumption plug-in after SP (module type 19): one page with the
// sections of the water supply network, their consumers and circulation
// pipes, the compiled-in flow table and one report.
class CQuorelWaterExpenceSP : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CQuorelWaterExpenceSP(QWidget* parent);
    ~CQuorelWaterExpenceSP() override;

    // IQuorelAddonModule
    void ResetModuleData() override;
    void Notify(int code) override;
    // Reads the element; says once which records were kept under another
    // name or number than the file gives them.
    bool LoadData(QDomDocument* project) override;

    // IReportData
    void WriteReportSection(int section) override;
    const QString& GetSectionTitle(int section) override;
    const QString& GetSectionNote(int section) override;
    const QString& GetStampText() override;

    std::set<Section>& GetSections() { return m_sections; }
    const QSharedPointer<ExpensesTableManager>& GetFlowTable() const { return m_pFlowTable; }
    const QSharedPointer<CMessage>& GetMessage() const { return m_pMessage; }
    CTab_01* GetPage() const;

protected:
    void CreatePages() override;
    void WriteModuleData(QDomDocument& document, QDomElement& element) override;
    void WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output) override;
    void ReadModuleData(const QDomElement& element) override;
    void RefreshPages() override;

private:
    QSharedPointer<CMessage> m_pMessage;
    QSharedPointer<ExpensesTableManager> m_pFlowTable;
    QPointer<CTab_01> m_pPage;
    std::set<Section> m_sections;
    // The records the load in progress keeps under another name or number.
    std::vector<RenamedRecord> m_renamedOnRead;
    QString m_sectionTitle;
    QString m_sectionNote;
    QString m_stampText;
};

} // namespace QuorelWaterExpenceSP
