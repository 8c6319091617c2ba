/*
 * Stops background disk syncs midway, so that a test can see what the game does while the disk is
 * busy. The constructor installs heldSync, where threads other than the constructor's own wait for
 * release or the longest hold. What they share sits in one static Hold, as a plain function
 * carries no object, so only one HeldDisk may live at a time.
 */
#include "support/HeldDisk.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/storage/DiskSync.h"

namespace support {
namespace {

constexpr std::chrono::minutes LONGEST_HOLD{1};

struct Hold {
    std::mutex mutex;
    std::condition_variable changed;
    std::thread::id owner;
    int held = 0;
    int syncsOnOwner = 0;
    bool released = false;
};

Hold& hold() {
    static Hold instance;
    return instance;
}

int heldSync(int descriptor) {
    Hold& state = hold();
    {
        std::unique_lock lock(state.mutex);
        // Held here, the test's own thread could not go on to call release, so its syncs are only
        // counted.
        if (std::this_thread::get_id() == state.owner) {
            ++state.syncsOnOwner;
        } else if (!state.released) {
            ++state.held;
            state.changed.notify_all();
            if (!state.changed.wait_for(lock, LONGEST_HOLD, [&state] { return state.released; })) {
                // After a minute the hold is given up for later syncs too, and waitUntilHolding
                // gives false.
                state.released = true;
            }
            --state.held;
            state.changed.notify_all();
        }
    }
    // Outside the lock, so a slow sync keeps nobody from the state.
    return ::fsync(descriptor);
}

}  // namespace

HeldDisk::HeldDisk() {
    Hold& state = hold();
    {
        const std::scoped_lock lock(state.mutex);
        state.owner = std::this_thread::get_id();
        state.held = 0;
        state.syncsOnOwner = 0;
        state.released = false;
    }
    platform::files::set_syncStep(heldSync);
}

HeldDisk::~HeldDisk() {
    release();
    Hold& state = hold();
    std::unique_lock lock(state.mutex);
    // heldSync stays installed until the last waiting thread has left the hold.
    state.changed.wait(lock, [&state] { return state.held == 0; });
    platform::files::set_syncStep(nullptr);
}

bool HeldDisk::waitUntilHolding() {
    Hold& state = hold();
    std::unique_lock lock(state.mutex);
    state.changed.wait_for(lock, LONGEST_HOLD, [&state] { return state.held > 0 || state.released; });
    return state.held > 0 && !state.released;
}

bool HeldDisk::isHolding() const {
    Hold& state = hold();
    const std::scoped_lock lock(state.mutex);
    return state.held > 0 && !state.released;
}

void HeldDisk::release() {
    Hold& state = hold();
    const std::scoped_lock lock(state.mutex);
    state.released = true;
    state.changed.notify_all();
}

int HeldDisk::get_syncsOnItsThread() const {
    Hold& state = hold();
    const std::scoped_lock lock(state.mutex);
    return state.syncsOnOwner;
}

}  // namespace support
