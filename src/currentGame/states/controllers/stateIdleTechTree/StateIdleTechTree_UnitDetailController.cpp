/*
 * Fills a tooltip layout with one unit's figures and places it by a point on the stage. Each show
 * runs update before it places the panel, so no text of the previous unit stays behind. Combat
 * values come from the unit's prototype, price and build time from its IdleProduct, which may be
 * missing.
 */
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_UnitDetailController.h"

#include <fmt/format.h>

#include "DEF.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"
#include "platform/core/Strings.h"
#include "platform/toolkit/controls/Image.h"
#include "platform/toolkit/controls/Text.h"
#include "varesk/util/TimeUtil.h"

namespace currentGame {

namespace {

// Any role other than the three named here reads as "Common".
const char* roleName(UnitRole role) {
    switch (role) {
        case UnitRole::HERO: return "Hero";
        case UnitRole::GOD: return "God";
        case UnitRole::MONSTER: return "Mythological Monster";
        default: return "Common";
    }
}

}  // namespace

StateIdleTechTree_UnitDetailController::StateIdleTechTree_UnitDetailController(bool /*useCenteredSprites*/)
    : LayoutController("assets/ui/states/StateIdleTechTree/UnitDetailTooltip.xml") {
    // Under the pointer, the panel would take it from the unit and so close itself.
    get_view()->set_mouseEnabled(false);
    get_view()->set_mouseChildren(false);
    hide();
}

void StateIdleTechTree_UnitDetailController::update(const std::string& unitId) {
    const Unit& unit = UnitFactory::get_instance().requirePrototypeFor(unitId);
    // Null for a unit without a product: price and build time then read "N/A", while the combat
    // values still show.
    const IdleProduct* product = IdleProduct::get(unitId);
    const auto write = [this](const char* id, const std::string& text) {
        require<platform::toolkit::Text>(id).set_text(text);
    };
    write("UnitName2", unit.unitName);
    write("UnitType", roleName(unit.get_unitRole()));
    write("UnitCost", product ? moneyText(product->cost) : "N/A");
    write("BuildTime", product ? varesk::TimeUtil::formatTime(realBuildTime(*product)) : "N/A");
    write("Armor", std::to_string(unit.get_defense()));
    write("AttackSoft", std::to_string(unit.getAttackForArmorType(TargetType::SOFT)));
    write("AttackHard", std::to_string(unit.getAttackForArmorType(TargetType::HARD)));
    write("AttackMagic", std::to_string(unit.getAttackForArmorType(TargetType::MAGIC)));
    write("Critical", chanceText(unit.get_criticalRatio()));
    write("FirstAttack", chanceText(unit.get_firstAttackProbability()));
    // The armour type's name in lower case picks the file, so a type named HARD would need
    // def_hard.png.
    require<platform::toolkit::Image>("ArmorIcon")
        .set_resource(fmt::format("ui/img/iconsNew/def_{}.png", platform::toLower(toString(unit.get_armorType()))));
}

void StateIdleTechTree_UnitDetailController::show(const std::string& unitId, double stageX, double stageY) {
    update(unitId);
    platform::Sprite& panel = *get_view();
    panel.set_visible(true);
    platform::Point corner{stageX, stageY};
    // An axis on which the panel would cross the screen's edge is flipped, so that the panel ends
    // at the point. On a screen 800 wide, a panel 200 wide asked for at 700 would reach 900, so it
    // starts at 500.
    if (corner.x + panel.get_width() > DEF::SCREEN_WIDTH) corner.x -= panel.get_width();
    if (corner.y + panel.get_height() > DEF::SCREEN_HEIGHT) corner.y -= panel.get_height();
    // The edges are tested in stage coordinates, so the conversion to the parent's comes last.
    // Without a parent the stage point is used as it is.
    if (const platform::Sprite* parent = panel.get_parent()) corner = parent->globalToLocal(corner);
    panel.set_position(corner.x, corner.y);
}

void StateIdleTechTree_UnitDetailController::hide() {
    get_view()->set_visible(false);
}

}  // namespace currentGame
