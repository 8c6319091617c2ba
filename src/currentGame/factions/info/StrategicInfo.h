#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "currentGame/idle/IdleUpgradableBuilding.h"
#include "currentGame/idle/status/EconomyState.h"
#include "currentGame/utils/ActionTimerComponent.h"
#include "platform/core/Scope.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {

class AIDirector;
class BaseIdleAIDirector;
class FactionMember;
class IdleEngine;

/// A member's campaign state in one realm: its provinces, its economy, its organization timer and its AI directors.
/// It saves itself as one snapshot text in the player record. The order of its life is `reset`, `load`, `init`.
class StrategicInfo {
public:
    /// `row` is the member's row of the realm's member table.
    StrategicInfo(FactionMember& member, const varesk::CSVRow& row, std::string scenarioId);
    StrategicInfo(StrategicInfo&&) = delete;  // The engine and the timers hold this address.
    ~StrategicInfo();

    /// A fresh start at the current difficulty: no provinces, base money, the initial army.
    void reset();
    /// Restores the snapshot, or resets when there is none or it is broken.
    void load();
    /// Starts the engine and makes the AI directors.
    void init();
    /// Puts the snapshot into the record in memory. Does nothing once the campaign has been wiped under this member.
    void save();
    void destroy();
    /// One visit by the strategic driver; every UPDATE_TICKS-th runs the economy and the AI.
    void update();

    /// These two leave other owners alone; `ProvincesManager::assignProvince` moves a province.
    void assignProvince(const std::string& provinceId, bool save = true);
    void unAssignProvince(const std::string& provinceId, bool save = true);
    bool ownsProvince(const std::string& provinceId) const;
    /// In order of acquisition. Copy it before moving provinces in a loop.
    const std::vector<std::string>& get_provinces() const { return _provincesOwned; }
    const StrategicResourceCounts& get_strategicResources() const { return _strategicResources; }

    bool get_canAttack() const { return _canAttack; }
    void set_canAttack(bool value);
    /// Closes the attack gate and opens it again after the given time.
    void postponeAttack(double seconds);
    ActionTimerComponent& get_actionTimer() { return _actionTimer; }
    const ActionTimerComponent& get_actionTimer() const { return _actionTimer; }

    int getResourceCount(const std::string& resourceId) const;
    void setResource(const std::string& resourceId, double count);
    std::vector<std::string> get_deployableUnits() const;
    bool hasAnyDeployableUnit() const;
    bool removeUnit(const std::string& unitId);

    FactionMember& get_owner() const { return _parent; }

    /// Whether every building of the realm has a record.
    bool sanityCheck() const;
    void completeMissingResources();
    void recalculateStrategicResources();
    void recalculateLockedFactories();
    void recalculateLockedInfrastructures();

    std::unique_ptr<IdleEngine> idleEngine;
    std::unique_ptr<BaseIdleAIDirector> idleAIDirector;  ///< Null before `init`.
    std::unique_ptr<AIDirector> aiDirector;              ///< Null before `init`, and for the human.

private:
    friend class IdleEngine;

    void restore(const std::string& snapshotText);
    /// Arms the organization timer again from the saved due moment and length, after the economy and provinces are
    /// restored.
    void restoreDial(double nextActionTime, std::optional<double> armedLength);
    /// The organization timer's due moment as the snapshot keeps it.
    double savedDialMoment() const;
    /// After a snapshot that failed: the stored record is kept as it was read, and the member starts the realm anew.
    void startAfresh();
    void recalculateFromProvinces();
    void destroyDirectors();
    bool belongsToCurrentCampaign() const;

    FactionMember& _parent;
    const std::string _scenarioId;
    const int _updateTicks;
    const std::vector<std::pair<std::string, int>> _initialArmy;

    EconomyState _economy;
    std::vector<std::string> _provincesOwned;
    ActionTimerComponent _actionTimer;

    StrategicResourceCounts _strategicResources;
    std::vector<std::string> _alreadyProducedResources;
    double _timeUnit = 1000;
    int _currentTick = 0;
    bool _canAttack = false;
    unsigned _campaignSerial = 0;
    platform::Scope _gateTimers;
};

}  // namespace currentGame
