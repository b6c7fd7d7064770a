#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// Records that the modules must not compute with (a value out of its
// quantity's range, said at start) are held back from the records the
// modules read, each with the place it had in its list. The editor and the
// save get them back in that place, so the user can correct them and a save
// loses nothing.
//
// The held records of a list are kept beside the list, by the record that
// owns it (a group keeps its held devices, a mark its held bores): renaming
// the owner, moving it or copying it takes them along, and an owner removed
// takes them with it, as it takes its usable records.
namespace QuorelDatabase
{

template <class Item>
struct CHeldBack
{
    int index = 0;    // its place among its siblings as the table holds them
    Item item;
};

template <class Item>
using CHeldBackList = std::vector<CHeldBack<Item>>;

// Moves the items of a list that usable(item) refuses aside, after those
// already held.
template <class Item, class Usable>
void HoldBack(std::vector<Item>& items, CHeldBackList<Item>& held, Usable usable)
{
    std::vector<Item> kept;
    kept.reserve(items.size());
    for (int i = 0; i < int(items.size()); ++i)
    {
        if (usable(items[size_t(i)]))
            kept.push_back(std::move(items[size_t(i)]));
        else
            held.push_back({i, std::move(items[size_t(i)])});
    }
    items = std::move(kept);
}

// Puts the held items back into their list, each at its place (the items
// were held in the order of their places; a place past the end is the end).
template <class Item>
void PutBack(std::vector<Item>& items, const CHeldBackList<Item>& held)
{
    for (const CHeldBack<Item>& entry : held)
        items.insert(items.begin() + std::min(size_t(entry.index), items.size()), entry.item);
}

// The same, and the list of held items is emptied.
template <class Item>
void TakeBack(std::vector<Item>& items, CHeldBackList<Item>& held)
{
    PutBack(items, held);
    held.clear();
}

// Holds back again what usable(item) refuses, starting from the whole list
// (the items held before are first put back): what a database does with a
// list the editor or a module hands it.
template <class Item, class Usable>
void HoldBackAgain(std::vector<Item>& items, CHeldBackList<Item>& held, Usable usable)
{
    TakeBack(items, held);
    HoldBack(items, held, usable);
}

} // namespace QuorelDatabase
