#pragma once

#include <QString>

namespace QuorelReportManager
{

// Where a workbook report is saved and whether the desktop can open it.
namespace WorkbookFile
{

// A text made fit for a file name: characters no file name can hold on the
// systems the files are shared with (/ \ : * ? " < > | and control
// characters) become "_", leading and trailing spaces and dots are dropped and
// the name is cut to a length every file system takes. Empty stays empty.
QString CleanFileName(const QString& text);

// The name of a report's file, PDF and workbook alike: "<project> — <module>
// — <report> — <record><suffix>". The project file's name without its
// extension ("Проект" for a project never saved), the module's name
// ("Отчет" when it has none), the report's (section's) title, left out when
// empty or when it only repeats the module's name, and the record the report
// is for (a branch, a section), left out when empty, each made fit for a file
// name: a user's record name never reaches another folder. A name too long
// for a file system is shortened part by part, the longest part first, so
// every part keeps a share. suffix with its dot (".pdf", ".xlsx").
QString ReportFileName(const QString& projectPath, const QString& moduleName, const QString& reportTitle,
                       const QString& record, const QString& suffix);

// The folder a workbook goes to when none was chosen, and the folder the
// PDF report's file dialog starts in: the project file's folder, or the
// user's documents folder (created when missing, the home folder when it
// cannot be) for a project never saved.
QString DefaultFolder(const QString& projectPath);

// The folder chosen for workbooks, kept in the program's settings file
// (Global/ReportFolder); empty when none was chosen or it is gone.
QString RememberedFolder(const QString& settingsFile);
void RememberFolder(const QString& settingsFile, const QString& folder);

// Whether an application to open workbooks with is registered on this
// desktop (the shared MIME application lists, read directly: asking the
// desktop's tools takes seconds). False where nothing can be shown (no
// display).
bool ViewerRegistered();
// The list part of that: whether the MIME application lists name an
// installed application for workbooks.
bool ViewerListed();

} // namespace WorkbookFile

} // namespace QuorelReportManager
