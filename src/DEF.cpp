/*
 * Offers the program's version, links, ids and credits as plain functions, so that callers need
 * not know about the launch settings behind nearly all of them. The settings are consulted on each
 * call, and the strings are handed out as copies.
 */
#include "DEF.h"

#include <fmt/format.h>

#include "platform/services/LaunchSettings.h"
#include "platform/services/Links.h"

namespace DEF {
namespace {

const platform::LaunchSettings& settings() {
    return platform::LaunchSettings::get_instance();
}

}  // namespace

std::string_view GAME_VERSION() {
    // Fixed when the program is built, unlike the values below.
    return CORVANTIS_VERSION;
}

std::string APP_PACKAGE() {
    return settings().appPackage;
}

std::string APP_URL() {
    return settings().storeUrl;
}

std::string PLAY_MORE_GAMES_URL() {
    return platform::withReferrer(settings().gamesPortalUrl);
}

std::string VARESK_GAMES_URL() {
    return platform::withReferrer(settings().makerUrl);
}

std::string SPONSOR_URL() {
    // Leads to the maker's site, referrer included, as FREE_GAMES_URL does.
    return VARESK_GAMES_URL();
}

std::string FREE_GAMES_URL() {
    return VARESK_GAMES_URL();
}

std::string ANALYTICS_ID() {
    return settings().analyticsId;
}

std::string ANALYTICS_URL() {
    return settings().analyticsSite;
}

std::string KEEN_ID() {
    return settings().eventProjectId;
}

std::string KEEN_WRITE_KEY() {
    return settings().eventWriteKey;
}

std::string ABOUT() {
    const platform::Credit& maker = settings().makerCredit;
    const platform::Credit& music = settings().musicCredit;
    const platform::Credit& sound = settings().soundCredit;
    // Placeholders are filled in order: two for the maker, whose title is not shown, and three
    // each for music and sound.
    return fmt::format(
        "\tMade by {}\r\n\t{}\r\n\r\n"
        "\tMusic: \"{}\" by {}\r\n\t{}\r\n\r\n"
        "\tSound effects: {} by {}\r\n\t{}\r\n",
        maker.author, maker.site, music.title, music.author, music.site, sound.title, sound.author, sound.site);
}

}  // namespace DEF
