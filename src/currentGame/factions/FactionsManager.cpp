/*
 * Keeps the factions of the loaded realm, and through them their members, in a single shared
 * registry. Factions must be added before their members, since a member is attached by faction
 * name. Lookups scan the factions in the order they were added and return plain pointers, which
 * stay valid only until destroy.
 */
#include "currentGame/factions/FactionsManager.h"

#include <algorithm>
#include <utility>

#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trace.h"

namespace currentGame {

FactionsManager& FactionsManager::get_instance() {
    return platform::singleton<FactionsManager>();
}

void FactionsManager::reset() {
    platform::resetSingleton<FactionsManager>();
}

// Frees every faction with its members, so pointers from earlier lookups must be dropped by then.
void FactionsManager::destroy() {
    _allUnits.clear();
    _allBuildings.clear();
    for (const auto& faction : _factions) faction->destroy();
    _factions.clear();
}

// A faction whose name is taken is traced and discarded, and the first one stays.
void FactionsManager::addFaction(std::unique_ptr<Faction> faction) {
    if (getFactionByName(faction->name)) return platform::trace("Faction already added!");
    _factions.push_back(std::move(faction));
}

void FactionsManager::createAndAddFaction(const std::string& name) {
    addFaction(std::make_unique<Faction>(name, "/assets/factions/icons/default.png"));
}

// Without a matching faction the member is traced and destroyed on return, so a row with an
// unknown faction adds nobody.
void FactionsManager::addMemberToFaction(std::unique_ptr<FactionMember> member, const std::string& factionName) {
    Faction* faction = getFactionByName(factionName);
    if (!faction) return platform::trace("Faction not found! {}", factionName);
    faction->addMember(std::move(member));
}

Faction* FactionsManager::getFactionByName(const std::string& name) const {
    const auto found = std::ranges::find(_factions, name, &Faction::name);
    return found == _factions.end() ? nullptr : found->get();
}

// Takes an id despite its name. Ids are checked for duplicates only within a faction, so if two
// factions share one, the faction added first wins.
FactionMember* FactionsManager::getMemberByName(const std::string& id) const {
    for (const auto& faction : _factions) {
        if (FactionMember* member = faction->getMember(id)) return member;
    }
    return nullptr;
}

// Members come grouped by faction, in the order of adding, which is also the order of
// FactionMemberEndlessIterator.
std::vector<FactionMember*> FactionsManager::getAllMembers() const {
    std::vector<FactionMember*> members;
    for (const auto& faction : _factions) {
        for (const auto& member : faction->get_members()) members.push_back(member.get());
    }
    return members;
}

// Goes by the fixed id and not by the isPrimaryPlayer flag; null if the realm has no such member.
FactionMember* FactionsManager::get_primaryPlayer() const {
    return getMemberByName(FactionMember::PRIMARY_ID);
}

Faction* FactionsManager::factionOf(const std::string& memberId) const {
    for (const auto& faction : _factions) {
        if (faction->hasMember(memberId)) return faction.get();
    }
    platform::trace("Member {} has not faction!", memberId);
    return nullptr;
}

// Returns a copy of the name, so it outlives the faction; an unknown id gives an empty optional.
std::optional<std::string> FactionsManager::getFactionNameForMemberName(const std::string& id) const {
    const Faction* faction = factionOf(id);
    return faction ? std::optional(faction->name) : std::nullopt;
}

Faction* FactionsManager::getFactionForMember(const FactionMember& member) const {
    return factionOf(member.id);
}

bool FactionsManager::areAllies(const std::string& idA, const std::string& idB) const {
    return factionOf(idA) == factionOf(idB);
}

// True once no computer member holds a province. The tutorial player is left out, so its provinces
// do not count, and a realm without other computer members gives true at once.
bool FactionsManager::isCPUDestroyed() const {
    const auto holdsOut = [](const auto& member) {
        return member->cpuControlled && !member->get_isTutorial() && !member->strategicInfo->get_provinces().empty();
    };
    return std::ranges::none_of(
        _factions, [&](const auto& faction) { return std::ranges::any_of(faction->get_members(), holdsOut); });
}

void FactionsManager::wakeAllIdleEngines() {
    // Members other than the tutorial player need a strategicInfo with an idleEngine here, so this
    // must not run on members already destroyed.
    for (FactionMember* member : getAllMembers()) {
        if (!member->get_isTutorial()) member->strategicInfo->idleEngine->wake();
    }
}

void FactionsManager::sleepAllIdleEngines() {
    for (FactionMember* member : getAllMembers()) {
        if (!member->get_isTutorial()) member->strategicInfo->idleEngine->sleep();
    }
}

}  // namespace currentGame
