#pragma once

#include "IReportManager.h"
#include "UserNumber.h"

#include <QString>

#include <cmath>
#include <limits>

namespace QuorelModuleSkeleton
{

// What a report cell shows: a text, or a number with the decimals it is
// shown with. A page prints the number rounded; a workbook keeps the number
// itself, at full precision, and formats its cell with the decimals. A value
// that is no finite number leaves its cell empty.
class CReportValue
{
public:
    CReportValue() = default;
    CReportValue(const QString& text) : m_text(text) {}
    CReportValue(const char* text) : m_text(QString::fromUtf8(text)) {}

    static CReportValue Number(double value, int decimals)
    {
        CReportValue number;
        number.m_isNumber = true;
        number.m_value = value;
        number.m_decimals = decimals;
        return number;
    }
    // A number as its page or dialog shows it, given the text the page
    // shows for it (the page's own display function called on the value):
    // the workbook keeps the number and formats its cell with the decimals
    // of that text, a page prints that text. A text that is no number in
    // fixed notation is written as it is.
    static CReportValue Shown(double value, const QString& shown)
    {
        const int decimals = QuorelAuxiliary::ShownTextDecimals(shown);
        if (!std::isfinite(value) || shown.isEmpty())
            return Number(std::numeric_limits<double>::quiet_NaN(), 0);
        if (decimals < 0)
            return CReportValue(shown);
        // A value that rounds to nothing shows without its sign.
        if (QString::number(value, 'f', decimals) != shown)
            return Number(shown.toDouble(), decimals);
        return Number(value, decimals);
    }
    // A count of pieces: a whole number.
    static CReportValue Count(double value) { return Number(std::isfinite(value) ? std::round(value) : value, 0); }

    bool IsNumber() const { return m_isNumber; }
    double Value() const { return m_value; }
    int Decimals() const { return m_decimals; }
    // The text a page shows.
    QString Text() const
    {
        if (!m_isNumber)
            return m_text;
        return std::isfinite(m_value) ? QString::number(m_value, 'f', m_decimals) : QString();
    }

    // Writes the value into a cell (nothing with no report manager).
    void Write(QuorelInterfaces::IReportManager* manager, int border, const QString& range, int size, bool centred,
               bool italic, bool bold) const
    {
        if (!manager)
            return;
        if (m_isNumber)
            manager->WriteNumber(border, range, m_value, m_decimals, size, centred, italic, bold);
        else
            manager->WriteCell(border, range, m_text, size, centred, italic, bold);
    }

private:
    QString m_text;
    bool m_isNumber = false;
    double m_value = 0.0;
    int m_decimals = 0;
};

} // namespace QuorelModuleSkeleton
