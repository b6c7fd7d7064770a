#include "ShortTextDelegate.h"

#include "FieldValue.h"
#include "ShortValue.h"
#include "UserNumber.h"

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

QString ShownText(const QString& text)
{
    return text.size() > kShownTextLength ? QuorelDatabase::ShortValue(text) : text;
}

QString CShortTextDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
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
    measured.text = MeasuredText(value.toString());
    const QWidget* widget = measured.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &measured, QSize(), widget);
}

namespace
{

// The cell whose typed text is being committed, and its value object.
struct CCommit
{
    QPersistentModelIndex index;
    QuorelModuleSkeleton::CFieldValue* value = nullptr;
};
CCommit* g_commit = nullptr;

bool IsCommitOf(const QAbstractItemModel* model, int row, int column)
{
    return g_commit && g_commit->index.isValid() && g_commit->index.model() == model && g_commit->index.row() == row
           && g_commit->index.column() == column;
}

} // namespace

namespace
{

// The whole text of a cell that its editor shows cut, or a null text.
QString CutText(const QModelIndex& index)
{
    const QVariant value = index.data(Qt::EditRole);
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
    if (edit && !whole.isNull() && edit->text() == ShownText(whole))
        return;
    // The cell's value object for this commit: the column's caption, the
    // number in force (the cell has not taken the typed text yet).
    const QByteArray caption = model->headerData(index.column(), Qt::Horizontal).toString().toUtf8();
    QuorelModuleSkeleton::CFieldSpec spec;
    spec.key = "cell";
    spec.caption = caption.constData();
    spec.decimals = 12;
    spec.optional = true;
    QuorelModuleSkeleton::CFieldValue value(spec);
    const QString inForce = model->data(index, Qt::EditRole).toString();
    double number = 0.0;
    const bool numberInForce = inForce.trimmed().isEmpty() || QuorelAuxiliary::ReadUserDouble(inForce, number);
    if (inForce.trimmed().isEmpty())
        value.SetNotGiven();
    else
        value.SetValue(number);
    CCommit commit{QPersistentModelIndex(index), numberInForce ? &value : nullptr};
    QScopedValueRollback<CCommit*> current(g_commit, &commit);
    QStyledItemDelegate::setModelData(editor, model, index);
}

QuorelModuleSkeleton::CFieldValue* EditedCellValue(const QAbstractItemModel* model, int row, int column)
{
    return IsCommitOf(model, row, column) ? g_commit->value : nullptr;
}

bool IsCellEditCommitting(const QAbstractItemModel* model, int row, int column)
{
    return IsCommitOf(model, row, column);
}

} // namespace QuorelRedactor
