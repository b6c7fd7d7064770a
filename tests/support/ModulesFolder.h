#pragma once

// The Modules folder of the test's own application folder (a temporary
// folder of the run, made the program's directory once a file is placed),
// where a module loads the report manager and reads its plug-in's files
// (formula and scheme pictures) from, as the running program does from its
// own folder; filled with copies of the program's files. Nothing is written
// beside the test program.

#include <QString>
#include <QtGlobal>
#include <QStringList>

namespace QuorelTest
{

// The program's Modules folder.
QString ProgramModules();

// The Modules folder of the test's application folder (which is then the
// program's directory).
QString TestModules();

// The report-manager library copied from the program's Modules folder into
// the test's application folder (a stale folder is replaced), and, when a
// plug-in is named, its folder there with the named files of the program's;
// false when a copy failed. RemoveReportManager deletes the folder again.
bool PlaceReportManager(const QString& plugin = QString(), const QStringList& files = QStringList());
void RemoveReportManager();

// The plug-in's folder in the test's application folder with the named files copied
// from the program's (a file there before is replaced); false when a copy
// failed.
bool PlacePluginFiles(const QString& plugin, const QStringList& files);

// The report manager placed as PlaceReportManager does while the object
// lives, the folder deleted with it; Placed() says whether every copy was
// made.
class CPlacedReportManager
{
public:
    explicit CPlacedReportManager(const QString& plugin = QString(), const QStringList& files = QStringList())
        : m_placed(PlaceReportManager(plugin, files))
    {
    }
    ~CPlacedReportManager() { RemoveReportManager(); }

    bool Placed() const { return m_placed; }

private:
    Q_DISABLE_COPY(CPlacedReportManager)

    bool m_placed;
};

// The report-manager library of the test's application folder hidden from the
// modules while the object lives (a module laid out meanwhile finds none),
// back in its place afterwards.
class CHiddenReportManager
{
public:
    CHiddenReportManager();
    ~CHiddenReportManager();

    // Whether there was a library to hide.
    bool Hidden() const { return m_hidden; }

private:
    Q_DISABLE_COPY(CHiddenReportManager)

    bool m_hidden;
};

} // namespace QuorelTest
