#pragma once

#include "ShortValue.h"

#include <algorithm>

// Linear searches of the record lists: the first match from the front.
namespace QuorelDatabase
{

template <class List, class Pred>
auto FindFirstIf(List& list, Pred pred) -> decltype(&*list.begin())
{
    const auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}

template <class List, class Pred>
void EraseFirstIf(List& list, Pred pred)
{
    const auto it = std::find_if(list.begin(), list.end(), pred);
    if (it != list.end())
        list.erase(it);
}

} // namespace QuorelDatabase

#include "DatabaseMessage.h"

#include <QSet>
#include <QString>

namespace QuorelDatabase
{

// Why a list cannot be written so that a load gives it back: a name that is
// empty (what: the kind of record) or that stands twice. Empty when the
// names are fine.
enum NameCheck
{
    NamedAndUnique,
    UniqueOnly
};

template <class List, class Name>
QString CheckNames(const List& list, Name name, const QString& what, NameCheck check = NamedAndUnique)
{
    QSet<QString> seen;
    for (const auto& item : list)
    {
        const QString text = name(item);
        if (check == NamedAndUnique && text.trimmed().isEmpty())
            return CMessage::Instance().GetText(MsgEmptyName, what);
        if (seen.contains(text))
            return CMessage::Instance().GetText(MsgDuplicateName, ShortValue(text));
        seen.insert(text);
    }
    return QString();
}

} // namespace QuorelDatabase
