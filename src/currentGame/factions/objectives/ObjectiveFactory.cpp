/*
 * Turns a piece of map text into an objective on a target that exists. buildObjectiveFromString
 * cuts the text into verb, name and turn limit, lets the mapper replace the name, and passes the
 * parts to buildObjective, which picks the subclass by the kind of target that bears the name.
 * Neither sets `owner`, which is left to the caller.
 */
#include "currentGame/factions/objectives/ObjectiveFactory.h"

#include "currentGame/config/Cells.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/objectives/BuildingObjective.h"
#include "currentGame/factions/objectives/FactionMemberObjective.h"
#include "currentGame/factions/objectives/FactionObjective.h"
#include "currentGame/factions/objectives/UnitObjective.h"
#include "platform/core/Singleton.h"

namespace currentGame {

namespace {

// The match is exact, so "Capture" with a capital would mean DESTROY.
ObjectiveType typeForVerb(std::string_view verb) {
    if (verb == "capture") return ObjectiveType::CAPTURE;
    return verb == "defend" ? ObjectiveType::DEFEND : ObjectiveType::DESTROY;
}

}  // namespace

ObjectiveFactory& ObjectiveFactory::get_instance() {
    return platform::singleton<ObjectiveFactory>();
}

std::shared_ptr<Objective> ObjectiveFactory::buildObjectiveFromString(std::string_view text, int order,
                                                                      const NameMapper& nameMapper) const {
    constexpr std::string_view ARROW = "->";
    const std::size_t arrow = text.find(ARROW);
    if (arrow == text.npos) return nullptr;

    std::string_view target = text.substr(arrow + ARROW.size());
    // A second arrow ends the target. "capture->Harbour*10" leaves "Harbour*10" with the star at
    // 7, so the name is "Harbour" and "10" is the limit.
    target = target.substr(0, target.find(ARROW));
    const std::size_t star = target.find('*');
    // Without a star, the -1 makes Objective take DEFAULT_MAX_TURNS.
    const int maxTurns = star == target.npos ? -1 : cells::wholeNumber(target.substr(star + 1));
    const std::string name(target.substr(0, star));
    return buildObjective(order, typeForVerb(text.substr(0, arrow)), nameMapper ? nameMapper(name) : name, maxTurns);
}

std::shared_ptr<Objective> ObjectiveFactory::buildObjective(int order, ObjectiveType type,
                                                            const std::string& targetName, int maxTurns) const {
    const FactionsManager& factions = FactionsManager::get_instance();
    if (FactionMember* member = factions.getMemberByName(targetName))
        return std::make_shared<FactionMemberObjective>(order, type, maxTurns, *member);
    if (Faction* faction = factions.getFactionByName(targetName))
        return std::make_shared<FactionObjective>(order, type, maxTurns, *faction);
    if (const auto unit = factions.getUnitByName(targetName))
        return std::make_shared<UnitObjective>(order, type, maxTurns, unit);
    if (const auto building = factions.getBuildingByName(targetName))
        return std::make_shared<BuildingObjective>(order, type, maxTurns, building);
    return nullptr;
}

}  // namespace currentGame
