#pragma once

#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}
namespace varesk::skeletal {
class Armature;
}

namespace currentGame {

/// The portal beside a province's castle that leads to another realm, labelled with that realm's name.
class Gateway {
public:
    Gateway(std::shared_ptr<varesk::skeletal::Armature> gatewayArmature, std::string scenarioId);

    /// A disabled gateway is drawn at half opacity and is not tested for taps.
    bool get_enabled() const { return _enabled; }
    void set_enabled(bool enabled);

    /// The state to which the gateway returns whenever the player may attack.
    bool get_shouldBeEnabled() const { return _shouldBeEnabled; }
    void set_shouldBeEnabled(bool enabled) { _shouldBeEnabled = enabled; }

    /// The tap area.
    platform::DisplayObject& get_castle() const;

    const std::string gotoScenario;
    const std::shared_ptr<varesk::skeletal::Armature> armature;

private:
    bool _enabled = true;
    bool _shouldBeEnabled = true;
};

}  // namespace currentGame
