#pragma once

#include <QIcon>
#include <QString>

#include <functional>

namespace Quorel
{

// The icon of a PNG file (or resource). Read as PNG only: Qt's own QIcon of
// a file name first asks every image-format plug-in of the system whether it
// reads the file, which loads them all (and the libraries they bring in)
// before the window can show. The picture is read when the icon is first
// drawn or asked for a pixmap (an application icon that every window
// replaces with its own is never read). A file that is not there gives a
// null icon; one that cannot be read as PNG an icon that is null once asked.
QIcon PngIcon(const QString& path);

// An icon that make gives the first time the icon is drawn, asked for a
// pixmap, its sizes, its name or whether it is null.
QIcon DeferredIcon(std::function<QIcon()> make);

} // namespace Quorel
