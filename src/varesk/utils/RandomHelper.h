#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

/// Draws of every shape from the platform's generator.
namespace varesk::RandomHelper {

inline bool boolean() {
    return platform::random() < 0.5;
}

/// From min to max, both included.
inline int _int(int min, int max) {
    return platform::toInt(min + std::floor((static_cast<double>(max) - min + 1) * platform::random()));
}

inline double real(double min, double max) {
    return min + (max - min) * platform::random();
}

/// Dates are milliseconds since 1970.
inline std::int64_t date(std::int64_t from, std::int64_t to) {
    return platform::toInt<std::int64_t>(real(static_cast<double>(from), static_cast<double>(to)));
}

/// One element of any range, or none when it is empty.
template <class Range>
auto fromIterable(const Range& range) -> std::optional<std::iter_value_t<decltype(std::begin(range))>> {
    const auto count = static_cast<int>(std::distance(std::begin(range), std::end(range)));
    if (count == 0) return std::nullopt;
    return *std::next(std::begin(range), _int(0, count - 1));
}

template <class Element>
std::optional<Element> fromArray(const std::vector<Element>& array) {
    return fromIterable(array);
}

/// One value of an enumeration whose values run from 0 to `last`.
template <class Enumeration>
Enumeration enumConstructor(Enumeration last) {
    return static_cast<Enumeration>(_int(0, static_cast<int>(last)));
}

inline std::string string(int length,
                          std::string_view chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") {
    std::string text;
    while (!chars.empty() && std::ssize(text) < length) text += *fromIterable(chars);
    return text;
}

/// Swaps each element, in order, with one drawn from the whole array.
template <class Element>
std::vector<Element>& shuffle(std::vector<Element>& array) {
    for (auto& element : array) std::swap(element, array[_int(0, static_cast<int>(array.size()) - 1)]);
    return array;
}

}  // namespace varesk::RandomHelper
