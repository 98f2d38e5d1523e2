#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace merrodale {

/// The earliest entry whose key an entry before it already has, or null. It sorts rather than compares every pair, so a
/// list of n entries, such as the members of a JSON object, takes n log n steps.
template <class Entry>
const Entry* FindRepeatedKey(const std::vector<Entry>& entries) {
    std::vector<const Entry*> byKey;
    byKey.reserve(entries.size());
    for (const Entry& entry : entries)
        byKey.push_back(&entry);
    // Stable, so that of two entries with the same key the later one comes second.
    std::ranges::stable_sort(
        byKey, std::less{}, [](const Entry* entry) -> const auto& { return entry->first; });
    const Entry* earliest = nullptr;
    for (std::size_t index = 1; index < byKey.size(); ++index) {
        const Entry* repeat = byKey[index];
        if (repeat->first != byKey[index - 1]->first) continue;
        if (earliest == nullptr || repeat < earliest) earliest = repeat;
    }
    return earliest;
}

/// A small map that keeps insertion order, also through a save, and in which looking up never inserts. It searches
/// linearly, which suits the few dozen entries that the game's maps hold. Adding an entry may move the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}
    /// Keeps the entries in their order. Built at once in n log n steps, where setting them one by one would take n².
    /// Throws std::invalid_argument when two have the same key.
    explicit OrderedMap(std::vector<Entry> distinct) : entries(std::move(distinct)) {
        if (FindRepeatedKey(entries) != nullptr) throw std::invalid_argument("the map's entries repeat a key");
    }

    const Value* Find(const Key& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        if (value == nullptr) throw std::out_of_range("the map has no such key");
        return *value;
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value GetOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value != nullptr ? *value : fallback;
    }

    /// A key that is already there keeps its place.
    Value& Set(const Key& key, Value value) { return FindOrAdd(key) = std::move(value); }

    Value& FindOrAdd(const Key& key, Value initial = {}) {
        Value* value = Find(key);
        return value != nullptr ? *value : entries.emplace_back(key, std::move(initial)).second;
    }

    bool Erase(const Key& key) {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        if (found == entries.end()) return false;
        entries.erase(found);
        return true;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace merrodale
