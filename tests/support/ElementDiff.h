#pragma once

// The differences of one project element from another, each with its
// element path ("QuorelChimneyAerodynamics/ChimneySection[2]/PosLengthVert@value:
// 5 → 7"); numbers that agree to within rounding of their last digits are
// the same.

#include "ProjectFileText.h"

#include <QDomDocument>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace QuorelTest
{

// Whether two attribute values are the same: the same text, or numbers equal
// to within rounding of their last digits.
inline bool SameValue(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    bool okA = false;
    bool okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    return okA && okB && std::abs(x - y) <= 1e-9 * std::max(1.0, std::max(std::abs(x), std::abs(y)));
}

// The differences of element `after` from `before`, each with its element
// path ("QuorelChimneyAerodynamics/ChimneySection[2]/PosLengthVert@value: 5
// → 7").
inline void Differences(const QDomElement& before, const QDomElement& after, const QString& path, QStringList& out)
{
    const QDomNamedNodeMap beforeAttributes = before.attributes();
    const QDomNamedNodeMap afterAttributes = after.attributes();
    QStringList names;
    for (int i = 0; i < beforeAttributes.count(); ++i)
        names << beforeAttributes.item(i).nodeName();
    for (int i = 0; i < afterAttributes.count(); ++i)
        if (!names.contains(afterAttributes.item(i).nodeName()))
            names << afterAttributes.item(i).nodeName();
    for (const QString& name : names)
    {
        const bool was = before.hasAttribute(name);
        const bool is = after.hasAttribute(name);
        const QString from = was ? before.attribute(name) : QStringLiteral("(none)");
        const QString to = is ? after.attribute(name) : QStringLiteral("(none)");
        if (was != is || !SameValue(from, to))
            out << QStringLiteral("%1@%2: %3 → %4").arg(path, name, from.left(80), to.left(80));
    }
    // The children by name, each the n-th of its name.
    QMap<QString, int> beforeCount;
    QMap<QString, int> afterCount;
    for (QDomElement child = before.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++beforeCount[child.tagName()];
    for (QDomElement child = after.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++afterCount[child.tagName()];
    QStringList tags = beforeCount.keys();
    for (const QString& tag : afterCount.keys())
        if (!tags.contains(tag))
            tags << tag;
    for (const QString& tag : tags)
    {
        QDomElement a = before.firstChildElement(tag);
        QDomElement b = after.firstChildElement(tag);
        for (int n = 1; !a.isNull() || !b.isNull(); ++n)
        {
            const QString childPath = QStringLiteral("%1/%2[%3]").arg(path, tag).arg(n);
            if (a.isNull())
                out << childPath + QStringLiteral(": added");
            else if (b.isNull())
                out << childPath + QStringLiteral(": dropped");
            else
                Differences(a, b, childPath, out);
            if (!a.isNull())
                a = a.nextSiblingElement(tag);
            if (!b.isNull())
                b = b.nextSiblingElement(tag);
        }
    }
    const QString beforeText = before.firstChild().isText() ? before.text() : QString();
    const QString afterText = after.firstChild().isText() ? after.text() : QString();
    if (beforeText != afterText)
        out << QStringLiteral("%1 (text): %2 → %3").arg(path, beforeText.left(80), afterText.left(80));
}

inline QDomDocument ProjectDocument(const QByteArray& bytes)
{
    QDomDocument document;
    document.setContent(QuorelAuxiliary::FromProjectFileBytes(bytes));
    return document;
}

// The differences of the saved project from the example, element by
// element of the example.
inline QStringList ProjectDifferences(const QByteArray& example, const QByteArray& saved)
{
    QStringList out;
    const QDomElement before = ProjectDocument(example).documentElement();
    const QDomElement after = ProjectDocument(saved).documentElement();
    for (QDomElement element = before.firstChildElement(); !element.isNull(); element = element.nextSiblingElement())
    {
        const QDomElement again = after.firstChildElement(element.tagName());
        if (again.isNull())
            out << element.tagName() + QStringLiteral(": not saved");
        else
            Differences(element, again, element.tagName(), out);
    }
    return out;
}

} // namespace QuorelTest
