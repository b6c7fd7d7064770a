#include "KeptElements.h"

#include <QDomDocument>
#include <QDomElement>

namespace QuorelModuleManager
{

std::map<int, QByteArray> CandidateElementTexts(const QDomDocument& document, const QByteArray& bytes,
                                                const std::vector<QuorelAuxiliary::CProjectElementSpan>& spans,
                                                const std::set<QString>& moduleElements)
{
    std::map<int, QByteArray> texts;
    std::set<QString> read;
    int index = 0;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement(), ++index)
    {
        if (index >= int(spans.size()))
            break;
        // A module reads the first element of its name.
        const QString name = child.tagName();
        if (moduleElements.count(name) && read.insert(name).second)
            continue;
        const QuorelAuxiliary::CProjectElementSpan& span = spans[std::size_t(index)];
        if (span.offset >= 0 && span.size > 0 && span.offset + span.size <= bytes.size())
            texts[index] = bytes.mid(int(span.offset), int(span.size));
    }
    return texts;
}

std::vector<CKeptElement> ElementsNoModuleReads(const QDomDocument& document,
                                                const std::vector<std::pair<int, QString>>& moduleElements,
                                                const std::map<int, QByteArray>& texts)
{
    std::map<QString, int> readers;
    for (const auto& module : moduleElements)
    {
        if (!module.second.isEmpty())
            readers.emplace(module.second, module.first);
    }
    std::set<QString> read;
    std::vector<CKeptElement> kept;
    int after = CKeptElement::BeforeEveryModule;
    int index = 0;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement(), ++index)
    {
        const QString name = child.tagName();
        const auto reader = readers.find(name);
        if (reader != readers.end() && read.insert(name).second)
        {
            after = reader->second;
            continue;
        }
        CKeptElement element;
        element.name = name;
        element.after = after;
        const auto text = texts.find(index);
        if (text != texts.end())
            element.bytes = text->second;
        else
        {
            // Written as the document holds it.
            QDomDocument single;
            single.appendChild(single.importNode(child, true));
            element.bytes = QuorelAuxiliary::ProjectElementBytes(single);
            while (element.bytes.endsWith('\n'))
                element.bytes.chop(1);
        }
        kept.push_back(std::move(element));
    }
    return kept;
}

QStringList KeptElementNames(const std::vector<CKeptElement>& kept)
{
    QStringList names;
    std::set<QString> seen;
    for (const CKeptElement& element : kept)
    {
        if (seen.insert(element.name).second)
            names << element.name;
    }
    return names;
}

} // namespace QuorelModuleManager
