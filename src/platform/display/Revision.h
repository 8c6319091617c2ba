#pragma once

#include <cstdint>
#include <memory>

namespace platform {

/// Lets a cache see that what it copied has changed or is gone, without the original knowing the cache.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) = delete;
    Revision& operator=(const Revision&) = delete;

    void advance() { ++*_number; }
    std::uint64_t get_number() const { return *_number; }
    /// Its address is not reused while a weak reference to it is held.
    const std::shared_ptr<std::uint64_t>& get_identity() const { return _number; }

private:
    std::shared_ptr<std::uint64_t> _number = std::make_shared<std::uint64_t>(0);
};

}  // namespace platform
