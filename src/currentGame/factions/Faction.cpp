/*
 * Owns the members of one faction, finds them by id and answers questions about them as a group.
 */
#include "currentGame/factions/Faction.h"

#include <algorithm>
#include <utility>

#include "currentGame/factions/TacticalInfo.h"
#include "platform/core/Trace.h"

namespace currentGame {

Faction::Faction(std::string name, std::string icon) : name(std::move(name)), icon(std::move(icon)) {}

// A rejected duplicate is destroyed on return, so the caller must not keep a pointer to it.
void Faction::addMember(std::unique_ptr<FactionMember> member) {
    if (hasMember(member->id)) return platform::trace("Member already found! {}", member->id);
    _members.push_back(std::move(member));
}

FactionMember* Faction::getMember(const std::string& id) const {
    const auto found = std::ranges::find(_members, id, &FactionMember::id);
    return found == _members.end() ? nullptr : found->get();
}

// Also true for a faction without members, as is get_cpuControlled. Each member needs its
// tacticalInfo, which its destroy removes.
bool Faction::get_isDestroyed() const {
    return std::ranges::all_of(_members, [](const auto& member) { return member->tacticalInfo->get_isDestroyed(); });
}

bool Faction::get_cpuControlled() const {
    return std::ranges::all_of(_members, &FactionMember::cpuControlled);
}

void Faction::destroy() {
    for (const auto& member : _members) member->destroy();
    _members.clear();
}

}  // namespace currentGame
