#pragma once

#include "IQuorelAddonModule.h"
#include "IReportData.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace QuorelReportManager
{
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

} // namespace QuorelTest
