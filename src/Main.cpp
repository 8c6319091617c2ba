/*
 * Puts the game's root object on the stage, starts the services and then runs the screens frame by
 * frame. The constructor only subscribes to the moment of being added to the stage, and init()
 * does the real work then. It creates the state manager before subscribing to the frame event,
 * because simpleUpdate() uses it without a check.
 */
#include "Main.h"

#include "DEF.h"
#include "currentGame/achievements/AchievementCatalogue.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/notifications/LocalNotificationEnum.h"
#include "currentGame/powerups/PowerUpManager.h"
#include "currentGame/states/boot/StatePreBoot.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/assets/Assets.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "varesk/facades/AchievementsFacade.h"
#include "varesk/facades/AdsFacade.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/facades/CrashFacade.h"
#include "varesk/facades/LocalNotificationsFacade.h"
#include "varesk/facades/ShareFacade.h"
#include "varesk/statelib/StateManager.h"

using namespace varesk;
using platform::Event;

constexpr const char* LOADING_PICTURE = "ui/img/loadingScreen.png";

// Asks for the same picture that init() shows, so the decoding begun here serves that bitmap.
void Main::prepareFirstFrame() {
    platform::Assets::getBitmapData(LOADING_PICTURE)->decodeAhead();
}

std::shared_ptr<Main> Main::main() {
    CrashFacade::get_instance().init();
    return platform::Stage::get_instance().addNew<Main>();
}

Main::Main() {
    _scope += addEventListener(Event::ADDED_TO_STAGE, [this] { init(); });
}

// Defined here because the header only forward-declares StateManager, and the unique_ptr needs the
// complete type to delete it.
Main::~Main() = default;

void Main::init() {
    // The exchange sets the flag and returns its old value, so being added to the stage again does
    // not build a second state manager or repeat the subscriptions.
    if (std::exchange(_inited, true)) return;
    ShareFacade::get_instance().init();

    // It stays for the whole run and shows wherever no screen draws.
    addNew<platform::Bitmap>(platform::Assets::getBitmapData(LOADING_PICTURE));
    _stateManager = std::make_unique<StateManager>(*this);
    _stateManager->init(std::make_shared<currentGame::StatePreBoot>(), std::make_unique<currentGame::GameState>(),
                        {.keyboard = true});
    currentGame::installSoundCatalogue();
    _stateManager->addAlwaysUpdatable(currentGame::PowerUpManager::get_instance());
    currentGame::TutorialManager::get_instance().init(*this);
    addSideBars();

    AnalyticsFacade::get_instance().init(DEF::ANALYTICS_ID(), DEF::ANALYTICS_URL());
    currentGame::installAchievementCatalogue();
    AchievementsFacade::get_instance().init();
    AdsFacade& ads = AdsFacade::get_instance();
    ads.config(60, 2);
    ads.showBanner(AdType::ADMOB);
    ads.showPermanentBanner(*this, DEF::PLAY_MORE_GAMES_URL());
    LocalNotificationsFacade::get_instance().init(currentGame::LOCAL_NOTIFICATION_NAMES);

    _scope += addEventListener(Event::ENTER_FRAME, [this] { simpleUpdate(); });
}

void Main::addSideBars() {
    // The bars cover x from -480 to 0 and from 480 to 960, which leaves the 480 wide stage between
    // them free.
    for (const int left : {-DEF::SCREEN_WIDTH, DEF::SCREEN_WIDTH}) {
        platform::Graphics& bar = addNew<platform::Shape>()->get_graphics();
        bar.beginFill(0x000000);
        bar.drawRect(left, 0, DEF::SCREEN_WIDTH, DEF::STAGE_HEIGHT);
        bar.endFill();
    }
}

void Main::simpleUpdate() {
    // Updating comes first so that the painted frame shows the state just reached.
    _stateManager->update();
    _stateManager->paint();
}
