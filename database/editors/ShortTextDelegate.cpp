#include "ShortTextDelegate.h"

#include "ShortValue.h"

#include <QApplication>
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

// The cell whose typed text is being committed, and its text before.
struct CCommit
{
    QPersistentModelIndex index;
    QString inForce;
};
CCommit* g_commit = nullptr;

} // namespace

void CShortTextDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    CCommit commit{QPersistentModelIndex(index), model->data(index, Qt::EditRole).toString()};
    QScopedValueRollback<CCommit*> current(g_commit, &commit);
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool CommittedCellInForce(const QAbstractItemModel* model, int row, int column, QString& text)
{
    if (!g_commit || !g_commit->index.isValid() || g_commit->index.model() != model
        || g_commit->index.row() != row || g_commit->index.column() != column)
        return false;
    text = g_commit->inForce;
    return true;
}

} // namespace QuorelRedactor
