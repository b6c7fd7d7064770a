#pragma once

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

// Records that the modules must not compute with (a value out of its
// quantity's range, said at start) are held back from the records the
// modules read, each with the place it had in its list. The editor and the
// save get them back in that place, so the user can correct them and a save
// loses nothing.
namespace QuorelDatabase
{

template <class Item>
struct CHeldBack
{
    QStringList path; // the names of the entries above the item, from the top
    int index = 0;    // its place among its siblings as the table holds them
    Item item;
};

// Moves the items of a list that usable(item) refuses aside; path names the
// list.
template <class Item, class Usable>
void HoldBack(std::vector<Item>& items, const QStringList& path, std::vector<CHeldBack<Item>>& held, Usable usable)
{
    std::vector<Item> kept;
    kept.reserve(items.size());
    for (int i = 0; i < int(items.size()); ++i)
    {
        if (usable(items[size_t(i)]))
            kept.push_back(std::move(items[size_t(i)]));
        else
            held.push_back({path, i, std::move(items[size_t(i)])});
    }
    items = std::move(kept);
}

// Puts the held items of the list that path names back, each at its place
// (the items were held in the order of their places).
template <class Item>
void PutBack(std::vector<Item>& items, const QStringList& path, const std::vector<CHeldBack<Item>>& held)
{
    for (const CHeldBack<Item>& entry : held)
    {
        if (entry.path == path)
            items.insert(items.begin() + std::min(size_t(entry.index), items.size()), entry.item);
    }
}

} // namespace QuorelDatabase
