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

// "<project> — <module><suffix>": the project file's name without its
// extension ("Проект" for a project never saved) and the module's name
// ("Отчет" when it has none), made fit for a file name; suffix with its dot
// (".pdf").
QString ReportFileName(const QString& projectPath, const QString& moduleName, const QString& suffix);

// "<project> — <module> — <section><suffix>": the name of one section's
// report (a step of a module), so the reports of a module's steps are files
// of their own; the name above for a section without a title.
QString ReportFileName(const QString& projectPath, const QString& moduleName, const QString& sectionTitle,
                       const QString& suffix);

// "<project> — <module>.xlsx", the report file name of a workbook.
QString WorkbookName(const QString& projectPath, const QString& moduleName);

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
