#pragma once

#include "currentGame/idle/IdleUpgradableBuilding.h"
#include "currentGame/idle/SelfFactory.h"

namespace currentGame {

/// A building whose levels unlock units.
class IdleFactory : public IdleUpgradableBuilding, public SelfFactory<IdleFactory> {
public:
    using IdleUpgradableBuilding::IdleUpgradableBuilding;

    void addProduct(const std::string& productId, int neededLevel);
    /// Product id to the level that unlocks it.
    const platform::OrderedMap<int>& get_products() const { return _products; }
    /// Ascending by unlocking level.
    std::vector<std::string> get_orderedProductIds() const;

    int maxProductNeededLevel = 0;

private:
    platform::OrderedMap<int> _products;
};

}  // namespace currentGame
