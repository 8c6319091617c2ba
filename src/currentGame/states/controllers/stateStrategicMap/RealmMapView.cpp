/*
 * Builds the picture of a realm from one armature and keeps it in step with who owns what. The
 * constructor lays the armature over the island and fills it province by province, finding each
 * part by a bone name made from the province's id. Later calls recolour, show or hide these parts.
 * updateProvinces also stores the list of attackable provinces that toggleArrows and isAttackable
 * read, so it has to run after a change of owner. The point and rectangle queries test the castles
 * and gateways themselves, so they need no mouse events.
 */
#include "currentGame/states/controllers/stateStrategicMap/RealmMapView.h"

#include <algorithm>
#include <cmath>

#include "DEF.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/campaign/Scenery.h"
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_ProvinceInfo.h"
#include "currentGame/ui/sfx/CastleActivity.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "platform/assets/Assets.h"
#include "platform/core/Numbers.h"
#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/animation/WorldClock.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace currentGame {
namespace {

constexpr double ATTACK_ARROW_SECONDS = 3;
constexpr int FULL_ACTIVITY = 10;

const auto& allProvinces() {
    return ProvincesManager::get_instance().allProvincesIterator();
}

// Throws rather than returning null, so callers can compare owners by address without a check.
const FactionMember& ownerOf(const std::string& provinceId) {
    const FactionMember* owner = ProvincesManager::get_instance().getOwner(provinceId);
    if (!owner) throw platform::Error("Province {} has no owner", provinceId);
    return *owner;
}

}  // namespace

RealmMapView::RealmMapView(const FactionMember& player, const Scenario& scenario)
    : _player(player),
      _scenario(scenario),
      _mapContainer(std::make_shared<platform::Sprite>()),
      _mapArmature(varesk::skeletal::ArmatureManager::get_instance().requireArmature(scenario.mapArmature)),
      _provincesArmature(_mapArmature->requireChildArmature("Provinces")) {
    // The first call covers the container itself, the second everything that hangs in it.
    _mapContainer->set_mouseEnabled(false);
    _mapContainer->set_mouseChildren(false);

    const auto island =
        _mapContainer->addNew<platform::Bitmap>(platform::Assets::getBitmapData(Scenery::islandOf(scenario)));
    // An island larger than the screen gets a negative offset and sticks out equally on both
    // sides.
    island->set_position((DEF::SCREEN_WIDTH - island->get_width()) / 2, (DEF::STAGE_HEIGHT - island->get_height()) / 2);

    _mapArmature->get_animation().stop();
    // Shares the island's left edge, but vertically allows for a screen-high area centred on the
    // stage: with a stage of 1000 and a screen of 800, y is 100.
    _mapArmature->get_display()->set_position(island->get_x(), (DEF::STAGE_HEIGHT - DEF::SCREEN_HEIGHT) / 2.0);
    _mapContainer->addChild(_mapArmature->get_display());

    // Has to come before updateProvinces, which colours the castle controllers made here.
    for (const Province& province : allProvinces()) buildProvince(province);
    updateProvinces();
}

void RealmMapView::buildProvince(const Province& province) {
    const std::string& id = province.id;
    _castleActivity[id] = holder(id + "Activity").addNew<CastleActivity>();

    // The label is filled once and its controller dropped; the view stays behind in the holder.
    StateStrategicMap_ProvinceInfo label;
    label.update(province);
    holder(id + "Info").addChild(label.get_view());

    const auto arrows = _provincesArmature->requireChildArmature(id + "Arrows");
    for (const std::string& neighbour : province.getNeighbours()) {
        // Keyed by direction: neighbours P1 and P2 that list each other get two arrows, P1 to P2
        // and P2 to P1.
        _mapArrowControllers.try_emplace({id, neighbour}, arrows->requireChildArmature(neighbour));
    }
    _provinceControllers.try_emplace(id, _provincesArmature->requireChildArmature(id));
    buildGateway(province);
}

void RealmMapView::buildGateway(const Province& province) {
    const std::string boneName = province.id + "Gateway";
    if (province.gatewayTo.empty()) {
        // The art may or may not have a gateway bone for a province that leads nowhere. holder
        // requires the bone, so it is looked up first.
        if (_provincesArmature->getBone(boneName)) holder(boneName).set_visible(false);
        return;
    }
    // The reference holds until the next emplace_back, which may move the vector's elements.
    Gateway& gateway = _gateways.emplace_back(_provincesArmature->requireChildArmature(boneName), province.gatewayTo);
    // Set for good: the player's provinces change hands only in a duel, which replaces the map.
    const bool owned = _player.strategicInfo->ownsProvince(province.id);
    // The first flag is what toggleGateways switches. The second remembers ownership, so that
    // switching the gateways back on leaves those of other factions shut.
    gateway.set_enabled(owned);
    gateway.set_shouldBeEnabled(owned);
}

platform::Sprite& RealmMapView::holder(const std::string& boneName) const {
    return *_provincesArmature->requireChildArmature(boneName)->get_display();
}

// Null when the two provinces are not neighbours. The pointer stays good as the map's entries do
// not move.
MapArrowArmatureController* RealmMapView::findArrow(const std::string& from, const std::string& to) {
    const auto found = _mapArrowControllers.find({from, to});
    return found == _mapArrowControllers.end() ? nullptr : &found->second;
}

void RealmMapView::updateProvinces() {
    _attackableProvinces = StrategicInfoUtils::getAttackableProvinces(_player);
    // In these two scenarios every castle gets the flag, elsewhere just the player's own.
    const bool allAnimated = _scenario.id == "ASGARD" || _scenario.id == "GREEK";
    for (auto& [id, castle] : _provinceControllers) {
        const FactionMember& owner = ownerOf(id);
        castle.setColor(owner.color, allAnimated || &owner == &_player);
    }
}

