#pragma once

#include "XmlValue.h"

#include <QDomDocument>
#include <QDomElement>
#include <QLatin1String>
#include <QString>
#include <QVariant>

#include <vector>

namespace QuorelAuxiliary
{

// Builds elements of a document through the calls a CProjectElementWriter
// takes (StartElement, Attribute, ValueElement, EndElement), so that one
// description of a module's element serves both the text written straight
// into a project file and a document where a caller needs one. What is
// written at the top goes into parent.
class CDomElementBuilder
{
public:
    CDomElementBuilder(QDomDocument& document, QDomElement& parent) : m_document(document) { m_open.push_back(parent); }

    void StartElement(const QString& name)
    {
        QDomElement element = m_document.createElement(name);
        m_open.back().appendChild(element);
        m_open.push_back(element);
    }
    void Attribute(const QString& name, const QString& value) { m_open.back().setAttribute(name, value); }
    void EndElement()
    {
        if (m_open.size() > 1)
            m_open.pop_back();
    }
    // <name value="..."/>, as WriteValueElement appends it.
    void ValueElement(QLatin1String name, const QVariant& value)
    {
        WriteValueElement(m_document, m_open.back(), QString(name), value);
    }

private:
    QDomDocument& m_document;
    std::vector<QDomElement> m_open;
};

} // namespace QuorelAuxiliary
