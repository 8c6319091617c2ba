/*
 * Decides what a computer-played campaign should buy, attack and send out, without carrying any of
 * it out. Purchases weigh the fastest payback in income against the next step towards the
 * strongest unit within budget. Attacks are judged by simulated duels, and the bar they must clear
 * drops once the player's action timer has run full. That same timer also raises the wanted army
 * size, so purchases and attacks shift together.
 */
#include "support/game/Strategist.h"

#include <algorithm>
#include <map>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/utils/StrategicInfoUtils.h"

namespace support {

using namespace currentGame;

namespace {

// Counts units about as strong as the one considered, not the whole army.
constexpr int ARMY_SIZE = 8;
/// Being organized without having attacked means that the odds are poor: more good units then crowd out the weak.
constexpr int ARMY_SIZE_WHEN_STUCK = 24;
/// Units that take longer are trophies, and would starve the army.
constexpr int LONGEST_TRAINING = 600;
constexpr double SHORT_QUEUE = 60;
// What the player will pay, in game seconds of income. A unit may also take half of what is earned while it trains.
constexpr double UNIT_BUDGET = 45;
// Multiplied by the income, with half the money in hand added: at an income of 10 and 400 in hand,
// the limit is 2600.
constexpr double FACTORY_BUDGET = 240;

// Odds move in steps of a twelfth, so 0.6 takes 8 wins (7 give 0.58) and 0.9 takes 11 (10 give
// 0.83).
constexpr int TRIALS = 12;
constexpr double ODDS_WHEN_ORGANIZED = 0.6;
constexpr double ODDS_WHEN_EARLY = 0.9;
/// An early attack must also be cheap.
constexpr double LOSSES_WHEN_EARLY = 2.5;

/// Closer to a unit's worth in a duel than its rating, which counts the attack against magic armour thrice.
double strength(const std::string& unitId) {
    const Unit& unit = *UnitFactory::get_instance().getPrototypeFor(unitId);
    double attack = 0;
    for (const TargetType armor : {TargetType::SOFT, TargetType::HARD, TargetType::MAGIC}) {
        attack += unit.getAttackForArmorType(armor) / 3.0;
    }
    // Attacks of 30, 30 and 60 average 40; a critical ratio of 0.2 makes that 46, and a defense of
    // 10 adds 6, for 52.
    return attack * (1 + 0.75 * unit.get_criticalRatio()) + 0.6 * unit.get_defense();
}

// Averages over the trials: odds run from 0 to 1, losses are the attacker's fallen units per duel.
struct Forecast {
    double odds = 0;
    double losses = 0;
};

Forecast forecast(const FactionMember& attacker, const FactionMember& defender) {
    Forecast result;
    for (int trial = 0; trial < TRIALS; ++trial) {
        // Both sides are mustered anew for each trial, so differences between line-ups enter the
        // average too. wantsShuffle() instead keeps the given sides fixed.
        const InstantDuel::Side own = InstantDuel::muster(attacker);
        const InstantDuel duel(own, InstantDuel::muster(defender));
        result.odds += duel.attackerWon;
        result.losses += static_cast<double>(duel.fallenAttackers.size());
    }
    return {result.odds / TRIALS, result.losses / TRIALS};
}

}  // namespace

Strategist::Strategist(const FactionMember& player)
    : _player(player), _info(*player.strategicInfo), _engine(*_info.idleEngine) {}

std::optional<Strategist::Purchase> Strategist::choosePurchase(bool leaving) const {
    auto purchase = nextIncome();
    // What costs only a few seconds of income comes even before the army.
    const bool bargain = purchase && purchase->cost < _engine.globalIncomeRate * 5;
    if (!bargain || leaving) {
        if (auto forArmy = nextForArmy(leaving)) purchase = std::move(forArmy);
    }
    // When the preferred purchase is too dear, the answer is nothing rather than something
    // cheaper, so the money is saved up for it.
    return purchase && purchase->cost <= _engine.get_money() ? purchase : std::nullopt;
}

std::optional<Strategist::Purchase> Strategist::nextIncome() const {
    std::optional<Purchase> best;
    double bestSeconds = 0;
    for (const auto& [id, status] : _engine.get_infrastructures()) {
        if (status.locked) continue;
        const IdleInfrastructure& building = *IdleInfrastructure::get(id);
        const double cost = building.getUnitaryUpgradeCost(status.owned);
        const double gain = building.getIncomeRate(status.owned + 1) - building.getIncomeRate(status.owned);
        const double wait = std::max(0.0, cost - _engine.get_money()) / (_engine.globalIncomeRate + 1e-9);
        // Seconds until the upgrade has paid for itself, including the wait to afford it. With a
        // cost of 100, 40 in hand, an income of 10 and a gain of 5, that is 6 + 20 = 26. The tiny
        // addend above keeps the division defined when there is no income.
        const double seconds = wait + cost / gain;
        if (best && seconds >= bestSeconds) continue;
        best = Purchase{Purchase::INFRASTRUCTURE, id, cost};
        bestSeconds = seconds;
    }
    return best;
}

std::optional<Strategist::Purchase> Strategist::nextForArmy(bool leaving) const {
    if (_engine.globalIncomeRate <= 0) return {};
    std::string unitId;
    const auto step = stepTowardsBestUnit(unitId);
    // A factory upgrade takes no training spot, so the queue and the army size do not hold it
    // back.
    if (!step || step->kind == Purchase::FACTORY) return step;

    // A short queue leaves room for a better kind.
    const bool queueIsShort = _engine.getTrainingTimeLeft() < SHORT_QUEUE;
    const int wanted = leaving || isOrganized() ? ARMY_SIZE_WHEN_STUCK : ARMY_SIZE;
    // Leaving lifts the demand for a short queue, but a free production spot is still needed.
    const bool train =
        _engine.hasAvailableProductionSpots() && (leaving || queueIsShort) && countUnitsAsGoodAs(unitId) < wanted;
    return train ? step : std::nullopt;
}

// Gives the step and, through unitId, the unit that it leads to. That id means something only when
// a step is returned.
std::optional<Strategist::Purchase> Strategist::stepTowardsBestUnit(std::string& unitId) const {
    const double income = _engine.globalIncomeRate;
    const double money = _engine.get_money();
    std::optional<Purchase> step;
    for (const auto& [factoryId, status] : _engine.get_factories()) {
        const IdleFactory& factory = *IdleFactory::get(factoryId);
        for (const auto& [id, level] : factory.get_products()) {
            const IdleProduct& product = *IdleProduct::get(id);
            // With an income of 10, 800 in hand and a build time of 200, the budget is 10 * 100 +
            // 100 = 1100.
            const double budget = income * std::max(UNIT_BUDGET, product.buildTime / 2.0) + money / 8;
            if (product.buildTime > LONGEST_TRAINING || product.cost > budget) continue;
            // Only a strictly stronger unit replaces the choice, so the first of equals stays.
            // unitId is read only after a step has set it.
            if (step && strength(id) <= strength(unitId)) continue;
            // The training screen sells a player only one of each hero, god and monster.
            if (product.role != UnitRole::INFANTRY && (_engine.hasUnit(id) || _engine.isTrainingUnit(id))) continue;
            if (status.owned >= level) {
                step = Purchase{Purchase::UNIT, id, product.cost};
            } else if (!status.locked && factory.getUpgradeCostTo(status.owned, level - status.owned).cost <=
                                             income * FACTORY_BUDGET + money / 2) {
                // The budget was tested against all the levels still missing, but the purchase is
                // a single upgrade. From level 2 to a needed 5, three must be within budget and
                // one is bought.
                step = Purchase{Purchase::FACTORY, factoryId, factory.getUnitaryUpgradeCost(status.owned)};
            } else {
                continue;
            }
            unitId = id;
        }
    }
    return step;
}

int Strategist::countUnitsAsGoodAs(const std::string& unitId) const {
    int count = 0;
    for (const std::string& id : _engine.getAllUnits()) {
        // The margin of a tenth lets near equals count, so a slightly better unit does not start
        // the army from nothing.
        if (strength(id) >= 0.9 * strength(unitId)) count += _info.getResourceCount(id);
    }
    // Units in training count only if they are of this very kind.
    return count + _engine.getProducingCount(unitId);
}

std::optional<std::string> Strategist::chooseAttack() const {
    std::map<const FactionMember*, Forecast> forecasts;
    std::optional<std::string> best;
    double bestScore = 0;
    for (const std::string& id : StrategicInfoUtils::getAttackableProvinces(_player)) {
        const FactionMember* owner = ProvincesManager::get_instance().getOwner(id);
        // The forecast depends on the owner alone, so provinces of one owner share it. This saves
        // the duels and keeps chance from ranking them differently.
        if (!forecasts.contains(owner)) forecasts[owner] = forecast(_player, *owner);
        const auto [odds, losses] = forecasts[owner];
        if (isOrganized() ? odds < ODDS_WHEN_ORGANIZED : odds < ODDS_WHEN_EARLY || losses > LOSSES_WHEN_EARLY) continue;
        // Odds of 0.75, a newly opened building and a threat of 4 give 0.75 + 0.2 + 0.4 = 1.35, so
        // the extras can outweigh better odds.
        const double score = odds + (opensBuilding(id) ? 0.2 : 0) + 0.1 * threatOf(*owner);
        if (score <= bestScore) continue;
        best = id;
        bestScore = score;
    }
    return best;
}

/// Every attack on the player restarts its organization, so a neighbour who is ready sooner must go first.
double Strategist::threatOf(const FactionMember& enemy) const {
    // Equal timers give 4, and an enemy whose timer is half as long gives 8.
    return _info.get_actionTimer().get_totalSeconds() / (enemy.strategicInfo->get_actionTimer().get_totalSeconds() / 4);
}

bool Strategist::opensBuilding(const std::string& provinceId) const {
    StrategicResourceCounts resources = _info.get_strategicResources();
    for (const auto& [id, count] :
         ProvincesManager::get_instance().getProvinceById(provinceId)->get_strategicResources()) {
        resources.set(id, count);
    }
    const auto opens = [&](const IdleUpgradableBuilding* building) {
        // True only for a building whose needs are unmet now and met with the province, so those
        // already open add nothing.
        return building->hasNeededResources(resources) && !building->hasNeededResources(_info.get_strategicResources());
    };
    return std::ranges::any_of(IdleInfrastructure::getOrderedList(), opens) ||
           std::ranges::any_of(IdleFactory::getOrderedList(), opens);
}

// Wins are counted for the player's side, whether it attacks or defends. The bar is 12 * 0.6 =
// 7.2, so 7 wins ask for a shuffle and 8 do not.
bool Strategist::wantsShuffle(const InstantDuel::Side& attacker, const InstantDuel::Side& defender,
                              bool attacking) const {
    int wins = 0;
    for (int trial = 0; trial < TRIALS; ++trial) wins += InstantDuel(attacker, defender).attackerWon == attacking;
    return wins < TRIALS * ODDS_WHEN_ORGANIZED;
}

std::vector<std::string> Strategist::chooseExpedition() const {
    std::vector<std::string> units;
    // Lists each unit as often as it is owned, so that the sort and the cut below work on single
    // units.
    for (const std::string& id : _engine.getAllUnits()) units.insert(units.end(), _info.getResourceCount(id), id);
    std::ranges::stable_sort(units, std::greater{}, strength);
    // An expedition is a full line of the strongest or nothing at all; too few units give an empty
    // list.
    units.resize(std::ssize(units) < StrategicInfoUtils::LINE_LENGTH ? 0 : StrategicInfoUtils::LINE_LENGTH);
    return units;
}

bool Strategist::isOrganized() const {
    return _info.get_actionTimer().get_progress() >= 1;
}

}  // namespace support
