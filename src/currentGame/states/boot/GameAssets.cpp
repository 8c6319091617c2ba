/*
 * Loads what the screens share: pictures, skeletal animations and the tables that hold for every
 * realm. Animations go into the common `ArmatureManager` and tables into their config singletons,
 * where later code looks them up by name or id.
 */
#include "currentGame/states/boot/GameAssets.h"

#include "currentGame/config/DefinitionTables.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/states/campaign/Scenery.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace currentGame {

using varesk::skeletal::ArmatureManager;

void preloadPictures() {
    using platform::Assets;
    // The mark is put on the sheet before its preload is requested in the loop below.
    Assets::getBitmapData("img/units_output/texture.png")->markAsFigureSheet();
    for (const char* id :
         {"img/units_output/texture.png", "img/island_output/texture.png", "img/ui_output/texture.png",
          "img/kit/economy_wall.png", "img/kit/window.png", "ui/img/window_general.png", "ui/img/window_pause.png"}) {
        Assets::preload(id);
    }
    // The backdrop is prepared by `Scenery` itself, so it is not in the list above.
    Scenery::get_instance().prepareBackdrop();
}

void registerUiAnimations() {
    ArmatureManager::get_instance().parseData("img/ui_output/skeleton.xml", "img/ui_output/texture.xml",
                                              "img/ui_output/texture.png");
}

void registerMapAnimations() {
    ArmatureManager::get_instance().parseData("img/island_output/skeleton.xml", "img/island_output/texture.xml",
                                              "img/island_output/texture.png");
}

void registerUnitAnimations() {
    // Skeleton and atlas are parsed apart here, unlike in the UI and map steps: the one skeleton
    // serves all colours, while the same atlas is registered once for each entry of `COLORS`, with
    // the colour as its key.
    auto& armatures = ArmatureManager::get_instance();
    armatures.parseSkeleton("img/units_output/skeleton.xml");
    for (const char* color : FactionMember::COLORS) {
        armatures.parseTexture("img/units_output/texture.xml", "img/units_output/texture.png", color);
    }
}

// A realm's own tables are not read here but in `Scenario::loadConfig()`, from the folder that its
// row in the realm table gives.
void loadGlobalTables() {
    ScenariosConfig::get_instance().load("assets/config/Scenarios.csv");
    UnitsConfig::get_instance().load("assets/config/Units.csv");
    IdleResourcesConfig::get_instance().load("assets/config/Idle Resources.csv");
}

}  // namespace currentGame
