/*
 * Row and edit colours for the pages and dialogs: table rows alternate by parity, and a result
 * edit gets a base colour for each palette group.
 */
#include "HL_StepPages.h"

#include <QLineEdit>
#include <QPalette>

namespace QuorelHeatLoss
{

QColor TableRowColour(int row)
{
    return row % 2 == 0 ? QColor(255, 255, 222) : QColor(255, 255, 191);
}

void SetResultEditColours(QLineEdit* edit)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Active, QPalette::Base, QColor(211, 211, 211));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(211, 211, 211));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(236, 233, 216));
    edit->setPalette(palette);
}

} // namespace QuorelHeatLoss
