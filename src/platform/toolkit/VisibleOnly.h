#pragma once

#include <algorithm>
#include <vector>

namespace platform::toolkit {

/// The visible objects of a list, for a range-for. It stands in for `std::views::filter`, which Clang 14, the
/// compiler of the fuzz targets, cannot build.
template <class Object>
struct VisibleOnly {
    using Position = typename std::vector<Object*>::const_iterator;

    struct Iterator {
        Object* operator*() const { return *at; }
        void operator++() { at = std::find_if(at + 1, end, isVisible); }
        bool operator==(const Iterator&) const = default;

        Position at, end;
    };

    static bool isVisible(const Object* object) { return object->get_visible(); }

    Iterator begin() const { return {std::ranges::find_if(all, isVisible), all.end()}; }
    Iterator end() const { return {all.end(), all.end()}; }
    auto count() const { return std::ranges::count_if(all, isVisible); }

    const std::vector<Object*>& all;
};

}  // namespace platform::toolkit
