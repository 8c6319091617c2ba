// Apart from the other map helpers, which the platform's tests use without the game.

#include "currentGame/states/boot/GameAssets.h"
#include "support/HexMaps.h"
#include "support/game/FixtureRealm.h"

namespace support {

void enterHexRealm() {
    loadFixtureTables();
    useHexFixtures();
    currentGame::loadGlobalTables();
    currentGame::registerUiAnimations();
    currentGame::registerUnitAnimations();
    enterFixtureRealm();
}

}  // namespace support
