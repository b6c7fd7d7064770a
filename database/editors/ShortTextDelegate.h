#pragma once

#include "QuorelExport.h"

#include <QString>
#include <QStyledItemDelegate>

#include <functional>

class QAbstractItemView;

namespace QuorelModuleSkeleton
{
class CFieldValue;
struct CFieldSpec;
}

// Texts of the reference database in the cells of tables and trees: a text
// longer than a message quotes is measured for the width of its column as
// the message quotes it (QuorelDatabase::ShortValue), and a text too long to
// be read in a cell is shown so, so that a damaged value of a megabyte takes
// no longer to lay out than a name. The cell's editor opens on the text as
// the cell shows it; the whole text stays until the user changes it.
namespace QuorelRedactor
{

// The longest text a cell shows whole.
constexpr int kShownTextLength = 1000;

// The text a cell's width is measured on.
QString MeasuredText(const QString& text);
// The text a cell shows.
QString ShownText(const QString& text);

// The number field of a table's column as the editor's field table declares
// it (caption, range, decimals); a field without a caption is named by the
// column's header. Null: the column declares none.
using CColumnField = std::function<const QuorelModuleSkeleton::CFieldSpec*(int column)>;

// The key of a cell's value whose column declares no field.
inline const char* UndeclaredColumnKey()
{
    return "cell";
}

class QUOREL_DATABASE_EXPORT CShortTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~CShortTextDelegate() override;

    // The columns' fields the value objects of committed cells are made of.
    void SetColumnFields(CColumnField fields) { m_fields = std::move(fields); }

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A text too long to be read opens in the cell's editor as the cell
    // shows it; the editor closed with that text unchanged leaves the cell's
    // whole text as it was.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // While the typed text is committed, the cell is a view of a value
    // object made for it (EditedCellValue), which holds the number in force.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The value object of the cell whose typed text this delegate is
    // committing (see EditedCellValue); null for any other cell.
    QuorelModuleSkeleton::CFieldValue* EditedValue(int row, int column) const;
    bool IsCommitting(int row, int column) const;

private:
    struct CCommit;
    CColumnField m_fields;
    // The commit under way: set while setModelData runs.
    mutable CCommit* m_commit = nullptr;
};

// While the text typed into a cell's editor is being committed (the table's
// change signal runs for it): the value object of that cell, made from its
// column's field (the editor's field table's, see SetColumnFields; without
// one, the column's header as the caption and the range the editor reads
// the column with: ReadDoubleCell and its kin) and holding the number the cell
// showed when the edit began (not given for an empty cell); a refusal
// shows it in the cell again. Null for any other cell, and for a cell whose
// text in force is no number (a mark, a damaged value): a text refused
// there stays, marked, as a text set otherwise does.
QUOREL_DATABASE_EXPORT QuorelModuleSkeleton::CFieldValue* EditedCellValue(const QAbstractItemView* view, int row,
                                                                          int column);
// Whether the cell's typed text is being committed from its editor.
QUOREL_DATABASE_EXPORT bool IsCellEditCommitting(const QAbstractItemView* view, int row, int column);

} // namespace QuorelRedactor
