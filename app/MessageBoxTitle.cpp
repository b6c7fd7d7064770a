#include "MessageBoxTitle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>

namespace Quorel
{

int TitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 1.0);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() + 1);
    const QFontMetrics metrics(font);
    // The icon and the three buttons are about as wide as the bar is high.
    const int button = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + 4 * button + 24;
}

void FitMessageBoxToTitle(QMessageBox* box)
{
    if (!box || box->windowTitle().isEmpty())
        return;
    // The box takes the widest of its layout's rows: the row of buttons is
    // made as wide as the title bar needs, less the layout's margins.
    auto* buttons = box->findChild<QDialogButtonBox*>();
    QLayout* layout = box->layout();
    if (!buttons || !layout)
        return;
    const QMargins margins = layout->contentsMargins();
    const int wanted = TitleBarWidth(box->windowTitle()) - margins.left() - margins.right();
    if (buttons->minimumWidth() != wanted)
        buttons->setMinimumWidth(wanted);
}

} // namespace Quorel
