/*
 * Checks the two ways out of the game, sharing and rating, by their effects outside it. A shared
 * screenshot must leave a picture in the data folder, a text on the clipboard and a notice on the
 * stage, and a rating must open one page in a fake browser.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/Graphics.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "support/FakeBrowser.h"
#include "support/PrivateDesktop.h"
#include "support/StageDriver.h"
#include "varesk/facades/RatingsFacade.h"
#include "varesk/facades/ShareFacade.h"

namespace varesk {
namespace {

namespace fs = std::filesystem;
using platform::LaunchSettings;

TEST(ShareFacade, SavesAPictureOfTheStageAndCopiesTheMessage) {
    support::StageDriver driver;
    driver.capture();  // Starts the video system, which holds the clipboard.
    const auto view = driver.stage().addNew<platform::Sprite>();
    view->get_graphics().beginFill(0x2A78D0);
    // Reaches from -100 to 900, beyond both sides of the stage, yet the picture must measure 480
    // by 800. The band is 100 high, so the pixel at y 50 is opaque and the one at y 150 is empty.
    view->get_graphics().drawRect(-100, 0, 1000, 100);
    ShareFacade::get_instance().init();
    ShareFacade::get_instance().shareScreenshot(*view, "Corvantis", "Get it now!\n");

    const platform::BitmapData picture(
        fs::directory_iterator(LaunchSettings::get_instance().dataFolder / "shared")->path());
    EXPECT_EQ(picture.get_rect(), (platform::Rectangle{0, 0, 480, 800}));
    EXPECT_EQ(picture.getPixel32(470, 50), 0xFF2A78D0);
    EXPECT_EQ(picture.getPixel32(470, 150), 0U);
    // SDL hands over a copy of the text that the caller has to release with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(clipboard.get(), "Get it now!");
    driver.step();
    EXPECT_TRUE(driver.shows("The picture is saved in"));
}

TEST(RatingsFacade, HandsTheBrowserTheGamesOwnPageIfThatIsAWebAddress) {
    const support::FakeBrowser browser;
    // The empty address and the file address must open nothing, so only the third appears in the
    // browser's list. The name passed to redirectToStore does not appear there either.
    for (const char* storeUrl : {"", "file:///etc/passwd", "https://store.example/corvantis"}) {
        LaunchSettings::get_instance().storeUrl = storeUrl;
        RatingsFacade::get_instance().redirectToStore("another.game");
    }
    EXPECT_EQ(browser.takeOpened(), "https://store.example/corvantis\n");
}

}  // namespace
}  // namespace varesk
