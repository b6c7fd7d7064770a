#pragma once

// Typing into the number inputs of a window as a user does, by key events:
// the suite's typed number boxes, the fields and cells that are views of a
// value (bound to its range), other fields that show a number, and the
// number cells of tables (of bound columns, or showing a number). What each input shows, what it
// takes, and the texts a sweep types into it: a valid value, a number past
// its range whose prefix is valid, a fraction where only whole numbers
// belong and a text that is no number.

#include "FieldRange.h"
#include "FieldValue.h"
#include "TypedNumberBox.h"
#include "UserNumber.h"
#include "XmlValue.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

namespace QuorelTest
{

struct CNumberInput
{
    enum class EKind
    {
        TypedBox, // CTypedCountBox / CTypedRealBox
        Field,    // a QLineEdit bound to a range, or one showing a number
        Cell      // a cell of a table
    };
    EKind kind = EKind::Field;
    QPointer<QWidget> widget; // the box, the field or the table
    int row = 0;              // a cell's row
    int column = -1;          // a cell's column
    // The value object the input is a view of; null for an input that is
    // no view (its own copy of the value).
    QPointer<QuorelModuleSkeleton::CFieldValue> value;
    // Why the input is not typed into though it is on view (a number box
    // that is neither a view nor one of the suite's typed boxes).
    QString notTyped;
    bool bound = false;       // its range is known
    QuorelAuxiliary::CValueRange range = QuorelAuxiliary::AnyValue;
    bool whole = false;   // only whole numbers belong
    bool guarded = false; // a typed box, a bound field or a cell of a bound column: refuses where typed
    QString name;         // objectName (a cell: the table's, its column and header)
    QString label;        // the caption beside it, if any
};

// A text as a number (a decimal point or comma, surrounding blanks).
inline bool TextNumber(const QString& text, double& value)
{
    return QuorelAuxiliary::ReadUserDouble(text.trimmed(), value) && std::isfinite(value);
}

// Whether two shown texts stand for the same value.
inline bool SameShown(const QString& a, const QString& b)
{
    if (a.trimmed() == b.trimmed())
        return true;
    double x = 0.0;
    double y = 0.0;
    return TextNumber(a, x) && TextNumber(b, y) && std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x));
}

// The caption of a widget: the label whose buddy it is, its accessible name.
inline QString CaptionOf(const QWidget* widget)
{
    for (const QLabel* label : widget->window()->findChildren<QLabel*>())
        if (label->buddy() == widget)
            return label->text();
    return widget->accessibleName();
}

// What an input shows now.
inline QString ShownText(const CNumberInput& input)
{
    if (!input.widget)
        return QString();
    switch (input.kind)
    {
    case CNumberInput::EKind::TypedBox:
        if (auto* box = qobject_cast<QSpinBox*>(input.widget.data()))
            return box->cleanText();
        if (auto* box = qobject_cast<QDoubleSpinBox*>(input.widget.data()))
            return box->cleanText();
        return static_cast<QAbstractSpinBox*>(input.widget.data())->text();
    case CNumberInput::EKind::Field:
        return static_cast<QLineEdit*>(input.widget.data())->text();
    case CNumberInput::EKind::Cell:
    {
        const QTableWidgetItem* item = static_cast<QTableWidget*>(input.widget.data())->item(input.row, input.column);
        return item ? item->text() : QString();
    }
    }
    return QString();
}

// Why an input cannot be typed into (empty: it can).
inline QString Unreachable(const CNumberInput& input, QWidget* top)
{
    QWidget* widget = input.widget;
    if (!widget)
        return QStringLiteral("gone");
    if (!widget->isVisibleTo(top))
        return QStringLiteral("hidden");
    if (!input.notTyped.isEmpty())
        return input.notTyped;
    if (!widget->isEnabled())
        return QStringLiteral("disabled");
    if (auto* box = qobject_cast<QAbstractSpinBox*>(widget); box && box->isReadOnly())
        return QStringLiteral("read-only");
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isReadOnly())
        return QStringLiteral("read-only");
    if (input.kind == CNumberInput::EKind::Cell)
    {
        const auto* table = static_cast<QTableWidget*>(widget);
        const QTableWidgetItem* item = table->item(input.row, input.column);
        if (table->isColumnHidden(input.column))
            return QStringLiteral("hidden column");
        if (table->isRowHidden(input.row))
            return QStringLiteral("hidden row");
        if (!item || !(item->flags() & Qt::ItemIsEditable) || !(item->flags() & Qt::ItemIsEnabled)
            || table->editTriggers() == QAbstractItemView::NoEditTriggers)
            return QStringLiteral("read-only cell");
    }
    return QString();
}

