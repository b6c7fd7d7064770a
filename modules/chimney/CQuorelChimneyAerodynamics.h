#pragma once

#include "CA_DataTypes.h"
#include "CA_Message.h"
#include "CalculationModule.h"

#include <QPointer>
#include <QSharedPointer>

namespace QuorelChimneyAerodynamics
{

class CTab_01;

// The chimney-draught plug-in (module type 17): one page with the boiler,
// the fuel and the chimney sections, and one report. It reads no reference
// database.
class CQuorelChimneyAerodynamics : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CQuorelChimneyAerodynamics(QWidget* parent);
    ~CQuorelChimneyAerodynamics() override;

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
    void WriteModuleData(QDomDocument& document, QDomElement& element) override;
    // The element written straight as text, a piece at a time: a chimney of
    // many sections is never built as a document for a save or a comparison.
    QString ModuleElementText() override;
    void WriteModuleElement(QuorelAuxiliary::CProjectElementOutput& output) override;
    void ReadModuleData(const QDomElement& element) override;
    void RefreshPages() override;

private:
    QSharedPointer<CMessage> m_pMessage;
    QPointer<CTab_01> m_pPage;
    QString m_sectionTitle;
    QString m_stampText;
    QString m_noText;
};

} // namespace QuorelChimneyAerodynamics
