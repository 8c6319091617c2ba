// TMX maps, from the file to a battle map with its buildings and units.
#include "currentGame/map/LevelMap.h"
#include "currentGame/map/MapElementsContainer.h"
#include "fuzz/FuzzTarget.h"
#include "platform/assets/Assets.h"
#include "platform/tilemap/TiledMap.h"
#include "support/HexMaps.h"
#include "support/game/FixtureRealm.h"

std::vector<std::string> fuzz::prepare() {
    support::enterHexRealm();
    const support::MapSketch small{.rows = {".f~", "m-+"}, .zones = {"1 2"}, .units = {{"INFANTRY", "player1", 0, 0}}};
    return {platform::Assets::getText("maps/skirmish.tmx"), small.toTmx()};
}

void fuzz::run(std::string_view input) {
    // Saved under an id because both readers below take the map by id, not by text.
    const std::string id = support::saveMapText(std::string(input));
    // Loading and drawing come first and by themselves, so a map refused here does not cost the
    // setup of a realm.
    if (!accepts([&] { platform::TiledMap::load(id)->render(); })) return;
    support::enterFixtureRealm();
    // A map that can be drawn may still be refused as a battle map, so this step has its own
    // `accepts`.
    accepts([&] {
        const auto container = std::make_shared<currentGame::MapElementsContainer>();
        std::make_shared<currentGame::LevelMap>()->init(container, id, "cpu1");
    });
}