namespace Detail
{

// A whole number within the range, if any (the one nearest 2).
inline bool WholeWithin(QuorelAuxiliary::CValueRange range, double& whole)
{
    whole = std::min(std::max(2.0, std::ceil(range.minimum)), std::floor(range.maximum));
    return whole >= range.minimum && whole <= range.maximum && std::abs(whole) < 1e12;
}

inline bool Inside(QuorelAuxiliary::CValueRange range, double value)
{
    return value >= range.minimum && value <= range.maximum;
}

} // namespace Detail

// Whether a field that is not bound to a range holds a name (which may be
// a number: a section called "1").
inline bool NameField(const QLineEdit* edit)
{
    const QString caption = CaptionOf(edit);
    return edit->objectName().contains(QLatin1String("name"), Qt::CaseInsensitive)
        || caption.contains(QStringLiteral("аименование")) || caption.contains(QStringLiteral("азвание"));
}

// The number inputs of top: typed boxes, bound fields, fields showing a
// number, and the number cells of the first row of its tables. With
// everyField every field that takes typing is one (a window that takes
// numbers only, such as a calculation tool whose fields start empty).
inline QList<CNumberInput> NumberInputs(QWidget* top, bool everyField = false)
{
    QList<CNumberInput> inputs;
    // The widgets of top's window, not those of the dialogs it made.
    QWidget* window = top->window();
    for (QAbstractSpinBox* box : top->findChildren<QAbstractSpinBox*>())
    {
        if (box->window() != window || !(qobject_cast<QSpinBox*>(box) || qobject_cast<QDoubleSpinBox*>(box))
            || qobject_cast<QAbstractItemView*>(box->parentWidget() ? box->parentWidget()->parentWidget() : nullptr))
            continue;
        CNumberInput input;
        input.kind = CNumberInput::EKind::TypedBox;
        input.widget = box;
        input.value = QuorelModuleSkeleton::FieldValueOf(box);
        input.bound = true;
        input.guarded = true;
        // A plain number box drops what it cannot hold a key at a time,
        // without a word: it is named, not typed into.
        if (!input.value && !box->property(QuorelAuxiliary::TypedNumberBoxProperty()).toBool())
            input.notTyped = QStringLiteral("a plain number box, not a view");
        if (auto* count = qobject_cast<QSpinBox*>(box))
        {
            input.range = QuorelAuxiliary::CValueRange{double(count->minimum()), double(count->maximum()), true};
            input.whole = true;
        }
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(box))
        {
            input.range = QuorelAuxiliary::CValueRange{real->minimum(), real->maximum(), real->decimals() == 0};
            input.whole = real->decimals() == 0;
        }
        input.name = box->objectName();
        input.label = CaptionOf(box);
        inputs << input;
    }
    for (QLineEdit* edit : top->findChildren<QLineEdit*>())
    {
        // The line of a spin box or a combo box, the editor of a cell.
        QWidget* parent = edit->parentWidget();
        if (edit->window() != window)
            continue;
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)
            || qobject_cast<QAbstractItemView*>(parent ? parent->parentWidget() : nullptr))
            continue;
        bool bound = false;
        const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
        double shown = 0.0;
        if (!bound && (edit->isReadOnly() || NameField(edit) || (!everyField && !TextNumber(edit->text(), shown))))
            continue;
        CNumberInput input;
        input.kind = CNumberInput::EKind::Field;
        input.widget = edit;
        input.value = QuorelModuleSkeleton::FieldValueOf(edit);
        input.bound = bound;
        input.guarded = bound;
        input.range = range;
        if (bound)
            input.whole = range.whole;
        else
            input.whole = !edit->text().contains(QLatin1Char('.')) && !edit->text().contains(QLatin1Char(','));
        input.name = edit->objectName();
        input.label = CaptionOf(edit);
        inputs << input;
    }
    for (QTableWidget* table : top->findChildren<QTableWidget*>())
    {
        if (table->rowCount() == 0 || table->window() != window)
            continue;
        // Every row: a table that lists a record's quantities row by row
        // (a device per column) keeps its inputs below its first row.
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
            {
                bool bound = false;
                QuorelAuxiliary::CValueRange range = QuorelAuxiliary::AnyValue;
                // A cell that is a view of a field's value: the field's range.
                QuorelModuleSkeleton::CFieldValue* value = QuorelModuleSkeleton::FieldValueOfCell(table, row, column);
                if (value)
                {
                    bound = true;
                    range = value->Spec().range;
                }
                const QTableWidgetItem* item = table->item(row, column);
                double shown = 0.0;
                const bool editable = item && (item->flags() & Qt::ItemIsEditable)
                    && table->editTriggers() != QAbstractItemView::NoEditTriggers && !table->cellWidget(row, column);
                if (!bound && (!editable || !TextNumber(item->text(), shown)))
                    continue;
                CNumberInput input;
                input.kind = CNumberInput::EKind::Cell;
                input.widget = table;
                input.row = row;
                input.column = column;
                input.value = value;
                input.bound = bound;
                input.guarded = bound;
                input.range = range;
                if (bound)
                    input.whole = range.whole;
                else
                    input.whole = item && !item->text().contains(QLatin1Char('.')) && !item->text().contains(QLatin1Char(','));
                const QTableWidgetItem* header = table->horizontalHeaderItem(column);
                const QTableWidgetItem* rowHeader = table->verticalHeaderItem(row);
                const QString columnName = header ? header->text().simplified() : QString();
                const QString rowName = rowHeader ? rowHeader->text().simplified() : QString();
                // A table of quantities by row names its inputs by their rows.
                input.label = columnName.isEmpty() || table->horizontalHeader()->isHidden() ? rowName : columnName;
                input.name = QStringLiteral("%1[row %2%3, column %4 \"%5\"]")
                                 .arg(table->objectName())
                                 .arg(row)
                                 .arg(rowName.isEmpty() || table->verticalHeader()->isHidden()
                                          ? QString()
                                          : QStringLiteral(" \"%1\"").arg(rowName))
                                 .arg(column)
                                 .arg(columnName);
                inputs << input;
            }
    }
    return inputs;
}

