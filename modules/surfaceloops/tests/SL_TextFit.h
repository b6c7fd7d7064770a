/*
 * Measures, in pixels, the text of a window's child widgets against the room each widget has, and
 * gives back one line per text that does not fit, with the width needed and the width there.
 * CutTexts makes one pass over the window's descendants for each kind of widget, changes nothing
 * in them, and leans on small helpers that measure, name and find the longest number. Sizes are
 * read as they stand, so the window has to be laid out before the call.
 */
#pragma once

// The texts a window shows cut off at its present size: labels on one line,
// buttons, check boxes and radio buttons, line edits (their text, or the
// widest value their range allows), group-box titles and the column headers
// of tables. Each entry names the widget and the text.

#include "FieldRange.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>

namespace SurfaceTextFit
{

// Width of the widest line of a text: "ab\nabcd" measures as "abcd". Empty text gives 0.
inline int TextWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The widest text a number field's range can put in it.
inline QString WidestValue(const QLineEdit* edit)
{
    bool bound = false;
    const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
    // A field without a range gives an empty string, which is never longer than the field's own
    // text, so CutTexts then measures that text.
    if (!bound)
        return QString();
    // Two decimals, as the dialogs show numbers; the longer of both ends.
    const QString low = QString::number(range.minimum, 'f', 2);
    const QString high = QString::number(range.maximum, 'f', 2);
    // Compared by characters, not pixels: 0 to 1000 gives "1000.00" (7 against 4), -50 to 50 gives
    // "-50.00" (6 against 5). On a tie the upper end is taken.
    return low.size() > high.size() ? low : high;
}

inline QString Name(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

inline QStringList CutTexts(QWidget* window, bool numbersAtWidest = false)
{
    QStringList cut;
    // Visible relative to the window: a child counts even while the window itself is not shown,
    // unless it or a parent below the window is hidden.
    auto visible = [window](const QWidget* widget) { return widget->isVisibleTo(window) && widget->width() > 0; };
    for (QLabel* label : window->findChildren<QLabel*>())
    {
        // A wrapped label goes on to another line instead of being cut at the side, and a label
        // with a pixmap shows no text.
        if (!visible(label) || label->text().isEmpty() || label->wordWrap() || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        int width = 0;
        if (Qt::mightBeRichText(label->text()))
        {
            // Rich text is laid out as a document, because measuring the string itself would count
            // the tags. The document's margin comes off both sides, as the room below is taken
            // without it.
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setHtml(label->text());
            width = int(document.idealWidth()) - 2 * int(document.documentMargin());
        }
        else
            width = TextWidth(label->fontMetrics(), label->text());
        // One pixel over is tolerated: with contents 100 wide and a margin of 2 the room is 96, so
        // a text of 97 passes and 98 is listed.
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (width > room + 1)
            cut << QStringLiteral("%1 \"%2\" %3 > %4").arg(Name(label), label->text()).arg(width).arg(room);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    {
        if (!visible(button) || button->text().isEmpty())
            continue;
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QCheckBox*>(button)
            && !qobject_cast<QRadioButton*>(button))
            continue;
        // The size hint covers the style's frame or check mark as well as the text, so it is
        // compared with the full width of the button.
        if (button->sizeHint().width() > button->width() + 1)
            cut << QStringLiteral("%1 \"%2\" %3 > %4")
                       .arg(Name(button), button->text())
                       .arg(button->sizeHint().width())
                       .arg(button->width());
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
    {
        if (!visible(group) || group->title().isEmpty())
            continue;
        // A title 100 wide needs 108, or 124 when the group is checkable.
        const int width = TextWidth(group->fontMetrics(), group->title()) + (group->isCheckable() ? 24 : 8);
        if (width > group->width())
            cut << QStringLiteral("%1 \"%2\" %3 > %4").arg(Name(group), group->title()).arg(width).arg(group->width());
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    {
        // Editors inside spin boxes and combo boxes are left out; inherits() also matches classes
        // derived from these.
        if (!visible(edit) || edit->parentWidget()->inherits("QAbstractSpinBox")
            || edit->parentWidget()->inherits("QComboBox"))
            continue;
        QString text = edit->text();
        const QString widest = numbersAtWidest ? WidestValue(edit) : QString();
        // With a range of 0 to 1000 a field showing "5" is measured as "1000.00"; a longer text
        // already in the field stays.
        if (widest.size() > text.size())
            text = widest;
        if (text.isEmpty())
            continue;
        const int width = TextWidth(edit->fontMetrics(), text);
        const int room = edit->contentsRect().width() - 8; // frame and text margins
        if (width > room)
            cut << QStringLiteral("%1 \"%2\" %3 > %4").arg(Name(edit), text).arg(width).arg(room);
    }
    for (QTableWidget* table : window->findChildren<QTableWidget*>())
    {
        if (!visible(table))
            continue;
        QHeaderView* header = table->horizontalHeader();
        // Unlike the test above, isVisible() needs the window to be shown, so the columns of a
        // window not on screen are not checked.
        if (!header->isVisible())
            continue;
        for (int column = 0; column < table->columnCount(); ++column)
        {
            if (table->isColumnHidden(column))
                continue;
            const QTableWidgetItem* item = table->horizontalHeaderItem(column);
            const QString text = item ? item->text() : QString();
            if (text.isEmpty())
                continue;
            // The width the header's style asks for the section's text, as
            // the header sizes a section to its contents.
            QStyleOptionHeader option;
            option.initFrom(header);
            option.text = text;
            option.section = column;
            option.textAlignment = Qt::AlignCenter;
            const int width =
                header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
            if (width > header->sectionSize(column))
                cut << QStringLiteral("%1 column %2 \"%3\" %4 > %5")
                           .arg(Name(table))
                           .arg(column)
                           .arg(text)
                           .arg(width)
                           .arg(header->sectionSize(column));
            // A column pushed out of view by the columns before it.
            const int end = header->sectionPosition(column) + header->sectionSize(column);
            // Section positions do not depend on scrolling. Columns of 120, 150 and 100 in a
            // viewport of 300 put the third one's end at 370, so it is listed, even if its own
            // text fits; a column can thus appear twice.
            if (end > header->viewport()->width() + 1)
                cut << QStringLiteral("%1 column %2 \"%3\" ends at %4 > %5")
                           .arg(Name(table))
                           .arg(column)
                           .arg(text)
                           .arg(end)
                           .arg(header->viewport()->width());
        }
    }
    return cut;
}

} // namespace SurfaceTextFit
