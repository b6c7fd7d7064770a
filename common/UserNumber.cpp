#include "UserNumber.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace QuorelAuxiliary
{

bool ReadUserDouble(const QString& text, double& value)
{
    QString number = text.trimmed();
    if (number.isEmpty())
        return false;
    // Either separator is a decimal separator; nothing groups digits.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double read = c.toDouble(number, &ok);
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool ReadUserInt(const QString& text, int& value)
{
    const QString number = text.trimmed();
    if (number.isEmpty())
        return false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const int read = c.toInt(number, &ok);
    if (!ok)
        return false;
    value = read;
    return true;
}

double UserDoubleOr(const QString& text, double fallback)
{
    double value = fallback;
    return ReadUserDouble(text, value) ? value : fallback;
}

int UserIntOr(const QString& text, int fallback)
{
    int value = fallback;
    return ReadUserInt(text, value) ? value : fallback;
}

bool RoundsToZero(double x)
{
    return std::fabs(x) < 0.000005;
}

int ShownDecimals(double value, int fewest, int most)
{
    if (!std::isfinite(value))
        return fewest;
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(value));
    for (int decimals = fewest; decimals < most; ++decimals)
    {
        const double scale = std::pow(10.0, decimals);
        if (std::fabs(std::round(value * scale) / scale - value) <= tolerance)
            return decimals;
    }
    return std::max(fewest, most);
}

namespace
{

QString FixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // A negative value that rounds to zero shows as zero.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(0, 1);
    return text;
}

} // namespace

int ResultDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return decimals;
    int most = decimals;
    if (value != 0.0)
    {
        // Four significant digits: decimals up to 3 - the exponent of the
        // leading digit (0.0xyz has exponent -2 and needs 5 decimals).
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        most = std::max(decimals, std::min(12, 3 - exponent));
    }
    return ShownDecimals(value, decimals, most);
}

QString ResultText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    return FixedText(value, ResultDecimals(value, decimals));
}

QString InputText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    // The fewest decimals, from the field's own, that give the value back to
    // ten significant digits: a sum such as 0.1 + 0.2 shows as 0.30, not
    // with the noise of its binary fraction.
    const double tolerance = std::fabs(value) * 1e-10;
    for (int shown = std::max(0, decimals); shown <= 17; ++shown)
    {
        const QString fixed = FixedText(value, shown);
        if (std::fabs(fixed.toDouble() - value) <= tolerance)
            return fixed;
    }
    // The shortest text that reads back as the value, without an exponent.
    return FixedText(value, QLocale::FloatingPointShortest);
}

} // namespace QuorelAuxiliary
