#pragma once

// Texts that do not fit where they are shown: a check over a window at its
// size as it is (the caller shows it at its opening size first). Labels,
// buttons, check and radio boxes, group-box titles, line edits (their text or
// the largest text they may have to show) and the sections of table and tree
// headers are measured with the font metrics of their own font against the
// room their widget has. Hidden widgets are skipped.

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
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextDocument>
#include <QTreeView>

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

inline void CheckHeader(QHeaderView* header, QStringList& cut)
{
    if (!header || !header->isVisible() || !header->model())
        return;
    for (int section = 0; section < header->count(); ++section)
    {
        if (header->isSectionHidden(section))
            continue;
        const QString text = header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QFont font = header->font();
        const QVariant sectionFont = header->model()->headerData(section, header->orientation(), Qt::FontRole);
        if (sectionFont.canConvert<QFont>())
            font = qvariant_cast<QFont>(sectionFont);
        const QFontMetrics metrics(font);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int needed = WidestLine(metrics, text) + 2 * margin;
        // A header may draw the names of its sections from one on turned up
        // (property quorelTurnedFrom): those are measured along its height.
        const QVariant turnedFrom = header->property("quorelTurnedFrom");
        const bool turned = turnedFrom.isValid() && section >= turnedFrom.toInt();
        const int has = turned ? header->height()
                               : header->orientation() == Qt::Horizontal ? header->sectionSize(section)
                                                                         : header->width();
        if (needed > has)
            cut.append(Describe(header->parentWidget(), text, needed, has));
    }
}
} // namespace TextFitDetail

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
        if (!widget->isVisibleTo(top) && widget != top)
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
            CheckHeader(table->horizontalHeader(), cut);
            CheckHeader(table->verticalHeader(), cut);
        }
        else if (auto* tree = qobject_cast<QTreeView*>(widget))
        {
            CheckHeader(tree->header(), cut);
        }
    }
    if (hideAfter)
        top->hide();
    return cut;
}

} // namespace QuorelTest
