/*
 * Paints a horizontal table header whose sections from a given logical column on carry their names
 * turned a quarter turn. The size hint grows the header to the longest turned name, and the
 * painting then relies on that height. Each section is drawn through the widget style from one
 * option record that is filled afresh, so plain and turned sections share the same state, position
 * and text.
 */
#include "HeaderViewExt.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

namespace QuorelChemicalResistanceDatabase
{

HeaderViewExt::HeaderViewExt(int firstRotatedColumn, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_firstRotatedColumn(firstRotatedColumn)
{
    // Layout checks measure the turned names against the header's height.
    setProperty("quorelTurnedFrom", firstRotatedColumn);
}

QSize HeaderViewExt::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (!model())
        return size;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // A turned name's width becomes height, so the longest one sets the hint: 150 pixels of text
    // with a margin of 4 asks for 166. The base hint stays the lower limit, and hidden sections
    // count too.
    for (int section = m_firstRotatedColumn; section < count(); ++section)
    {
        const QString text = model()->headerData(section, orientation(), Qt::DisplayRole).toString();
        size.setHeight(qMax(size.height(), fontMetrics().horizontalAdvance(text) + 4 * margin));
    }
    return size;
}

HeaderViewExt::~HeaderViewExt() = default;

void HeaderViewExt::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid() || !model())
        return;

    QStyleOptionHeader option;
    initStyleOption(&option);
    // The flags are built up from none, so only those set below reach the style.
    option.state = QStyle::State_None;
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        option.state |= QStyle::State_Active;
    option.textAlignment = Qt::AlignCenter;
    option.iconAlignment = Qt::AlignVCenter;
    option.section = logicalIndex;
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                          : QStyleOptionHeader::SortUp;
    option.rect = rect;
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();

    // Position follows the order on screen, while the turning test below uses the logical index: a
    // section the user has moved keeps its turned name.
    const int visual = visualIndex(logicalIndex);
    if (count() == 1)
        option.position = QStyleOptionHeader::OnlyOneSection;
    else if (visual == 0)
        option.position = QStyleOptionHeader::Beginning;
    else if (visual == count() - 1)
        option.position = QStyleOptionHeader::End;
    else
        option.position = QStyleOptionHeader::Middle;

    if (sectionsClickable() && highlightSections() && selectionModel())
    {
        // One selected cell is enough for the On look; Sunken needs the whole column selected.
        if (selectionModel()->columnIntersectsSelection(logicalIndex, rootIndex()))
            option.state |= QStyle::State_On;
        if (selectionModel()->isColumnSelected(logicalIndex, rootIndex()))
            option.state |= QStyle::State_Sunken;
    }

    if (logicalIndex < m_firstRotatedColumn)
    {
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
        return;
    }

    // The frame as usual, then the label in coordinates turned by -90
    // degrees: the label's rectangle swaps width and height and is centred
    // on the middle of the section. The view restores the painter after
    // every section.
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    QTransform turn;
    turn.rotate(-90);
    // Combining with the painter's present transform keeps the offset the view has set. The turn
    // maps (x, y) to (y, -x).
    painter->setWorldTransform(turn, true);
    QRect turned(0, 0, rect.height(), rect.width());
    // For a section with left 100, width 30, top 0 and height 160 the centre is (-79, 114), which
    // the turn maps back to (114, 79), the middle of the section.
    turned.moveCenter(QPoint(-(rect.top() + rect.bottom()) / 2, (rect.left() + rect.right()) / 2));
    option.rect = turned;
    style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
}

} // namespace QuorelChemicalResistanceDatabase
