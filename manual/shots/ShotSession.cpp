/*
 * A timer watches for the active modal dialog, and a newly seen one is either answered as a
 * message box or matched with the front of a queue of expected pictures. Callers queue an
 * expectation first and click afterwards: the click stays inside the dialog's event loop, so the
 * timer is what gets control while the dialog is open. Failures are collected as text, and a click
 * counts as successful when that list has not grown.
 */
#include "ShotSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>

namespace QuorelManual
{

CShotSession::CShotSession(const QString& outputFolder) : m_folder(outputFolder)
{
    // Dialogs drawn by the platform are not Qt widgets, so they could be neither grabbed nor found
    // as the active modal widget.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
    m_timer.start();
}

bool CShotSession::Save(QWidget* widget, const QString& name)
{
    if (!widget)
    {
        Fail(QStringLiteral("%1: no widget").arg(name));
        return false;
    }
    QCoreApplication::processEvents();
    const QPixmap picture = widget->grab();
    const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    if (picture.isNull() || !picture.save(path, "PNG"))
    {
        Fail(QStringLiteral("%1: cannot be written").arg(path));
        return false;
    }
    m_written << name;
    return true;
}

void CShotSession::Expect(const QString& name, std::function<void(QDialog*)> action)
{
    m_expected.push_back({name, std::move(action)});
}

bool CShotSession::Click(QWidget* parent, const char* buttonName)
{
    auto* button = Find<QAbstractButton>(*this, parent, buttonName);
    if (!button)
    {
        // Expectations left over here would be matched with the dialogs of a later click.
        m_expected.clear();
        return false;
    }
    // Dialogs are handled inside click(), so failures noted in nested dialogs count against this
    // click too.
    const int before = m_failures.size();
    button->click();
    if (!m_expected.empty())
    {
        QStringList names;
        for (const Expected& expected : m_expected)
            names << expected.name;
        Fail(QStringLiteral("%1: no dialog for %2").arg(QLatin1String(buttonName), names.join(QStringLiteral(", "))));
        m_expected.clear();
    }
    return m_failures.size() == before;
}

void CShotSession::Poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || m_seen.contains(dialog))
        return;
    // A progress window comes and goes by itself; whether it shows at all
    // depends on how fast the machine reads, so it is neither pictured nor
    // answered.
    if (qobject_cast<QProgressDialog*>(dialog))
        return;
    m_seen.insert(dialog);
    connect(dialog, &QDialog::finished, this, [this, dialog] { m_seen.remove(dialog); });
    // A dialog deleted without finishing must leave the set as well, or a later one at the same
    // address would be taken as seen.
    connect(dialog, &QObject::destroyed, this, [this, dialog] { m_seen.remove(dialog); });
    // Handled from the dialog's own event loop, where this timer runs again
    // for the dialogs opened from it.
    QPointer<QDialog> guarded(dialog);
    QTimer::singleShot(0, this, [this, guarded] {
        if (guarded)
            Handle(guarded);
    });
}

void CShotSession::Handle(QDialog* dialog)
{
    QPointer<QDialog> guarded(dialog);
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
    {
        m_boxes << box->text();
        QAbstractButton* button = box->escapeButton();
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (button)
            button->click();
        else
            box->done(QMessageBox::Ok);
        return;
    }
    if (m_expected.empty())
    {
        Fail(QStringLiteral("a dialog nobody expected: %1 \"%2\"")
                 .arg(QLatin1String(dialog->metaObject()->className()), dialog->windowTitle()));
        dialog->reject();
        return;
    }
    // Removed before the action runs, so that a dialog opened by the action meets its own entry at
    // the front.
    Expected expected = std::move(m_expected.front());
    m_expected.pop_front();
    if (!expected.name.isEmpty())
        Save(dialog, expected.name);
    if (expected.action && guarded)
        expected.action(dialog);
    if (guarded && guarded->isVisible())
        guarded->reject();
    // If reject() leaves the dialog open, done() ends it; otherwise the click that opened it would
    // not return.
    if (guarded && guarded->isVisible())
        guarded->done(QDialog::Rejected);
}

} // namespace QuorelManual
