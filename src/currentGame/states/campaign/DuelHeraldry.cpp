/*
 * Fills the duel view with each side's name, flag and bonus badge, and marks the player's side.
 * The constructor builds it all through `mount()`, which puts an armature into a named container
 * of the view and records it in `_armatures`. `destroy()` works from that list, so an armature
 * created without `mount()` would not be taken down.
 */
#include "currentGame/states/campaign/DuelHeraldry.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "platform/toolkit/containers/SpriteContainer.h"
#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/animation/WorldClock.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace currentGame {
namespace {

using varesk::skeletal::WorldClock;

// An armature moves only while it is on the shared clock, so whatever is added here must be
// removed again in `destroy()`.
void animate(const varesk::skeletal::ArmaturePtr& armature) {
    WorldClock::clock().add(armature);
    armature->get_animation().play();
}

}  // namespace

DuelHeraldry::DuelHeraldry(platform::toolkit::Component& view, const FactionMember& attacker, double attackerBonus,
                           const FactionMember& defender, double defenderBonus)
    : _view(view) {
    fillColumn("Attacker", attacker, "Sprites/UI/AtkDefBonus/AttackBonus", attackerBonus);
    fillColumn("Defender", defender, "Sprites/UI/AtkDefBonus/DefenseBonus", defenderBonus);
    // Only the attacker is checked: if a computer attacks, the player is taken to be the defender.
    _playerIndicator =
        mount("Sprites/UI/PlayerIndicator", attacker.cpuControlled ? "DefenderIndicator" : "AttackerIndicator");
    animate(_playerIndicator);
}

// `side` is the prefix of the container ids: "Attacker" leads to "AttackerName", "AttackerFlag"
// and "AttackerBonus".
void DuelHeraldry::fillColumn(const std::string& side, const FactionMember& member, const std::string& badgeName,
                              double bonus) {
    _view.require(side + "Name").set_text(member.name);

    const ArmaturePtr flag = mount("Sprites/UI/PlayerFlag", side + "Flag");
    // The inner flag is stopped at the member's colour, while the outer armature goes on playing.
    flag->requireChildArmature("Flag")->get_animation().gotoAndStop(member.color);
    animate(flag);

    const ArmaturePtr badge = mount(badgeName, side + "Bonus");
    // The bonus text serves as the name of the animation to stop at. The badge stays still, so it
    // is not put on the clock.
    badge->requireChildArmature("Text")->get_animation().gotoAndStop(StrategicInfoUtils::bonusToString(bonus));
}

DuelHeraldry::ArmaturePtr DuelHeraldry::mount(const std::string& armatureName, const std::string& containerId) {
    ArmaturePtr armature = varesk::skeletal::ArmatureManager::get_instance().requireArmature(armatureName);
    _view.require<platform::toolkit::SpriteContainer>(containerId).set_sprite(armature->get_display());
    return _armatures.emplace_back(std::move(armature));
}

void DuelHeraldry::hidePlayerIndicator() {
    // Hidden only; the indicator stays in `_armatures` and is disposed of with the rest.
    _playerIndicator->get_display()->set_visible(false);
}

void DuelHeraldry::destroy() {
    // The exchange empties the list first, so a second call finds nothing to do.
    for (const ArmaturePtr& armature : std::exchange(_armatures, {})) {
        // Taken off the clock before `dispose()`, so that the clock does not advance a disposed
        // armature.
        WorldClock::clock().remove(armature);
        armature->get_display()->removeFromParent();
        armature->dispose();
    }
}

}  // namespace currentGame
