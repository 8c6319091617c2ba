#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "currentGame/idle/status/EconomyState.h"

namespace currentGame {

class RecordNames;

/// Everything that is saved of one member in one realm.
struct MemberSnapshot {
    EconomyState economy;
    std::vector<std::string> provincesOwned;
    double nextActionTime = -1;  ///< The organization timer's due moment, in seconds since 1970.
    /// The length in seconds that the organization timer was armed with, while it is armed. A snapshot written before
    /// it was kept has none.
    std::optional<double> actionLength;

    std::string encode() const;

    /// Throws `platform::Error` for a text that is malformed, holds a number that play cannot make, or names a
    /// province or building that the loaded realm lacks. Units in training and resources that the realm lacks are only
    /// dropped, and so are names that the game never writes.
    static MemberSnapshot decode(std::string_view text);
    /// The same, without a look at the realm: what the snapshot names may not exist, and its queue is as stored.
    static MemberSnapshot decodeWithoutRealm(std::string_view text);

    /// A snapshot as read, and the names in its text that the game never writes: members, fields, and resources that
    /// the tables lack. The snapshot holds none of them.
    struct Reading;
    /// Judges a snapshot text against the tables of `realm`, which need not be loaded. Throws as decodeWithoutRealm()
    /// does, and for a building that the realm's tables lack.
    static Reading readFor(std::string_view text, const std::string& realm, const RecordNames& names);
};

struct MemberSnapshot::Reading {
    MemberSnapshot snapshot;
    std::vector<std::string> unknownNames;
};

}  // namespace currentGame
