#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace currentGame {

/// Builds the result of an enumeration's `tagsOf` overload: the names of its values in declaration order.
template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> tags(Texts... texts) {
    return {texts...};
}

/// An enumeration that names its values through a `tagsOf` overload.
template <class E>
concept Tagged = requires(E value) {
    tagsOf(value);
};

template <Tagged E>
constexpr std::size_t valueCount = tagsOf(E{}).size();

template <Tagged E>
constexpr std::size_t indexOf(E value) {
    return static_cast<std::size_t>(value);
}

template <Tagged E>
constexpr std::array<E, valueCount<E>> allValues() {
    std::array<E, valueCount<E>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
    return values;
}

template <Tagged E>
std::string toString(E value) {
    return std::string(tagsOf(value)[indexOf(value)]);
}

/// The value with exactly this tag, case included.
template <Tagged E>
constexpr std::optional<E> fromTag(std::string_view tag) {
    for (const E value : allValues<E>()) {
        if (tagsOf(value)[indexOf(value)] == tag) return value;
    }
    return std::nullopt;
}

}  // namespace currentGame
