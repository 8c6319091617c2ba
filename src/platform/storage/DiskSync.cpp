/*
 * Syncs through fsync() unless a replacement step is set.
 */
#include "platform/storage/DiskSync.h"

#include <unistd.h>

#include <atomic>

namespace platform::files {
namespace {

std::atomic<SyncStep> syncStep = nullptr;

}  // namespace

int syncToDisk(int descriptor) {
    // Loaded once, so that the pointer tested is the one called.
    const SyncStep step = syncStep.load();
    return step ? step(descriptor) : ::fsync(descriptor);
}

void set_syncStep(SyncStep step) {
    syncStep = step;
}

}  // namespace platform::files
