/*
 * Fits widgets to what they have to show: minimum widths of number fields and row headers, column
 * widths, and captions split over two lines. The functions share no state and work directly on the
 * widget or string they are given. GiveRestToColumn and WidenColumnsToContents fit together
 * through the resize modes: the first takes its columns out of interactive mode, and the second
 * touches interactive columns alone.
 */
#include "FieldWidth.h"

#include "FieldRange.h"
#include "WidgetWidth.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QString>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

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
    // With a range of 0 to 250 and two decimals, "0.00" and "250.00" are measured and the wider
    // one counts.
    for (double value : {range.minimum, range.maximum})
        if (std::abs(value) <= 1e6)
            widest = std::max(widest, QuorelAuxiliary::LineEditWidthFor(edit, QString::number(value, 'f', decimals)));
    edit->setMinimumWidth(std::max(edit->minimumWidth(), widest));
}

void GiveRestToColumn(QAbstractItemView* view, QHeaderView* header, int nameColumn)
{
    if (!view || !header || nameColumn < 0 || nameColumn >= header->count())
        return;
    // A stretched last section would compete with the name column for the free room.
    header->setStretchLastSection(false);
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(column, column == nameColumn ? QHeaderView::Stretch
                                                                  : QHeaderView::ResizeToContents);
    view->setTextElideMode(Qt::ElideRight);
}

void WidenColumnsToContents(QTableView* table)
{
    if (!table || !table->model())
        return;
    QHeaderView* header = table->horizontalHeader();
    int lastShown = -1;
    // Goes by visual position because moved sections keep their logical index.
    for (int visual = header->count() - 1; visual >= 0 && lastShown < 0; --visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            lastShown = header->logicalIndex(visual);
    for (int column = 0; column < header->count(); ++column)
    {
        if (header->isSectionHidden(column) || header->sectionResizeMode(column) != QHeaderView::Interactive
            || (header->stretchLastSection() && column == lastShown))
            continue;
        // The cast is needed because QTableView makes sizeHintForColumn protected; the virtual
        // call still reaches the table's own version.
        const int needed = std::max(static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column),
                                    header->isHidden() ? 0 : header->sectionSizeHint(column));
        if (needed > header->sectionSize(column))
            header->resizeSection(column, needed);
    }
}

void ReserveRowNumbers(QTableView* table)
{
    if (!table)
        return;
    QHeaderView* rows = table->verticalHeader();
    // The width the header gives a section numbered 99, as it measures its
    // own sections.
    QStyleOptionHeader option;
    option.initFrom(rows);
    option.orientation = Qt::Vertical;
    option.text = QStringLiteral("99");
    const int width = rows->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), rows).width();
    rows->setMinimumWidth(std::max(rows->minimumWidth(), width));
}

QString TwoLineCaption(const QString& caption)
{
    if (caption.contains(QLatin1Char('\n')))
        return caption;
    int best = -1;
    // "Total mass flow" has 15 characters and middle 7: the space at 5 is nearer than the one at
    // 10. On a tie the earlier space stays.
    for (int at = caption.indexOf(QLatin1Char(' ')); at >= 0; at = caption.indexOf(QLatin1Char(' '), at + 1))
        if (best < 0 || std::abs(at - caption.size() / 2) < std::abs(best - caption.size() / 2))
            best = at;
    if (best <= 0)
        return caption;
    return caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1);
}

} // namespace QuorelModuleSkeleton
