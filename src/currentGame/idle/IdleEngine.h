#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "currentGame/idle/IdleUpgradableBuilding.h"
#include "currentGame/idle/status/EconomyState.h"
#include "platform/core/EventDispatcher.h"

namespace currentGame {

class IdleProduct;
class StrategicInfo;

/// One member's economy: money, income, building purchases, the training queue and the stock of units. It works on
/// the state that the member's `StrategicInfo` saves, and reports changes as `IdleEvent`s on itself.
///
/// Time away needs no rule of its own: a tick credits everything since the last one, however long ago that was.
/// An id that the realm does not know is refused like any other impossible order.
class IdleEngine : public platform::EventDispatcher {
public:
    IdleEngine(StrategicInfo& info, int productionSpots, double baseMoney);

    /// Anchors the clock at the saved date, fixes the prestige bonus and works out the welcome-back figures.
    void init();
    /// One tick: announces what has become affordable, then credits training and income.
    void update();
    /// Makes sure the date to be saved is the one up to which the member has been paid. Time not yet credited stays
    /// owed.
    void sleep();
    void wake() {}
    void destroy() { sessionUnitsTrained.clear(); }

    double get_money() const;
    /// Refuses NaN.
    void set_money(double value);
    void resetMoney(double multiplier) { set_money(_baseMoney * multiplier); }

    /// A paid purchase follows `upgradeMode`; a free one is one level and ignores the lock.
    void upgradeInfrastructure(const std::string& id, bool free = false);
    void upgradeFactory(const std::string& id, bool free = false);
    bool upgradeBuilding(const IdleUpgradableBuilding& building, IdleBuldingStatus& status, bool free);
    void resetFactory(const std::string& id);

    /// Queues and pays for one unit. Returns its slot, or -1 when the queue is full or the money short.
    int produce(const std::string& productId);
    /// Takes a unit out of the queue and refunds it in full. Null when the slot holds none.
    const IdleProduct* cancelProductionSpot(int index);
    /// Adds one unit at once, free of charge.
    void forceProductCreation(const std::string& productId) { finishProduct(productId); }
    /// Null outside the queue. Slots move up as units finish: ask again instead of keeping the pointer.
    IdleProductionSpot* getProductionSpot(int index);
    /// Goes up each time a unit leaves the head of the queue, finished or cancelled: while it stays the same, the head
    /// is the unit that was seen there.
    std::uint64_t get_queueHeadTurn() const { return _queueHeadTurn; }
    int getProducingCount(const std::string& productId) const;
    bool isTrainingUnit(const std::string& productId) const { return getProducingCount(productId) > 0; }
    bool hasAvailableProductionSpots() const { return firstIdleSpot().has_value(); }
    bool allProductionSpotsAvailable() const;
    /// Game seconds until the queue is empty.
    double getTrainingTimeLeft() const;

    /// False, and nothing taken, when the member holds fewer.
    bool removeResource(const std::string& id, double count);
    bool hasUnit(const std::string& id) const;
    /// The kinds of which the member holds at least one.
    std::vector<std::string> getAllUnits() const;
    /// Four units or more.
    bool get_hasArmy() const { return countUnits() > 3; }
    bool hasAnyDeployableUnit() const { return countUnits() > 0; }
    /// The realm's products by factory order, then by unlocking level.
    std::vector<std::string> getOrderedProducts(bool onlyTrainable, bool onlyOwned) const;

    /// What the next tick owes for the time since the last one; the money is without the prestige bonus.
    double getFutureMoneyToEarn() const;

    /// The part of `sessionMoneyEarned` that has never been doubled. It is tied to the absence itself, not to the
    /// order of ticks, saves and restarts: a doubling paid before the absence was credited is not offered again.
    double get_sessionMoneyToDouble() const { return _sessionMoneyToDouble; }
    /// Adds that money once more, at most `limit`, and marks the absence as doubled in the state that is saved with
    /// it. Returns what was added: nothing the second time.
    double doubleSessionMoney(double limit);
    std::vector<std::string> getFutureUnitsToTrain() const;

    // Null for an id that the member has no record of.
    IdleFactoryStatus* getFactoryStatus(const std::string& id) const;
    IdleInfrastructureStatus* getInfrastructureStatus(const std::string& id) const;
    IdleResourceStatus* getResourceStatus(const std::string& id) const;
    int getStrategicResourceStatus(const std::string& id) const;

    const auto& get_factories() const { return _state.factories; }
    const auto& get_infrastructures() const { return _state.infrastructures; }
    const auto& get_resources() const { return _state.resources; }
    std::vector<IdleProductionSpot>& get_productionSpots() { return _state.productionSpots; }
    const std::vector<std::string>& get_unlockedProducts() const { return _state.unlockedProducts; }
    const StrategicResourceCounts& get_strategicResources() const;
    /// Milliseconds per game second.
    double get_timeUnit() const;

    std::string toString() const;

    const int maxProductionSpots;
    UpgradeMode upgradeMode = UpgradeMode::UPGRADE_1X;
    double globalNetIncomeRate = 0;  ///< Money per game second, as of the last tick.
    double globalIncomeRate = 0;     ///< The same with the prestige bonus: what is credited.
    double sessionMoneyEarned = 0;   ///< For the absence that `init` found.
    std::vector<std::string> sessionUnitsTrained;

private:
    double engineTime() const;
    double gameSecondsOwed(double now) const;
    double netIncome() const;
    void refreshIncome();
    void announceAffordable();
    void announceUpgrade(std::string_view eventType, const IdleUpgradableBuilding& building, IdleBuldingStatus& status,
                         double money);
    void announceProduct(const std::string& productId, double money);
    void tellCampaign(const std::string& message) const;
    bool pay(double price);

    std::optional<int> firstIdleSpot() const;
    void removeSpot(int index);
    void advanceQueue(double gameSeconds);
    void finishProduct(const std::string& productId);
    double countUnits() const;

    StrategicInfo& _info;
    EconomyState& _state;
    const double _baseMoney;
    double _incomeMultiplier = 0;
    // The engine's time is the wall clock of `init`, or the saved date when the clock is behind it, advanced by the
    // run clock, which nobody can set. In milliseconds.
    double _startTime = 0;
    double _startRunTime = 0;
    std::optional<double> _lastTime;  ///< Up to when the engine has credited; none before `init`.
    std::uint64_t _queueHeadTurn = 0;
    double _absenceEnd = 0;  ///< The engine time of `init`, where the welcome-back absence ends.
    double _sessionMoneyToDouble = 0;
};

}  // namespace currentGame
