/*
 * Reads numbers the user typed and picks the decimals a number is shown with. ShownDecimals finds
 * how many decimals a value needs, ShownNumberDecimals extends a field's decimals for values below
 * 1, and ShownValueDecimals combines the two and drops trailing zeros. ShownNumber and ShownValue
 * format with the decimals so chosen.
 */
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
    // The C locale keeps the reading independent of the system's settings. With commas already
    // turned into points, "1.234,5" becomes "1.234.5" and fails rather than reading as 1234.5.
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
    // Commas are not replaced here, and with group separators rejected "1,234" fails instead of
    // reading as 1234. A number too large for an int fails as well.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const int read = c.toInt(number, &ok);
    if (!ok)
        return false;
    value = read;
    return true;
}

bool RoundsToZero(double x)
{
    return std::fabs(x) < 0.000005;
}

int ShownDecimals(double value, int fewest, int most)
{
    if (!std::isfinite(value))
        return fewest;
    // Absolute below 1, relative above it, since the spacing of doubles grows with the value; 0.1
    // + 0.2 so counts as having one decimal.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(value));
    for (int decimals = fewest; decimals < most; ++decimals)
    {
        const double scale = std::pow(10.0, decimals);
        if (std::fabs(std::round(value * scale) / scale - value) <= tolerance)
            return decimals;
    }
    return std::max(fewest, most);
}

int ShownNumberDecimals(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0 || std::fabs(value) >= 1.0)
        return decimals;
    // Four significant digits: decimals up to 3 - the exponent of the
    // leading digit (0.0xyz has exponent -2 and needs 5 decimals); trailing
    // zeros past the field's decimals are left out.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int most = std::max(decimals, std::min(12, 3 - exponent));
    int shown = ShownDecimals(value, decimals, most);
    QString text = QString::number(value, 'f', shown);
    // Rounding can leave zeros ShownDecimals does not see: 0.69799 in a field of two gets 4
    // decimals, reads "0.6980" and drops to 3.
    while (shown > decimals && text.endsWith(QLatin1Char('0')))
    {
        text.chop(1);
        --shown;
    }
    return shown;
}

QString ShownNumber(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    QString text = QString::number(value, 'f', ShownNumberDecimals(value, decimals));
    // A negative value that rounds to zero shows as zero.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(0, 1);
    return text;
}

int ShownValueDecimals(double value, int most)
{
    if (!std::isfinite(value))
        return 0;
    // The decimals the value has, then below 1 the significant digits;
    // zeros the rounding leaves at the end are no digits either.
    int decimals = ShownNumberDecimals(value, ShownDecimals(value, 0, most));
    const QString text = ShownNumber(value, decimals);
    // The test on decimals ends the loop at the point, so 100 keeps its zeros; 3.99999 with most 2
    // reads "4.00" and goes down to 0.
    for (int i = text.size() - 1; decimals > 0 && i >= 0 && text.at(i) == QLatin1Char('0'); --i)
        --decimals;
    return decimals;
}

QString ShownValue(double value, int most)
{
    if (!std::isfinite(value))
        return QString();
    return ShownNumber(value, ShownValueDecimals(value, most));
}

int ShownTextDecimals(const QString& text)
{
    const QString number = text.trimmed();
    int digits = 0;
    int point = -1;
    for (int i = 0; i < number.size(); ++i)
    {
        const QChar c = number.at(i);
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == QLatin1Char('.') && point < 0)
            point = i;
        else if (i > 0 || c != QLatin1Char('-'))
            return -1;
    }
    // A point needs a digit on both sides: "5.", ".5" and "-.5" are refused, as is a lone minus.
    if (digits == 0 || (point >= 0 && (point == number.size() - 1 || point == 0 || (point == 1 && number.at(0) == QLatin1Char('-')))))
        return -1;
    // Trailing zeros count here: "-12.50" gives 6 - 3 - 1 = 2.
    return point < 0 ? 0 : number.size() - point - 1;
}

} // namespace QuorelAuxiliary
