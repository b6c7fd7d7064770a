#include "XmlValue.h"

#include <QDebug>
#include <QLocale>

#include <cmath>

namespace QuorelAuxiliary
{

QDomElement WriteValueElement(QDomDocument& document, QDomElement& parent, const QString& name,
                              const QVariant& value, const char* file, int line)
{
    QDomElement element = document.createElement(name);
    switch (value.userType())
    {
    case QMetaType::Bool:
        element.setAttribute(QStringLiteral("value"), value.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
        element.setAttribute(QStringLiteral("value"), value.toInt());
        break;
    case QMetaType::UInt:
        element.setAttribute(QStringLiteral("value"), value.toUInt());
        break;
    case QMetaType::Double:
        // The shortest text that reads back as the same double ("2.8", not
        // "2.7999999999999998").
        element.setAttribute(QStringLiteral("value"),
                             QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
        break;
    case QMetaType::QString:
        element.setAttribute(QStringLiteral("value"), value.toString());
        break;
    default:
        qCritical().noquote() << "ERROR AT: " << file << line;
        element.setAttribute(QStringLiteral("value"), QString());
        break;
    }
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