void RealmMapView::updateCastleActivity() {
    for (const Province& province : allProvinces()) {
        const FactionMember& owner = ownerOf(province.id);
        // A province without neighbours does not count as being on a border.
        const bool onBorder = std::ranges::any_of(
            province.getNeighbours(), [&](const std::string& neighbour) { return &ownerOf(neighbour) != &owner; });
        // Inland castles aim for 0, and so does a timer whose progress is negative.
        const double progress = onBorder ? std::max(owner.strategicInfo->get_actionTimer().get_progress(), 0.0) : 0;
        // Rounded up so that the least progress already shows: 0.25 gives 2.5 and so 3 steps of
        // 10, while 0 stays 0.
        _castleActivity.at(province.id)->adjustActivity(platform::toInt(std::ceil(progress * FULL_ACTIVITY)));
    }
}

void RealmMapView::toggleArrows(bool on) {
    for (auto& [link, arrow] : _mapArrowControllers) {
        const auto& [from, to] = link;
        if (!_player.strategicInfo->ownsProvince(from)) continue;
        // Hiding does not ask whether the target is attackable, because the list may have changed
        // since the arrows were shown. Showing only adds, so arrows drawn for an older list need a
        // call with false first.
        if (!on) {
            arrow.hide();
            _provinceControllers.at(to).hideBorder();
        } else if (isAttackable(to)) {
            arrow.show();
            _provinceControllers.at(to).showBorder();
        }
    }
}

void RealmMapView::toggleGateways(bool on) {
    for (Gateway& gateway : _gateways) gateway.set_enabled(on && gateway.get_shouldBeEnabled());
}

void RealmMapView::playButton(const std::string& provinceId, std::string_view movement) {
    _provincesArmature->requireChildArmature(provinceId + "Button")->get_animation().gotoAndPlay(movement);
}

void RealmMapView::updateSelectedProvince(const std::optional<std::string>& provinceId) {
    // Without this, repeated calls for the same province would restart its "over" animation.
    if (provinceId == _selectedProvince) return;
    if (_selectedProvince) playButton(*_selectedProvince, "idle");
    if (provinceId) playButton(*provinceId, "over");
    _provincesArmature->get_display()->set_buttonMode(provinceId.has_value());
    _selectedProvince = provinceId;
}

void RealmMapView::onProvinceAttacked(const std::string& provinceId, const FactionMember& attacker) {
    // Works on a copy, because the call resets the field that holds the id.
    if (const auto previous = _provinceUnderAttack) onProvinceAttackEnded(*previous);
    playButton(provinceId, "over");
    _provinceUnderAttack = provinceId;
    for (const std::string& from : attacker.strategicInfo->get_provinces()) {
        MapArrowArmatureController* arrow = findArrow(from, provinceId);
        // Provinces of the attacker that do not border the target have no arrow to it.
        if (!arrow) continue;
        arrow->show();
        // The timer belongs to the scope, which destroy clears before it disposes of the armature.
        platform::delayedCall(_scope, ATTACK_ARROW_SECONDS, [arrow] { arrow->hide(); });
    }
    _battleSfx = holder(provinceId + "Button").addNew<SfxSprite>("Sprites/UI/BattleIcon");
    _battleSfx->show();
}

void RealmMapView::onProvinceAttackEnded(const std::string& provinceId) {
    // A late end for a battle that another has replaced is ignored, so the new one keeps its icon.
    if (!isUnderAttack(provinceId)) return;
    playButton(provinceId, "idle");
    _provinceUnderAttack.reset();
    std::exchange(_battleSfx, nullptr)->hide();
}

bool RealmMapView::isAttackable(const std::string& provinceId) const {
    return std::ranges::count(_attackableProvinces, provinceId) > 0;
}

std::optional<std::string> RealmMapView::determineProvinceId(platform::Point point) const {
    for (const Province& province : allProvinces()) {
        if (holder(province.id).hitTestPoint(point.x, point.y)) return province.id;
    }
    return std::nullopt;
}

std::optional<std::string> RealmMapView::determineGatewayId(platform::Point point) const {
    for (const Gateway& gateway : _gateways) {
        // Shut gateways are passed over here, though rectangleOverlaps counts them.
        if (gateway.get_enabled() && gateway.get_castle().hitTestPoint(point.x, point.y)) return gateway.gotoScenario;
    }
    return std::nullopt;
}

bool RealmMapView::rectangleOverlaps(const platform::Rectangle& rectangle) const {
    const auto meets = [&](const platform::DisplayObject& castle) {
        // The bounds are in the container's own coordinates, which match the stage's as long as
        // the view sits unscaled in its corner.
        return castle.getBounds(*_mapContainer).intersects(rectangle);
    };
    return std::ranges::any_of(allProvinces(), [&](const Province& province) { return meets(holder(province.id)); }) ||
           std::ranges::any_of(_gateways, [&](const Gateway& gateway) { return meets(gateway.get_castle()); });
}

platform::Point RealmMapView::castlePoint(const std::string& provinceId) const {
    // The offset is in the castle's own coordinates, so any scaling above it applies to the 20 as
    // well.
    return holder(provinceId).localToGlobal({0, 20});
}

void RealmMapView::destroy() {
    _scope.clear();
    for (const auto& [id, activity] : _castleActivity) activity->destroy();
    // The clock is shared, so this takes off whatever else is running on it too.
    varesk::skeletal::WorldClock::clock().clear();
    _mapArmature->dispose();
}

}  // namespace currentGame
