#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

namespace QuorelManual
{

// Takes the pictures of the manual from live widgets and answers the modal
// dialogs that the pictured commands open.
//
// Expect() names the picture of the next dialog other than a message box and
// what to do in it once it is pictured (fill it, open a dialog from it); the
// dialog is then cancelled, so nothing a picture shows is ever kept. Message
// boxes are answered with their escape button (or Ok) and listed in the log.
// Everything runs in the dialogs' own event loops, so a dialog opened from a
// pictured dialog is pictured in turn.
class CShotSession : public QObject
{
public:
    explicit CShotSession(const QString& outputFolder);

    // Saves the widget as it is drawn now as <name>.png; false when it
    // cannot be written.
    bool Save(QWidget* widget, const QString& name);

    // The next dialog (not a message box) is saved as <name>.png (not at
    // all when the name is empty), then action runs on it, then it is
    // cancelled unless the action closed it.
    void Expect(const QString& name, std::function<void(QDialog*)> action = {});

    // Clicks a button that opens a modal dialog and reports whether every
    // expected dialog appeared.
    bool Click(QWidget* parent, const char* buttonName);

    // Expectations not met yet.
    int Pending() const { return int(m_expected.size()); }

    // Pictures written, message boxes seen, failures.
    const QStringList& Written() const { return m_written; }
    const QStringList& Boxes() const { return m_boxes; }
    const QStringList& Failures() const { return m_failures; }
    void Fail(const QString& failure) { m_failures << failure; }

private:
    struct Expected
    {
        QString name;
        std::function<void(QDialog*)> action;
    };

    void Poll();
    void Handle(QDialog* dialog);

    QString m_folder;
    std::deque<Expected> m_expected;
    QSet<QDialog*> m_seen;
    QStringList m_written;
    QStringList m_boxes;
    QStringList m_failures;
    QTimer m_timer;
};

// A child of parent by object name and class; null (and a failure noted in
// the session) when there is none.
template <class T>
T* Find(CShotSession& session, QWidget* parent, const char* name)
{
    T* child = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!child)
        session.Fail(QStringLiteral("no %1 in %2").arg(QLatin1String(name),
                                                      parent ? parent->objectName() : QStringLiteral("(none)")));
    return child;
}

} // namespace QuorelManual
