#pragma once

#include <QIcon>
#include <QString>

namespace Quorel
{

// The icon of a PNG file (or resource). Read as PNG only: Qt's own QIcon of
// a file name first asks every image-format plug-in of the system whether it
// reads the file, which loads them all (and the libraries they bring in)
// before the window can show. A file that cannot be read gives a null icon.
QIcon PngIcon(const QString& path);

} // namespace Quorel
