#pragma once

#include <memory>
#include <optional>
#include <string>

#include "currentGame/idle/UpgradeQuote.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Scope.h"

namespace currentGame {

class BuildingCard;
class IdleEngine;
class StateIdleTechTree;
struct IdleBuldingStatus;

/// Fills the economy screen's two tabs of buildings with cards, keeps them in step with the player's engine and passes
/// their purchases on to it.
class StateIdleTechTree_Buildings {
public:
    explicit StateIdleTechTree_Buildings(StateIdleTechTree& state);
    ~StateIdleTechTree_Buildings();

    /// Also hands the units that are unlocked already to the training tab.
    void init();
    /// Brings every card's price in line with the purchase mode and the money.
    void updateIdleBuildingsUpgrade();

private:
    using Cards = platform::OrderedMap<std::unique_ptr<BuildingCard>>;

    void initFactories();
    void initInfrastructures();
    /// Without a price, these ask the building for it. An id without a card is passed over.
    void updateInfrastructureView(const std::string& id, bool costOnly = false, std::optional<UpgradeQuote> price = {});
    void updateFactoryView(const std::string& id, bool costOnly = false, std::optional<UpgradeQuote> price = {});
    void updateCard(BuildingCard& card, const IdleBuldingStatus& status, bool costOnly,
                    std::optional<UpgradeQuote> price);

    void onInfrastructureUpgrade(const std::string& id);
    void onFactoryUpgrade(const std::string& id);
    void onBuildingUpgraded(const std::string& id);

    StateIdleTechTree& _state;
    IdleEngine& _idleEngine;
    Cards _infrastructures;
    Cards _factories;
    platform::Scope _scope;
};

}  // namespace currentGame
