/*
 * Fills three credit entries from the launch settings and gives each a button that opens its link
 * and reports the visit. The constructor builds one Entry per credit and fill writes it into the
 * matching part of the layout. Only the maker's link passes through referredHomePage; the other
 * two open as the settings give them.
 */
#include "currentGame/states/controllers/stateSettings/StateSettings_AboutController.h"

#include <string>

#include "platform/services/LaunchSettings.h"
#include "platform/services/Links.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/controls/Text.h"
#include "varesk/facades/AnalyticsFacade.h"

namespace currentGame {

namespace {

using namespace platform::toolkit;

struct Entry {
    std::string work, author, site;
    std::string url, pageName;
};

void fill(Component& view, const Entry& entry) {
    view.require<Text>("Work").set_text(entry.work);
    view.require<Text>("Author").set_text(entry.author);
    view.require<Text>("Site").set_text(entry.site);
    // The handler copies the entry, because the caller's is a temporary that is gone long before a
    // tap.
    view.require<Button>("Link").set_onClick([entry](UIEvent&) {
        platform::openLink(entry.url);
        varesk::AnalyticsFacade::get_instance().trackPageView("goToAbout-" + entry.pageName);
    });
}

/// The front page of a site, told where the visitor comes from.
std::string referredHomePage(std::string site) {
    // A slash is added only to a non-empty address that has no query and does not already end in
    // one.
    if (!site.empty() && !site.ends_with('/') && site.find('?') == std::string::npos) site += '/';
    return platform::withReferrer(site);
}

}  // namespace

StateSettings_AboutController::StateSettings_AboutController()
    : LayoutController("assets/ui/states/StateSettings/About.xml") {
    const platform::LaunchSettings& settings = platform::LaunchSettings::get_instance();
    const platform::Credit& maker = settings.makerCredit;
    const platform::Credit& music = settings.musicCredit;
    const platform::Credit& sound = settings.soundCredit;
    fill(require("MakerCredit"), {"A game by", maker.author, maker.site, referredHomePage(maker.url), "vaReskGames"});
    fill(require("MusicCredit"), {music.title, "by " + music.author, music.site, music.url, music.siteName});
    fill(require("SoundCredit"),
         {"Some sound effects from " + sound.title, "by " + sound.author, sound.site, sound.url, sound.siteName});
}

}  // namespace currentGame
