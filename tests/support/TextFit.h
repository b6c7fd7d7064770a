#pragma once

// Texts that do not fit where they are shown: a check over a window at its
// size as it is (the caller shows it at its opening size first). Labels,
// buttons (a button in a table's cell within the part of the table shown
// beside its vertical scroll bar), check and radio boxes, group-box titles,
// line edits and spin boxes (their text or the largest text they may have to
// show), the entries of combo-box popups,
// the sections of table and tree headers (in their section and in the part
// of the view shown without scrolling), the texts of tree columns (a text
// the tree shortens with "…" in a column it shows whole counts as read when
// its tool tip holds it) and list entries are measured with the font metrics of their own font against the
// room their widget has. Hidden widgets are skipped. TitleCut measures a
// window's title against the title bar a desktop draws.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextDocument>
#include <QTreeView>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace QuorelTest
{

namespace TextFitDetail
{
inline int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline QString Describe(const QWidget* widget, const QString& text, int needed, int has)
{
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4 px")
        .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                            : widget->objectName(),
             text)
        .arg(needed)
        .arg(has);
}

// The width a line edit needs to show a text whole: the text, the edit's
// horizontal margins and the style's frame.
inline int LineEditWidth(const QLineEdit* edit, const QString& text)
{
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps 2 px of its own beside the text on each side.
    const int content = edit->fontMetrics().horizontalAdvance(text) + 2 * 2 + margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QSize size = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                       QSize(content, edit->fontMetrics().height()), edit);
    return size.width();
}

// The width the line edit of a spin box needs to show a text without
// scrolling it: the text, the edit's text margins, its own two pixels on
// either side and the pixel of the cursor (it has no frame of its own).
inline int SpinTextWidth(const QLineEdit* edit, const QString& text)
{
    const QMargins margins = edit->textMargins();
    return edit->fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right();
}

// The room the view shows of a horizontal header's section without
// scrolling: the section, less what lies beyond the view's right edge.
inline int ShownOfSection(QHeaderView* header, int section)
{
    const int start = header->sectionPosition(section);
    const int shown = header->viewport()->width() - start;
    return std::max(0, std::min(header->sectionSize(section), shown));
}

// The width the text of a header's section needs.
inline int SectionTextWidth(QHeaderView* header, int section, QString* text)
{
    *text = header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    if (text->isEmpty())
        return 0;
    QFont font = header->font();
    const QVariant sectionFont = header->model()->headerData(section, header->orientation(), Qt::FontRole);
    if (sectionFont.canConvert<QFont>())
        font = qvariant_cast<QFont>(sectionFont);
    const QFontMetrics metrics(font);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return WidestLine(metrics, *text) + 2 * margin;
}

