#include "UserNumber.h"

#include <QLocale>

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

} // namespace QuorelAuxiliary
