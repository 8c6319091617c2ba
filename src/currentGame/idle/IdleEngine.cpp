// The clock, the tick, money and buildings. The queue and the stock of units are in IdleEngineUnits.cpp.
#include "currentGame/idle/IdleEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/globalMultiplier/GlobalMultiplierUtils.h"
#include "currentGame/idle/IdleEvent.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/idle/IdleResource.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Trace.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {

// A negative number of spots counts as none. The clock is not started here: until init has run, no
// time is owed.
IdleEngine::IdleEngine(StrategicInfo& info, int productionSpots, double baseMoney)
    : maxProductionSpots(std::max(productionSpots, 0)), _info(info), _state(info._economy), _baseMoney(baseMoney) {}

// Starts the clock and works out what the absence was worth. The money is only reported here, not
// credited: _lastTime stays at the saved date, so the first update pays for the whole absence in
// one step.
void IdleEngine::init() {
    ++_queueHeadTurn;  // The queue may have been restored or reset.
    // The saved date is where crediting goes on, and it never moves back. A clock behind it owes nothing for the
    // time the game was closed, and the time played from now on is counted onwards from that date; so once the
    // clock is right again, only the time that really passed is owed.
    _lastTime = _state.lastDate;
    // With a saved date of 1000 and a wall clock at 900, the engine starts at 1000 and owes
    // nothing.
    _startTime = std::max(static_cast<double>(platform::wallTime()), *_lastTime);
    _startRunTime = static_cast<double>(platform::runTime());
    // Needs both start times, so it must come after them.
    _absenceEnd = engineTime();
    sessionMoneyEarned = netIncome() * gameSecondsOwed(_absenceEnd);
    // Leaves out time that was already doubled, which can reach past the saved date if the game
    // closed before another tick. With a saved date of 100, doubledUntil at 160 and the absence
    // ending at 200, only the last 40 count.
    const double undoubledSince = std::max(*_lastTime, _state.doubledUntil);
    _sessionMoneyToDouble = netIncome() * std::max(_absenceEnd - undoubledSince, 0.0) / get_timeUnit();
    sessionUnitsTrained = getFutureUnitsToTrain();
    // Computer-controlled owners get no bonus. The session sums above use net income, so they do
    // not contain it either.
    _incomeMultiplier = _info.get_owner().cpuControlled
                            ? 0
                            : GlobalMultiplierUtils::get_instance().getMultiplier(GameState::current().restartCoins);
    refreshIncome();  // A resumed duel pays its loot from this before any tick has run.
}

// One tick: time owed, income, announcements, queue, then money. Announcements see the balance
// from before this tick's income, so what that income makes affordable is announced on the next
// tick at the earliest.
void IdleEngine::update() {
    const double now = engineTime();
    const double gameSeconds = gameSecondsOwed(now);
    refreshIncome();
    announceAffordable();
    advanceQueue(gameSeconds);
    // The shared record takes the income of the human player in the current campaign only; other
    // engines must not overwrite it.
    if (!_info.get_owner().cpuControlled && _info.belongsToCurrentCampaign()) {
        GameState& record = GameState::current();
        record.globalIncomePerScenario[_info._scenarioId] =
            globalIncomeRate / record.get_settings().getTimeCorrectionMultiplier(false);
    }
    // The balance is read again here, after the queue has advanced, so that any change made
    // meanwhile is kept.
    set_money(get_money() + globalIncomeRate * gameSeconds);
    // Moves on only once the owed time has been used, or that time would be lost. Before init
    // there is no last time, and the saved date stays untouched.
    if (_lastTime) _lastTime = _state.lastDate = now;
}

// Saves the time of the last tick without crediting anything. The time since that tick stays owed,
// and the maximum keeps the date from moving back.
void IdleEngine::sleep() {
    if (_lastTime) _state.lastDate = std::max(_state.lastDate, *_lastTime);
}

// The wall clock counts only at init; from then on run time carries the engine forward, so setting
// the system clock during play changes nothing.
double IdleEngine::engineTime() const {
    return _startTime + (static_cast<double>(platform::runTime()) - _startRunTime);
}

