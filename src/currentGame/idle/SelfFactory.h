#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Singleton.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {

/// Gives a definition class, built from a table row, a registry of its own keyed by the row's ID. Definitions keep
/// their address until `reset()`.
template <class Definition>
class SelfFactory {
public:
    /// Builds and registers the row's definition. An id that is registered already keeps its first one.
    static Definition& create(const varesk::CSVRow& row) {
        const std::string& id = row.require("ID");
        if (Definition* known = get(id)) return *known;
        return *instances().set(id, std::make_unique<Definition>(row));
    }

    /// Null for an id that is not registered.
    static Definition* get(const std::string& id) {
        const auto* found = instances().find(id);
        return found ? found->get() : nullptr;
    }

    /// In the order of the table's rows.
    static std::vector<std::string> getIds() { return instances().keys(); }

    /// Ascending by `order` where the class has one, otherwise as `getIds()`.
    static std::vector<Definition*> getOrderedList() {
        std::vector<Definition*> list;
        for (const auto& [id, definition] : instances()) list.push_back(definition.get());
        if constexpr (requires { &Definition::order; }) std::ranges::stable_sort(list, {}, &Definition::order);
        return list;
    }

    static void reset() { instances().clear(); }

private:
    struct Registry {
        platform::OrderedMap<std::unique_ptr<Definition>> _instances;
    };
    static auto& instances() { return platform::singleton<Registry>()._instances; }
};

}  // namespace currentGame
