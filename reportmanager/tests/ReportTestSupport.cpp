#include "ReportTestSupport.h"

#include "WorkbookSheet.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace QuorelTest
{

bool HaveTool(const QString& name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000))
    {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray ReadZipEntry(const QString& zipPath, const QString& entry)
{
    QProcess process;
    process.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zipPath, entry});
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000))
    {
        process.kill();
        process.waitForFinished(1000);
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

QStringList MergeRefs(const QByteArray& sheetXml)
{
    QStringList refs;
    static const QRegularExpression pattern(QStringLiteral("<mergeCell ref=\"([A-Z0-9:]+)\""));
    auto it = pattern.globalMatch(QString::fromUtf8(sheetXml));
    while (it.hasNext())
        refs << it.next().captured(1);
    return refs;
}

const QuorelReportManager::CCell* CellAt(const QuorelReportManager::CWorkbookSheet* sheet, const char* reference)
{
    QuorelReportManager::CCellRange range;
    if (!sheet || !QuorelReportManager::CCellRange::Parse(QLatin1String(reference), &range))
        return nullptr;
    return sheet->Cell(range.firstRow, range.firstColumn);
}

QString CellText(const QuorelReportManager::CWorkbookSheet* sheet, const char* reference)
{
    const QuorelReportManager::CCell* cell = CellAt(sheet, reference);
    return cell && cell->hasValue ? cell->text : QString();
}

} // namespace QuorelTest
