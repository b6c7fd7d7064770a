#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace QuorelPictures
{

// The main function of a drawing program: takes the Modules folder from the
// command line and runs draw with it. Returns the program's exit code: 0 when
// every picture was written, 1 when one failed, 2 without the folder.
int RunPictureProgram(int argc, char* argv[], const std::function<bool(const QString& modulesFolder)>& draw);

// The folder of one plug-in's pictures under the Modules folder, created
// when missing; empty when it cannot be created.
QString PluginFolder(const QString& modulesFolder, const QString& plugin);

// A picture of that size on white, drawn with antialiasing by paint, saved
// in the format the file name ends in (bmp, png).
bool DrawPicture(const QString& path, const QSize& size, const std::function<void(QPainter&)>& paint);

// A formula set as rich text (HTML with <sub>, <sup>, <br/>) in an italic
// serif face on a white picture just large enough for it, with that much
// white above and below.
bool DrawFormula(const QString& path, const QString& html, int pixelSize = 17, int verticalPadding = 8);

} // namespace QuorelPictures