// With a time unit of 500, a clock difference of 3000 gives 6 game seconds. The current unit
// applies to the whole span, even if it changed on the way.
double IdleEngine::gameSecondsOwed(double now) const {
    return _lastTime ? (now - *_lastTime) / get_timeUnit() : 0;
}

// Income before the restart bonus; locked infrastructure adds nothing, whatever its level.
double IdleEngine::netIncome() const {
    double income = 0;
    for (const auto& [id, status] : _state.infrastructures) {
        if (!status.locked) income += IdleInfrastructure::get(id)->getIncomeRate(status.owned);
    }
    return income;
}

void IdleEngine::refreshIncome() {
    globalNetIncomeRate = netIncome();
    // A net rate of 200 with a multiplier of 0.01 gives 202.
    globalIncomeRate = globalNetIncomeRate * (1 + _incomeMultiplier);
}

double IdleEngine::getFutureMoneyToEarn() const {
    return netIncome() * gameSecondsOwed(engineTime());
}

// Pays the bonus once: the exchange clears the sum, so a second call adds 0. Whatever exceeds the
// limit is forfeited; with 500 waiting and a limit of 300, 300 is paid and nothing remains.
double IdleEngine::doubleSessionMoney(double limit) {
    const double amount = std::min(std::exchange(_sessionMoneyToDouble, 0), limit);
    // Stored with the state, so that init does not offer the same absence for doubling again.
    _state.doubledUntil = std::max(_absenceEnd, _state.doubledUntil);
    set_money(get_money() + amount);
    return amount;
}

void IdleEngine::announceAffordable() {
    const double money = get_money();
    for (auto& [id, status] : _state.infrastructures) {
        announceUpgrade(IdleEvent::EVENT_CAN_UPGRADE_INFRASTRUCTURE, *IdleInfrastructure::get(id), status, money);
    }
    for (auto& [id, status] : _state.factories) {
        const IdleFactory& factory = *IdleFactory::get(id);
        announceUpgrade(IdleEvent::EVENT_CAN_UPGRADE_FACTORY, factory, status, money);
        if (status.locked || !status.active) continue;
        for (const auto& [productId, neededLevel] : factory.get_products()) {
            if (neededLevel <= status.owned) announceProduct(productId, money);
        }
    }
}

// Announces when a building becomes affordable, or when the quantity on offer changes while it
// stays so: a quote that grows from 3 to 4 levels is announced again.
void IdleEngine::announceUpgrade(std::string_view eventType, const IdleUpgradableBuilding& building,
                                 IdleBuldingStatus& status, double money) {
    const UpgradeQuote quote = building.getUpgradeCost(upgradeMode, status.owned, money);
    const bool affordable = quote.cost < money;
    if (affordable && (!status.canUpgrade || status.currentUpgradeQuantity != quote.quantity)) {
        dispatchEvent(IdleUpgradeEvent(eventType, building.id, quote));
        status.currentUpgradeQuantity = quote.quantity;
    }
    // Also cleared when the money no longer suffices, which lets the next rise above the price be
    // announced anew.
    status.canUpgrade = affordable;
}

void IdleEngine::announceProduct(const std::string& productId, double money) {
    // Creates the entry if the product has none yet.
    IdleResourceStatus& status = _state.resources[productId];
    // Must be read before canBuy is overwritten, since the event marks only the change from false
    // to true.
    const bool couldBuy = status.canBuy;
    status.canTrain = true;
    status.canBuy = IdleProduct::get(productId)->cost < money;
    if (status.canBuy && !couldBuy) dispatchEvent(IdleEvent(IdleEvent::EVENT_CAN_BUY_UNIT, productId));
}

void IdleEngine::tellCampaign(const std::string& message) const {
    AIDirector::eventDispatcher().dispatchEvent(TextMessageEvent(&_info.get_owner(), message));
}

double IdleEngine::get_money() const {
    const IdleResourceStatus* money = _state.resources.find(IdleResource::MONEY);
    return money ? money->owned : 0;
}

