#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "currentGame/types/DeployZoneOccupationStatus.h"
#include "currentGame/types/DeployZoneType.h"

namespace graph {
struct Center;
}

namespace currentGame {
class FactionMember;
class LevelMap;
class Unit;
}  // namespace currentGame

namespace currentGame::tactic {

/// Where and what a computer member deploys: by preference on and around its buildings, else in the zones of its
/// provinces, and never where its friends already crowd.
class TacticBehaviour {
public:
    using Cells = std::vector<graph::Center*>;

    /// The border zone is settled now, for the whole battle.
    TacticBehaviour(FactionMember& owner, const LevelMap& levelMap);

    bool canDeployUnits() const;
    /// Deploys until the points, the units or the willing cells run out. The units are registered but not shown.
    std::vector<std::shared_ptr<Unit>> deployUnits();
    /// Null, and nothing changed, when the owner or the unit may not use the cell.
    std::shared_ptr<Unit> deployUnit(const std::optional<std::string>& unitId, graph::Center& cell);
    /// Every kind that is left has the same chance, whatever its count.
    std::optional<std::string> chooseUnitToDeploy() const;
    /// A free cell that is not among `refused`. It is a matter of chance, so it may be null although there are some.
    graph::Center* chooseCenterToDeploy(const Cells& refused = {}) const;

    void refreshCityDeployZones();
    DeployZoneType getDeployZoneType(const graph::Center& cell) const;
    DeployZoneOccupationStatus getDeployZoneOccupationStatus(const graph::Center& cell) const;

private:
    FactionMember& _owner;
    Cells _cityDeployZone, _cityNeighborDeployZone, _borderDeployZone;
};

}  // namespace currentGame::tactic
