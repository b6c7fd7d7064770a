#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

} // namespace QuorelTest
