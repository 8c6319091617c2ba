#pragma once

#include <string>

#include "varesk/statelib/State.h"

namespace currentGame {

class FactionMember;
class Scenario;
struct BattleRecord;

/// The unseen screen through which every realm is entered. Constructing it makes the realm the current one and saves.
/// It then loads the realm and picks up whatever the record says was under way: an expedition, a duel or its result.
class StateInitScenario : public varesk::State {
public:
    /// An unknown realm leads to the first one. An expedition in the record leads to its own destination.
    explicit StateInitScenario(std::string scenarioId, bool showSelectDifficulty = false);

    void init(const std::shared_ptr<platform::Sprite>& container) override;
    int update() override;

private:
    void onScenarioLoaded();
    std::shared_ptr<State> analyzeNextState();
    /// Null when the record does not fit the realm.
    std::shared_ptr<State> resumeDuel(BattleRecord duel) const;
    std::shared_ptr<State> invade(FactionMember& player) const;

    std::string _scenarioId;
    bool _showSelectDifficulty;
    std::string _comingFromScenario;
    Scenario* _scenario = nullptr;
};

}  // namespace currentGame
