#pragma once

// Walking the program's windows as a user clicks through them: the buttons
// of a page or dialog worth a click, the first rows of its tables and trees,
// and a poll that takes up every modal dialog they open (message boxes, Qt's
// own dialogs and the program's dialogs, each handed to the walk's owner).

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace QuorelTest
{

// Leaves out of the test's output the window system's word on every window
// shown (the offscreen platform cannot pass size hints on): a walk shows
// hundreds of windows, and Qt Test stops logging after 2000 warnings.
inline void QuietWindowSystem()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && text.contains(QLatin1String("does not support propagateSizeHints")))
            return;
        if (next)
            next(type, context, text);
    });
}

// Buttons a walk leaves alone: they print, delete, start or stop something,
// or close the dialog they are in, and open no dialog of their own (a
// confirmation box at most).
inline bool LeftAlone(const QAbstractButton* button, bool inDialog)
{
    const QString text = button->text().remove(QLatin1Char('&')).trimmed();
    static const QStringList prefixes = {QStringLiteral("Удал"), QStringLiteral("Очист"), QStringLiteral("Печать"),
                                         QStringLiteral("Бланк"), QStringLiteral("Остановить")};
    for (const QString& prefix : prefixes)
        if (text.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    if (!inDialog)
        return false;
    static const QStringList closing = {QStringLiteral("Принять"), QStringLiteral("Отменить"), QStringLiteral("OK"),
                                        QStringLiteral("ОК"),      QStringLiteral("Ok"),       QStringLiteral("Отмена"),
                                        QStringLiteral("Закрыть"), QStringLiteral("Выход"),    QStringLiteral("Cancel"),
                                        QStringLiteral("Сохранить"), QStringLiteral("Выбрать")};
    return closing.contains(text, Qt::CaseInsensitive);
}

// Dialogs of Qt's own, sized and run by Qt.
inline bool StockDialog(QDialog* dialog)
{
    return qobject_cast<QFileDialog*>(dialog) || qobject_cast<QProgressDialog*>(dialog)
        || qobject_cast<QColorDialog*>(dialog) || qobject_cast<QFontDialog*>(dialog)
        || dialog->inherits("QPrintDialog") || dialog->inherits("QPrintPreviewDialog")
        || dialog->inherits("QPageSetupDialog");
}

// Chooses the first row of every table and tree under parent.
inline void ChooseFirstRows(QWidget* parent)
{
    for (QTableWidget* table : parent->findChildren<QTableWidget*>())
    {
        if (table->rowCount() > 0 && table->columnCount() > 0)
        {
            table->setCurrentCell(0, 0);
            table->selectRow(0);
        }
    }
    for (QTreeWidget* tree : parent->findChildren<QTreeWidget*>())
    {
        if (tree->topLevelItemCount() > 0)
            tree->setCurrentItem(tree->topLevelItem(0));
    }
}

// The buttons of a window worth a click, once for each kind (a button in
// every table row is clicked in the first row only).
inline QList<QAbstractButton*> ButtonsToClick(QWidget* top, bool inDialog)
{
    QList<QAbstractButton*> buttons;
    QSet<QString> seen;
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>())
    {
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
            continue;
        if (!button->isVisibleTo(top) || !button->isEnabled() || LeftAlone(button, inDialog))
            continue;
        if (qobject_cast<QTabBar*>(button->parentWidget()))
            continue;
        const QString key = button->objectName() + QLatin1Char('|') + button->text();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        buttons << button;
    }
    return buttons;
}

inline QString ButtonName(const QAbstractButton* button)
{
    QString text = button->text().remove(QLatin1Char('&'));
    if (text.isEmpty())
        text = button->objectName();
    return QStringLiteral("\"%1\"").arg(text);
}

// While it lives, takes up every modal dialog that opens: a message box is
// handed to MessageBox, a dialog of Qt's own is cancelled, every other
// dialog is handed to Visit at the size it opened with; a dialog still open
// afterwards is cancelled. What the walk's own clicks open is named by the
// place they were made at.
class CWindowWalk : public QObject
{
public:
    enum class EPhase
    {
        Clicking,
        Opening,
        Closing
    };

