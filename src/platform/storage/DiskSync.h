#pragma once

namespace platform::files {

/// Makes what was written through the descriptor durable, as fsync() does, and returns what fsync() returns. Every
/// write of the player's data syncs through here.
int syncToDisk(int descriptor);

/// What syncToDisk() calls in place of fsync(), on every thread, from now on: a test plays a disk that is slow or busy
/// for as long as it likes. The step must be safe to call from any thread; null puts fsync() back.
using SyncStep = int (*)(int descriptor);
void set_syncStep(SyncStep step);

}  // namespace platform::files
