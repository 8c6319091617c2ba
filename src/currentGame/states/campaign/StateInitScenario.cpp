/*
 * Brings the player into a realm in two stages. The constructor settles which realm it is,
 * corrects the record to match and saves; init loads the realm's config, and its COMPLETE event
 * leads through onScenarioLoaded to analyzeNextState, whose answer update then hands over. That
 * answer is sought in a fixed order: choice of difficulty, stored duel, landed expedition, own
 * entry province, invasion. Where the record does not fit, a repair is reported and a fallback is
 * taken.
 */
#include "currentGame/states/campaign/StateInitScenario.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/gamestate/Repair.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleResource.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/campaign/DuelResult.h"
#include "currentGame/states/campaign/Scenery.h"
#include "currentGame/states/campaign/StateSelectDifficulty.h"
#include "currentGame/states/campaign/StateStrategicBackground.h"
#include "currentGame/states/campaign/StateStrategicBattle.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {
namespace {

constexpr const char* FALLBACK_ARMY[] = {"GENERAL", "SOLDIER", "SOLDIER", "SOLDIER"};
/// An invasion takes the defender by surprise.
constexpr double INVADED_ORGANIZATION = 0.3;

/// Moves the units that are under way into the army. Both changes are made in memory, so that whichever write comes
/// next holds the units exactly once. Tells whether any unit landed.
bool landExpedition(FactionMember& player) {
    const auto expedition = std::exchange(GameState::current().expeditionInProgress, std::nullopt);
    if (!expedition) return false;
    bool landed = false;
    for (const std::string& unitId : expedition->units) {
        // Unknown units are skipped and do not count as landed, so an expedition made up of
        // nothing else returns false, and an invasion then gets the fallback army.
        if (!IdleResource::get(unitId)) {
            reportRepair("bugs/Unknown-Expeditionary-Unit-Bug", "the expedition's {} is no unit, and stayed behind",
                         unitId);
            continue;
        }
        player.strategicInfo->idleEngine->forceProductCreation(unitId);
        landed = true;
    }
    GameStateController::get_instance().saveAllStrategicInfos();
    return landed;
}

}  // namespace

StateInitScenario::StateInitScenario(std::string scenarioId, bool showSelectDifficulty)
    : _scenarioId(std::move(scenarioId)), _showSelectDifficulty(showSelectDifficulty) {
    GameState& record = GameState::current();
    // Read before set_currentScenario below overwrites it; invade needs it as the place to go back
    // to.
    _comingFromScenario = record.get_currentScenario();
    // An expedition overrides the realm asked for, except on the way to the choice of difficulty.
    if (const auto& expedition = record.expeditionInProgress; expedition && !showSelectDifficulty) {
        _comingFromScenario = expedition->from;
        _scenarioId = expedition->to;
        if (!Scenario::get(_scenarioId)) {
            _scenarioId = expedition->from;
            reportRepair("bugs/Unknown-Expedition-Scenario-Bug", "the expedition to {} went back to {}", expedition->to,
                         expedition->from);
        }
    }
    // Also catches an expedition whose origin is as unknown as its destination.
    if (!Scenario::get(_scenarioId)) {
        reportRepair("bugs/Unknown-Scenario-Bug", "{} does not exist, so {} is entered instead", _scenarioId,
                     Scenario::TUTORIAL);
        _scenarioId = Scenario::TUTORIAL;
    }

    // The ids in a stored duel exist in every realm, but mean those of the current one.
    if (_scenarioId != record.get_currentScenario()) record.battleInProgress.reset();
    // Must follow the line above: an origin means something only together with a duel, so dropping
    // the duel drops it as well.
    if (!record.battleInProgress) record.invadingFromScenario.reset();
    record.set_currentScenario(_scenarioId);
    varesk::GameStateManager::get_instance().save();
}

void StateInitScenario::init(const std::shared_ptr<platform::Sprite>& container) {
    State::init(container);
    GameController::get_instance().set_paused(false);  // No pop-up survives a change of realm.
    varesk::AnalyticsFacade::get_instance().trackPageView("loadScenario/" + _scenarioId);
    _scenario = Scenario::get(_scenarioId);
    Scenery::get_instance().prepareRealm(*_scenario);
    // Listening starts before loading, so a config that is ready at once is not missed.
    _scope += _scenario->addEventListener(platform::Event::COMPLETE, [this] { onScenarioLoaded(); });
    _scenario->loadConfig();
}

