#pragma once

#include <string>
#include <string_view>

/// The game's global constants. What differs between installations (addresses, account ids, keys, credits) is read
/// from the launch settings and is empty by default.
namespace DEF {

inline constexpr std::string_view GAME_NAME = "Corvantis";
inline constexpr std::string_view KEEN_NAME = "Corvantis";
/// This build's version, as `--version` gives it; the saved game names it.
std::string_view GAME_VERSION();

/// The design area, which is the top of the stage.
inline constexpr int SCREEN_WIDTH = 480;
inline constexpr int SCREEN_HEIGHT = 720;
inline constexpr int NATIVE_WIDTH = 480;
inline constexpr int NATIVE_HEIGHT = 720;
/// The whole stage; backgrounds fill it.
inline constexpr int STAGE_HEIGHT = 800;

inline constexpr double DEPLOY_PANEL_HIDE_PERCENT = 0.61;
inline constexpr double EXPLORE_PANEL_HIDE_PERCENT = 0.7;
inline constexpr double UNIT_SCALE_IN_UI = 0.6;
inline constexpr double UNIT_SCALE_IN_DETAIL = 1;

inline constexpr int REWARDS_INITIAL_COINS = 10;
inline constexpr double REWARDS_FREE_REWARD_PROBABILITY = 0.01;
inline constexpr int REWARDS_REWARD_SHOWTIME_SECONDS = 30;
inline constexpr int REWARDS_MIN_REWARD_APPEARS = 60;
inline constexpr int REWARDS_MAX_REWARD_APPEARS = 240;
inline constexpr int REWARDS_DIAMONDS_TO_HOURS_RATIO = 60;
/// In milliseconds.
inline constexpr int DIAMONDS_PURCHASE_TIME_GAP = 600'000;

std::string APP_PACKAGE();
std::string APP_URL();
std::string PLAY_MORE_GAMES_URL();
std::string VARESK_GAMES_URL();
std::string SPONSOR_URL();
std::string FREE_GAMES_URL();
std::string ANALYTICS_ID();
std::string ANALYTICS_URL();
std::string KEEN_ID();
std::string KEEN_WRITE_KEY();
/// Who made the game, its music and its sounds.
std::string ABOUT();

}  // namespace DEF
