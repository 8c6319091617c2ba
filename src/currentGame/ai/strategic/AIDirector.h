#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace currentGame {

class FactionMember;

/// Decides when and where one computer member attacks. Every 10 to 120 seconds it looks for a province to invade,
/// announces the attack, and launches it ten seconds later unless another member's attack comes first.
class AIDirector {
public:
    static constexpr std::string_view EVENT_STRATEGIC_ATTACK = "AIDirector::EVENT_STRATEGIC_ATTACK";
    static constexpr std::string_view EVENT_STRATEGIC_ATTACK_ENDED = "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED";
    static constexpr std::string_view EVENT_PROVINCE_CONQUERED = "AIDirector::EVENT_PROVINCE_CONQUERED";
    static constexpr std::string_view EVENT_INMINENT_ATTACK = "AIDirector::EVENT_INMINENT_ATTACK";
    static constexpr std::string_view EVENT_ATTACK_RESULTS = "AIDirector::EVENT_ATTACK_RESULTS";
    static constexpr std::string_view EVENT_PLAYER_ATTACKED = "AIDirector::EVENT_PLAYER_ATTACKED";

    /// The campaign event bus, which carries attacks, conquests and text messages and outlives every realm.
    static platform::EventDispatcher& eventDispatcher();

    explicit AIDirector(FactionMember& owner);
    AIDirector(AIDirector&&) = delete;

    void update();

    // These act on the owner's organization timer; the director decides nothing while that is stopped.
    void start();
    void stop();
    void resume();
    void resetAttackCounter();

    /// Launches the announced attack, if there is one.
    void startAttack();
    void resetNextAttackCheck();
    void destroy();

private:
    struct AttackInfo {
        std::int64_t time;
        FactionMember* enemy;
        std::string provinceId;
    };

    void announceAttack(const std::string& provinceId, std::int64_t now);
    void onSomeoneAttacked() { _nextAttackInfo.reset(); }

    FactionMember& _owner;
    std::optional<AttackInfo> _nextAttackInfo;
    std::optional<double> _nextAttackCheck;
    platform::ScopedHandle _attackListener;
};

}  // namespace currentGame
