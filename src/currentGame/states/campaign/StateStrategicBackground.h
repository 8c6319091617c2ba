#pragma once

#include <optional>

#include "currentGame/events/StrategicAttackEvent.h"
#include "currentGame/factions/FactionMemberEndlessIterator.h"
#include "varesk/statelib/State.h"

namespace currentGame {

class Scenario;
class StateStrategicMap;

/// The unseen screen that keeps a realm alive. It creates the map and lies under it, advances one member each frame,
/// answers the attacks of computer members, and saves: half a minute after the last save if anything changed, when
/// the game goes to the background and when it leaves the realm.
class StateStrategicBackground : public varesk::State {
public:
    /// With `showSummary` the map opens the welcome-back summary, and with `askForRating` the rating questions after
    /// it.
    StateStrategicBackground(FactionMember& player, const Scenario& scenario, bool showSummary = false,
                             bool askForRating = false);

    void init(const std::shared_ptr<platform::Sprite>& container) override;
    int update() override;
    void destroy() override;
    void onDeactivate(const platform::Event& event) override;
    void onActivate(const platform::Event& event) override;

private:
    // These three act on every member's organization timer.
    void stopAll();
    void startAll();
    void resumeAll();

    void onAttack(const StrategicAttackEvent& attack);
    void beginDefence();
    void onPause();
    void onResume();
    void scheduleReminders() const;

    FactionMember& _player;
    const Scenario& _scenario;
    bool _showSummary;
    bool _askForRating;
    FactionMemberEndlessIterator _membersIterator;
    std::shared_ptr<StateStrategicMap> _map;
    bool _finished = false;
    platform::Scope _pendingSimulation;
    /// The attack on the player of which the map is warning.
    std::optional<StrategicAttackEvent> _pendingDefence;
};

}  // namespace currentGame
