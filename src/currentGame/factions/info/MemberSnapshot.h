#pragma once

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

    std::string encode() const;

    /// Throws `platform::Error` for a text that is malformed, holds a member or field that the game never writes or a
    /// number that play cannot make, or names a province, building or resource that the loaded realm lacks. Units in
    /// training that the realm lacks are only dropped.
    static MemberSnapshot decode(std::string_view text);
    /// The same, without a look at the realm: the ids that the snapshot holds may not exist, and its queue is as
    /// stored.
    static MemberSnapshot decodeWithoutRealm(std::string_view text);
    /// The same, with the keys of its maps checked against the tables of `realm`, which need not be loaded.
    static MemberSnapshot decodeFor(std::string_view text, const std::string& realm, const RecordNames& names);
};

}  // namespace currentGame