// Section texts fit in their sections. Where the view is wide enough for
// every column side by side (its header text and, in a table, its cells),
// each is also shown without scrolling, and so are the cells of a table's
// column: a column laid out wider than that (a long entry sized to its
// contents) must not push the others out of view.
inline void CheckHeader(QHeaderView* header, QStringList& cut)
{
    if (!header || !header->isVisible() || !header->model())
        return;
    auto* table = header->orientation() == Qt::Horizontal ? qobject_cast<QTableView*>(header->parentWidget()) : nullptr;
    const int room = header->viewport()->width();
    QVector<int> needs(header->count(), 0);
    QVector<int> cellNeeds(header->count(), 0);
    int textNeeds = 0;
    int allNeeds = 0;
    for (int section = 0; section < header->count(); ++section)
    {
        if (header->isSectionHidden(section))
            continue;
        QString text;
        needs[section] = SectionTextWidth(header, section, &text);
        if (table && table->model() && table->model()->rowCount(table->rootIndex()) > 0)
            cellNeeds[section] = static_cast<QAbstractItemView*>(table)->sizeHintForColumn(section);
        textNeeds += needs[section];
        allNeeds += std::max(needs[section], cellNeeds[section]);
    }
    const bool horizontal = header->orientation() == Qt::Horizontal;
    const bool textsFit = horizontal && textNeeds <= room;
    const bool allFit = horizontal && allNeeds <= room;
    for (int section = 0; section < header->count(); ++section)
    {
        if (header->isSectionHidden(section))
            continue;
        QString text;
        const int needed = SectionTextWidth(header, section, &text);
        const int shown = textsFit ? ShownOfSection(header, section) : header->sectionSize(section);
        const int cellsShown = ShownOfSection(header, section);
        // The cells of a column shown only in part: what the column holds for
        // them lies beyond the view.
        const bool stretched = header->sectionResizeMode(section) == QHeaderView::Stretch
            || (header->stretchLastSection() && header->visualIndex(section) == header->count() - 1);
        if (allFit && table && !stretched && cellsShown < std::min(cellNeeds[section], header->sectionSize(section)))
            cut.append(Describe(table, text, std::min(cellNeeds[section], header->sectionSize(section)), cellsShown)
                       + QStringLiteral(" (cells beyond the view)"));
        if (text.isEmpty())
            continue;
        // A header may draw the names of its sections from one on turned up
        // (property quorelTurnedFrom): those are measured along its height.
        const QVariant turnedFrom = header->property("quorelTurnedFrom");
        const bool turned = turnedFrom.isValid() && section >= turnedFrom.toInt();
        const int has = turned ? header->height() : header->orientation() == Qt::Horizontal ? shown : header->width();
        if (needed > has)
            cut.append(Describe(header->parentWidget(), text, needed, has)
                       + (header->orientation() == Qt::Horizontal && has < header->sectionSize(section)
                              ? QStringLiteral(" (beyond the view)")
                              : QString()));
    }
}

// Every button in a table's cells (a cell's widget) is seen whole in the
// part of the table shown beside its vertical scroll bar: as wide as its
// text asks, no wider than that part, and, where the table cannot scroll
// sideways, within it (a "Рассчитать" under the scroll bar stays
// "Рассчитат" whichever way the table is scrolled).
inline void CheckCellButtons(QTableView* table, QStringList& cut)
{
    QWidget* viewport = table->viewport();
    const bool scrolls = table->horizontalScrollBar()->maximum() > 0;
    for (QAbstractButton* button : viewport->findChildren<QAbstractButton*>())
    {
        if (!button->isVisibleTo(viewport) || button->text().isEmpty())
            continue;
        const QString where = QStringLiteral(" (in a cell of %1, beside its scroll bar)").arg(table->objectName());
        const int needed = std::max(button->width(), button->sizeHint().width());
        if (button->width() < button->sizeHint().width())
            cut.append(Describe(button, button->text(), button->sizeHint().width(), button->width()) + where);
        else if (needed > viewport->width())
            cut.append(Describe(button, button->text(), needed, viewport->width()) + where);
        else if (!scrolls)
        {
            const QRect shown = QRect(button->mapTo(viewport, QPoint(0, 0)), button->size());
            if (shown.right() >= viewport->width())
                cut.append(Describe(button, button->text(), shown.right() + 1, viewport->width()) + where);
        }
    }
}

// The width an entry of a view needs: what its delegate asks for.
inline int EntryWidth(QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    // The entry's own width is asked, not the view's.
    option.rect = QRect();
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
    option.showDecorationSelected = true;
    option.features = QStyleOptionViewItem::HasDisplay;
    if (index.data(Qt::DecorationRole).isValid())
        option.features |= QStyleOptionViewItem::HasDecoration;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QAbstractItemDelegate* delegate = view->itemDelegate(index);
    return delegate ? delegate->sizeHint(option, index).width() : 0;
}

// Whether an entry too long for its column is shortened with "…" by its
// view and held whole in its tool tip.
inline bool ElidedWithToolTip(const QAbstractItemView* view, const QModelIndex& index, const QString& text)
{
    return view->textElideMode() != Qt::ElideNone && index.data(Qt::ToolTipRole).toString().contains(text);
}

