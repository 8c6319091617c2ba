#pragma once

#include <cstddef>

namespace fuzz {

/// How far the heap grows above where it stood when this was made: the most that it held at once since, less what it
/// held then, counted by the sanitizer's allocator on every thread. One may exist at a time.
class HeapGrowth {
public:
    HeapGrowth();
    ~HeapGrowth();
    HeapGrowth(const HeapGrowth&) = delete;
    HeapGrowth& operator=(const HeapGrowth&) = delete;

    std::size_t get_peak() const;
};

}  // namespace fuzz
