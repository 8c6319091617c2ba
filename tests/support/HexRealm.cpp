// Apart from the other map helpers, which the platform's tests use without the game.

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/states/boot/GameAssets.h"
#include "support/FixtureRealm.h"
#include "support/HexMaps.h"

namespace support {

void enterHexRealm() {
    loadFixtureTables();
    useHexFixtures();
    currentGame::UnitsConfig::get_instance().load("assets/config/Units.csv");
    currentGame::registerUiAnimations();
    currentGame::registerUnitAnimations();
    enterFixtureRealm();
}

}  // namespace support
