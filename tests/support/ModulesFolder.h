#pragma once

// The Modules folder beside the test program, where a module loads the
// report manager and reads its plug-in's files (formula and scheme
// pictures) from, as the running program does from its own folder; filled
// with copies of the program's files.

#include <QString>
#include <QtGlobal>
#include <QStringList>

namespace QuorelTest
{

// The program's Modules folder.
QString ProgramModules();

// The Modules folder beside the test program.
QString TestModules();

// The report-manager library copied from the program's Modules folder into
// the one beside the test program (a stale folder is replaced), and, when a
// plug-in is named, its folder there with the named files of the program's;
// false when a copy failed. RemoveReportManager deletes the folder again.
bool PlaceReportManager(const QString& plugin = QString(), const QStringList& files = QStringList());
void RemoveReportManager();

// The plug-in's folder beside the test program with the named files copied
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

// The report-manager library beside the test program hidden from the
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
