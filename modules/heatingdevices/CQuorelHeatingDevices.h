#pragma once

#include "CalculationModule.h"
#include "HD_DataTypes.h"
#include "HD_Message.h"

#include <QPointer>
#include <QSharedPointer>

namespace QuorelHeatingDevices
{

class CTab_01;

// The heating-devices plug-in (module type 18): one page holding every branch
// of the heating system with its devices, sized by the device calculation,
// and one report.
class CQuorelHeatingDevices : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CQuorelHeatingDevices(QWidget* parent);
    ~CQuorelHeatingDevices() override;

    // IQuorelAddonModule
    void ResetModuleData() override;
    void Notify(int code) override;

    // IReportData
    void WriteReportSection(int section) override;
    const QString& GetSectionTitle(int section) override;
    const QString& GetSectionNote(int section) override;
    const QString& GetStampText() override;

    // The module's data (those of the page; a stand-in while there is none).
    CHeatingDevicesData& GetData();

    const QSharedPointer<CMessage>& GetMessage() const { return m_pMessage; }
    CTab_01* GetPage() const;

protected:
    void CreatePages() override;
    void WriteModuleData(QDomDocument& document, QDomElement& element) override;
    void ReadModuleData(const QDomElement& element) override;
    void RefreshPages() override;
    // The element is written with its attributes in writing order.
    QString ModuleElementText() override;
    void WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output) override;

private:
    QSharedPointer<CMessage> m_pMessage;
    QPointer<CTab_01> m_pPage;
    CHeatingDevicesData m_noPage;
    QString m_sectionTitle;
    QString m_sectionNote;
    QString m_stampText;
};

} // namespace QuorelHeatingDevices
