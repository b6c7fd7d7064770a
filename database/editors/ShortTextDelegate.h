#pragma once

#include <QString>
#include <QStyledItemDelegate>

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

class CShortTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A text too long to be read opens in the cell's editor as the cell
    // shows it; the editor closed with that text unchanged leaves the cell's
    // whole text as it was.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Remembers the cell's text in force while the typed text is committed,
    // so that a refusal of the typed text can show it again.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// While the text typed into a cell's editor is being committed (the table's
// change signal runs for it): true, with the text the cell held before.
bool CommittedCellInForce(const QAbstractItemModel* model, int row, int column, QString& text);

} // namespace QuorelRedactor
