#pragma once

#include "CalculationModule.h"
#include "HD_DataTypes.h"
#include "HD_Message.h"
#include "HD_Xml.h"

#include <QPointer>
#include <QSharedPointer>

namespace QuorelKmsDatabase
{
class CKmsDatabase;
}

namespace QuorelHydraulic
{

class CTab_01;

// The hydraulic plug-in (module type 13): the network of branches with their
// pipe sections, its one page and the two report sections (branches; local
// resistances of the section being edited).
class CQuorelHydraulic : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CQuorelHydraulic(QWidget* parent);
    ~CQuorelHydraulic() override;

    // IQuorelAddonModule
    void ResetModuleData() override;
    void Notify(int code) override;

    // IReportData
    void WriteReportSection(int section) override;
    const QString& GetSectionTitle(int section) override;
    const QString& GetSectionNote(int section) override;
    const QString& GetStampText() override;

    const QSharedPointer<CMessage>& GetMessage() const { return m_pMessage; }
    // The local-resistance database of the program; null without one.
    const QuorelKmsDatabase::CKmsDatabase* GetKmsDatabase() const;
    CTab_01* GetTab1() const;

    // The network: branches ordered by name.
    TBranchSet m_Branches;
    // The network's system, connection, coolant and new-steel roughness.
    CNetworkChoices m_Choices;
    // A new network's coolant: the coolant database's first, water without one.
    QString DefaultCoolant() const;
    // The code roughness of new steel pipes in a system of that type and
    // connection.
    static double NewSteelRoughness(const QString& systemType, const QString& connectionType);

protected:
    void CreatePages() override;
    void WriteModuleData(QDomDocument& document, QDomElement& element) override;
    // The element written straight as text: a network of many sections is
    // never built as a document for a save or a comparison.
    QString ModuleElementText() override;
    void WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output) override;
    void ReadModuleData(const QDomElement& element) override;
    void BuildLookupData() override;
    void RefreshPages() override;

private:
    // The element's content: the page's choices and the branches.
    CNetworkData Network() const;

    QSharedPointer<CMessage> m_pMessage;
    QPointer<CTab_01> m_pTab1;
    QString m_emptyText;
    QString m_sectionTitle;
    QString m_stampText;
};

} // namespace QuorelHydraulic
