#include "RedactorSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace QuorelDatabase
{

void CentreOnPrimaryScreen(QWidget* dialog)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!dialog || !screen)
        return;
    const QRect available = screen->availableGeometry();
    const int w = dialog->width();
    const int h = dialog->height();
    dialog->setGeometry((available.width() - w) / 2, (available.height() - h) / 2, w, h);
}

} // namespace QuorelDatabase
