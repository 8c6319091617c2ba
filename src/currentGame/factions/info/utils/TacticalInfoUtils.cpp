/*
 * Turns the members' battle efficiencies into a standing for one of them, and fills what a member
 * may deploy from the stock of its idle engine. getBattleEfficiencies takes one map of all playing
 * members, which getMissionStatus compares enemy by enemy and then decides by majority.
 * initializeDeployableUnits works apart from these, and has an army made for the rebels before it
 * counts.
 */
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"

#include <algorithm>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/turns/TurnManager.h"

namespace currentGame::TacticalInfoUtils {

namespace {

constexpr int LAST_OPENING_TURN = 3;
constexpr double DECISIVE_LEAD = 0.7;

MissionStatus statusForLead(double lead) {
    if (lead > DECISIVE_LEAD) return MissionStatus::WINNING;
    return lead < -DECISIVE_LEAD ? MissionStatus::LOSING : MissionStatus::DRAW;
}

void raiseRebelArmy(IdleEngine& engine) {
    constexpr const char* FACTORIES[] = {"BARRACKS", "ARTILLERY_FACTORY"};
    for (const char* factory : FACTORIES) engine.upgradeFactory(factory, true);
    for (int count = 0; count < 10; ++count) engine.forceProductCreation("INFANTRY");
    for (int count = 0; count < 3; ++count) engine.forceProductCreation("MORTAR");
    for (const char* factory : FACTORIES) engine.resetFactory(factory);
}

}  // namespace

Efficiencies getBattleEfficiencies() {
    Efficiencies efficiencies;
    for (const FactionMember* member : TurnManager::get_instance().get_playingMembers())
        efficiencies[member->id] = member->tacticalInfo->getBattleEfficiency();
    return efficiencies;
}

MissionStatus getMissionStatus(const std::string& memberId, const Efficiencies& efficiencies) {
    using enum MissionStatus;
    if (TurnManager::get_instance().get_currentTurn() <= LAST_OPENING_TURN) return STARTING;

    const auto own = efficiencies.find(memberId);
    std::map<MissionStatus, int> counts{{LOSING, 0}, {DRAW, 0}, {WINNING, 0}};
    for (const auto& [id, efficiency] : efficiencies) {
        if (id == memberId || !FactionsManager::get_instance().areEnemies(memberId, id)) continue;
        // A member without an efficiency of its own draws with each enemy. Otherwise 2.0 against
        // 1.2 is a lead of 0.8 and counts as WINNING, while 2.0 against 1.5 is a DRAW.
        ++counts[own == efficiencies.end() ? DRAW : statusForLead(own->second - efficiency)];
    }
    // On a tie the status that sorts first in MissionStatus wins, as max_element keeps the first
    // of equal counts. That is also the answer without any enemy, when all counts stay 0.
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

void initializeDeployableUnits(FactionMember& member) {
    IdleEngine& engine = *member.strategicInfo->idleEngine;
    if (member.id == REBELS_ID) raiseRebelArmy(engine);
    for (const std::string& unitId : engine.getAllUnits())
        member.tacticalInfo->deployableUnits[unitId] = member.strategicInfo->getResourceCount(unitId);
}

}  // namespace currentGame::TacticalInfoUtils
