#pragma once

#include <QString>

class QMessageBox;

namespace Quorel
{

// The width a window needs for the desktop to show its title whole in the
// title bar it draws: the title in a bold font a point larger than the
// application's (window managers draw titles bold, often larger) and room
// for the window's icon and three buttons beside it.
int TitleBarWidth(const QString& title);

// Qt sizes a message box by its text and allows little for its title, so a
// short text under "Сообщение Quorel" showed the title elided. Called as the
// box is about to be shown, this makes the box at least as wide as its title
// bar needs; the box lays itself out with that width.
void FitMessageBoxToTitle(QMessageBox* box);

} // namespace Quorel
