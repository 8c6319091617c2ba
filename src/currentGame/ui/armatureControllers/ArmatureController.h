#pragma once

#include <memory>
#include <utility>

namespace varesk::skeletal {
class Armature;
}

namespace currentGame {

/// Drives one of the armatures that are nested in a realm's map.
class ArmatureController {
public:
    explicit ArmatureController(std::shared_ptr<varesk::skeletal::Armature> armature)
        : _armature(std::move(armature)) {}

protected:
    std::shared_ptr<varesk::skeletal::Armature> _armature;
};

}  // namespace currentGame
