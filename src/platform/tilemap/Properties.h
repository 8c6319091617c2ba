#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The named texts that a map's author has attached to the map, a tile or an object.
struct Properties {
    /// Null when there is no such property.
    const std::string* find(std::string_view name) const {
        const auto found = values.find(name);
        return found == values.end() ? nullptr : &found->second;
    }
    /// Empty when there is no such property.
    std::string get(std::string_view name) const {
        const std::string* value = find(name);
        return value ? *value : std::string();
    }

    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace platform
