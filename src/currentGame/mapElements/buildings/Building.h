#pragma once

#include <memory>
#include <string>
#include <vector>

#include "currentGame/mapElements/MapElement.h"
#include "currentGame/mapElements/buildings/BuildingType.h"

namespace platform {
class MovieClip;
}

namespace currentGame {

class Unit;

/// A building on a hex cell. It changes hands when captured, gives deploy points once to each member that takes it,
/// and may heal its owner's units.
class Building : public MapElement {
public:
    /// The owner by which a map says that the building goes to whoever defends it.
    static constexpr const char* OBJECTIVE_OWNER = "objective";

    /// A new building, already in its owner's list.
    static std::shared_ptr<Building> create(BuildingType type, const std::string& ownerId, std::string objectiveName);

    /// Use `create`: a member's list can only take a building that is already shared.
    explicit Building(BuildingType type);

    void set_positionNode(graph::Center* cell) override;
    /// Moves from the old owner's list to the new one's and shows its colour, "neutral" when the id names no member.
    void set_owner(const std::string& memberId) override;

    /// The building's points the first time that a member asks, 0 ever after.
    int retrieveDeployPoints(const std::string& memberId, bool showMessage = true);
    /// What the member retrieved, which it may then retrieve again; 0 when it has retrieved nothing.
    int returnDeployPoints(const std::string& memberId);

    bool couldHealUnit(const Unit& unit) const;
    /// Whether a wounded unit that the building could heal stands on it.
    bool canHeal() const;
    void healCurrentUnit();

    BuildingType get_type() const { return _type; }
    bool canDeployUnits() const { return true; }
    /// Does nothing: unlike a unit, a building has nothing on the animation clock.
    void destroy() {}

private:
    int deployPointsOnCapture() const;

    BuildingType _type;
    std::vector<std::string> _hasRetrievedDeployPoints;
    std::shared_ptr<platform::MovieClip> _asset;
};

}  // namespace currentGame