// Every entry of a combo box's popup list is shown whole in the popup as it
// opens under the box.
inline void CheckComboPopup(QComboBox* combo, QStringList& cut)
{
    if (combo->count() == 0 || !combo->isEnabled())
        return;
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = combo->view();
    const int has = view->viewport()->width();
    // An entry is its text (and icon) between the margins an item view
    // keeps beside it.
    const int margins = 2 * (combo->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    QString widestText;
    int widest = 0;
    for (int row = 0; row < combo->count(); ++row)
    {
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        QFont font = view->font();
        const QVariant itemFont = index.data(Qt::FontRole);
        if (itemFont.canConvert<QFont>())
            font = qvariant_cast<QFont>(itemFont);
        int needed = QFontMetrics(font).horizontalAdvance(combo->itemText(row)) + margins;
        if (!combo->itemIcon(row).isNull())
            needed += combo->iconSize().width() + 4;
        if (needed > widest)
        {
            widest = needed;
            widestText = combo->itemText(row);
        }
    }
    combo->hidePopup();
    QApplication::processEvents();
    if (widest > has)
        cut.append(Describe(combo, widestText, widest, has) + QStringLiteral(" (popup)"));
}

// The texts of a tree's rows as the tree opens (the rows of expanded items)
// and with its first branch opened, as a user opens it first, end within
// their column and within the part of the tree shown without a horizontal
// scroll bar.
inline void CheckTreeColumns(QTreeView* tree, QStringList& cut)
{
    QAbstractItemModel* model = tree->model();
    if (!model)
        return;
    const QModelIndex first = model->index(0, 0, tree->rootIndex());
    const bool open = first.isValid() && model->hasChildren(first) && !tree->isExpanded(first);
    if (open)
    {
        tree->expand(first);
        tree->doItemsLayout();
        QApplication::processEvents();
    }
    struct CClose
    {
        QTreeView* tree;
        QModelIndex first;
        bool open;
        ~CClose()
        {
            if (open)
            {
                tree->collapse(first);
                QApplication::processEvents();
            }
        }
    } close{tree, first, open};
    const int viewport = tree->viewport()->width();
    for (int column = 0; column < model->columnCount(tree->rootIndex()); ++column)
    {
        if (tree->isColumnHidden(column))
            continue;
        const int start = tree->header()->sectionPosition(column);
        const int end = std::min(start + tree->header()->sectionSize(column), viewport);
        int rows = 0;
        for (QModelIndex row = model->index(0, 0, tree->rootIndex()); row.isValid() && rows < 5000;
             row = tree->indexBelow(row), ++rows)
        {
            const QModelIndex index = row.sibling(row.row(), column);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            // Indentation and branch marks lie left of the row's rectangle.
            const QRect rect = tree->visualRect(index);
            const int left = rect.isValid() ? rect.left() + tree->horizontalScrollBar()->value() : start;
            const int needed = EntryWidth(tree, index);
            // A text shortened with "…" inside a column the tree shows
            // whole is read whole in its tool tip.
            const bool columnShown = start + tree->header()->sectionSize(column) <= viewport;
            if (left + needed > end && columnShown && ElidedWithToolTip(tree, index, text))
                continue;
            if (left + needed > end)
            {
                cut.append(Describe(tree, text, needed, std::max(0, end - left))
                           + (left + needed > viewport ? QStringLiteral(" (behind the scroll bar)") : QString()));
                break;
            }
        }
    }
}

// The entries of a list shown one a line end within the list.
inline void CheckList(QListView* list, QStringList& cut)
{
    QAbstractItemModel* model = list->model();
    if (!model || list->viewMode() != QListView::ListMode || list->isWrapping() || list->wordWrap())
        return;
    const int has = list->viewport()->width();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
    {
        const QModelIndex index = model->index(row, list->modelColumn(), list->rootIndex());
        if (list->isRowHidden(row))
            continue;
        const int needed = EntryWidth(list, index);
        if (needed > has)
        {
            cut.append(Describe(list, index.data(Qt::DisplayRole).toString(), needed, has));
            break;
        }
    }
}
} // namespace TextFitDetail

// The width the title bar a desktop draws needs for a window's title: the
// title in the application's font made bold, and the window's icon and its
// minimise, maximise and close buttons, about 24 px each, beside it. Empty
// when the window is that wide, else what the title needs and has.
inline QString TitleCut(const QWidget* window)
{
    const QString title = window->windowTitle();
    if (title.isEmpty())
        return QString();
    QFont font = QApplication::font();
    font.setBold(true);
    const int needed = QFontMetrics(font).horizontalAdvance(title) + 4 * 24 + 16;
    if (needed <= window->width())
        return QString();
    return TextFitDetail::Describe(window, title, needed, window->width()) + QStringLiteral(" (title)");
}

