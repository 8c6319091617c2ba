/*
 * Reads the attributes of one XML element and turns them into checked values. The typed readers go
 * through text, which fills in parameters and notes the attribute as read; rejectUnread later
 * compares these notes with the attributes present. All faults end in fail, which throws with the
 * place and the tag, so the code after a failed check can rely on its condition.
 */
#include "platform/assets/XmlElement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

namespace platform {

std::vector<XmlElement> XmlElement::get_children() const {
    std::vector<XmlElement> children;
    for (const pugi::xml_node child : _node.children()) {
        // pugixml skips comments by default, so what is left here besides elements is text.
        if (child.type() != pugi::node_element) fail("text belongs in an attribute");
        // Children share the file and the parameters but start with no attribute noted as read.
        children.emplace_back(*_file, child, _parameters);
    }
    return children;
}

std::string XmlElement::text(const char* name, std::optional<std::string_view> fallback) const {
    const pugi::xml_attribute attribute = _node.attribute(name);
    if (!attribute && !fallback) fail(fmt::format("the attribute {} is missing", name));
    if (!attribute) return std::string(*fallback);
    _read.push_back(attribute);

    std::string value;
    std::string_view rest = attribute.value();
    // Without parameters, braces are ordinary characters. With side = 12, "a{side}b" becomes
    // "a12b". Inserted text is not searched again, so a parameter cannot refer to another.
    for (std::size_t open; _parameters && (open = rest.find('{')) != rest.npos;) {
        const std::size_t close = rest.find('}', open);
        const auto found = _parameters->find(rest.substr(open + 1, close - open - 1));
        // Has to come before `found` is used. Without a closing brace, the lookup above merely ran
        // on the rest of the text.
        if (close == rest.npos || found == _parameters->end()) fail(fmt::format("unknown parameter in \"{}\"", rest));
        value.append(rest.substr(0, open)).append(found->second);
        rest.remove_prefix(close + 1);
    }
    return value.append(rest);
}

double XmlElement::number(const char* name, std::optional<double> fallback) const {
    // The fallback stands in only for an absent attribute; a malformed one is still an error.
    return fallback && !has(name) ? *fallback : toNumber(text(name));
}

std::optional<double> XmlElement::optionalNumber(const char* name) const {
    return has(name) ? std::optional(number(name)) : std::nullopt;
}

bool XmlElement::flag(const char* name, bool fallback) const {
    return has(name) ? choice(name, {"false", "true"}) == 1 : fallback;
}

std::uint32_t XmlElement::color(const char* name, std::optional<std::uint32_t> fallback) const {
    // An alpha in the attribute is accepted but dropped.
    return fallback && !has(name) ? *fallback : toColor(text(name)) & 0xFFFFFF;
}

int XmlElement::choice(const char* name, std::initializer_list<std::string_view> choices) const {
    const std::string value = text(name, *choices.begin());
    const auto found = std::ranges::find(choices, value);
    if (found == choices.end()) fail(fmt::format("{} cannot be \"{}\"", name, value));
    return static_cast<int>(found - choices.begin());
}

std::vector<std::string> XmlElement::words(const char* name) const {
    if (!has(name)) return {};
    // Parameters are filled in before the cut, so one parameter can supply several words.
    std::vector<std::string> pieces = split(replaceAll(text(name), ",", " "), ' ');
    std::erase(pieces, "");
    return pieces;
}

std::vector<double> XmlElement::numbers(const char* name, std::size_t count) const {
    std::vector<double> values;
    for (const std::string& word : words(name)) values.push_back(toNumber(word));
    if (values.size() != count) fail(fmt::format("{} takes {} numbers", name, count));
    return values;
}

double XmlElement::toNumber(std::string_view word) const {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end is checked because from_chars stops quietly at the first character it cannot use, as
    // in "12px". It also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        fail(fmt::format("\"{}\" is not a number", word));
    }
    return value;
}

std::uint32_t XmlElement::toColor(std::string_view word) const {
    std::uint32_t value = 0;
    const char* end = word.data() + word.size();
    const bool shaped = word.starts_with('#') && (word.size() == 7 || word.size() == 9);
    if (!shaped || std::from_chars(word.data() + 1, end, value, 16).ptr != end) {
        fail(fmt::format("\"{}\" is not a colour", word));
    }
    // Moves the alpha from the last place to the first: #11223344 becomes 0x44112233. Six digits
    // get a full alpha.
    return word.size() == 7 ? 0xFF000000 | value : value << 24 | value >> 8;
}

void XmlElement::rejectUnread() const {
    for (const pugi::xml_attribute attribute : _node.attributes()) {
        // Only reads through this very object count. A copy keeps its own notes, and has() leaves
        // none.
        if (std::ranges::count(_read, attribute) == 0) fail(fmt::format("unexpected attribute {}", attribute.name()));
    }
}

void XmlElement::fail(std::string_view fault) const {
    throw Error("{}: <{}>: {}", _file->locate(_node), get_tag(), fault);
}

}  // namespace platform
