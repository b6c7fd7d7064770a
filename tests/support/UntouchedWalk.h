#pragma once

// The walk of the example projects' dialogs: every dialog a page opens on a
// record (a double click on each row of its tables and trees, its
// "Изменить" buttons, and the dialogs those open on their own rows) has its
// calculate buttons pressed and is accepted as it came; a question is
// answered with the button that keeps the data ("Нет").

#include "WindowWalk.h"

#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace QuorelTest
{

// The rows of a table or the items of a tree whose dialogs are accepted.
constexpr int MostRows = 40;

inline QString Stripped(const QAbstractButton* button)
{
    return button->text().remove(QLatin1Char('&')).trimmed();
}

// A button that runs a calculation of its page or dialog.
inline bool Calculates(const QAbstractButton* button)
{
    const QString text = Stripped(button);
    return text.startsWith(QStringLiteral("Рассчитать")) || text.startsWith(QStringLiteral("Пересчитать"))
        || text == QStringLiteral("Расчет") || text == QStringLiteral("Расчёт");
}

// What a window says when it shows a record the reference database lacks.
// Declines a box as a user leaving things as they are: No, else its Escape
// button, else OK.
inline void DeclineMessageBox(QMessageBox* box)
{
    if (QAbstractButton* no = box->button(QMessageBox::No))
        no->click();
    else if (QAbstractButton* escape = box->escapeButton())
        escape->click();
    else
        box->done(QMessageBox::Ok);
}

inline bool SaysNotInDatabase(const QString& text)
{
    return text.contains(QStringLiteral("нет в базе"), Qt::CaseInsensitive);
}

// Whether the widget is part of a combo box (its list pops up from it).
inline bool InsideCombo(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QComboBox*>(w))
            return true;
    return false;
}

