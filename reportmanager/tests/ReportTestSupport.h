#pragma once

#include "IQuorelAddonModule.h"
#include "IReportData.h"
#include "ModulesFolder.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <QStringList>

#include <memory>

namespace QuorelInterfaces
{
class IReportManager;
struct ProjectData;
}

namespace QuorelReportManager
{
class CQuorelReportManager;
class CWorkbookSheet;
struct CCell;
}

namespace QuorelTest
{

// A module as the report manager sees it: a name, the texts of the page
// frame and a section writer that does nothing (override it).
class CReportDataStub : public QuorelInterfaces::IReportData
{
public:
    QString name = QStringLiteral("Теплопотери");
    QString title = QStringLiteral("Расчет теплопотерь здания");
    QString note = QStringLiteral("Пояснение к расчету");
    QString stamp = QStringLiteral("Теплотехнический расчет");
    QString empty;

    void AddRef() override {}
    void Release() override {}
    const QString& GetVersion() const override { return empty; }
    const QString& GetSubgroup() const override { return empty; }
    const QString& GetGroup() const override { return empty; }
    const QString& GetDescription() const override { return empty; }
    const QString& GetName() const override { return name; }
    int GetModuleType() const override { return QuorelInterfaces::ModuleHeatLoss; }
    const QString& GetSectionTitle(int) override { return title; }
    const QString& GetSectionNote(int) override { return note; }
    const QString& GetStampText() override { return stamp; }
    void WriteReportSection(int) override {}
};

// A report manager of the test's own (not the library a module loads),
// made with the object and holding one reference to it until the object
// goes; it stands where the manager's pointer does (null when none was
// made).
class COwnReportManager
{
public:
    COwnReportManager();
    ~COwnReportManager();

    QuorelReportManager::CQuorelReportManager* operator->() const { return m_manager; }
    operator QuorelReportManager::CQuorelReportManager*() const { return m_manager; }

private:
    Q_DISABLE_COPY(COwnReportManager)

    QuorelReportManager::CQuorelReportManager* m_manager;
};

// The entry of an .xlsx (zip) file read with the unzip tool; empty when the
// tool or the entry is missing.
QByteArray ReadZipEntry(const QString& zipPath, const QString& entry);
bool HaveTool(const QString& name);
// Output of a tool run on a file (pdftotext, pdfinfo); empty on failure.
QString RunTool(const QString& tool, const QStringList& arguments);
// The "ref" attributes of every <mergeCell> of a sheet's XML.
QStringList MergeRefs(const QByteArray& sheetXml);

// A cell of a sheet by its reference ("B42"); null when nothing was written.
const QuorelReportManager::CCell* CellAt(const QuorelReportManager::CWorkbookSheet* sheet, const char* reference);
// The value text of that cell; empty when it has none.
QString CellText(const QuorelReportManager::CWorkbookSheet* sheet, const char* reference);

// A copy of the workbook sheet the report manager (the real one, as the
// module holds it) lays out for data with that many pages and no cells of
// its own: frames, titles, notes and stamps only. Notes set before are used;
// the manager is reset afterwards, its present workbook discarded (copy a
// report's sheet first). Null when no workbook came about.
std::unique_ptr<QuorelReportManager::CWorkbookSheet>
BareWorkbookSheet(QuorelInterfaces::IReportManager* manager, QuorelInterfaces::IReportData* data,
                  const QuorelInterfaces::ProjectData& project, int section, int pages, bool landscape);

// The cells of the stamp and notes rows of pages 1..pages (the last 10 rows
// of the first page, the last 5 of every later page) whose value or merge in
// sheet differs from bare (see BareWorkbookSheet): a report that leaves its
// pages' stamps alone gives an empty list.
QStringList StampRowDifferences(const QuorelReportManager::CWorkbookSheet& sheet,
                                const QuorelReportManager::CWorkbookSheet& bare, bool landscape, int pages);

// The same for the workbook the report manager holds now (after a page's
// "Печать в Excel"), with its orientation and its pages (as many as were
// laid out, at least the count it was generated with); data is the module
// that made it. The workbook is discarded afterwards. {"no workbook"} when
// there was none.
QStringList StampRowsChangedInWorkbook(QuorelInterfaces::IReportManager* manager,
                                       QuorelInterfaces::IReportData* data,
                                       const QuorelInterfaces::ProjectData& project);

// The workbook sheet the report manager (the real one, as a module holds it)
// holds now; null outside a workbook report.
const QuorelReportManager::CWorkbookSheet* HeldWorkbookSheet(QuorelInterfaces::IReportManager* manager);

// Empty when the cell holds the number value (compared as Qt Test compares
// doubles), formatted with that many decimals; else what it holds instead.
QString NumberCellMismatch(const QuorelReportManager::CWorkbookSheet* sheet, const char* reference, double value,
                           int decimals);

} // namespace QuorelTest
