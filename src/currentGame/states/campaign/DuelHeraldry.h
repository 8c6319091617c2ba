#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::toolkit {
class Component;
}
namespace varesk::skeletal {
class Armature;
}

namespace currentGame {

class FactionMember;

/// The head of the duel screen: each side's flag, name and bonus badge, and the pointer that marks the player's side.
class DuelHeraldry {
public:
    DuelHeraldry(platform::toolkit::Component& view, const FactionMember& attacker, double attackerBonus,
                 const FactionMember& defender, double defenderBonus);

    void hidePlayerIndicator();
    void destroy();

private:
    using ArmaturePtr = std::shared_ptr<varesk::skeletal::Armature>;

    /// `side` begins the ids of the column's components.
    void fillColumn(const std::string& side, const FactionMember& member, const std::string& badgeName, double bonus);
    ArmaturePtr mount(const std::string& armatureName, const std::string& containerId);

    platform::toolkit::Component& _view;
    std::vector<ArmaturePtr> _armatures;
    ArmaturePtr _playerIndicator;
};

}  // namespace currentGame
