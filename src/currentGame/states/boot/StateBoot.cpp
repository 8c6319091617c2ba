/*
 * Shows a report button while the saved game and the large pictures start loading, then moves on
 * to `StateInitAssets`. A deadline in `_waitUntilTime` drives the screen: `init()` sets it,
 * `update()` compares it with the clock, and a click pushes it back. The click also starts a chain
 * from the sending picture through a delayed upload to the sent picture. Two static helpers apart
 * from this flow replace the saved game.
 */
#include "currentGame/states/boot/StateBoot.h"

#include "DEF.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/states/boot/GameAssets.h"
#include "currentGame/states/boot/StateInitAssets.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "varesk/facades/CrashFacade.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {

namespace {

// The longer wait counts from the click and replaces the first one: a click 1.5 seconds into the
// wait ends the screen 11.5 seconds after the wait began.
constexpr std::int64_t WAIT_MS = 2000, WAIT_AFTER_REPORT_MS = 10000;
constexpr double UPLOAD_DELAY_SECONDS = 1;

constexpr const char* REPORT_PICTURE = "assets/ui/img/bugReport1.png";
constexpr const char* SENDING_PICTURE = "assets/ui/img/bugReport2.png";
constexpr const char* SENT_PICTURE = "assets/ui/img/bugReport3.png";

/// A game that was set up and not played yet. Paste the record of a problem report here to load that instead.
constexpr std::string_view EMBEDDED_RECORD = R"({
    "globalIncomePerScenario": "bh", "market": [], "scenariosIdleInfo": "bh", "hasLegacyIdleInfo": false,
    "settings": "cy29:currentGame.settings.Settingsg",
    "firstPlay": false, "processLegacySavegame": false, "alreadyRated": false, "team": "", "battleInProgress": null,
    "unlockedScenarios": ["MAIN"], "invadingFromScenario": null, "playSessions": 1, "premiumCoins": 10, "maxScore": 0,
    "restartCoins": 0, "adsEnabled": true, "onGoingTutorial": false, "coins": 0, "initialSessionDate": null,
    "timeNextDiamondRefillAvailable": 0, "currentScenario": "MAIN", "idleInfo": "bh"
})";

/// Makes the picture the holder's only content, centred on the holder's origin.
void showPicture(platform::Sprite& holder, std::string_view assetId) {
    // Clearing first lets the same holder change from the sending to the sent picture.
    holder.removeChildren();
    // Keeps what follows the last slash, so "assets/ui/img/bugReport1.png" gives "bugReport1.png".
    // Without a slash `rfind()` returns `npos`, which plus 1 wraps to 0 and keeps the whole id.
    holder.set_name(std::string(assetId.substr(assetId.rfind('/') + 1)));
    const auto bitmap = holder.addNew<platform::Bitmap>(platform::Assets::getBitmapData(assetId));
    // Only x is shifted: a picture 300 wide spans -150 to 150.
    bitmap->set_x(-bitmap->get_width() / 2);
}

}  // namespace

void StateBoot::init(const platform::SpritePtr& container) {
    State::init(container);
    _gameNotLoadingButton = addPicture(REPORT_PICTURE);
    _gameNotLoadingButton->set_buttonMode(true);
    _scope += _gameNotLoadingButton->addEventListener(platform::MouseEvent::CLICK, [this] { onClick(); });
    GameStateController::get_instance().load();
    preloadPictures();
    // Set last, so the time spent in the calls above does not shorten the wait.
    _waitUntilTime = platform::runTime() + WAIT_MS;
}

int StateBoot::update() {
    // The deadline itself still counts as waiting; the first frame after it leaves.
    if (platform::runTime() <= _waitUntilTime) return CONTINUE;
    _nextState = std::make_shared<StateInitAssets>();
    return NEXT_AND_DESTROY;
}

void StateBoot::destroy() {
    // Nothing to take down when the screen never started, or has already gone.
    if (const auto button = std::exchange(_gameNotLoadingButton, nullptr)) button->removeFromParent();
    State::destroy();
}

platform::SpritePtr StateBoot::addPicture(std::string_view assetId) {
    auto holder = _parent->addNew<platform::Sprite>();
    holder->set_x(DEF::SCREEN_WIDTH * 0.5);
    showPicture(*holder, assetId);
    return holder;
}

void StateBoot::onClick() {
    _waitUntilTime = platform::runTime() + WAIT_AFTER_REPORT_MS;
    _gameNotLoadingButton->set_visible(false);
    _reportStatus = addPicture(SENDING_PICTURE);
    // Leaves the sending picture up for a second before the upload starts, well within the 10
    // seconds that the click allows. The call is tied to `_scope`, like the click listener.
    platform::delayedCall(_scope, UPLOAD_DELAY_SECONDS, [this] { uploadSavegame(); });
}

void StateBoot::uploadSavegame() {
    // The picture outlives this screen, and so may the upload.
    const auto onUploadSaveGameComplete = [status = std::weak_ptr(_reportStatus)](const std::string&) {
        if (const auto holder = status.lock()) showPicture(*holder, SENT_PICTURE);
    };
    varesk::CrashFacade::get_instance().postError("Crash Reported by User", onUploadSaveGameComplete);
}

void StateBoot::loadExternalSave() {
    auto record = platform::Value::fromJson(EMBEDDED_RECORD);
    record.set("initialSessionDate", {});
    loadExternalObj(record);
}

void StateBoot::loadExternalObj(const platform::Value& record) {
    // The stored state is loaded first, then overwritten from the record and saved at once, so the
    // former save is replaced.
    auto& manager = varesk::GameStateManager::get_instance();
    manager.load();
    manager.get_gameState().fromObject(record);
    manager.save();
}

}  // namespace currentGame
