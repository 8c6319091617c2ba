#pragma once

#include <cstdint>

namespace bench {

/// How often the calling thread has asked the heap for memory, the libraries' requests included.
/// Always 0 under AddressSanitizer, which has a heap of its own.
std::uint64_t allocationCount();

}  // namespace bench
