/*
 * Cycles through a list of members copied at construction, so its pointers hold only while the
 * factions keep those members.
 */
#include "currentGame/factions/FactionMemberEndlessIterator.h"

#include "currentGame/factions/FactionsManager.h"

namespace currentGame {

FactionMemberEndlessIterator::FactionMemberEndlessIterator()
    : _allMembers(FactionsManager::get_instance().getAllMembers()) {}

FactionMember* FactionMemberEndlessIterator::next() {
    if (_allMembers.empty()) return nullptr;
    // Advances before reading: three members give the indices 1, 2, 0, 1.
    _index = (_index + 1) % _allMembers.size();
    return _allMembers[_index];
}

}  // namespace currentGame