// NaN is dropped and the old balance kept, because every later sum based on it would be NaN too.
void IdleEngine::set_money(double value) {
    if (std::isnan(value)) {
        platform::trace("eeeeepa");
        return;
    }
    _state.resources[IdleResource::MONEY].owned = value;
}

bool IdleEngine::pay(double price) {
    if (!(price <= get_money())) return false;  // Also refuses NaN.
    set_money(get_money() - price);
    return true;
}

// A free upgrade adds one level and skips both lock and payment, but leaves the locked flag as it
// is. Otherwise the lock is tested first, so a locked building never costs money.
bool IdleEngine::upgradeBuilding(const IdleUpgradableBuilding& building, IdleBuldingStatus& status, bool free) {
    const UpgradeQuote quote =
        free ? UpgradeQuote{0, 1} : building.getUpgradeCost(upgradeMode, status.owned, get_money());
    if (!free && (status.locked || !pay(quote.cost))) return false;
    status.active = true;
    // Added as doubles, so the sum cannot overflow an integer before toInt converts it.
    status.owned = platform::toInt(static_cast<double>(status.owned) + quote.quantity);
    return true;
}

void IdleEngine::upgradeInfrastructure(const std::string& id, bool free) {
    IdleInfrastructureStatus* status = getInfrastructureStatus(id);
    if (!status || !upgradeBuilding(*IdleInfrastructure::get(id), *status, free)) return;
    dispatchEvent(IdleEvent(IdleEvent::EVENT_BUILDING_UPGRADED, id));
}

void IdleEngine::upgradeFactory(const std::string& id, bool free) {
    IdleFactoryStatus* status = getFactoryStatus(id);
    const IdleFactory* factory = IdleFactory::get(id);
    if (!status || !upgradeBuilding(*factory, *status, free)) return;
    // Goes through all products, since one purchase may skip levels: from 5 to 12 it must still
    // find a product that needs 10. The list of unlocked products keeps each from being announced
    // twice.
    for (const auto& [productId, neededLevel] : factory->get_products()) {
        if (neededLevel > status->owned || std::ranges::count(_state.unlockedProducts, productId) > 0) continue;
        _state.unlockedProducts.push_back(productId);
        if (_info.get_owner().cpuControlled) {
            tellCampaign("Can now train: " + IdleResource::nameOf(productId));
        } else {
            dispatchEvent(IdleEvent(IdleEvent::EVENT_NEW_TRAINABLE, productId));
        }
    }
    dispatchEvent(IdleEvent(IdleEvent::EVENT_BUILDING_UPGRADED, factory->id));
}

// The list of unlocked products is left alone, so rebuilding the factory does not announce them
// again.
void IdleEngine::resetFactory(const std::string& id) {
    IdleFactoryStatus* status = getFactoryStatus(id);
    if (!status) return;
    status->owned = 0;
    status->active = false;
    status->locked = true;
}

// Null for an unknown id. Otherwise the pointer leads to the stored status, and changes through it
// take effect directly.
IdleFactoryStatus* IdleEngine::getFactoryStatus(const std::string& id) const {
    return _state.factories.find(id);
}

IdleInfrastructureStatus* IdleEngine::getInfrastructureStatus(const std::string& id) const {
    return _state.infrastructures.find(id);
}

IdleResourceStatus* IdleEngine::getResourceStatus(const std::string& id) const {
    return _state.resources.find(id);
}

int IdleEngine::getStrategicResourceStatus(const std::string& id) const {
    const int* count = get_strategicResources().find(id);
    return count ? *count : 0;
}

const StrategicResourceCounts& IdleEngine::get_strategicResources() const {
    return _info.get_strategicResources();
}

double IdleEngine::get_timeUnit() const {
    return _info._timeUnit;
}

// The income shown dates from the last refreshIncome, while the money is current.
std::string IdleEngine::toString() const {
    std::string text =
        fmt::format("Money: {}\nIncome: {} $/s\nQueue: ", varesk::NumberUtil::simplifyBigNumber(get_money(), true),
                    varesk::NumberUtil::simplifyBigNumber(globalIncomeRate, true));
    for (const IdleProductionSpot& spot : _state.productionSpots) text += spot.id + " | ";
    return text;
}

}  // namespace currentGame
