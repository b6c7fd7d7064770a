/*
 * Checks a number typed into a field and words the refusal when the field cannot take it.
 * ReadIntInRange builds on ReadNumberInRange, and both report a status that FieldNumberMessage
 * turns into the user's text. TypedDecimals and TooPreciseMessage cover the separate question of
 * precision. Nothing is kept between calls.
 */
#include "TypedNumber.h"

#include "UserNumber.h"

#include <QCoreApplication>

#include <cmath>

namespace QuorelAuxiliary
{

namespace
{
QString Translate(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

bool InRange(double value, CValueRange range)
{
    return value >= range.minimum && value <= range.maximum;
}
} // namespace

FieldNumber ReadNumberInRange(const QString& text, CValueRange range, double& value)
{
    // Read into a local, so that a number outside the range leaves the caller's value untouched.
    double read = 0.0;
    if (!ReadUserDouble(text, read))
        return FieldNumber::NotNumber;
    if (!InRange(read, range))
        return FieldNumber::OutOfRange;
    value = read;
    return FieldNumber::Ok;
}

FieldNumber ReadIntInRange(const QString& text, CValueRange range, int& value)
{
    double read = 0.0;
    const FieldNumber status = ReadNumberInRange(text, range, read);
    if (status == FieldNumber::NotNumber)
        return status;
    if (read != std::trunc(read))
        return FieldNumber::NotWhole;
    if (status != FieldNumber::Ok)
        return status;
    // Only a whole number an int holds is a count.
    if (std::fabs(read) > 2147483647.0)
        return FieldNumber::OutOfRange;
    // The cast is defined here: read is whole and at most 2147483647 away from 0. That test is
    // symmetric, so -2147483648 is refused too.
    value = static_cast<int>(read);
    return FieldNumber::Ok;
}

QString FieldNumberMessage(FieldNumber status, const QString& text, CValueRange range)
{
    switch (status)
    {
    case FieldNumber::Ok:
        return QString();
    case FieldNumber::NotNumber:
        return Translate("Значение \"%1\" не является числом!").arg(text.trimmed());
    case FieldNumber::NotWhole:
        return Translate("Значение \"%1\" не является целым числом!").arg(text.trimmed());
    case FieldNumber::OutOfRange:
        break;
    }
    return Translate("Значение %1 вне допустимых пределов: от %2 до %3.")
        .arg(text.trimmed(), RangeBoundText(range.minimum), RangeBoundText(range.maximum));
}

int TypedDecimals(const QString& text)
{
    double value = 0.0;
    if (!ReadUserDouble(text, value))
        return 0;
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    // The text has already read as a finite number, so an e in it can only mark an exponent:
    // 1.25e-3 is 0.00125 and counts 5.
    if (plain.contains(QLatin1Char('e'), Qt::CaseInsensitive))
    {
        // The fewest decimals that give the value back exactly.
        for (int decimals = 0; decimals < 17; ++decimals)
        {
            const double scale = std::pow(10.0, decimals);
            if (std::round(value * scale) / scale == value)
                return decimals;
        }
        return 17;
    }
    const int point = plain.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int last = plain.size() - 1;
    // Stops at the separator at the latest: "12.00" leaves last on the point and gives 0,
    // "1000,20" gives 5 - 4 = 1.
    while (last > point && plain.at(last) == QLatin1Char('0'))
        --last;
    return last - point;
}

// 11 and 111 end in 1 but take the plural form, hence the second remainder test.
QString TooPreciseMessage(const QString& text, int decimals)
{
    // "не более 1 знака", "не более 2 знаков", "не более 21 знака".
    const bool singular = decimals % 10 == 1 && decimals % 100 != 11;
    return (singular ? Translate("Значение \"%1\" задано слишком точно: после запятой допускается не более %2 знака.")
                     : Translate("Значение \"%1\" задано слишком точно: после запятой допускается не более %2 знаков."))
        .arg(text.trimmed())
        .arg(decimals);
}

} // namespace QuorelAuxiliary
