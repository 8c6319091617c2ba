#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/XmlAsset.h"

namespace platform {

/// Reads the attributes of one element strictly: every fault is an `Error` with the file and the line.
class XmlElement {
public:
    /// What `{name}` stands for in an attribute.
    using Parameters = std::map<std::string, std::string, std::less<>>;

    /// The file and the parameters are borrowed.
    XmlElement(const XmlAsset& file, pugi::xml_node node, const Parameters* parameters = nullptr)
        : _file(&file), _node(node), _parameters(parameters) {}
    XmlElement withParameters(const Parameters& parameters) const { return {*_file, _node, &parameters}; }

    std::string_view get_tag() const { return _node.name(); }
    std::vector<XmlElement> get_children() const;
    bool has(const char* name) const { return _node.attribute(name); }

    /// Without a fallback, the attribute is required.
    std::string text(const char* name, std::optional<std::string_view> fallback = {}) const;
    double number(const char* name, std::optional<double> fallback = {}) const;
    std::optional<double> optionalNumber(const char* name) const;
    bool flag(const char* name, bool fallback) const;
    /// "#RRGGBB".
    std::uint32_t color(const char* name, std::optional<std::uint32_t> fallback = {}) const;
    /// The position of the value among `choices`; 0 without the attribute.
    int choice(const char* name, std::initializer_list<std::string_view> choices) const;
    /// The value cut at white space and commas; empty without the attribute.
    std::vector<std::string> words(const char* name) const;
    /// Exactly `count` numbers.
    std::vector<double> numbers(const char* name, std::size_t count) const;

    double toNumber(std::string_view word) const;
    /// "#RRGGBB" or "#RRGGBBAA", as 0xAARRGGBB.
    std::uint32_t toColor(std::string_view word) const;

    /// Fails if the element has an attribute that has not been asked for.
    void rejectUnread() const;
    [[noreturn]] void fail(std::string_view fault) const;

private:
    const XmlAsset* _file;
    pugi::xml_node _node;
    const Parameters* _parameters;
    mutable std::vector<pugi::xml_attribute> _read;
};

}  // namespace platform
