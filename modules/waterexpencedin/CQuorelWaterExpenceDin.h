#pragma once

#include "CalculationModule.h"
#include "DIN_Message.h"

#include <QPointer>
#include <QSharedPointer>

namespace QuorelWaterExpenceDin
{

class CTab_01;

// The plug-in for water consumption after DIN 1988 part 3 (module type 15):
// one page holding the building purpose, the consumers, the installed
// devices and the design flows, and one report.
class CQuorelWaterExpenceDin : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CQuorelWaterExpenceDin(QWidget* parent);
    ~CQuorelWaterExpenceDin() override;

    // IQuorelAddonModule
    void ResetModuleData() override;
    void Notify(int code) override;

    // IReportData
    void WriteReportSection(int section) override;
    const QString& GetSectionTitle(int section) override;
    const QString& GetSectionNote(int section) override;
    const QString& GetStampText() override;

    const QSharedPointer<CMessage>& GetMessage() const { return m_pMessage; }
    CTab_01* GetPage() const;

protected:
    void CreatePages() override;
    void CollectPageData() override;
    void WriteModuleData(QDomDocument& document, QDomElement& element) override;
    void WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output) override;
    void ReadModuleData(const QDomElement& element) override;
    void RefreshPages() override;

private:
    QSharedPointer<CMessage> m_pMessage;
    QPointer<CTab_01> m_pPage;
    QString m_sectionTitle;
    QString m_sectionNote;
    QString m_stampText;
    QString m_noText;
};

} // namespace QuorelWaterExpenceDin
