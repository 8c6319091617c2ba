/*
 * Tracks which large pictures are loaded, in one shared object. Both prepare methods compare the
 * wanted ids with the ones held, release the old and preload the new. takeBackdrop marks the
 * backdrop as used, so that the next prepareBackdrop draws again.
 */
#include "currentGame/states/campaign/Scenery.h"

#include <fmt/format.h>

#include <utility>

#include "currentGame/scenarios/Scenario.h"
#include "platform/assets/Assets.h"
#include "platform/core/Singleton.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {
namespace {

using platform::Assets;

constexpr int BACKDROP_COUNT = 3;

}  // namespace

Scenery& Scenery::get_instance() {
    return platform::singleton<Scenery>();
}

std::string Scenery::islandOf(const Scenario& realm) {
    return "img/island/" + realm.mapBackground + ".jpg";
}

std::string Scenery::townOf(const Scenario& realm) {
    return "img/towns/" + realm.mapBackground + ".png";
}

void Scenery::prepareRealm(const Scenario& realm) {
    const std::vector<std::string> wanted{islandOf(realm), townOf(realm)};
    if (wanted == _realmPictures) return;
    for (const std::string& id : std::exchange(_realmPictures, wanted)) Assets::release(id);
    for (const std::string& id : wanted) Assets::preload(id);
}

void Scenery::prepareBackdrop() {
    // The flag ends up set either way: if it was set already, the earlier choice still waits for
    // its duel and stands.
    if (std::exchange(_backdropIsUnused, true)) return;
    const std::string next =
        fmt::format("img/backgrounds/background{:02}.png", varesk::RandomHelper::_int(1, BACKDROP_COUNT));
    // Drawing the same picture again keeps it loaded.
    if (next == _backdrop) return;
    Assets::release(std::exchange(_backdrop, next));
    Assets::preload(next);
}

std::string Scenery::takeBackdrop() {
    prepareBackdrop();
    _backdropIsUnused = false;
    return _backdrop;
}

}  // namespace currentGame