// The texts of a window and its children that do not fit when it is shown at
// its opening size, described one a line (widget, text, the width it needs
// and the width it has); empty when all fit. A window whose layout needs more
// than its opening size is named too. samples: for a line edit the largest
// text it may have to show (a result field's largest value), checked instead
// of its current text. The window is hidden again afterwards unless
// hideAfter is false (a modal dialog checked from inside its own run).
inline QStringList CutTexts(QWidget* top, QSize opening, const QHash<const QLineEdit*, QString>& samples = {},
                            bool hideAfter = true)
{
    using namespace TextFitDetail;
    QStringList cut;
    top->resize(opening);
    top->show();
    QApplication::processEvents();
    if (top->layout())
        top->layout()->activate();
    QApplication::processEvents();
    const QSize minimum = top->minimumSizeHint();
    if (top->layout() && (opening.width() < minimum.width() || opening.height() < minimum.height()))
        cut.append(QStringLiteral("%1: opens at %2 x %3, its layout needs %4 x %5")
                       .arg(top->objectName())
                       .arg(opening.width())
                       .arg(opening.height())
                       .arg(minimum.width())
                       .arg(minimum.height()));
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets)
    {
        // Popups (a combo box's list) are windows of their own.
        if ((!widget->isVisibleTo(top) || widget->window() != top->window()) && widget != top)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
        {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap())
            {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height())
                    cut.append(Describe(label, label->text(), needed, label->height()) + QStringLiteral(" (height)"));
                continue;
            }
            int textWidth = 0;
            if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText)
            {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setHtml(label->text());
                document.setDocumentMargin(0);
                textWidth = int(std::ceil(document.idealWidth()));
            }
            else
                textWidth = WidestLine(label->fontMetrics(), label->text());
            const int has = label->contentsRect().width() - 2 * label->margin() - label->indent();
            if (textWidth > has)
                cut.append(Describe(label, label->text(), textWidth, has));
            // Squeezed below its lines' height, a label's text is cut at the
            // top and bottom.
            if (!Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::PlainText)
            {
                const int lines = label->text().count(QLatin1Char('\n')) + 1;
                const int neededHeight = lines * label->fontMetrics().height() - (lines - 1) * 2;
                const int hasHeight = label->contentsRect().height() - 2 * label->margin();
                if (neededHeight > hasHeight)
                    cut.append(Describe(label, label->text(), neededHeight, hasHeight) + QStringLiteral(" (height)"));
            }
        }
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        {
            if (button->text().isEmpty())
                continue;
            const int needed = button->sizeHint().width();
            if (needed > button->width())
                cut.append(Describe(button, button->text(), needed, button->width()));
            const int neededHeight = std::min(button->sizeHint().height(),
                                              button->fontMetrics().height() * (button->text().count(QLatin1Char('\n')) + 1));
            if (neededHeight > button->height())
                cut.append(Describe(button, button->text(), neededHeight, button->height()) + QStringLiteral(" (height)"));
        }
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
        {
            CheckComboPopup(combo, cut);
            // The chosen entry as the closed box shows it.
            const QString text = combo->currentText();
            if (text.isEmpty())
                continue;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.currentText = text;
            const QSize content(combo->fontMetrics().horizontalAdvance(text) + 4, combo->fontMetrics().height());
            const int needed = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width();
            if (needed > combo->width())
                cut.append(Describe(combo, text, needed, combo->width()));
            if (combo->fontMetrics().height() > combo->height())
                cut.append(Describe(combo, text, combo->fontMetrics().height(), combo->height()) + QStringLiteral(" (height)"));
        }
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
        {
            if (box->title().isEmpty())
                continue;
            const int needed = box->minimumSizeHint().width();
            if (needed > box->width())
                cut.append(Describe(box, box->title(), needed, box->width()));
        }
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        {
            // Its size hint holds the widest of its bounds.
            const int needed = spin->minimumSizeHint().width();
            if (needed > spin->width())
                cut.append(Describe(spin, spin->text(), needed, spin->width()));
            // What it shows (or the largest text it may have to show, given
            // for its line edit) within its line edit, which scrolls a longer
            // text: a stored 8.125 would read "8.1".
            if (const QLineEdit* edit = spin->findChild<QLineEdit*>())
            {
                const QString text = samples.value(edit, edit->text());
                const int textNeeds = SpinTextWidth(edit, text);
                if (!text.isEmpty() && textNeeds > edit->width())
                    cut.append(Describe(spin, text, textNeeds, edit->width()) + QStringLiteral(" (text)"));
            }
        }
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        {
            // The edit of a spin box or a combo box is measured with its owner.
            if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) || qobject_cast<QComboBox*>(edit->parentWidget()))
                continue;
            const QString text = samples.value(edit, edit->text());
            if (text.isEmpty())
                continue;
            const int needed = LineEditWidth(edit, text);
            if (needed > edit->width())
                cut.append(Describe(edit, text, needed, edit->width()));
            if (edit->fontMetrics().height() > edit->height())
                cut.append(Describe(edit, text, edit->fontMetrics().height(), edit->height()) + QStringLiteral(" (height)"));
        }
        else if (auto* table = qobject_cast<QTableView*>(widget))
        {
            // Measured with the vertical scroll bar the table shows once it
            // has more rows (the table refits its columns as it comes), so
            // no column hides behind it.
            const bool bar = table->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                && !table->verticalScrollBar()->isVisible();
            if (bar)
            {
                table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                QApplication::processEvents();
            }
            CheckHeader(table->horizontalHeader(), cut);
            CheckHeader(table->verticalHeader(), cut);
            CheckCellButtons(table, cut);
            if (bar)
            {
                table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                QApplication::processEvents();
            }
        }
        else if (auto* tree = qobject_cast<QTreeView*>(widget))
        {
            CheckHeader(tree->header(), cut);
            CheckTreeColumns(tree, cut);
        }
        else if (auto* list = qobject_cast<QListView*>(widget))
        {
            CheckList(list, cut);
        }
    }
    if (hideAfter)
        top->hide();
    return cut;
}

