#pragma once

#include "QuorelExport.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace QuorelAuxiliary
{

class CProjectElementOutput;

// Whether a record changed: the record as shown against the record now,
// each as the text the project file writes of it (a record of a reference
// editor: the text of its values). One comparison for modules, record
// dialogs, reference editors, the project settings and the climate viewer:
// a value typed back, a tick toggled twice, a choice put back leave no
// change; nothing is read from widgets.
class QUOREL_COMMON_EXPORT CRecordTracker
{
public:
    // The record now, as text.
    using CRecordText = std::function<QString()>;
    // The record now, written a piece at a time (a large module element,
    // never held whole).
    using CRecordWriter = std::function<void(CProjectElementOutput& output)>;

    CRecordTracker() = default;
    explicit CRecordTracker(CRecordText text) { SetRecordText(std::move(text)); }

    void SetRecordText(CRecordText text);
    void SetRecordWriter(CRecordWriter write);

    // The record now is the record as shown.
    void MarkShown();
    // The record as shown is the one just written to output (a save).
    void MarkShown(const CProjectElementOutput& written);
    // The record as shown is the one of that text (a tracker of texts).
    void MarkShownText(const QString& text);
    // No record is shown (a dialog closed): nothing changed until the next
    // MarkShown.
    void Forget() { m_isShown = false; }
    bool IsShown() const { return m_isShown; }
    // Whether the record now differs from the record as shown (false while
    // none is shown).
    bool Changed() const;

private:
    QByteArray Now() const;
    static QByteArray TextDigest(const QString& text);

    CRecordText m_text;
    CRecordWriter m_write;
    QByteArray m_shown;
    bool m_isShown = false;
};

} // namespace QuorelAuxiliary
