#pragma once

#include "platform/assets/Assets.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace support {

/// Registers the armatures of tests/fixtures/rigs, which the build cooks, under the skeleton and atlas name "ui".
inline varesk::skeletal::ArmatureManager& loadFixtureRigs() {
    platform::Assets::get_instance().addRoot("fixtures/rigs");
    auto& armatures = varesk::skeletal::ArmatureManager::get_instance();
    armatures.parseData("img/ui_output/skeleton.xml", "img/ui_output/texture.xml", "img/ui_output/texture.png");
    return armatures;
}

}  // namespace support
