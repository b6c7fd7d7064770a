#pragma once

// The texts of a page or dialog whole at its opening size (TextFit.h), with
// every number field and spin box measured at the widest value its range
// allows where that is wider than what it shows, the suite's number boxes
// with a stored value of more digits than they keep, and where a window
// opens on its screen (WindowPlacement.h).
// Needs the module skeleton's field ranges (FieldRange.h).

#include "FieldRange.h"
#include "TextFit.h"
#include "TypedNumberBox.h"
#include "WindowPlacement.h"

#include <QDoubleSpinBox>
#include <QHash>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

#include <cmath>
#include <vector>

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

// The widest text a spin box's range lets it show with all its decimals
// (24.00 in a box of two decimals that shows 24), with its prefix and
// suffix; its text where that is wider. Bounds beyond a million stand for
// "no bound" and are not measured.
inline QString WidestSpinValue(const QAbstractSpinBox* box)
{
    QString widest = box->text();
    const auto consider = [&](double bound, int decimals, const QString& prefix, const QString& suffix) {
        if (std::abs(bound) > 1e6)
            return;
        const QString text = prefix + QString::number(bound, 'f', decimals) + suffix;
        if (box->fontMetrics().horizontalAdvance(text) > box->fontMetrics().horizontalAdvance(widest))
            widest = text;
    };
    if (const auto* real = qobject_cast<const QDoubleSpinBox*>(box))
        for (double bound : {real->minimum(), real->maximum()})
            consider(bound, real->decimals(), real->prefix(), real->suffix());
    else if (const auto* count = qobject_cast<const QSpinBox*>(box))
        for (int bound : {count->minimum(), count->maximum()})
            consider(bound, 0, count->prefix(), count->suffix());
    return widest;
}

// The samples of CutTexts for the spin boxes of window (keyed by their line
// edits).
inline QHash<const QLineEdit*, QString> WidestSpinValues(QWidget* window)
{
    QHash<const QLineEdit*, QString> samples;
    for (const QAbstractSpinBox* box : window->findChildren<QAbstractSpinBox*>())
        if (const QLineEdit* edit = box->findChild<const QLineEdit*>())
            samples.insert(edit, WidestSpinValue(box));
    return samples;
}

// While it lives, every typed real box of a window (the suite's number box)
// shows a value as a project may store it, with two decimals more than the
// box keeps and as wide as its range allows (99.999 in a box of one decimal
// from 0 to 100): the box shows a stored value with every digit it has, so
// it must have room for them. The boxes' signals are blocked, and each box
// is given back the value it held.
class CStoredDigitsProbe
{
public:
    explicit CStoredDigitsProbe(QWidget* window)
    {
        for (QDoubleSpinBox* spin : window->findChildren<QDoubleSpinBox*>())
        {
            auto* box = dynamic_cast<QuorelAuxiliary::CTypedRealBox*>(spin);
            double probe = 0.0;
            if (!box || !Probe(box, probe))
                continue;
            m_kept.push_back({box, box->StoredValue()});
            const QSignalBlocker blocker(box);
            box->SetStoredValue(probe);
        }
        QApplication::processEvents();
    }
    ~CStoredDigitsProbe()
    {
        for (const CKept& kept : m_kept)
        {
            const QSignalBlocker blocker(kept.box);
            kept.box->SetStoredValue(kept.value);
        }
        QApplication::processEvents();
    }
    CStoredDigitsProbe(const CStoredDigitsProbe&) = delete;
    CStoredDigitsProbe& operator=(const CStoredDigitsProbe&) = delete;

    // The probe of a box: two decimals more than it keeps, one step of
    // them inside the bound whose text is the wider; false for a box
    // without a bound to measure.
    static bool Probe(const QDoubleSpinBox* box, double& probe)
    {
        const int decimals = box->decimals() + 2;
        const double step = std::pow(10.0, -decimals);
        QString widest;
        for (double value : {box->maximum() - step, box->minimum() + step})
        {
            if (std::abs(value) > 1e6 || value < box->minimum() || value > box->maximum())
                continue;
            const QString text = QString::number(value, 'f', decimals);
            if (text.size() > widest.size())
            {
                widest = text;
                probe = text.toDouble();
            }
        }
        return !widest.isEmpty();
    }

private:
    struct CKept
    {
        QuorelAuxiliary::CTypedRealBox* box;
        double value;
    };
    std::vector<CKept> m_kept;
};

// The suite's number boxes of window that cannot show a stored value of two
// decimals more than they keep whole (CStoredDigitsProbe), the window shown
// at size or as large as its layout then asks, as a window that opens on
// such a value is: one line each.
inline QStringList StoredDigitsCut(QWidget* window, QSize size)
{
    QStringList cut;
    const CStoredDigitsProbe probe(window);
    window->resize(size.expandedTo(window->minimumSizeHint()));
    window->show();
    QApplication::processEvents();
    if (window->layout())
        window->layout()->activate();
    QApplication::processEvents();
    for (QDoubleSpinBox* spin : window->findChildren<QDoubleSpinBox*>())
    {
        const QLineEdit* edit = spin->findChild<const QLineEdit*>();
        if (!dynamic_cast<QuorelAuxiliary::CTypedRealBox*>(spin) || !edit || !spin->isVisibleTo(window))
            continue;
        const int needed = TextFitDetail::SpinTextWidth(edit, edit->text());
        if (needed > edit->width())
            cut << TextFitDetail::Describe(spin, edit->text(), needed, edit->width())
                    + QStringLiteral(" (a stored value's digits)");
    }
    return cut;
}

// The texts of window, shown at its present size, that do not fit, number
// fields at their widest values; the window is hidden afterwards.
inline QStringList CutFieldTexts(QWidget* window)
{
    return CutTexts(window, window->size(), WidestFieldValues(window));
}

} // namespace QuorelTest
