#include "Allocations.h"

#include <cstdlib>

namespace {

thread_local std::uint64_t count = 0;

}  // namespace

std::uint64_t bench::allocationCount() {
    return count;
}

#ifndef __SANITIZE_ADDRESS__
// These stand in front of the C library's functions for the whole program, `operator new` included.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t items, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++count;
    return __libc_malloc(size);
}

void* calloc(std::size_t items, std::size_t size) noexcept {
    ++count;
    return __libc_calloc(items, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    ++count;
    return __libc_realloc(block, size);
}
}
#endif