// A value an input takes: a number within its range other than the one it
// shows (for an input of unknown range, the number it shows typed again).
inline QString ValidText(const CNumberInput& input)
{
    double shown = 0.0;
    const bool hasShown = TextNumber(ShownText(input), shown);
    if (!input.bound)
        return hasShown ? ShownText(input).trimmed() : QStringLiteral("1");
    const QList<double> wholes = {12, 2, 1, 5, 3, 0};
    const QList<double> reals = {12.5, 2.5, 1.5, 0.5, 12, 2, 1, 0};
    // A typed box of one decimal takes 12.5 but not 12.25: the candidates
    // have one decimal at most.
    for (double candidate : input.whole ? wholes : reals)
        if (Detail::Inside(input.range, candidate) && (!hasShown || candidate != shown))
            return QString::number(candidate);
    const double middle = std::round((std::max(input.range.minimum, -1e6) + std::min(input.range.maximum, 1e6)) / 2.0);
    if (Detail::Inside(input.range, middle))
        return QString::number(middle, 'f', 0);
    return QString::number(input.range.minimum, 'g', 15);
}

// The decimals a view of a value shows (the field's), -1 for an input that
// is no view.
inline int ShownDecimals(const CNumberInput& input)
{
    if (!input.value)
        return -1;
    const QuorelModuleSkeleton::CFieldSpec& spec = input.value->Spec();
    return spec.range.whole ? 0 : std::max(spec.decimals, 0);
}

// A valid value with more digits than the view shows (12.3719 in a field
// of two decimals), within its range and refused by no rule of its own;
// empty for a field of whole numbers and an input that is no view. Its
// digits round to no value the sweep types (12.5, 12): a value shown
// rounded from it is told from one typed.
inline QString ManyDigitsText(const CNumberInput& input, double near)
{
    const int decimals = ShownDecimals(input);
    if (decimals < 0 || input.whole || decimals > 6)
        return QString();
    const QString digits = QStringLiteral("37194628");
    for (double whole : {std::trunc(near), std::trunc(input.range.minimum), 0.0})
    {
        const QString text = QString::number(whole, 'f', 0) + QLatin1Char('.') + digits.left(std::max(decimals + 2, 2));
        double value = 0.0;
        if (TextNumber(text, value) && Detail::Inside(input.range, value) && input.value->Message(text).isEmpty())
            return text;
    }
    return QString();
}

