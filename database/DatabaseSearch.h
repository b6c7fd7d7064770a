#pragma once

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