// The texts of top that say a record is not in the database, each with the
// widget that shows it: labels, fields, buttons, group titles, every item of
// its combo boxes and every cell of its tables, trees and lists (the cell
// widgets' own texts are found as widgets).
inline QStringList NotInDatabaseTexts(QWidget* top)
{
    QStringList found;
    auto note = [&found](const QObject* widget, const QString& text) {
        if (SaysNotInDatabase(text))
            found << QStringLiteral("%1: %2").arg(widget->objectName(), text.simplified());
    };
    for (QWidget* widget : top->findChildren<QWidget*>())
    {
        if (!widget->isVisibleTo(top) || InsideCombo(widget))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            note(label, label->text());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            note(edit, edit->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            note(button, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            note(group, group->title());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
        {
            for (int i = 0; i < combo->count(); ++i)
                note(combo, combo->itemText(i));
        }
        else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        {
            const QAbstractItemModel* model = view->model();
            std::function<void(const QModelIndex&)> cells = [&](const QModelIndex& parent) {
                for (int row = 0; model && row < model->rowCount(parent); ++row)
                    for (int column = 0; column < model->columnCount(parent); ++column)
                    {
                        const QModelIndex index = model->index(row, column, parent);
                        note(view, index.data(Qt::DisplayRole).toString());
                        if (column == 0 && model->hasChildren(index))
                            cells(index);
                    }
            };
            cells(QModelIndex());
        }
    }
    return found;
}

// Accepts every dialog it is shown as it came, after accepting the dialogs
// of its own rows; answers every question with the button that keeps the
// data and notes every box. A walk of its own may look at a dialog before it
// is accepted (Seen) and answer a box first (Answered).
class CUntouchedWalk : public CWindowWalk
{
public:
    CUntouchedWalk() : CWindowWalk("QUOREL_UNTOUCHED_TRACE") {}

    const QStringList& Boxes() const { return m_boxes; }
    const QStringList& NotAccepted() const { return m_notAccepted; }
    // The places that showed a record the database lacks, with its text.
    const QStringList& NotInDatabase() const { return m_notInDatabase; }

    // Notes the texts of top that say a record is not in the database.
    void LookForMissingRecords(QWidget* top, const QString& place)
    {
        for (const QString& text : NotInDatabaseTexts(top))
            m_notInDatabase << place + QStringLiteral(": ") + text;
    }

    // Presses every calculate button of top, those of each table row too
    // (the rows' first, then the window's own); the dialogs they open are
    // accepted untouched by the walk.
    void PressCalculateButtons(QWidget* top, const QString& place)
    {
        QList<QPointer<QAbstractButton>> rows;
        QList<QPointer<QAbstractButton>> own;
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>())
        {
            if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
                continue;
            if (!button->isVisibleTo(top) || !Calculates(button))
                continue;
            bool inTable = false;
            for (QWidget* w = button->parentWidget(); w && w != top && !inTable; w = w->parentWidget())
                inTable = qobject_cast<QAbstractItemView*>(w) != nullptr;
            (inTable ? rows : own) << QPointer<QAbstractButton>(button);
        }
        int row = 0;
        for (const QPointer<QAbstractButton>& button : rows + own)
        {
            // A row's button may go with its table when the table is filled
            // anew by an accepted dialog.
            if (!button || !button->isVisible() || !button->isEnabled() || !top->isVisible())
                continue;
            const QString previous = m_place;
            m_place = place + QStringLiteral(" / ") + ButtonName(button)
                + (rows.contains(button) ? QStringLiteral(" (row button %1)").arg(++row) : QString());
            QPointer<QAbstractButton> alive(button);
            m_pressed << m_place;
            During(EPhase::Clicking, [alive] {
                if (alive)
                    alive->click();
            });
            QCoreApplication::processEvents();
            m_place = previous;
        }
    }
    // The calculate buttons of dialogs pressed so far, by place.
    const QStringList& Pressed() const { return m_pressed; }

    // Double-clicks each row of the tables and each item of the trees of
    // top (up to MostRows of each); a table in the column that opens a
    // dialog on its first row.
    void DoubleClickEveryRow(QWidget* top, const QString& place)
    {
        for (QTableWidget* table : top->findChildren<QTableWidget*>())
        {
            QPointer<QTableWidget> alive(table);
            if (!table->isVisibleTo(top) || !table->isEnabled() || table->rowCount() == 0)
                continue;
            int opening = -1;
            for (int column = 0; alive && column < alive->columnCount() && opening < 0; ++column)
            {
                if (!alive || alive->rowCount() == 0 || !top->isVisible())
                    break;
                const int before = Checked();
                DoubleClick(alive, 0, column, place);
                if (Checked() != before)
                    opening = column;
            }
            for (int row = 1; opening >= 0 && alive && row < std::min(alive->rowCount(), MostRows); ++row)
                if (top->isVisible())
                    DoubleClick(alive, row, opening, place);
        }
        for (QTreeWidget* tree : top->findChildren<QTreeWidget*>())
        {
            QPointer<QTreeWidget> alive(tree);
            if (!tree->isVisibleTo(top) || !tree->isEnabled() || tree->topLevelItemCount() == 0)
                continue;
            // Items by their paths: an accepted dialog may fill the tree anew.
            QList<QList<int>> paths;
            std::function<void(QTreeWidgetItem*, QList<int>)> collect = [&](QTreeWidgetItem* item, QList<int> path) {
                if (paths.size() >= MostRows)
                    return;
                paths << path;
                for (int i = 0; i < item->childCount(); ++i)
                    collect(item->child(i), path + QList<int>{i});
            };
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                collect(tree->topLevelItem(i), {i});
            for (const QList<int>& path : paths)
            {
                if (!alive || !top->isVisible())
                    break;
                QTreeWidgetItem* item = alive->topLevelItem(path.first());
                for (int i = 1; item && i < path.size(); ++i)
                    item = item->child(path.at(i));
                if (!item)
                    continue;
                m_place = place + QStringLiteral(" / double click on \"%1\"").arg(item->text(0));
                alive->setCurrentItem(item);
                During(EPhase::Clicking, [alive, item] { emit alive->itemDoubleClicked(item, 0); });
                QCoreApplication::processEvents();
                RowDone(m_place);
            }
        }
        m_place = place;
    }

protected:
    // A dialog of the program as it opened, before its rows are walked and
    // it is accepted.
    virtual void Seen(QDialog* dialog, const QString& place)
    {
        Q_UNUSED(dialog);
        Q_UNUSED(place);
    }
    // A dialog of the program about to be accepted, its rows walked and its
    // calculate buttons pressed.
    virtual void Accepting(QDialog* dialog, const QString& place)
    {
        Q_UNUSED(dialog);
        Q_UNUSED(place);
    }
    // A dialog of the program the walk accepted (closed: whether it went).
    virtual void Accepted(QDialog* dialog, const QString& place, bool closed)
    {
        Q_UNUSED(dialog);
        Q_UNUSED(place);
        Q_UNUSED(closed);
    }
    // A row double-clicked, once what it opened closed.
    virtual void RowDone(const QString& place) { Q_UNUSED(place); }
    // True when the box was answered here (it is then not noted).
    virtual bool Answered(QMessageBox* box)
    {
        Q_UNUSED(box);
        return false;
    }

    void MessageBox(QMessageBox* box) override
    {
        if (Answered(box))
            return;
        m_boxes << m_place + QStringLiteral(": ") + box->text();
        if (SaysNotInDatabase(box->text()))
            m_notInDatabase << m_place + QStringLiteral(": box: ") + box->text().simplified();
        DeclineMessageBox(box);
    }

    void Visit(QDialog* dialog, const QString& place) override
    {
        if (qobject_cast<QInputDialog*>(dialog))
        {
            m_notAccepted << place + QStringLiteral(": asks for a text");
            return;
        }
        const QString previous = m_place;
        Seen(dialog, place);
        LookForMissingRecords(dialog, place);
        if (++m_level <= 2)
            DoubleClickEveryRow(dialog, place);
        if (m_level <= 3 && dialog->isVisible())
            PressCalculateButtons(dialog, place);
        --m_level;
        m_place = place;
        QAbstractButton* accept = nullptr;
        static const QStringList accepting = {QStringLiteral("Принять"), QStringLiteral("OK"), QStringLiteral("ОК"),
                                              QStringLiteral("Ok")};
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(dialog) && button->isEnabled() && accepting.contains(Stripped(button)))
                accept = button;
        if (!accept)
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->isDefault() && button->isVisibleTo(dialog) && button->isEnabled())
                    accept = button;
        QPointer<QDialog> alive(dialog);
        if (dialog->isVisible())
            Accepting(dialog, place);
        if (alive && accept && dialog->isVisible())
            accept->click();
        else if (alive && dialog->isVisible())
            dialog->accept();
        QCoreApplication::processEvents();
        if (alive)
            Accepted(dialog, place, !dialog->isVisible());
        if (alive && dialog->isVisible())
            m_notAccepted << place + QStringLiteral(": stays open when accepted untouched");
        m_place = previous;
    }

private:
    void DoubleClick(QTableWidget* table, int row, int column, const QString& place)
    {
        m_place = place + QStringLiteral(" / double click in %1 row %2").arg(table->objectName()).arg(row + 1);
        table->setCurrentCell(row, column);
        QPointer<QTableWidget> alive(table);
        During(EPhase::Clicking, [alive, row, column] { emit alive->cellDoubleClicked(row, column); });
        QCoreApplication::processEvents();
        RowDone(m_place);
    }

    QStringList m_boxes;
    QStringList m_notAccepted;
    QStringList m_notInDatabase;
    QStringList m_pressed;
    int m_level = 0;
};

// The page's buttons that edit the chosen record and those that calculate.
inline QList<QAbstractButton*> PageButtons(QWidget* page, bool calculating)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : ButtonsToClick(page, false))
    {
        const bool edits = Stripped(button).startsWith(QStringLiteral("Изменить"));
        if (calculating ? Calculates(button) : edits)
            buttons << button;
    }
    return buttons;
}

} // namespace QuorelTest