    // traceVariable: an environment variable that, when set, makes the walk
    // log every place and dialog.
    explicit CWindowWalk(const char* traceVariable = "QUOREL_WALK_TRACE") : m_trace(qEnvironmentVariableIsSet(traceVariable))
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
        Walks().append(this);
    }
    ~CWindowWalk() override { Walks().removeOne(this); }

    // Where the next dialogs come from, for the failure lines.
    void SetPlace(const QString& place)
    {
        m_place = place;
        if (m_trace)
            qInfo("at %s", qPrintable(place));
    }
    const QString& Place() const { return m_place; }

    // Runs step as part of opening or closing a page or dialog.
    template <typename Step> void During(EPhase phase, Step step)
    {
        const EPhase previous = m_phase;
        m_phase = phase;
        step();
        m_phase = previous;
    }
    EPhase Phase() const { return m_phase; }
    // The dialogs handed to Visit so far.
    int Checked() const { return m_checked; }

    // Clicks each button of top worth a click; every dialog it opens is
    // taken up by the walk.
    void ClickButtons(QWidget* top, const QString& place, bool inDialog)
    {
        for (QAbstractButton* button : ButtonsToClick(top, inDialog))
        {
            QPointer<QAbstractButton> alive(button);
            if (!alive || !alive->isVisible() || !alive->isEnabled())
                continue;
            ChooseFirstRows(top);
            const QString previous = m_place;
            m_place = place + QStringLiteral(" / ") + ButtonName(button);
            Click(button, top, m_place);
            QCoreApplication::processEvents();
            m_place = previous;
            if (inDialog && !top->isVisible())
                break;
        }
    }

    // Double-clicks the first row of each table and the first item of each
    // tree of top that shows one (the dialogs a page or dialog opens on a
    // double click only: a room, a wall, a loop, a section). A table is
    // double-clicked column by column until one opens a dialog.
    void DoubleClickRows(QWidget* top, const QString& place)
    {
        for (QTableWidget* table : top->findChildren<QTableWidget*>())
        {
            QPointer<QTableWidget> alive(table);
            if (!table->isVisibleTo(top) || !table->isEnabled() || table->rowCount() == 0)
                continue;
            const QString previous = m_place;
            m_place = place + QStringLiteral(" / double click in ") + table->objectName();
            for (int column = 0; alive && column < alive->columnCount(); ++column)
            {
                const int before = m_checked;
                ChooseFirstRows(top);
                if (!alive || alive->rowCount() == 0)
                    break;
                During(EPhase::Clicking, [alive, column] { emit alive->cellDoubleClicked(0, column); });
                QCoreApplication::processEvents();
                if (m_checked != before || !top->isVisible())
                    break;
            }
            m_place = previous;
            if (!top->isVisible())
                return;
        }
        for (QTreeWidget* tree : top->findChildren<QTreeWidget*>())
        {
            if (!tree->isVisibleTo(top) || !tree->isEnabled() || tree->topLevelItemCount() == 0)
                continue;
            // The first item of each level down to the first leaf.
            QList<QTreeWidgetItem*> items;
            for (QTreeWidgetItem* item = tree->topLevelItem(0); item; item = item->child(0))
                items << item;
            const QString previous = m_place;
            m_place = place + QStringLiteral(" / double click in ") + tree->objectName();
            QPointer<QTreeWidget> alive(tree);
            for (QTreeWidgetItem* item : items)
            {
                if (!alive || !top->isVisible())
                    break;
                alive->setCurrentItem(item);
                During(EPhase::Clicking, [alive, item] { emit alive->itemDoubleClicked(item, 0); });
                QCoreApplication::processEvents();
            }
            m_place = previous;
        }
    }

protected:
    // Clicks a button of top found worth a click (place: where, with the
    // button's name); a walk may click it again to compare.
    virtual void Click(QAbstractButton* button, QWidget* top, const QString& place)
    {
        Q_UNUSED(top);
        Q_UNUSED(place);
        During(EPhase::Clicking, [button] { button->click(); });
    }

    // A message box that opened; it must be answered here.
    virtual void MessageBox(QMessageBox* box) = 0;
    // A dialog of the program that opened, named by place (where it came
    // from and its title); cancelled afterwards when still open.
    virtual void Visit(QDialog* dialog, const QString& place) = 0;
    // A dialog of Qt's own that opened (a file dialog, a progress window):
    // cancelled unless a walk answers it.
    virtual void StockDialogShown(QDialog* dialog) { dialog->reject(); }

    // Clicks the buttons of a dialog being visited and double-clicks its
    // first rows, down to maxDepth dialogs deep.
    void WalkInside(QDialog* dialog, const QString& place, int maxDepth)
    {
        if (++m_depth <= maxDepth)
        {
            ClickButtons(dialog, place, true);
            if (dialog->isVisible())
                DoubleClickRows(dialog, place);
        }
        --m_depth;
    }
    // Whether a dialog is being visited (not yet closed by the walk).
    bool Handling(QDialog* dialog) const { return m_handling.contains(dialog); }

    QString m_place;

private:
    // The walks alive, the newest last. Only the newest takes up dialogs: a
    // walk kept for its findings while the next one runs would otherwise
    // answer the next one's dialogs as well, in whatever order their timers
    // happen to fire.
    static QList<CWindowWalk*>& Walks()
    {
        static QList<CWindowWalk*> walks;
        return walks;
    }

    void Poll()
    {
        if (Walks().isEmpty() || Walks().last() != this)
            return;
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || m_handling.contains(dialog))
            return;
        m_handling.insert(dialog);
        if (m_trace)
            qInfo("dialog %s \"%s\" at %s", dialog->metaObject()->className(), qPrintable(dialog->windowTitle()),
                  qPrintable(m_place));
        // Handled from a timer of its own: a timer is not run again while
        // its own slot runs, and the dialog's buttons may open dialogs that
        // the polling timer must see.
        QPointer<QDialog> alive(dialog);
        QTimer::singleShot(0, this, [this, alive, dialog] {
            if (alive)
                Handle(alive);
            if (alive && alive->isVisible())
                During(EPhase::Closing, [alive] { alive->reject(); });
            // A dialog that stays open when cancelled would hold the walk
            // for ever: it is closed.
            if (alive && alive->isVisible())
                alive->done(QDialog::Rejected);
            m_handling.remove(dialog);
        });
    }

    void Handle(QDialog* dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
        {
            MessageBox(box);
            return;
        }
        if (StockDialog(dialog))
        {
            StockDialogShown(dialog);
            return;
        }
        const QString place = m_place + QStringLiteral(" → ")
            + (dialog->windowTitle().isEmpty() ? dialog->objectName() : dialog->windowTitle());
        ++m_checked;
        Visit(dialog, place);
    }

    EPhase m_phase = EPhase::Clicking;
    QSet<QDialog*> m_handling;
    QTimer m_timer;
    int m_checked = 0;
    int m_depth = 0;
    bool m_trace = false;
};

} // namespace QuorelTest