// A number past the input's range whose every prefix up to the maximum's
// digits is a number it takes: the maximum's digits followed by 5 (10000 →
// 100005). Empty for an input without an upper bound.
inline QString PastRangeText(const CNumberInput& input)
{
    if (!input.bound)
        return QStringLiteral("99999999995");
    if (!(input.range.maximum < 1e15))
        return QString();
    const QString maximum = QString::number(input.range.maximum, 'g', 15);
    if (maximum.contains(QLatin1Char('e')))
        return QString();
    return maximum + QLatin1Char('5');
}

// A fraction for an input that takes whole numbers only: 2.5, or the first
// whole number of its range and a half.
inline QString FractionText(const CNumberInput& input)
{
    if (!input.whole)
        return QString();
    if (!input.bound || Detail::Inside(input.range, 2.5))
        return QStringLiteral("2.5");
    double whole = 0.0;
    if (Detail::WholeWithin(input.range, whole))
        return QString::number(whole, 'f', 0) + QStringLiteral(".5");
    return QStringLiteral("2.5");
}

// Closes the cell editors a table has open (Tab leaving a cell opens the
// next one) with Escape, keeping their cells as they are.
inline void CloseCellEditors(QTableWidget* table)
{
    for (QWidget* editor : table->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (editor->isVisible() && (qobject_cast<QLineEdit*>(editor) || qobject_cast<QAbstractSpinBox*>(editor)))
            QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

// What the last TypeInto found on the way into a cell: whether its editor
// still stood when the key was pressed, the text it held, and the widget
// that had the keyboard (said with a cell whose typed text was dropped).
inline QString& LastCellTrace()
{
    static QString trace;
    return trace;
}

// Whether the editor the last TypeInto typed into a cell stood over another
// cell (the table kept the cell before current): the keys reached no input
// of the sweep's.
inline bool& LastCellMissed()
{
    static bool missed = false;
    return missed;
}

// Types text into the input as a user does, then presses key (Tab or
// Enter): the box or field given the keyboard, what it shows selected and
// typed over (an empty text empties it, a null one leaves it untouched); a
// cell's editor opened first. False when the input cannot
// take the keyboard (the reason in why).
inline bool TypeInto(const CNumberInput& input, const QString& text, Qt::Key key, QString& why,
                     bool pasted = false)
{
    QWidget* widget = input.widget;
    if (!widget)
    {
        why = QStringLiteral("gone");
        return false;
    }
    QWidget* window = widget->window();
    // A box that has just closed gives its window the focus back through
    // queued events: typed keys reach the input only once that has come.
    if (QApplication::activeWindow() != window || !window->isActiveWindow())
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        static_cast<void>(QTest::qWaitForWindowActive(window, 1000));
    }
    QCoreApplication::processEvents();
    const bool cell = input.kind == CNumberInput::EKind::Cell;
    auto* table = cell ? static_cast<QTableWidget*>(widget) : nullptr;
    // A cell's editor opened, and given the time for focus changes still
    // queued (a window taking the focus back) to land: one that lands on an
    // open editor closes it, and keys typed then would reach no cell.
    const auto openCellEditor = [table, &input, &why]() -> QWidget* {
        QTableWidgetItem* item = table->item(input.row, input.column);
        if (!item)
        {
            why = QStringLiteral("no cell");
            return nullptr;
        }
        CloseCellEditors(table);
        table->setFocus();
        table->setCurrentCell(input.row, input.column);
        // Scrolled into view first: Tab on the cell before scrolls the
        // table on, and an editor opened then stands off its cell.
        table->scrollToItem(item);
        QCoreApplication::processEvents();
        table->editItem(item);
        QTest::qWait(5);
        QWidget* target = nullptr;
        // The editor that stands over the cell: an editor of another cell
        // still closing may hold the keyboard yet.
        const QPoint centre = table->visualItemRect(item).center();
        for (QWidget* editor : table->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (editor->isVisible() && editor->geometry().contains(centre)
                && (qobject_cast<QLineEdit*>(editor) || qobject_cast<QAbstractSpinBox*>(editor)))
                target = editor;
        QWidget* focus = QApplication::focusWidget();
        if (!target && focus && table->viewport()->isAncestorOf(focus))
            target = focus;
        if (!target)
            for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>())
                if (edit->isVisible())
                    target = edit;
        if (auto* box = qobject_cast<QAbstractSpinBox*>(target ? target->parentWidget() : nullptr))
            target = box;
        if (!target || (!qobject_cast<QLineEdit*>(target) && !qobject_cast<QAbstractSpinBox*>(target)))
        {
            why = QStringLiteral("its cell opens no text editor");
            return nullptr;
        }
        return target;
    };
    QPointer<QWidget> alive;
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        QWidget* target = cell ? openCellEditor() : widget;
        if (!target)
            return false;
        target->setFocus();
        if (!target->hasFocus())
        {
            if (cell && attempt < 2)
                continue;
            why = QStringLiteral("takes no keyboard");
            return false;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(target))
            edit->selectAll();
        else if (auto* box = qobject_cast<QAbstractSpinBox*>(target))
            box->selectAll();
        alive = target;
        // Pasted: the text put into the editor whole, as a paste does, then
        // the key pressed.
        if (pasted && qobject_cast<QLineEdit*>(target))
            static_cast<QLineEdit*>(target)->insert(text);
        else if (text.isNull())
            ; // left untouched: only the key ends the edit
        else if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete); // the field emptied
        else
            QTest::keyClicks(target, text);
        // A cell's editor closed under the keys by a late focus change: the
        // cell is typed into again.
        if (cell && attempt < 2 && (!alive || !alive->isVisible() || !alive->hasFocus()))
            continue;
        break;
    }
    if (cell)
    {
        const QWidget* focus = QApplication::focusWidget();
        const auto* editText = qobject_cast<const QLineEdit*>(alive.data());
        LastCellTrace() = QStringLiteral("editor %1, holding \"%2\", keyboard with %3, window %4")
                              .arg(!alive ? QStringLiteral("gone") : alive->isVisible() ? QStringLiteral("open")
                                                                                          : QStringLiteral("hidden"),
                                   editText ? editText->text() : QString(),
                                   focus ? QString::fromLatin1(focus->metaObject()->className()) + QLatin1Char(' ')
                                               + focus->objectName()
                                         : QStringLiteral("none"),
                                   window->isActiveWindow() ? QStringLiteral("active") : QStringLiteral("inactive"));
        const QTableWidgetItem* item = table->item(input.row, input.column);
        LastCellMissed() = alive && item && !alive->geometry().contains(table->visualItemRect(item).center());
        if (LastCellMissed())
            LastCellTrace() += QStringLiteral(", standing over another cell, current cell row %1, column %2")
                                   .arg(table->currentRow())
                                   .arg(table->currentColumn());
    }
    if (alive)
        QTest::keyClick(alive, key);
    // A cell's editor commits queued.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (input.kind == CNumberInput::EKind::Cell && input.widget)
        CloseCellEditors(static_cast<QTableWidget*>(input.widget.data()));
    return true;
}

// Whether a refusal's text names the input (its caption) or its range (a
// bound).
inline bool NamesInputOrRange(const CNumberInput& input, const QString& said)
{
    if (input.value && !input.value->Spec().Caption().isEmpty() && said.contains(input.value->Spec().Caption()))
        return true;
    QString caption = input.label;
    caption.remove(QLatin1Char('&'));
    const int cut = caption.indexOf(QRegularExpression(QStringLiteral("[,:(]")));
    if (cut > 0)
        caption = caption.left(cut);
    caption = caption.trimmed();
    if (caption.size() >= 3 && said.contains(caption, Qt::CaseInsensitive))
        return true;
    if (!input.bound)
        return false;
    for (double bound : {input.range.minimum, input.range.maximum})
    {
        const QString text = QuorelAuxiliary::RangeBoundText(bound);
        QString point = text;
        point.replace(QLatin1Char(','), QLatin1Char('.'));
        if (said.contains(text) || said.contains(point))
            return true;
    }
    return false;
}

} // namespace QuorelTest
