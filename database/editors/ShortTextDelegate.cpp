/*
 * Shortens long strings as a view paints, measures or edits a cell, and wraps the write-back of an
 * edited cell in a temporary number object. The model keeps the full string throughout; it is cut
 * only on the way out. setEditorData and setModelData depend on the same cut, because the second
 * recognises an untouched editor by comparing it with what the first put there. While setModelData
 * runs, m_commit points at an object on its stack, which the functions at the end reach through
 * the view's delegate.
 */
#include "ShortTextDelegate.h"

#include "FieldValue.h"
#include "ShortValue.h"
#include "UserNumber.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QScopedValueRollback>
#include <QStyle>
#include <QWidget>

namespace QuorelRedactor
{

QString MeasuredText(const QString& text)
{
    return text.size() > QuorelDatabase::kShortValueLength ? QuorelDatabase::ShortValue(text) : text;
}

// A text of exactly 1000 characters stays whole; one of 1001 is shortened.
QString ShownText(const QString& text)
{
    return text.size() > kShownTextLength ? QuorelDatabase::ShortValue(text) : text;
}

QString CShortTextDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Other types go straight to the base class, which formats them for the locale.
    if (value.userType() == QMetaType::QString)
    {
        const QString text = value.toString();
        if (text.size() > kShownTextLength)
            return ShownText(text);
    }
    return QStyledItemDelegate::displayText(value, locale);
}

QSize CShortTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (value.userType() != QMetaType::QString || value.toString().size() <= QuorelDatabase::kShortValueLength)
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem measured = option;
    initStyleOption(&measured, index);
    // Has to follow initStyleOption, which fills in the displayed text and would overwrite this
    // one.
    measured.text = MeasuredText(value.toString());
    const QWidget* widget = measured.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &measured, QSize(), widget);
}

// The cell whose typed text is being committed, and its value object.
struct CShortTextDelegate::CCommit
{
    QPersistentModelIndex index;
    QuorelModuleSkeleton::CFieldValue* value = nullptr;
};

CShortTextDelegate::~CShortTextDelegate() = default;

bool CShortTextDelegate::IsCommitting(int row, int column) const
{
    // The persistent index follows its cell when the write moves rows and turns invalid when the
    // row is removed, so callers must pass the cell's present position.
    return m_commit && m_commit->index.isValid() && m_commit->index.row() == row
           && m_commit->index.column() == column;
}

QuorelModuleSkeleton::CFieldValue* CShortTextDelegate::EditedValue(int row, int column) const
{
    return IsCommitting(row, column) ? m_commit->value : nullptr;
}

namespace
{

// The whole text of a cell that its editor shows cut, or a null text.
QString CutText(const QModelIndex& index)
{
    const QVariant value = index.data(Qt::EditRole);
    // A null result means "nothing was cut", so both callers can test isNull instead of comparing
    // lengths again.
    if (value.userType() != QMetaType::QString || value.toString().size() <= kShownTextLength)
        return QString();
    return value.toString();
}

} // namespace

void CShortTextDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    const QString whole = CutText(index);
    if (!edit || whole.isNull())
    {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    edit->setText(ShownText(whole));
}

void CShortTextDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Left as it opened, a cut text is no change: the cell keeps its whole
    // text.
    const auto* edit = qobject_cast<const QLineEdit*>(editor);
    const QString whole = CutText(index);
    // Returning here skips the model write altogether; otherwise the shortened text would replace
    // the whole one.
    if (edit && !whole.isNull() && edit->text() == ShownText(whole))
        return;
    // The cell's value object for this commit: the column's field, the
    // number in force (the cell has not taken the typed text yet).
    const QuorelModuleSkeleton::CFieldSpec* declared = m_fields ? m_fields(index.column()) : nullptr;
    QuorelModuleSkeleton::CFieldSpec spec;
    if (declared)
    {
        spec = *declared;
    }
    else
    {
        spec.key = UndeclaredColumnKey();
        spec.decimals = 12;
        spec.optional = true;
    }
    QuorelModuleSkeleton::CFieldValue value(spec);
    if (spec.Caption().isEmpty())
        value.SetCaption(model->headerData(index.column(), Qt::Horizontal).toString());
    // Read before the base class writes, since afterwards the model may hold the new text.
    const QString inForce = model->data(index, Qt::EditRole).toString();
    double number = 0.0;
    // A blank cell counts as readable: number stays 0.0 but the value is marked not given. Text
    // that cannot be read as a number makes this false.
    const bool numberInForce = inForce.trimmed().isEmpty() || QuorelAuxiliary::ReadUserDouble(inForce, number);
    if (inForce.trimmed().isEmpty())
        value.SetNotGiven();
    else
        value.SetValue(number);
    // With a null value the commit is still registered, so IsCommitting answers true while
    // EditedValue returns null.
    CCommit commit{QPersistentModelIndex(index), numberInForce ? &value : nullptr};
    // Restores the previous pointer on every exit, exceptions included, and is destroyed before
    // the commit and value it exposes.
    QScopedValueRollback<CCommit*> current(m_commit, &commit);
    QStyledItemDelegate::setModelData(editor, model, index);
}

namespace
{

const CShortTextDelegate* DelegateOf(const QAbstractItemView* view, int row, int column)
{
    if (!view || !view->model())
        return nullptr;
    // Asks for the delegate of this very cell, as a view can have separate ones per row or column;
    // a delegate of another class gives null.
    return dynamic_cast<const CShortTextDelegate*>(view->itemDelegate(view->model()->index(row, column)));
}

} // namespace

// The pointer dies with the running setModelData call, so callers must not keep it.
QuorelModuleSkeleton::CFieldValue* EditedCellValue(const QAbstractItemView* view, int row, int column)
{
    const CShortTextDelegate* delegate = DelegateOf(view, row, column);
    return delegate ? delegate->EditedValue(row, column) : nullptr;
}

bool IsCellEditCommitting(const QAbstractItemView* view, int row, int column)
{
    const CShortTextDelegate* delegate = DelegateOf(view, row, column);
    return delegate && delegate->IsCommitting(row, column);
}

} // namespace QuorelRedactor
