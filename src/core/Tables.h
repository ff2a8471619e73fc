#pragma once

#include <algorithm>
#include <iterator>

/// The table's entry for `key`, or a zero value when it has none.
template <class Table>
typename Table::mapped_type ValueOrZero(const Table& table, const typename Table::key_type& key) {
    const auto entry = table.find(key);
    return entry == table.end() ? typename Table::mapped_type() : entry->second;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The list's entry at `index`; its first or last entry stands for every index beyond it.
template <class List>
const auto& ClampedAt(const List& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(std::size(list)) - 1)];
}

/// Sorts by a key, the highest first. Entries with equal keys keep their order.
template <class Iterator, class Key>
void SortDescending(Iterator first, Iterator last, Key key) {
    std::stable_sort(first, last, [&](const auto& a, const auto& b) { return key(b) < key(a); });
}
