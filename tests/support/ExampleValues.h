#pragma once

// The manual's example projects (manual/examples) for tests that open one
// with a single value changed: the project's bytes, the project's text with
// one attribute set, and a module's element within a project file's bytes.

#include "ProjectFileText.h"

#include <QByteArray>
#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QStringList>

namespace QuorelTest
{

// The path of an example project of the source tree ("watersp.xml").
inline QString ExampleProjectPath(const QString& file)
{
    return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/") + file;
}

inline QByteArray ExampleProjectBytes(const QString& file)
{
    QFile in(ExampleProjectPath(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The project's text with attribute of the element at path set to text. The
// path names the elements below "root", joined with "/"; each step is the
// first child of that name. Empty when the project or the path is not there.
inline QString ProjectWithValue(const QByteArray& project, const QString& path, const QString& attribute,
                                const QString& text)
{
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(project)))
        return QString();
    QDomElement at = document.documentElement();
    for (const QString& part : path.split(QLatin1Char('/')))
        at = at.firstChildElement(part);
    if (at.isNull() || !at.hasAttribute(attribute))
        return QString();
    at.setAttribute(attribute, text);
    return document.toString(1);
}

// The bytes of the element name (its first one, start tag to end tag) in a
// project file's bytes; empty when it is not there.
inline QByteArray ElementBytes(const QByteArray& project, const QByteArray& name)
{
    const int start = project.indexOf("<" + name + ">");
    const QByteArray end = "</" + name + ">";
    const int stop = start < 0 ? -1 : project.indexOf(end, start);
    return stop < 0 ? QByteArray() : project.mid(start, stop + end.size() - start);
}

} // namespace QuorelTest
