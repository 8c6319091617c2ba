#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Error.h"

namespace platform {

/// A small map from text keys that iterates in the order of insertion, so that registries keep their table's row
/// order and runs repeat. Look-ups are linear. As in a vector, adding or erasing moves the values: hold a pointer type
/// in it where others keep references.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when the key is absent.
    const Value* find(std::string_view key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).find(key)); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    const Value& at(std::string_view key) const {
        if (const Value* value = find(key)) return *value;
        throw Error("No entry named \"{}\"", key);
    }
    Value& at(std::string_view key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    Value& operator[](std::string_view key) {
        if (Value* value = find(key)) return *value;
        return _entries.emplace_back(std::string(key), Value{}).second;
    }

    /// Replaces the value of a known key, which keeps its place.
    Value& set(std::string_view key, Value value) {
        if (Value* known = find(key)) return *known = std::move(value);
        return _entries.emplace_back(std::string(key), std::move(value)).second;
    }

    bool erase(std::string_view key) {
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            if (entry->first != key) continue;
            _entries.erase(entry);
            return true;
        }
        return false;
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> result;
        for (const auto& entry : _entries) result.push_back(entry.first);
        return result;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace platform
