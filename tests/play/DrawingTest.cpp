#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "currentGame/states/popups/StateConfirmationPopup.h"
#include "currentGame/states/popups/StatePreRateUsPopup.h"
#include "platform/app/InputTranslation.h"
#include "platform/app/Window.h"
#include "support/CountingPainter.h"
#include "support/WindowPixels.h"
#include "support/game/Veteran.h"

namespace currentGame {
namespace {

constexpr long long WHOLE_WINDOW = 480 * 800;

/// Plays with every frame drawn, as the game's window draws it, and now and then compares what the window shows with a
/// whole drawing of the same frame.
class DrawnPlay : public support::Veteran {
public:
    /// Each screen's frames that were drawn in part, and the pixels that each drew.
    std::map<std::string, std::vector<long long>> mended;
    /// Each screen's compared frames that were mended over still layers.
    std::map<std::string, int> comparedOverStill;
    bool wasWhole = false;
    int drawnFrames = 0;
    /// Compares every frame that draws, whole or not, with a whole drawing.
    bool comparesAll = false;

    /// Starts the late game, and closes its welcome-back summary after a second.
    void startOnTheMap() {
        saveLateGame();
        start();
        waitFor("StateInitialSummary");
        runFor(1);
        closeSummary();
        runFor(2);
    }

    void resizeWindow(int width, int height) {
        SDL_SetWindowSize(&window().get_handle(), width, height);
        resizeWindow();
    }

    void resizeWindow() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        platform::translateInput(event, window(), stage());
        wasWhole = false;
        step();
    }

    void leaveBy(const char* button) {
        tap(button);
        runFor(1);
    }

    /// After a rest, shrinks and grows the window in each axis, and back. The first frame at each size must show what
    /// a whole drawing at that size shows; it is drawn before the window's event of the change is heard, as a frame
    /// under X may be.
    void resizeAtRest() {
        const std::string screen = currentName();
        runFor(1);
        for (const auto& [width, height] : {std::pair{480, 640}, {480, 960}, {400, 960}, {560, 960}, {480, 800}}) {
            SDL_SetWindowSize(&window().get_handle(), width, height);
            const int drawnBefore = drawnFrames;
            step();
            EXPECT_EQ(drawnFrames, drawnBefore + 1) << screen << " at " << width << " x " << height;
            EXPECT_EQ(window().get_renderer().get_drawnArea(), 1LL * width * height) << screen << " drawn in part";
            EXPECT_TRUE(support::showsAsDrawnWhole(window(), stage(), "resized-" + screen)) << width << " x " << height;
            resizeWindow();
            runFor(0.5);
        }
    }

    const platform::TextureCache& textures() { return window().get_renderer().get_textures(); }

