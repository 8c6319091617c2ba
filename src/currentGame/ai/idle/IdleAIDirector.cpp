/*
 * Plans and carries out a computer member's purchases, one step per update. update() either makes
 * a plan, carries out the plan it holds once the money suffices, or drops it. Planning rates
 * infrastructure, factories and units by cost against income, and the lower rating is preferred.
 * The plan waits in _upgradeNext between updates, so its cost is the price at planning time.
 */
#include "currentGame/ai/idle/IdleAIDirector.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleProduct.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {
namespace {

/// A factory that unlocks nothing more is worth a level only when that saves this share of its units' maintenance.
constexpr double WORTHWHILE_SAVING = 0.05;
/// Each unit already owned makes another of its kind this much less attractive.
constexpr double DUPLICATE_PENALTY = 4.5;
// Raised to the unit's rating in getUnitRating(), so one more rating point multiplies that term by
// 1.4.
constexpr double STRENGTH_WEIGHT = 1.4;

/// Roughly the time needed to save up the price, plus the time needed to earn it back.
double paybackRating(double cost, double income, double gain) {
    // With cost 100, income 9 and gain 10 this is 100/10 + 100/20 = 15. The added 1 keeps the
    // divisor above zero when the income is zero.
    return cost / (income + 1) + cost / (income + gain + 1);
}

std::string priceText(double cost) {
    return varesk::NumberUtil::simplifyBigNumber(cost, true);
}

}  // namespace

// A plan that is too dear is kept and saved for, unless the member still needs free units and the
// plan is not a unit. A member without provinces makes no plan.
void IdleAIDirector::update() {
    if (!_upgradeNext) {
        if (!_owner.strategicInfo->get_provinces().empty()) _upgradeNext = chooseNextUpgrade();
    } else if (_upgradeNext->cost <= _idleEngine.get_money()) {
        // The plan is cleared before it is carried out, so the next update plans afresh whatever
        // the purchase did.
        carryOut(*std::exchange(_upgradeNext, std::nullopt));
    } else if (_upgradeNext->type != AIIdleUpgradeType::UNIT && needsFreeUnits()) {
        _upgradeNext.reset();  // The next planning may find a unit that is affordable by then.
    }
}

bool IdleAIDirector::needsFreeUnits() const {
    return _owner.cpuControlled && !_idleEngine.get_hasArmy();
}

void IdleAIDirector::carryOut(const IdleUpgradePlan& plan) {
    switch (plan.type) {
        case AIIdleUpgradeType::INFRASTRUCTURE: _idleEngine.upgradeInfrastructure(plan.id); break;
        case AIIdleUpgradeType::FACTORY: _idleEngine.upgradeFactory(plan.id); break;
        case AIIdleUpgradeType::UNIT:
            // Asked again now rather than stored in the plan, since the member may have gained an
            // army after the planning.
            if (needsFreeUnits()) {
                _idleEngine.forceProductCreation(plan.id);
            } else {
                _idleEngine.produce(plan.id);
            }
            break;
    }
}

IdleAIDirector::Plan IdleAIDirector::chooseNextUpgrade() {
    // Without income, payback times mean nothing, and paybackRating() would divide by zero at an
    // income of -1. The cheapest infrastructure is taken instead to get money flowing.
    if (_idleEngine.globalIncomeRate <= 0) {
        return chooseMinRating(IdleInfrastructure::getIds(), &IdleAIDirector::getMinCostInfrastructureRating);
    }
    Plan best = chooseMinRating(IdleInfrastructure::getIds(), &IdleAIDirector::getInfrastructureRating);
    const Plan factory = chooseMinRating(IdleFactory::getIds(), &IdleAIDirector::getFactoryRating);
    if (_idleEngine.hasAvailableProductionSpots()) {
        // The reference is bound to the member itself, so the change of rating below also shows in
        // toString().
        Plan& unit = _bestUnitRating = chooseMinRating(IdleProduct::getIds(), &IdleAIDirector::getUnitRating);
        // Zero is below the rating of any upgrade with a positive price, so a member without an
        // army puts a unit before infrastructure.
        if (unit && !_idleEngine.get_hasArmy()) unit->rating = 0;
        if (best && unit && unit->rating < best->rating) best = unit;
    }
    if (best && factory && factory->rating < best->rating) best = factory;
    return best;
}

IdleAIDirector::Plan IdleAIDirector::chooseMinRating(const std::vector<std::string>& ids, Rating rate) const {
    Plan best;
    for (const std::string& id : ids) {
        Plan plan = (this->*rate)(id);
        if (plan && (!best || plan->rating < best->rating)) best = std::move(plan);
    }
    return best;
}

