#pragma once

// The texts of a page or dialog whole at its opening size (TextFit.h), with
// every number field measured at the widest value its range allows where
// that is wider than what it shows, and where a window opens on its screen
// (WindowPlacement.h).
// Needs the module skeleton's field ranges (FieldRange.h).

#include "FieldRange.h"
#include "TextFit.h"
#include "WindowPlacement.h"

#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace QuorelTest
{

// The widest text a number field's range can put in it, with two decimals
// as the pages and dialogs show numbers; empty for a field without a range.
inline QString WidestFieldValue(const QLineEdit* edit)
{
    bool bound = false;
    const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
    if (!bound)
        return QString();
    const QString low = QString::number(range.minimum, 'f', 2);
    const QString high = QString::number(range.maximum, 'f', 2);
    return low.size() > high.size() ? low : high;
}

// The samples of CutTexts for the number fields of window.
inline QHash<const QLineEdit*, QString> WidestFieldValues(QWidget* window)
{
    QHash<const QLineEdit*, QString> samples;
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
    {
        const QString widest = WidestFieldValue(edit);
        if (widest.size() > edit->text().size())
            samples.insert(edit, widest);
    }
    return samples;
}

// The texts of window, shown at its present size, that do not fit, number
// fields at their widest values; the window is hidden afterwards.
inline QStringList CutFieldTexts(QWidget* window)
{
    return CutTexts(window, window->size(), WidestFieldValues(window));
}

} // namespace QuorelTest
