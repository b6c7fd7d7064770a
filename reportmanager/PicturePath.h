#pragma once

#include <QString>

namespace QuorelReportManager
{

// A picture path as a report writer gives it: either separator, and the
// folder name "images" in either case ("images" and "Images" reach the same
// file). Returns the path of the existing file, or the path with forward
// slashes when no spelling exists.
QString ResolvePicturePath(const QString& path);

} // namespace QuorelReportManager
