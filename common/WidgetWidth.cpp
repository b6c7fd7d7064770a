#include "WidgetWidth.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QRect>
#include <QStyle>
#include <QWidget>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>

namespace QuorelAuxiliary
{

int LineEditWidthFor(const QLineEdit* edit, const QString& text)
{
    const QFontMetrics metrics = edit->fontMetrics();
    const QMargins margins = edit->textMargins();
    const QSize contents(metrics.horizontalAdvance(text) + 2 * 2 + margins.left() + margins.right(), metrics.height());
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    frame.features = QStyleOptionFrame::None;
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, contents, edit).width();
}

int ComboWidthFor(const QComboBox* combo, const QString& text)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = text;
    // Two pixels beside the text on either side, as the label is drawn.
    const QSize contents(combo->fontMetrics().horizontalAdvance(text) + 2 * 2, combo->fontMetrics().height());
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width();
}

void FitComboToItems(QComboBox* combo)
{
    if (!combo)
        return;
    int widest = 0;
    int widestEntry = 0;
    QAbstractItemView* view = combo->view();
    // An entry of the popup list is its text (and icon) between the margins
    // an item view keeps beside it.
    const int margins = 2 * (combo->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int i = 0; i < combo->count(); ++i)
    {
        widest = std::max(widest, ComboWidthFor(combo, combo->itemText(i)));
        QFont font = view->font();
        const QVariant itemFont = combo->itemData(i, Qt::FontRole);
        if (itemFont.canConvert<QFont>())
            font = qvariant_cast<QFont>(itemFont);
        int entry = QFontMetrics(font).horizontalAdvance(combo->itemText(i)) + margins;
        if (!combo->itemIcon(i).isNull())
            entry += combo->iconSize().width() + 4;
        widestEntry = std::max(widestEntry, entry);
    }
    combo->setMinimumWidth(widest);
    // The popup shows every entry whole beside the scroll bar a long list
    // brings.
    if (view && widestEntry > 0)
        view->setMinimumWidth(widestEntry + combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view)
                              + 2 * view->frameWidth());
}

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

QMargins DesktopFrameMargins()
{
    return QMargins(4, 30, 4, 4);
}

void PlaceInArea(QWidget* window, const QRect& area)
{
    if (!window)
        return;
    const QMargins frame = DesktopFrameMargins();
    const int outerWidth = window->width() + frame.left() + frame.right();
    const int outerHeight = window->height() + frame.top() + frame.bottom();
    const int left = area.left() + std::max(0, (area.width() - outerWidth) / 2);
    const int top = area.top() + std::max(0, (area.height() - outerHeight) / 2);
    // The geometry is the window's inside, the frame lies round it.
    window->setGeometry(left + frame.left(), top + frame.top(), window->width(), window->height());
}

} // namespace QuorelAuxiliary
