#pragma once

#include <cstddef>
#include <vector>

namespace currentGame {

class FactionMember;

/// Hands out the members of the loaded realm in an endless cycle, beginning with the second.
class FactionMemberEndlessIterator {
public:
    FactionMemberEndlessIterator();

    /// Null only in a realm without members.
    FactionMember* next();
    bool hasNext() const { return true; }

private:
    std::vector<FactionMember*> _allMembers;
    std::size_t _index = 0;
};

}  // namespace currentGame
