#include "FieldWidth.h"

#include "FieldRange.h"
#include "WidgetWidth.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <cmath>

namespace QuorelModuleSkeleton
{

void FitFieldToRange(QLineEdit* edit, int decimals)
{
    bool bound = false;
    const QuorelAuxiliary::CValueRange range = GetFieldRange(edit, &bound);
    if (!edit || !bound)
        return;
    int widest = QuorelAuxiliary::LineEditWidthFor(edit, edit->text());
    for (double value : {range.minimum, range.maximum})
        if (std::abs(value) <= 1e6)
            widest = std::max(widest, QuorelAuxiliary::LineEditWidthFor(edit, QString::number(value, 'f', decimals)));
    edit->setMinimumWidth(std::max(edit->minimumWidth(), widest));
}

void GiveRestToColumn(QAbstractItemView* view, QHeaderView* header, int nameColumn)
{
    if (!view || !header || nameColumn < 0 || nameColumn >= header->count())
        return;
    header->setStretchLastSection(false);
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(column, column == nameColumn ? QHeaderView::Stretch
                                                                  : QHeaderView::ResizeToContents);
    view->setTextElideMode(Qt::ElideRight);
}

QString TwoLineCaption(const QString& caption)
{
    if (caption.contains(QLatin1Char('\n')))
        return caption;
    int best = -1;
    for (int at = caption.indexOf(QLatin1Char(' ')); at >= 0; at = caption.indexOf(QLatin1Char(' '), at + 1))
        if (best < 0 || std::abs(at - caption.size() / 2) < std::abs(best - caption.size() / 2))
            best = at;
    if (best <= 0)
        return caption;
    return caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1);
}

} // namespace QuorelModuleSkeleton
