/*
 * Keeps entries in a shared block of slots, so that a walk can hold the block alive even if the
 * list goes away. Removing an entry empties its slot at once, but slots are erased only when no
 * walk is running, which keeps the indexes of running walks valid.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/ScopedHandle.h"

namespace platform {

/// Registered entries that can be walked while the walk itself adds and removes entries, or destroys the list.
/// Entries added during a walk wait for the next one; removed ones are not reached. A walk allocates nothing.
template <class Entry>
class CallbackList {
public:
    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    ScopedHandle add(Entry entry) {
        if (!_shared) _shared = std::make_shared<Shared>();
        auto slot = std::make_shared<Entry>(std::move(entry));
        _shared->slots.push_back(slot);
        // Weak pointers let the handle outlive both the list and the entry; removal then does
        // nothing.
        return ScopedHandle([weakShared = std::weak_ptr(_shared), weakSlot = std::weak_ptr(slot)] {
            const auto shared = weakShared.lock();
            const auto removed = weakSlot.lock();
            if (shared && removed) shared->remove(removed);
        });
    }

    template <class Visit>
    void forEach(Visit visit) const {
        if (!_shared) return;
        const Walk walk(_shared);
        // The count is fixed beforehand. With A, B and C listed, if A removes B and adds D, the
        // walk skips the empty slot, visits C and stops before D; afterwards A, C and D remain.
        const std::size_t count = walk.shared->slots.size();
        for (std::size_t index = 0; index < count; ++index) {
            // The copied pointer keeps the entry alive while it is visited, even if it removes
            // itself. Indexing is needed because an addition may reallocate the vector.
            if (const auto slot = walk.shared->slots[index]) visit(*slot);
        }
    }

    template <class Predicate>
    bool any(Predicate matches) const {
        if (!_shared) return false;
        // No `Walk` protects this loop, so the predicate must not add or remove entries.
        for (const auto& slot : _shared->slots) {
            if (slot && matches(*slot)) return true;
        }
        return false;
    }

    std::size_t size() const {
        std::size_t count = 0;
        forEach([&count](const Entry&) { ++count; });
        return count;
    }

private:
    struct Shared {
        std::vector<std::shared_ptr<Entry>> slots;
        int walks = 0;
        bool hasGaps = false;

        void remove(const std::shared_ptr<Entry>& removed) {
            for (auto& slot : slots) {
                if (slot == removed) slot.reset();
            }
            hasGaps = true;
            closeGaps();
        }
        void closeGaps() {
            // With nested walks only the last one to finish erases the gaps.
            if (walks == 0 && std::exchange(hasGaps, false)) std::erase(slots, nullptr);
        }
    };

    struct Walk {
        explicit Walk(std::shared_ptr<Shared> walked) : shared(std::move(walked)) { ++shared->walks; }
        Walk(const Walk&) = delete;
        ~Walk() {
            --shared->walks;
            shared->closeGaps();
        }
        std::shared_ptr<Shared> shared;
    };

    std::shared_ptr<Shared> _shared;
};

}  // namespace platform
