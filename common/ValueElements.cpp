#include "ValueElements.h"

#include "ProjectElementWriter.h"

#include <algorithm>

namespace QuorelAuxiliary
{

namespace
{

QString ValueName()
{
    return QStringLiteral("value");
}

bool IsLeftOut(const std::vector<QString>* left, QLatin1String name)
{
    return left && std::find(left->begin(), left->end(), name) != left->end();
}

} // namespace

CDocumentOutput::CDocumentOutput(QDomDocument& document, const QDomElement& element,
                                 const std::vector<QString>* left)
    : m_document(document), m_element(element), m_left(left)
{
}

CDocumentOutput& CDocumentOutput::operator()(const char* name, const QVariant& value)
{
    if (!IsLeftOut(m_left, QLatin1String(name)))
        WriteValueElement(m_document, m_element, QString::fromLatin1(name), value);
    return *this;
}

CDocumentOutput CDocumentOutput::Child(const QString& name, const std::vector<QString>* left)
{
    QDomElement child = m_document.createElement(name);
    m_element.appendChild(child);
    return CDocumentOutput(m_document, child, left);
}

CWriterOutput::CWriterOutput(CProjectElementWriter& writer, const std::vector<QString>* left)
    : m_writer(writer), m_left(left)
{
}

CWriterOutput& CWriterOutput::operator()(const char* name, const QVariant& value)
{
    if (!IsLeftOut(m_left, QLatin1String(name)))
        m_writer.ValueElement(QLatin1String(name), value);
    return *this;
}

CWriterOutput CWriterOutput::Child(const QString& name, const std::vector<QString>* left)
{
    m_writer.StartElement(name);
    return CWriterOutput(m_writer, left);
}

void CWriterOutput::Close()
{
    m_writer.EndElement();
}

CValueReader::CValueReader(const QDomElement& element)
{
    m_children.reserve(48);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        m_children.push_back(CChild{NameHash(child.tagName()), child});
    // Names that come more than once (child records, or a value given
    // twice) are searched from the first child.
    std::vector<uint> hashes;
    hashes.reserve(m_children.size());
    for (const CChild& child : m_children)
        hashes.push_back(child.hash);
    std::sort(hashes.begin(), hashes.end());
    for (std::size_t i = 1; i < hashes.size(); ++i)
        if (hashes[i] == hashes[i - 1] && (m_repeated.empty() || m_repeated.back() != hashes[i]))
            m_repeated.push_back(hashes[i]);
}

QString CValueReader::Text(const char* name) const
{
    return Child(name).attribute(ValueName());
}

double CValueReader::Double(const char* name, CValueRange range) const
{
    const QDomElement child = Child(name);
    if (child.isNull())
        return 0.0;
    if (!child.hasAttribute(ValueName()))
        return NoNumber(child, range);
    return ReadAttributeDoubleInRange(child, ValueName(), range, &m_wellFormed);
}

int CValueReader::Int(const char* name, CValueRange range) const
{
    const QDomElement child = Child(name);
    if (child.isNull())
        return 0;
    if (!child.hasAttribute(ValueName()))
        return int(NoNumber(child, range));
    return ReadAttributeIntInRange(child, ValueName(), range, &m_wellFormed);
}

unsigned CValueReader::UInt(const char* name, CValueRange range) const
{
    range.minimum = std::max(range.minimum, 0.0);
    range.whole = true;
    return unsigned(Int(name, range));
}

bool CValueReader::Bool(const char* name) const
{
    return Int(name, FlagRange) != 0;
}

double CValueReader::NoNumber(const QDomElement& child, CValueRange range) const
{
    NoteReadRefusal(child, ValueName(), QString(), &range);
    m_wellFormed = false;
    return 0.0;
}

QDomElement CValueReader::Child(const char* name) const
{
    const QLatin1String wanted(name);
    const uint hash = NameHash(wanted);
    const std::size_t count = m_children.size();
    const bool repeated = std::find(m_repeated.begin(), m_repeated.end(), hash) != m_repeated.end();
    for (std::size_t n = 0, i = repeated ? 0 : m_next; n < count; ++n, ++i)
    {
        if (i == count)
            i = 0;
        if (m_children[i].hash != hash || m_children[i].element.tagName() != wanted)
            continue;
        m_next = i + 1;
        return m_children[i].element;
    }
    return QDomElement();
}

} // namespace QuorelAuxiliary
