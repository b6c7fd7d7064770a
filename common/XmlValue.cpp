#include "XmlValue.h"

#include "ProjectElementWriter.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <cmath>

namespace QuorelAuxiliary
{

QDomElement WriteValueElement(QDomDocument& document, QDomElement& parent, const QString& name,
                              const QVariant& value, const char* file, int line)
{
    QDomElement element = document.createElement(name);
    QString text;
    if (!ValueAttributeText(value, &text))
        qCritical().noquote() << "ERROR AT: " << file << line;
    element.setAttribute(QStringLiteral("value"), text);
    parent.appendChild(element);
    return element;
}

static QDomElement ValueChild(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name);
}

QString ReadValueText(const QDomElement& parent, const QString& name, const QString& fallback)
{
    const QDomElement element = ValueChild(parent, name);
    if (element.isNull() || !element.hasAttribute(QStringLiteral("value")))
        return fallback;
    return element.attribute(QStringLiteral("value"));
}

double ParseDouble(const QString& text, double fallback)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return fallback;
    return value;
}

double ReadValueDouble(const QDomElement& parent, const QString& name, double fallback)
{
    const QDomElement element = ValueChild(parent, name);
    if (element.isNull())
        return fallback;
    return ParseDouble(element.attribute(QStringLiteral("value")), fallback);
}

namespace
{

bool InRange(const QString& text, CValueRange range, double* value)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || number < range.minimum || number > range.maximum)
        return false;
    *value = number;
    return true;
}

double ReadDoubleText(const QString* text, CValueRange range, bool* wellFormed, double fallback)
{
    if (!text)
        return fallback;
    double value = fallback;
    if (!InRange(*text, range, &value))
    {
        if (wellFormed)
            *wellFormed = false;
        return fallback;
    }
    return value;
}

int ReadIntText(const QString* text, CValueRange range, bool* wellFormed, int fallback)
{
    if (!text)
        return fallback;
    double value = fallback;
    // An int holds the range's bounds only as far as an int reaches.
    const CValueRange bounded{std::max(range.minimum, double(INT_MIN)), std::min(range.maximum, double(INT_MAX))};
    if (!InRange(*text, bounded, &value))
    {
        if (wellFormed)
            *wellFormed = false;
        return fallback;
    }
    return static_cast<int>(std::trunc(value));
}

} // namespace

double ReadValueDoubleInRange(const QDomElement& parent, const QString& name, CValueRange range, bool* wellFormed,
                              double fallback)
{
    const QDomElement element = ValueChild(parent, name);
    const QString text = element.attribute(QStringLiteral("value"));
    return ReadDoubleText(element.isNull() ? nullptr : &text, range, wellFormed, fallback);
}

int ReadValueIntInRange(const QDomElement& parent, const QString& name, CValueRange range, bool* wellFormed,
                        int fallback)
{
    const QDomElement element = ValueChild(parent, name);
    const QString text = element.attribute(QStringLiteral("value"));
    return ReadIntText(element.isNull() ? nullptr : &text, range, wellFormed, fallback);
}

double ReadAttributeDoubleInRange(const QDomElement& element, const QString& name, CValueRange range,
                                  bool* wellFormed, double fallback)
{
    const QString text = element.attribute(name);
    return ReadDoubleText(element.hasAttribute(name) ? &text : nullptr, range, wellFormed, fallback);
}

int ReadAttributeIntInRange(const QDomElement& element, const QString& name, CValueRange range, bool* wellFormed,
                            int fallback)
{
    const QString text = element.attribute(name);
    return ReadIntText(element.hasAttribute(name) ? &text : nullptr, range, wellFormed, fallback);
}

double FiniteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

int ReadValueInt(const QDomElement& parent, const QString& name, int fallback)
{
    const QDomElement element = ValueChild(parent, name);
    if (element.isNull())
        return fallback;
    bool ok = false;
    const int value = element.attribute(QStringLiteral("value")).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

unsigned ReadValueUInt(const QDomElement& parent, const QString& name, unsigned fallback)
{
    const QDomElement element = ValueChild(parent, name);
    if (element.isNull())
        return fallback;
    bool ok = false;
    const unsigned value = element.attribute(QStringLiteral("value")).trimmed().toUInt(&ok);
    return ok ? value : fallback;
}

bool ReadValueBool(const QDomElement& parent, const QString& name, bool fallback)
{
    const QDomElement element = ValueChild(parent, name);
    if (element.isNull())
        return fallback;
    const QString text = element.attribute(QStringLiteral("value")).trimmed();
    if (text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return fallback;
}

} // namespace QuorelAuxiliary
