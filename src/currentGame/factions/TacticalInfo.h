#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace currentGame {

class BaseAIDirector;
class Building;
class FactionMember;
class IObjective;
class Unit;

/// A member's state in a hex battle: its units, buildings and objectives, what it may still deploy, and the director
/// that plays its turns.
class TacticalInfo {
public:
    using Units = std::vector<std::shared_ptr<Unit>>;

    /// `aiType` is "simple" for the tactic AI and "tutorial" for a director that does nothing; any other gives none.
    TacticalInfo(FactionMember& member, bool faceLeft, const std::string& aiType);
    ~TacticalInfo();

    /// Dresses the unit in the member's colour and takes it on.
    void addUnit(const std::shared_ptr<Unit>& unit);
    /// Adds the unit at the price of a deploy point and one of its kind; `withdrawUnit` gives both back.
    void deployUnit(const std::shared_ptr<Unit>& unit);
    void withdrawUnit(Unit& unit);
    /// Lets go of a unit that never took part: unlike a withdrawal, it gives back no deploy point.
    void removeUnit(const Unit& unit);
    void destroyUnit(Unit& unit, bool keepAlive = false);
    void awardKill(std::shared_ptr<Unit> unit);
    void addBuilding(std::shared_ptr<Building> building);
    void removeBuilding(const Building& building);
    void addObjective(std::shared_ptr<IObjective> objective);

    const std::string& get_id() const;
    Units& get_units() { return _units; }
    int get_unitsLeft() const { return static_cast<int>(_units.size()); }
    bool get_isDestroyed() const { return _units.empty(); }
    const Units& getLostUnits() const { return _lostUnits; }
    const Units& getDestroyedUnits() const { return _destroyedUnits; }
    const std::vector<std::shared_ptr<Building>>& get_buildings() const { return _buildings; }
    const std::vector<std::shared_ptr<IObjective>>& get_objectives() const { return _objectives; }
    bool get_canDeployUnits() const;
    bool hasFailedAnyObjective() const;
    bool hasCompletedAllObjectives() const;
    /// The figure by which the tactic AI compares how the members are doing.
    double getBattleEfficiency() const;

    void destroy();

    bool isPlaying = false;
    bool faceLeft;
    /// How many units of each kind may still be deployed.
    std::map<std::string, int> deployableUnits;
    int deployPoints = 0;
    std::unique_ptr<BaseAIDirector> aiDirector;

private:
    FactionMember& _parent;
    Units _units;
    Units _deployedUnits;
    Units _lostUnits;
    Units _destroyedUnits;
    std::vector<std::shared_ptr<Building>> _buildings;
    std::vector<std::shared_ptr<IObjective>> _objectives;
};

}  // namespace currentGame