void StateInitScenario::onScenarioLoaded() {
    _scope.clear();
    // Must come before the analysis, which looks up the members and provinces of this realm.
    GameStateController::get_instance().initScenario(_scenarioId);
    _nextState = analyzeNextState();
}

int StateInitScenario::update() {
    return _nextState ? NEXT_AND_DESTROY : CONTINUE;
}

std::shared_ptr<varesk::State> StateInitScenario::analyzeNextState() {
    if (_showSelectDifficulty) return std::make_shared<StateSelectDifficulty>();

    GameState& record = GameState::current();
    if (record.battleInProgress) {
        // The duel is passed by value, since returnToCampaign clears the stored one while
        // resumeDuel is still running.
        if (auto next = resumeDuel(*record.battleInProgress)) return next;
        reportRepair("bugs/Broken-Battle-In-Progress-Bug", "dropped a stored duel that does not fit {}", _scenarioId);
        record.battleInProgress.reset();
        // In a realm that is still locked the dropped duel is taken for an invasion, so the player
        // goes back to its origin. The tutorial is left out, as the fallback would otherwise lead
        // from it to itself.
        if (!record.isScenarioUnlocked(_scenarioId) && _scenarioId != Scenario::TUTORIAL) {
            return std::make_shared<StateInitScenario>(record.invadingFromScenario.value_or(Scenario::TUTORIAL));
        }
    }

    FactionMember& player = *FactionsManager::get_instance().get_primaryPlayer();
    // Landed before the ownership test, so that the units join the army whether or not there is a
    // fight.
    const bool broughtUnits = landExpedition(player);
    if (player.strategicInfo->ownsProvince(ProvincesManager::ENTRY_PROVINCE)) {
        return std::make_shared<StateStrategicBackground>(player, *_scenario, true);
    }
    if (!broughtUnits) {
        reportRepair("bugs/Expeditionary-Units-Bug", "an invasion without an army was given one");
        for (const char* unitId : FALLBACK_ARMY) player.strategicInfo->idleEngine->forceProductCreation(unitId);
    }
    return invade(player);
}

std::shared_ptr<varesk::State> StateInitScenario::resumeDuel(BattleRecord duel) const {
    const FactionsManager& factions = FactionsManager::get_instance();
    FactionMember* attacker = factions.getMemberByName(duel.attacker);
    FactionMember* defender = factions.getMemberByName(duel.defender);
    // Two humans or two computer members are refused, because DuelResult::get_human relies on
    // exactly one human.
    if (!attacker || !defender || attacker->cpuControlled == defender->cpuControlled) return nullptr;
    if (!ProvincesManager::get_instance().getProvinceById(duel.province)) return nullptr;

    // Without a winner the duel was still open, and it is set up again with the bonuses stored for
    // it.
    if (!duel.winner) {
        return std::make_shared<StateStrategicBattle>(*attacker, *defender, duel.province, duel.attackerBonus,
                                                      duel.defenderBonus);
    }
    FactionMember* winner = factions.getMemberByName(*duel.winner);
    // A name that finds no member gives null, which differs from both fighters and is refused here
    // too.
    if (winner != attacker && winner != defender) return nullptr;
    return returnToCampaign({*attacker, *defender, *winner, duel.province}, true);
}

std::shared_ptr<varesk::State> StateInitScenario::invade(FactionMember& player) const {
    // A defeat must lead out of the realm, or the invasion would begin again and again.
    GameState::current().invadingFromScenario =
        _comingFromScenario == _scenarioId ? Scenario::TUTORIAL : _comingFromScenario;
    // The duel saves itself, and with it the origin and the army that has landed.
    return std::make_shared<StateStrategicBattle>(
        player, *ProvincesManager::get_instance().getOwner(ProvincesManager::ENTRY_PROVINCE),
        ProvincesManager::ENTRY_PROVINCE,
        StrategicInfoUtils::getBattleBonus(player.strategicInfo->get_actionTimer().get_progress()),
        StrategicInfoUtils::getBattleBonus(INVADED_ORGANIZATION));
}

}  // namespace currentGame