    void openPopup(std::shared_ptr<varesk::State> popup, const std::string& name) {
        screens().get_state()->openPopup(std::move(popup));
        waitFor(name);
    }

protected:
    void runFrame() override {
        Veteran::runFrame();
        platform::Renderer& renderer = window().get_renderer();
        if (!renderer.present(stage())) return;
        ++drawnFrames;
        if (comparesAll) {
            EXPECT_TRUE(support::showsAsDrawnWhole(window(), stage(), "uncovered-" + currentName())) << drawnFrames;
            return;
        }
        if (renderer.get_drawnArea() == 1LL * renderer.get_outputSize().x * renderer.get_outputSize().y) {
            wasWhole = true;
            return;
        }
        const std::string screen = currentName();
        auto& frames = mended[screen];
        frames.push_back(renderer.get_drawnArea());
        // A whole drawing to compare with puts the next frame on a fresh start, so a few are mended in a row first.
        constexpr std::size_t COMPARED_EVERY = 4;
        if (frames.size() % COMPARED_EVERY == 0) {
            comparedOverStill[screen] += renderer.get_stillCallCount() > 0;
            EXPECT_TRUE(support::showsAsDrawnWhole(window(), stage(), "mended-" + screen)) << frames.size();
        }
    }
};

long long medianOf(std::vector<long long> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// The highest container of `object` that does not hold `other`.
platform::DisplayObjectPtr screenHolding(const platform::DisplayObject& object, const platform::DisplayObject& other) {
    const platform::DisplayObject* step = &object;
    while (step->get_parent() && !step->get_parent()->contains(other)) step = step->get_parent();
    return const_cast<platform::DisplayObject*>(step)->shared_from_this();
}

TEST(Drawing, TheMapUnderTheEconomyIsNeitherRecordedNorDrawnAndShowsAgainWhenTheEconomyCloses) {
    DrawnPlay player;
    player.startOnTheMap();
    player.openEconomy();
    player.runFor(2);

    // The flags, the serpent and the arrows go on moving beneath, but nothing on the economy changes.
    player.drawnFrames = 0;
    player.runFor(3);
    EXPECT_EQ(player.drawnFrames, 0);
    const auto callsOfAPainting = [&] {
        support::CountingPainter painter;
        player.stage().paintShown(painter, {}, {0, 0, 480, 800});
        return painter.calls;
    };
    const int withMap = callsOfAPainting();
    const auto economy = screenHolding(*player.get("moneyText"), *player.get("OrganizationTimerContainer"));
    const std::vector<platform::DisplayObjectPtr> screens = economy->get_parent()->get_children();
    const auto beneath = std::ranges::find(screens, economy);
    ASSERT_NE(beneath, screens.begin());
    for (auto screen = screens.begin(); screen != beneath; ++screen) (*screen)->set_visible(false);
    EXPECT_EQ(callsOfAPainting(), withMap);
    for (auto screen = screens.begin(); screen != beneath; ++screen) (*screen)->set_visible(true);

    // Also in full screen, and where the stage's last column is covered by six tenths of a pixel only.
    for (const auto& [width, height] : {std::pair{1280, 1024}, {1920, 1080}, {605, 901}, {690, 1021}, {816, 1231}}) {
        player.resizeWindow(width, height);
        player.runFor(0.2);
        EXPECT_TRUE(player.stage().get_leftOutCovered()) << width << " x " << height;
        player.drawnFrames = 0;
        player.runFor(1);
        EXPECT_EQ(player.drawnFrames, 0) << "at rest again at " << width << " x " << height;
    }
    player.resizeWindow(480, 800);

    player.comparesAll = true;
    player.drawnFrames = 0;
    player.tap("closeButton");
    player.waitForMap();
    player.runFor(1);
    EXPECT_GT(player.drawnFrames, 0);
}

TEST(Drawing, TheMapKeepsItsTexturesUnderTheEconomyHoweverLongItRestsThere) {
    DrawnPlay player;
    player.startOnTheMap();
    const auto uploadsOfAClose = [&](double rest) {
        player.openEconomy();
        player.runFor(rest);
        const std::uint64_t before = player.textures().get_uploadCount();
        player.tap("closeButton");
        player.waitForMap();
        player.runFor(1);
        return player.textures().get_uploadCount() - before;
    };
    const std::uint64_t afterAMoment = uploadsOfAClose(2);
    // Longer than the 600 frames for which artwork that does not show is kept. Some of the map's figures change
    // meanwhile, but the rest of its texts and shapes, some twenty, must not be rasterised again.
    const std::uint64_t afterARest = uploadsOfAClose(12);
    EXPECT_LE(afterARest, afterAMoment + 5) << "uploads after a moment: " << afterAMoment;
}

TEST(Drawing, OnlyWhatChangedShowsWhatAWholeDrawingShowsOnEveryScreen) {
    DrawnPlay player;
    player.saveLateGame();
    player.start();
    player.waitFor("StateInitialSummary");
    player.resizeAtRest();
    player.closeSummary();
    player.runFor(2);
    player.resizeAtRest();

    player.openPopup(
        std::make_shared<StateConfirmationPopup>(ConfirmationTitle::INFO, "Wait", std::vector{ConfirmationResult::OK}),
        "StateConfirmationPopup");
    player.resizeAtRest();
    player.leaveBy("OkButton");
    player.openPopup(std::make_shared<StatePreRateUsPopup>(), "StatePreRateUsPopup");
    player.resizeAtRest();
    player.leaveBy("YesButton");
    player.waitFor("StateRateUsPopup");
    player.resizeAtRest();
    player.leaveBy("NoButton");
    player.waitFor("StateConfirmationPopup");
    player.leaveBy("OkButton");
    for (const auto& [opener, popup, closer] :
         {std::tuple{"SettingsButton", "StateSettings", "CloseButton"},
          {"FastTimerButton", "StateSpendPremiumCurrencyPopup", "NoButton"},
          {"premiumCoins/buyButton", "StateSpendRewardedVideoPopup", "NoButton"}}) {
        player.tap(opener);
        player.waitFor(popup);
        player.resizeAtRest();
        player.leaveBy(closer);
    }

    player.openEconomy();
    player.resizeAtRest();
    player.tap("trainTabButton");
    player.runFor(0.5);
    const platform::Point list = support::StageDriver::centreOf(*player.get("trainUnitsDockPoint"));
    for (int notch = 0; notch < 4; ++notch) player.wheel(list, -1);
    player.runFor(0.5);
    player.resizeWindow();
    EXPECT_TRUE(player.wasWhole) << "a resize draws the whole window";
    player.runFor(0.5);
    player.tap("closeButton");
    player.waitForMap();

    player.provokeDuel();
    player.resizeAtRest();
    ASSERT_TRUE(player.fight());
    player.resizeAtRest();
    player.leaveResult();

    for (const char* screen :
         {"StateInitialSummary", "StateStrategicMap", "StateConfirmationPopup", "StatePreRateUsPopup",
          "StateRateUsPopup", "StateSettings", "StateSpendPremiumCurrencyPopup", "StateSpendRewardedVideoPopup",
          "StateIdleTechTree", "StateStrategicBattle", "StateLevelWon"}) {
        EXPECT_GE(player.mended[screen].size(), 4U) << screen << " was drawn whole or not at all";
    }
    // The flags, the dial of the organisation and an arrow move; the rest of the map stands still.
    EXPECT_LT(medianOf(player.mended["StateStrategicMap"]), WHOLE_WINDOW / 10);
    // Beneath them lie the sea and the island, which are kept as one picture once they have stood still a while.
    EXPECT_GE(player.comparedOverStill["StateStrategicMap"], 4);
}

}  // namespace
}  // namespace currentGame
