#pragma once

#include "HD_DataTypes.h"
#include "IReportManager.h"

#include <functional>

class QWidget;

namespace QuorelInterfaces
{
class IReportManager;
}

namespace QuorelKmsDatabase
{
class CKmsDatabase;
}

namespace QuorelHydraulic
{

class CQuorelHydraulic;

// What the report says of the whole network: the system, its connection
// and the medium it carries.
struct CNetworkFacts
{
    QString systemType;
    QString connectionType;
    QString coolantType;
};

// Report section 1: the network's facts, every branch with its sections, a
// pair of rows per section and a total pair per branch, then the local
// resistances of every section that has any.
int BranchReportPageCount(const TBranchSet& branches);
// An element is named as its section's element table names it
// (KmsElementName), by the local-resistance database kms.
void WriteBranchReport(QuorelInterfaces::IReportManager* manager, const TBranchSet& branches,
                       const CNetworkFacts& network, const QuorelKmsDatabase::CKmsDatabase* kms);

// Report section 2: the local resistances of one section, their sum and the
// local pressure loss.
int SectionReportPageCount(const CSectionData& section);
void WriteSectionReport(QuorelInterfaces::IReportManager* manager, const CSectionData& section,
                        const QuorelKmsDatabase::CKmsDatabase* kms);

// The record a section's report is for, as its file names it: the branch's
// name and the section's ("Ветка 1, Участок 2"), either alone when the other
// is empty.
QString SectionReportRecord(const QString& branchName, const QString& sectionName);

// A report button: without a report manager the module's message 10;
// otherwise the report of that section in that output kind, the workbook
// written by the given writer once the manager has laid out its first page.
// record: what the report is for (empty for the whole network), named in
// its file's name.
void RunModuleReport(CQuorelHydraulic* module, QWidget* parent, QuorelInterfaces::ReportOutput kind, int section, int pageCount,
                     const std::function<void(QuorelInterfaces::IReportManager*)>& workbookWriter,
                     const QString& record = QString());

} // namespace QuorelHydraulic
