#pragma once

#include "CalculationModule.h"
#include "PT_DataTypes.h"
#include "PT_Message.h"

#include <QPointer>
#include <QSharedPointer>

namespace QuorelPipeThroughput
{

class CTab_01;

// The pipe-throughput plug-in (module type ModulePipeThroughput): for every size of a pipe
// type the flow at the allowed velocity of a system type, the heating power
// at the design temperature difference and the pressure loss per metre, on
// one page with one report. The settings of the page are all it stores.
class CQuorelPipeThroughput : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CQuorelPipeThroughput(QWidget* parent);
    ~CQuorelPipeThroughput() override;

    // IQuorelAddonModule
    void ResetModuleData() override;
    void Notify(int code) override;

    // IReportData
    void WriteReportSection(int section) override;
    const QString& GetSectionTitle(int section) override;
    const QString& GetSectionNote(int section) override;
    const QString& GetStampText() override;

    PipeThroughputSettings& GetSettings() { return m_settings; }
    const QVector<SystemTypeInfo>& GetSystemTypes() const { return m_systemTypes; }
    QVector<PipeTypeInfo>* GetPipeTypes() { return &m_pipeTypes; }
    const QSharedPointer<CMessage>& GetMessage() const { return m_pMessage; }
    CTab_01* GetPage() const;

protected:
    void CreatePages() override;
    void WriteModuleData(QDomDocument& document, QDomElement& element) override;
    void ReadModuleData(const QDomElement& element) override;
    void RefreshPages() override;

private:
    QSharedPointer<CMessage> m_pMessage;
    QPointer<CTab_01> m_pPage;
    PipeThroughputSettings m_settings;
    QVector<SystemTypeInfo> m_systemTypes;
    QVector<PipeTypeInfo> m_pipeTypes;
    QString m_sectionTitle;
    QString m_stampText;
    QString m_noText;
};

} // namespace QuorelPipeThroughput
