#pragma once

#include <vector>

#include "varesk/states/base/StateLayoutUI.h"

namespace platform {
class MouseEvent;
}

namespace currentGame {

class DuelHeraldry;
class DuelLine;
class FactionMember;
class StateIdleTechTree_UnitDetailController;
class Unit;

/// The duel for a province: two lines of units whose front units fight one on one, until a line is used up or the
/// player retreats. Constructing it saves the duel as under way, so that an interrupted one starts again. It changes
/// no army and no province; the result screen that it opens does.
class StateStrategicBattle : public varesk::StateLayoutUI {
public:
    enum class InternalState {
        INIT,
        IDLE,
        START,
        START_TURN,
        ATTACK,
        COUNTER_ATTACK,
        END_TURN,
        ATTACKER_WON,
        DEFENDER_WON
    };

    /// One of the two members is the human.
    StateStrategicBattle(FactionMember& attacker, FactionMember& defender, std::string provinceId,
                         double attackerBonus = 0, double defenderBonus = 0);
    ~StateStrategicBattle() override;

    void init(const platform::SpritePtr& container) override;
    int update() override;
    void destroy() override;
    void onDeactivate(const platform::Event& event) override;
    void onActivate(const platform::Event& event) override;

    InternalState get_subState() const { return _subState; }
    const DuelLine& get_attackingLine() const { return *_attackingLine; }
    const DuelLine& get_defendingLine() const { return *_defendingLine; }

    /// How many units the member could send into a duel.
    static int getUnitsCount(const FactionMember& member);

private:
    static constexpr double MUSIC_FADE_SECONDS = 3;

    // The screen and its controls: StateStrategicBattle.cpp.
    void shuffleUnits();
    void showPreparationControls();
    void showFightControls();
    void reportTutorialStep(std::string_view step) const;
    void registerTutorialSpots() const;
    void onContinueButton();
    void onShuffle();
    void onRetreat();
    void onShowTooltip(const Unit& unit, const platform::MouseEvent& event);
    void onHideTooltip();

    // The course of the fight: StateStrategicBattleFight.cpp.
    /// Runs the state's entry actions at once.
    void set_subState(InternalState state);
    void stepFight();
    void startExchange();
    void clearFallen(DuelLine& line);
    void finish(FactionMember& winner);

    FactionMember& _attacker;
    FactionMember& _defender;
    const std::string _provinceId;
    const double _attackerBonus;
    const double _defenderBonus;

    InternalState _subState = InternalState::INIT;
    int _shuffleLeft = 3;
    bool _canFirstAttack = true;
    bool _retreating = false;
    bool _paused = false;

    std::unique_ptr<DuelHeraldry> _heraldry;
    std::unique_ptr<StateIdleTechTree_UnitDetailController> _unitDetailTooltipController;
    std::unique_ptr<DuelLine> _attackingLine, _defendingLine;
    /// Both sides' fallen, in the order of their deaths.
    std::vector<std::shared_ptr<Unit>> _destroyedUnits;
};

}  // namespace currentGame
