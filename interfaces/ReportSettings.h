#pragma once

// What the program tells the report manager about where workbook reports go.
namespace QuorelInterfaces
{

// The property of the application object (QCoreApplication) that holds the
// open project's file path, empty for a project never saved; workbook
// reports are named after it and saved beside it.
constexpr char ProjectPathProperty[] = "quorelProjectPath";

// The key of the program's settings file (Quorel.ini) that holds the folder
// chosen for workbook reports; none: beside the project file.
constexpr char ReportFolderKey[] = "Global/ReportFolder";

} // namespace QuorelInterfaces
