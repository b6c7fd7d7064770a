#pragma once

#include "CalculationModule.h"
#include "WS_DataTypes.h"
#include "WS_Message.h"
#include "WS_Tables.h"

#include <QPointer>
#include <QSharedPointer>

namespace QuorelWarmSquare
{

class CTab_01;
class CTab_02;
class CTab_03;

// The snow-melting plug-in (module type 16): one open area with its
// reference tables and three step pages.
class CQuorelWarmSquare : public QuorelModuleSkeleton::CCalculationModule
{
public:
    explicit CQuorelWarmSquare(QWidget* parent);
    ~CQuorelWarmSquare() override;

    // IQuorelAddonModule
    void ResetModuleData() override;
    void Notify(int code) override;

    // IReportData
    void WriteReportSection(int section) override;
    const QString& GetSectionTitle(int section) override;
    const QString& GetSectionNote(int section) override;
    const QString& GetStampText() override;

    CSquareData& GetData() { return m_data; }
    const CSquareTables& GetTables() const { return m_tables; }
    const QSharedPointer<CMessage>& GetMessage() const { return m_pMessage; }
    // Pages of report section 2 (heat) or 3 (hydraulic) for the record as it
    // stands; 0 for any other section.
    int ReportPageCount(int section);
    // Starts report section 2 or 3 in that output kind (QuorelInterfaces::
    // ReportOutput), as the pages' report buttons do: the workbook's cells are
    // written here, preview and PDF call WriteReportSection back. False, and
    // nothing started, without a report manager (the page says so).
    bool StartReport(int section, QuorelInterfaces::ReportOutput kind);

    CTab_01* GetTab1() const;
    CTab_02* GetTab2() const;
    CTab_03* GetTab3() const;

protected:
    void CreatePages() override;
    void BuildLookupData() override;
    void WriteModuleData(QDomDocument& document, QDomElement& element) override;
    void ReadModuleData(const QDomElement& element) override;
    void RefreshPages() override;

private:
    // The record of a new project, completed from the reference data.
    CSquareData NewProjectData() const;
    void WriteSection(int section);

    QSharedPointer<CMessage> m_pMessage;
    CSquareTables m_tables;
    CSquareData m_data;
    QPointer<CTab_01> m_pTab1;
    QPointer<CTab_02> m_pTab2;
    QPointer<CTab_03> m_pTab3;
    QString m_emptyText;
    QString m_sectionTitle;
    QString m_stampText;
};

} // namespace QuorelWarmSquare
