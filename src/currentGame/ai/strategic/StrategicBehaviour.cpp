/*
 * Chooses which enemy province a computer member invades, if any. For each attackable province it
 * estimates the chance of winning and the gain, turns the pair into an attack probability through
 * the rule table, and then lets the candidates draw in order. Lines are drawn at random, so the
 * same province can be judged differently from one call to the next.
 */
#include "currentGame/ai/strategic/StrategicBehaviour.h"

#include <algorithm>
#include <cstdlib>

#include "currentGame/ai/strategic/InvasionBehaviour.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/utils/StrategicInfoUtils.h"

namespace currentGame {
namespace {

constexpr double MIN_ORGANIZATION = 0.25;

double organizationOf(const FactionMember& member) {
    return member.strategicInfo->get_actionTimer().get_progress();
}

std::vector<std::string> drawLine(const FactionMember& member) {
    return StrategicInfoUtils::getRandomOrderedUnits(StrategicInfoUtils::LINE_LENGTH, member,
                                                     GameState::current().get_settings().difficulty);
}

}  // namespace

std::optional<std::string> StrategicBehaviour::selectProvinceToInvade() const {
    // Tested first, so a poorly organized member costs no simulated battles.
    if (organizationOf(_owner) < MIN_ORGANIZATION) return std::nullopt;

    std::vector<InvasionBehaviour> candidates;
    for (const std::string& id : StrategicInfoUtils::getAttackableProvinces(_owner)) {
        if (id == ProvincesManager::ENTRY_PROVINCE) continue;
        const AttackProbability probability =
            InvasionInferenceEngine::processRule(getWinProbability(id), getProvinceResourceStatus(id));
        candidates.emplace_back(id).setStrategy(InvasionStrategies::of(probability));
    }
    // The first success wins, so the order matters: of two HIGH candidates the first is chosen
    // half of the time, the second a quarter, and none in the remaining quarter.
    for (const InvasionBehaviour& candidate : candidates) {
        if (candidate.shouldAttackHere()) return candidate.get_province();
    }
    return std::nullopt;
}

WinProbability StrategicBehaviour::getWinProbability(const std::string& provinceId) const {
    const std::vector<std::string> line = drawLine(_owner);
    // With no units to send, the rule table gives no attack whatever the province would bring.
    if (line.empty()) return WinProbability::NONE;

    const FactionMember& defender = *ProvincesManager::get_instance().getOwner(provinceId);
    const int score = StrategicInfoUtils::simulateBattleBetween(
        line, drawLine(defender), StrategicInfoUtils::getBattleBonus(organizationOf(_owner)),
        StrategicInfoUtils::getBattleBonus(organizationOf(defender)));
    // A line of six has a margin of 1.5, so a score of 1 or -1 is MEDIUM, 2 is HIGH and -2 is LOW.
    // The division is done in double to keep that fraction.
    const double clearMargin = static_cast<double>(line.size()) / 4;
    if (std::abs(score) < clearMargin) return WinProbability::MEDIUM;
    // A score of 0 cannot get here, since the line is not empty and the margin is therefore above
    // zero.
    return score > 0 ? WinProbability::HIGH : WinProbability::LOW;
}

ProvinceResourceStatus StrategicBehaviour::getProvinceResourceStatus(const std::string& provinceId) const {
    const ProvincesManager& provinces = ProvincesManager::get_instance();
    // Tested before the resources, so the player's provinces are judged alike whatever they hold.
    if (!provinces.getOwner(provinceId)->cpuControlled) return ProvinceResourceStatus::PLAYER_CONTROLLED;

    // An empty resource cell reads as one entry without an id, which is nothing to gain.
    const auto isNew = [&held = _owner.strategicInfo->get_strategicResources()](const auto& resource) {
        return !resource.first.empty() && !held.contains(resource.first);
    };
    return std::ranges::any_of(provinces.getProvinceById(provinceId)->get_strategicResources(), isNew)
               ? ProvinceResourceStatus::HAS_NEW_RESOURCES
               : ProvinceResourceStatus::NO_NEW_RESOURCES;
}

}  // namespace currentGame
