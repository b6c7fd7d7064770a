#include "MessageBoxTitle.h"

#include "WidgetWidth.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>

namespace Quorel
{

int TitleBarWidth(const QString& title)
{
    return QuorelAuxiliary::TitleBarWidth(title);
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