IdleAIDirector::Plan IdleAIDirector::getMinCostInfrastructureRating(const std::string& id) const {
    Plan plan = getInfrastructureRating(id);
    // The payback rating is overwritten with the price, which makes chooseMinRating() pick the
    // cheapest.
    if (plan) plan->rating = plan->cost;
    return plan;
}

IdleAIDirector::Plan IdleAIDirector::getInfrastructureRating(const std::string& id) const {
    const IdleInfrastructureStatus* status = _idleEngine.getInfrastructureStatus(id);
    if (!status || status->locked) return std::nullopt;
    const IdleInfrastructure& building = *IdleInfrastructure::get(id);
    const double cost = building.getUnitaryUpgradeCost(status->owned);
    // The gain is what one more level adds to the building's income, not its whole income.
    const double gain = building.getIncomeRate(status->owned + 1.0) - building.getIncomeRate(status->owned);
    return IdleUpgradePlan{id, AIIdleUpgradeType::INFRASTRUCTURE, cost,
                           paybackRating(cost, _idleEngine.globalIncomeRate, gain)};
}

IdleAIDirector::Plan IdleAIDirector::getFactoryRating(const std::string& id) const {
    const IdleFactoryStatus* status = _idleEngine.getFactoryStatus(id);
    if (!status || status->locked) return std::nullopt;
    const IdleFactory& factory = *IdleFactory::get(id);
    const int level = status->owned;

    double maintenance = 0;
    double saving = 0;
    for (const auto& [productId, neededLevel] : factory.get_products()) {
        const IdleProduct& product = *IdleProduct::get(productId);
        const int count = _owner.strategicInfo->getResourceCount(productId);
        // Maintenance depends on the factory's level, so a level saves money on units already
        // owned. Three units that go from 10 to 9 each give a maintenance of 30 and a saving of 3.
        maintenance += count * product.getMaintenanceCost(level);
        saving += count * (product.getMaintenanceCost(level) - product.getMaintenanceCost(level + 1.0));
    }
    const bool unlocksMore = level < factory.maxProductNeededLevel;
    // In that example the threshold is 0.05 * 30 = 1.5, so a saving of 3 passes. A factory that
    // still has products to unlock is considered whatever it saves.
    if (!unlocksMore && saving < WORTHWHILE_SAVING * maintenance) return std::nullopt;

    // Unlocking counts as a gain as large as the price, which keeps the second part of the rating
    // below 1. Cost 100 at income 9 with no saving rates 100/10 + 100/110, about 10.9, instead of
    // 20.
    const double cost = factory.getUnitaryUpgradeCost(level);
    return IdleUpgradePlan{id, AIIdleUpgradeType::FACTORY, cost,
                           paybackRating(cost, _idleEngine.globalIncomeRate, saving + (unlocksMore ? cost : 0))};
}

IdleAIDirector::Plan IdleAIDirector::getUnitRating(const std::string& id) const {
    const IdleResourceStatus* status = _idleEngine.getResourceStatus(id);
    const IdleProduct* product = IdleProduct::get(id);
    // Unlike the other kinds, a unit must be affordable already when it is planned, even if it
    // will then be given for free.
    if (!status || !product || !status->canTrain || product->cost > _idleEngine.get_money()) return std::nullopt;
    const auto* unit = UnitsConfig::get_instance().getUnitRatingFor(id);
    if (!unit) return std::nullopt;

    // Units still in production count too, so that a queue of one kind makes the next one less
    // attractive.
    const double count = status->owned + _idleEngine.getProducingCount(id);
    // The factor in brackets is 0 for the first of a kind, 3.5 for the second and 19.25 for the
    // third, so a kind not yet owned rates 0 whatever it costs.
    const double rating = product->cost * (std::pow(DUPLICATE_PENALTY, count) - 1) /
                          (_idleEngine.globalIncomeRate + std::pow(STRENGTH_WEIGHT, unit->rating) + 1);
    return IdleUpgradePlan{id, AIIdleUpgradeType::UNIT, product->cost, rating};
}

std::string IdleAIDirector::toString() const {
    if (!_upgradeNext) return "nothing";
    // Set only by a planning that found a free production spot, so it can be older than the
    // current plan.
    const Plan& unit = _bestUnitRating;
    return fmt::format("{} - {}\n $ {}\n{}\nBest Unit: {}", _upgradeNext->id, currentGame::toString(_upgradeNext->type),
                       priceText(_upgradeNext->cost), _upgradeNext->rating,
                       unit ? fmt::format("{} $ {} {}", unit->id, priceText(unit->cost), unit->rating) : "None");
}

}  // namespace currentGame
