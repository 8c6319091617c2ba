#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::toolkit {

class Component;

/// The component classes by the element names of layout files, in any letter case. Starts with the toolkit's own.
class ComponentRegistry {
public:
    ComponentRegistry();

    template <class T>
    void registerComponent(std::string_view element) {
        add(element, []() -> std::shared_ptr<Component> { return std::make_shared<T>(); });
    }
    /// An unknown name is an `Error`.
    std::shared_ptr<Component> create(std::string_view element) const;

private:
    using Factory = std::shared_ptr<Component> (*)();

    void add(std::string_view element, Factory factory);

    std::map<std::string, Factory> _factories;
};

}  // namespace platform::toolkit
