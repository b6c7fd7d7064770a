#pragma once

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
