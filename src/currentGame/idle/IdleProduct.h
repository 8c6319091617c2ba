#pragma once

#include "currentGame/idle/SelfFactory.h"
#include "currentGame/idle/utils/IdleAmortizator.h"
#include "currentGame/types/UnitRole.h"

namespace currentGame {

/// A unit that can be trained in the loaded realm.
class IdleProduct : public SelfFactory<IdleProduct> {
public:
    explicit IdleProduct(const varesk::CSVRow& row);

    double getAmortization(double factoryLevel) const { return _amortizator.getAmortization(factoryLevel); }
    /// Never charged: it only tells the idle AI what a factory level is worth.
    double getMaintenanceCost(double factoryLevel) const { return getAmortization(factoryLevel) * maintenanceCostBase; }

    const std::string id;
    const double cost;
    const int buildTime;  ///< Game seconds.
    const double maintenanceCostBase;
    const UnitRole role;

private:
    IdleAmortizator _amortizator;
};

}  // namespace currentGame
