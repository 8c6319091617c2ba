#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    template <class Resource>
    void operator()(Resource* resource) const {
        release(resource);
    }
};

/// Owns a resource of a C library, which `release` frees.
template <class Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

}  // namespace platform
