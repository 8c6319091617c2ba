#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "currentGame/provinces/Gateway.h"
#include "currentGame/ui/armatureControllers/MapArrowArmatureController.h"
#include "currentGame/ui/armatureControllers/ProvinceArmatureController.h"
#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

namespace currentGame {

class CastleActivity;
class FactionMember;
class Province;
class Scenario;
class SfxSprite;

/// The picture of a realm: its island, and on it the castles, labels, arrows, gateways and the battle being fought.
/// It takes no input itself, but says what lies at a point of the stage. art/maps/README.md lists the bones it needs.
class RealmMapView {
public:
    RealmMapView(const FactionMember& player, const Scenario& scenario);

    /// As large as the stage, and meant for its corner.
    const platform::SpritePtr& get_view() const { return _mapContainer; }
    varesk::skeletal::Armature& get_provincesArmature() const { return *_provincesArmature; }

    /// Recolours the castles, and works out which of them the player can attack.
    void updateProvinces();
    /// Moves each castle's gauge a step towards its owner's organization; only castles on a border stir.
    void updateCastleActivity();
    /// The arrows from the player's provinces to those within reach, and the borders of these.
    void toggleArrows(bool on);
    void toggleGateways(bool on);
    void playButton(const std::string& provinceId, std::string_view movement);
    /// Highlights one province in place of the last, or none.
    void updateSelectedProvince(const std::optional<std::string>& provinceId = {});

    /// Marks a province as a battlefield, in place of any other, and points the attacker's arrows at it for a while.
    void onProvinceAttacked(const std::string& provinceId, const FactionMember& attacker);
    void onProvinceAttackEnded(const std::string& provinceId);

    bool isAttackable(const std::string& provinceId) const;
    bool isUnderAttack(const std::string& provinceId) const { return provinceId == _provinceUnderAttack; }
    const std::vector<Gateway>& get_gateways() const { return _gateways; }

    /// The first province whose castle's bounding box holds the stage point.
    std::optional<std::string> determineProvinceId(platform::Point point) const;
    /// The realm behind the enabled gateway at the stage point.
    std::optional<std::string> determineGatewayId(platform::Point point) const;
    /// Whether a rectangle of the stage meets a castle or a gateway.
    bool rectangleOverlaps(const platform::Rectangle& rectangle) const;
    /// The stage point of a castle's door.
    platform::Point castlePoint(const std::string& provinceId) const;

    /// Ends the animations. The view is of no use afterwards.
    void destroy();

private:
    using Link = std::pair<std::string, std::string>;

    void buildProvince(const Province& province);
    void buildGateway(const Province& province);
    platform::Sprite& holder(const std::string& boneName) const;
    MapArrowArmatureController* findArrow(const std::string& from, const std::string& to);

    const FactionMember& _player;
    const Scenario& _scenario;
    platform::SpritePtr _mapContainer;
    /// Never on the clock: only the armatures in it that have to move are.
    std::shared_ptr<varesk::skeletal::Armature> _mapArmature, _provincesArmature;

    std::map<std::string, ProvinceArmatureController> _provinceControllers;
    std::map<Link, MapArrowArmatureController> _mapArrowControllers;
    std::map<std::string, std::shared_ptr<CastleActivity>> _castleActivity;
    std::vector<Gateway> _gateways;
    std::vector<std::string> _attackableProvinces;

    std::optional<std::string> _selectedProvince, _provinceUnderAttack;
    std::shared_ptr<SfxSprite> _battleSfx;
    platform::Scope _scope;
};

}  // namespace currentGame