// The cells of a table whose texts their columns do not show whole: a
// column narrower than its widest cell asks (its size hint over the rows).
// The column `shortened` may shorten a long name (whole in its cell's tool
// tip), but only while no other column is wider than its cells and header
// ask: width a column does not need is the name's. Hidden columns are
// skipped.
inline QStringList CutTableCells(QTableView* table, int shortened = -1)
{
    QStringList cut;
    if (!table || !table->model() || table->model()->rowCount(table->rootIndex()) == 0)
        return cut;
    QHeaderView* header = table->horizontalHeader();
    const int slack = 8;
    QStringList spare;
    bool nameShortened = false;
    for (int column = 0; column < header->count(); ++column)
    {
        if (header->isSectionHidden(column))
            continue;
        const int cells = static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column);
        const int size = header->sectionSize(column);
        QString caption;
        const int captionNeeds = TextFitDetail::SectionTextWidth(header, column, &caption);
        if (column == shortened)
        {
            nameShortened = size < cells;
            continue;
        }
        if (size < cells)
            cut << QStringLiteral("%1: column \"%2\" is %3 px, its cells ask %4 px (cells cut)")
                       .arg(table->objectName(), caption)
                       .arg(size)
                       .arg(cells);
        else if (size > std::max(cells, captionNeeds) + slack)
            spare << QStringLiteral("\"%1\" %2 px of %3 px needed").arg(caption).arg(size).arg(std::max(cells, captionNeeds));
    }
    if (nameShortened && !spare.isEmpty())
        cut << QStringLiteral("%1: the names are shortened while columns are wider than they need: %2")
                   .arg(table->objectName(), spare.join(QStringLiteral(", ")));
    if (table->horizontalScrollBar()->maximum() > 0)
        cut << QStringLiteral("%1: scrolls sideways (%2 px beyond the view)")
                   .arg(table->objectName())
                   .arg(table->horizontalScrollBar()->maximum());
    return cut;
}

} // namespace QuorelTest
