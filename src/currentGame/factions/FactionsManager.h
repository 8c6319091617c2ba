#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "currentGame/factions/Faction.h"
#include "platform/core/EventDispatcher.h"

namespace currentGame {

class Building;
class IObjective;
class MapElement;
class Unit;

/// The factions and members of the loaded realm, in table order, and the units and buildings of a hex battle.
/// Assembling a realm replaces it, so keep neither it nor its members across that. Lookups give null for an unknown id.
class FactionsManager : public platform::EventDispatcher {
public:
    static FactionsManager& get_instance();
    static void reset();
    void destroy();

    /// A second faction with the same name is dropped.
    void addFaction(std::unique_ptr<Faction> faction);
    void createAndAddFaction(const std::string& name);
    /// The member is dropped when there is no such faction.
    void addMemberToFaction(std::unique_ptr<FactionMember> member, const std::string& factionName);

    Faction* getFactionByName(const std::string& name) const;
    FactionMember* getMemberByName(const std::string& id) const;
    std::vector<FactionMember*> getAllMembers() const;
    FactionMember* get_primaryPlayer() const;
    std::optional<std::string> getFactionNameForMemberName(const std::string& id) const;
    Faction* getFactionForMember(const FactionMember& member) const;
    bool areEnemies(const std::string& idA, const std::string& idB) const { return !areAllies(idA, idB); }
    bool areAllies(const std::string& idA, const std::string& idB) const;

    /// Whether the computer members have lost all their provinces, which wins the realm.
    bool isCPUDestroyed() const;
    void wakeAllIdleEngines();
    void sleepAllIdleEngines();

    // The bookkeeping of a hex battle. A unit's owner must be a member of the realm.

    void addUnit(const std::shared_ptr<Unit>& unit, bool deploy = false);
    void withdrawUnit(Unit& unit);
    /// Counts the unit as lost and announces the end of its owner and faction when nothing is left of them.
    void destroyUnit(Unit& unit, bool keepAlive = false);
    /// A building that the map marks as "objective" is handed to `memberId`.
    void addBuilding(const std::shared_ptr<Building>& building, const std::string& memberId);
    /// Undo `addUnit` and `addBuilding` for the forces of a map that was refused: they leave the registry and their
    /// owners as if they had never come, and the deploy points that a building gave are taken back.
    void removeUnit(const Unit& unit);
    void removeBuilding(Building& building);
    void addObjectiveToFactionMember(const std::string& memberId, std::shared_ptr<IObjective> objective);
    std::shared_ptr<Unit> getUnitByName(const std::string& objectiveName) const;
    std::shared_ptr<Building> getBuildingByName(const std::string& objectiveName) const;
    const std::vector<std::shared_ptr<Unit>>& get_allUnits() const { return _allUnits; }
    const std::vector<std::shared_ptr<Building>>& get_allBuildings() const { return _allBuildings; }
    std::vector<std::shared_ptr<MapElement>> getAllMapElements() const;
    int get_factionsLeft() const;
    void resetTacticalInfo();

private:
    Faction* factionOf(const std::string& memberId) const;
    FactionMember& requireMember(const std::string& id) const;

    std::vector<std::unique_ptr<Faction>> _factions;
    std::vector<std::shared_ptr<Unit>> _allUnits;
    std::vector<std::shared_ptr<Building>> _allBuildings;
};

}  // namespace currentGame
