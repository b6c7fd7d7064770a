#pragma once

// The check that a field's range is the range its project reader takes: the
// reader accepts both ends of the range and refuses a number a little beyond
// either end, and 1e308. reads(text) puts the text where the reader reads the
// field's value and says whether the reader took the element as well formed.

#include "XmlValue.h"

#include <QString>

namespace QuorelTest
{

// Empty when the reader takes exactly the range; else what it did not.
template <class Reads>
QString ReaderTakesRange(QuorelAuxiliary::CValueRange range, Reads reads)
{
    if (!(range.minimum < range.maximum))
        return QStringLiteral("empty range");
    const double beyond = (range.maximum - range.minimum) * 0.01 + 1.0;
    const struct
    {
        double value;
        bool taken;
    } cases[] = {{range.minimum, true},
                 {range.maximum, true},
                 {range.maximum + beyond, false},
                 {range.minimum - beyond, false}};
    for (const auto& entry : cases)
    {
        const QString text = QString::number(entry.value, 'g', 17);
        if (reads(text) != entry.taken)
            return QStringLiteral("the reader %1 %2").arg(entry.taken ? "refuses" : "takes", text);
    }
    if (reads(QStringLiteral("1e308")))
        return QStringLiteral("the reader takes 1e308");
    return QString();
}

} // namespace QuorelTest
