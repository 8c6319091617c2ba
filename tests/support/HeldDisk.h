#pragma once

namespace support {

/// While it lives, every sync of the player's data to the disk that another thread makes waits until release(), as on
/// a disk that is busy for as long as the test likes: the saves' writing threads stop in the middle of a write. A sync
/// on the thread that made it is not held, since nothing could let it go, but counted: the game's thread should make
/// none. A hold that lasts a minute lets go for good, so that a game that waits for the disk fails its test instead of
/// hanging it. One at a time.
class HeldDisk {
public:
    HeldDisk();
    HeldDisk(const HeldDisk&) = delete;
    ~HeldDisk();

    /// Waits until a sync is held. False when none was held within the minute, or the hold has let go.
    bool waitUntilHolding();
    /// Whether a sync is held now.
    bool isHolding() const;
    /// Lets every sync go, from now on.
    void release();
    /// How many syncs the thread that made this one has made.
    int get_syncsOnItsThread() const;
};

}  // namespace support
