#pragma once

// Table cells typed into by keys, and a delegate that makes an editor where
// a removed cell widget was.

#include <QCoreApplication>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace QuorelTest
{

// The editor a table has open over a cell, or null.
inline QLineEdit* CellEditor(QTableWidget* table, int row, int column)
{
    const QModelIndex cell = table->model()->index(row, column);
    for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>())
        if (edit->isVisible() && table->indexAt(edit->geometry().center()) == cell)
            return edit;
    return nullptr;
}

// Types text into a cell as a user does: its editor opened, what it shows
// typed over, Tab. Tab opens the next cell's editor, which Escape closes
// again. False when the cell opened no editor.
inline bool TypeIntoCell(QTableWidget* table, int row, int column, const QString& text)
{
    table->setFocus();
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    QLineEdit* editor = CellEditor(table, row, column);
    if (!editor)
        return false;
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    for (QLineEdit* next : table->viewport()->findChildren<QLineEdit*>())
        if (next->isVisible())
            QTest::keyClick(next, Qt::Key_Escape);
    QCoreApplication::processEvents();
    return true;
}

// Whether the allocator hands a freed block of a line edit's size out
// again. A sanitizer build keeps freed memory in quarantine, so no editor can
// be made where a removed widget was.
inline bool AllocatorReusesFreedBlocks()
{
    void* freed = ::operator new(sizeof(QLineEdit));
    ::operator delete(freed);
    std::vector<void*> taken;
    bool reused = false;
    for (int i = 0; i < 64 && !reused; ++i)
    {
        taken.push_back(::operator new(sizeof(QLineEdit)));
        reused = taken.back() == freed;
    }
    for (void* block : taken)
        ::operator delete(block);
    return reused;
}

// A cell delegate whose first editor is made in the memory a removed cell
// widget left (taken back from the allocator, which hands out freed blocks
// of one size again): the editor then has the widget's address, as an
// editor made after the widget went may have at any time. Made there on
// purpose, so that a test does not hang on when the allocator gives the
// memory out again.

class CEditorInPlace : public QStyledItemDelegate
{
public:
    // `place`: the address of a widget that is deleted before the first
    // editor is made (a widget of the same size class as a line edit).
    CEditorInPlace(void* place, QObject* parent) : QStyledItemDelegate(parent), m_places{place} {}
    // `places`: the addresses of such widgets; the editor is made at the
    // first of them found free.
    CEditorInPlace(std::vector<void*> places, QObject* parent)
        : QStyledItemDelegate(parent), m_places(std::move(places))
    {
    }

    // Takes the memory of a place back from the allocator at once (call it
    // right after the widgets were deleted): the first editor is made there
    // however much is allocated before it. False when no place was free.
    bool Reserve()
    {
        if (!m_reserved)
            m_reserved = TakePlace();
        return m_reserved != nullptr;
    }

    // The first editor was made at a place (false: every place was taken
    // again before it, the editor was made elsewhere).
    bool Placed() const { return m_placed; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        if (m_places.empty() || m_placed)
            return QStyledItemDelegate::createEditor(parent, option, index);
        void* memory = m_reserved ? m_reserved : TakePlace();
        m_reserved = nullptr;
        if (!memory)
            return QStyledItemDelegate::createEditor(parent, option, index);
        m_placed = true;
        auto* editor = new (memory) QLineEdit(parent);
        editor->setFrame(false);
        return editor;
    }

private:
    // A block of a line edit's size at one of the places, or null.
    void* TakePlace() const
    {
        std::vector<void*> others;
        void* memory = nullptr;
        for (int i = 0; i < 256 && !memory; ++i)
        {
            void* taken = ::operator new(sizeof(QLineEdit));
            if (std::find(m_places.begin(), m_places.end(), taken) != m_places.end())
                memory = taken;
            else
                others.push_back(taken);
        }
        for (void* other : others)
            ::operator delete(other);
        return memory;
    }

    std::vector<void*> m_places;
    mutable void* m_reserved = nullptr;
    mutable bool m_placed = false;
};

} // namespace QuorelTest

// Takes the place of the removed widgets back for the first editor (see
// CEditorInPlace::Reserve); skips the test where the allocator never hands
// a freed block out again, which is the only reason it may find no place.
#define QUOREL_RESERVE_PLACE(inPlace)                                                                   \
    do                                                                                                  \
    {                                                                                                   \
        if (!(inPlace)->Reserve())                                                                      \
        {                                                                                               \
            if (!QuorelTest::AllocatorReusesFreedBlocks())                                              \
                QSKIP("the allocator keeps freed blocks (a sanitizer build): no editor can be made "     \
                      "where a removed widget was");                                                    \
            QFAIL("no place of a removed widget was free for the first editor");                        \
        }                                                                                               \
    } while (false)
