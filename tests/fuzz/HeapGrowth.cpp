/*
 * Counts what the sanitizer's allocator hands out and takes back while a `HeapGrowth` exists. The
 * hooks serve the whole process, so the running total and its highest value are atomics shared by
 * the threads. The constructor resets both before it raises `counting`; the destructor only lowers
 * that flag, which leaves the hooks in place but idle.
 */
#include "fuzz/HeapGrowth.h"

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>

namespace fuzz {
namespace {

// Signed, since blocks made before the count began are freed during it.
std::atomic<std::int64_t> held{0};
std::atomic<std::int64_t> peak{0};
std::atomic<bool> counting{false};

void onAllocation(const volatile void*, std::size_t size) {
    if (!counting.load(std::memory_order_relaxed)) return;
    const std::int64_t now = held.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
    std::int64_t highest = peak.load();
    // A failed exchange reloads `highest`, so the loop ends when this total is recorded or one at
    // least as high already stands.
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
}

void onRelease(const volatile void* block) {
    if (!counting.load(std::memory_order_relaxed)) return;
    // Still allocated: the hook runs before the block is given back.
    const void* address = const_cast<const void*>(block);
    if (__sanitizer_get_ownership(address)) {
        held.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(address)));
    }
}

}  // namespace

HeapGrowth::HeapGrowth() {
    // Static, so that later instances reuse the hooks; installed again, they would count each
    // block twice.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onAllocation, onRelease) != 0;
    if (!installed) throw std::logic_error("The sanitizer took no more hooks of the heap");
    if (counting) throw std::logic_error("The heap is counted twice at once");
    held = 0;
    peak = 0;
    counting = true;
}

HeapGrowth::~HeapGrowth() {
    counting = false;
}

std::size_t HeapGrowth::get_peak() const {
    return static_cast<std::size_t>(peak.load());
}

}  // namespace fuzz
