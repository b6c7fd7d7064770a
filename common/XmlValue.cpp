#include "XmlValue.h"

#include "ProjectElementWriter.h"

#include <QByteArray>
#include <QCoreApplication>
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

QString ProjectNumberText(double value)
{
    QString text;
    ValueAttributeText(QVariant(value), &text);
    return text;
}

void SetNumberAttribute(QDomElement& element, const QString& name, double value)
{
    element.setAttribute(name, ProjectNumberText(value));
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

namespace
{

// The refusal noted since the last ClearReadRefusal (the GUI thread reads
// projects).
struct CRefusalNote
{
    bool noted = false;
    CReadRefusal refusal;
};

CRefusalNote& Note()
{
    static CRefusalNote note;
    return note;
}

QString Translate(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

} // namespace

QString RangeBoundText(double bound)
{
    // Plain digits (no exponent), the decimal comma of the Russian pages.
    QString text = QString::number(bound, 'f', 6);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString ElementPath(const QDomElement& element)
{
    QStringList parts;
    for (QDomElement at = element; !at.isNull(); at = at.parentNode().toElement())
    {
        if (at.parentNode().isDocument() && at.tagName() == QLatin1String("root"))
            break;
        parts.prepend(at.tagName());
    }
    return parts.join(QLatin1Char('/'));
}

void NoteReadRefusal(const CReadRefusal& refusal)
{
    CRefusalNote& note = Note();
    if (note.noted)
        return;
    note.noted = true;
    note.refusal = refusal;
}

void NoteReadRefusal(const QDomElement& element, const QString& attribute, const QString& text,
                     const CValueRange* range, const QString& reason)
{
    if (Note().noted)
        return;
    CReadRefusal refusal;
    refusal.element = ElementPath(element);
    refusal.attribute = attribute;
    refusal.text = text;
    refusal.hasRange = range != nullptr;
    if (range)
        refusal.range = *range;
    refusal.reason = reason;
    NoteReadRefusal(refusal);
}

void NoteReadRefusalTaken(const QString& taken)
{
    CRefusalNote& note = Note();
    if (note.noted)
        note.refusal.taken = taken;
}

void ClearReadRefusal()
{
    Note() = CRefusalNote();
}

bool LastReadRefusal(CReadRefusal* refusal)
{
    const CRefusalNote& note = Note();
    if (note.noted && refusal)
        *refusal = note.refusal;
    return note.noted;
}

QString ReadRefusalText(const CReadRefusal& refusal)
{
    QString where = Translate("элемент <%1>").arg(refusal.element);
    if (!refusal.attribute.isEmpty())
        where += Translate(", атрибут \"%1\"").arg(refusal.attribute);
    QString what;
    if (!refusal.reason.isEmpty())
        what = refusal.reason;
    else
    {
        bool isNumber = false;
        const double number = refusal.text.trimmed().toDouble(&isNumber);
        if (refusal.text.trimmed().isEmpty())
            what = Translate("значение не задано");
        else if (!isNumber || !std::isfinite(number))
            what = Translate("значение \"%1\" не является числом").arg(refusal.text);
        else
            what = Translate("значение %1 вне допустимых пределов").arg(refusal.text.trimmed());
        if (refusal.hasRange)
            what += Translate(" (допустимо от %1 до %2)")
                        .arg(RangeBoundText(refusal.range.minimum), RangeBoundText(refusal.range.maximum));
    }
    return where + QStringLiteral(": ") + what + QLatin1Char('.');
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

// Where a refused value stands, for its note.
struct CValuePlace
{
    const QDomElement& element;
    const QString& attribute;
};

double ReadDoubleText(const QString* text, CValueRange range, bool* wellFormed, double fallback,
                      const CValuePlace& place)
{
    if (!text)
        return fallback;
    double value = fallback;
    if (!InRange(*text, range, &value))
    {
        if (wellFormed)
            *wellFormed = false;
        NoteReadRefusal(place.element, place.attribute, *text, &range);
        return fallback;
    }
    return value;
}

int ReadIntText(const QString* text, CValueRange range, bool* wellFormed, int fallback, const CValuePlace& place)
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
        NoteReadRefusal(place.element, place.attribute, *text, &bounded);
        return fallback;
    }
    // A count with a fraction is no count: it is refused as said, never cut
    // to the whole number below it.
    if (value != std::trunc(value))
    {
        if (wellFormed)
            *wellFormed = false;
        NoteReadRefusal(place.element, place.attribute, *text, &bounded,
                        Translate("значение %1 не является целым числом").arg(text->trimmed()));
        return fallback;
    }
    return static_cast<int>(value);
}

} // namespace

double ReadValueDoubleInRange(const QDomElement& parent, const QString& name, CValueRange range, bool* wellFormed,
                              double fallback)
{
    const QDomElement element = ValueChild(parent, name);
    const QString attribute = QStringLiteral("value");
    const QString text = element.attribute(attribute);
    return ReadDoubleText(element.isNull() ? nullptr : &text, range, wellFormed, fallback,
                          CValuePlace{element, attribute});
}

int ReadValueIntInRange(const QDomElement& parent, const QString& name, CValueRange range, bool* wellFormed,
                        int fallback)
{
    const QDomElement element = ValueChild(parent, name);
    const QString attribute = QStringLiteral("value");
    const QString text = element.attribute(attribute);
    return ReadIntText(element.isNull() ? nullptr : &text, range, wellFormed, fallback,
                       CValuePlace{element, attribute});
}

double ReadAttributeDoubleInRange(const QDomElement& element, const QString& name, CValueRange range,
                                  bool* wellFormed, double fallback)
{
    const QString text = element.attribute(name);
    return ReadDoubleText(element.hasAttribute(name) ? &text : nullptr, range, wellFormed, fallback,
                          CValuePlace{element, name});
}

int ReadAttributeIntInRange(const QDomElement& element, const QString& name, CValueRange range, bool* wellFormed,
                            int fallback)
{
    const QString text = element.attribute(name);
    return ReadIntText(element.hasAttribute(name) ? &text : nullptr, range, wellFormed, fallback,
                       CValuePlace{element, name});
}

double WithoutArithmeticNoise(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    return QByteArray::number(value, 'g', 12).toDouble();
}

double FiniteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace QuorelAuxiliary
