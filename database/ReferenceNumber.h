#pragma once

#include "QuorelExport.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace QuorelDatabase
{

struct CNumberRange;

// The numbers of reference records a calculation takes (a consumer's norms,
// a device's flows), read in one way: an empty text is none, 0; a text that
// is no number within its column's range is never read as 0 without a
// word. Each such text is collected, naming the record and the column and
// quoting the text, and said once when the record has been read.
class QUOREL_DATABASE_EXPORT CReferenceNumbers
{
public:
    // The number of a column of a record: 0 for an empty text, and for a
    // text that does not fit the range, which is then collected.
    double Read(const QString& text, const CNumberRange& range, const QString& record, const QString& column);

    const QStringList& Faults() const { return m_faults; }
    // Says the faults collected (nothing when there are none) in one
    // warning titled title, and forgets them.
    void Say(QWidget* parent, const QString& title);

private:
    QStringList m_faults;
};

} // namespace QuorelDatabase
