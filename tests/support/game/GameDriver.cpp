/*
 * Starts, steps and ends the game within the test process. Starting runs frames until no passing
 * screen is current, and ending destroys the singletons, after which the game can be launched
 * again. The driver holds the program weakly, so it notices when the game is gone.
 */
#include "support/game/GameDriver.h"

#include <gtest/gtest.h>

#include "Main.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/core/TypeName.h"

namespace support {
namespace {

constexpr double FADE_SECONDS = 0.6;

/// Screens that move on by themselves.
bool isPassing(const std::string& name) {
    // A new screen that leaves by itself belongs here, or start would stop at it.
    return name == "StatePreBoot" || name == "StateBoot" || name == "StateInitAssets" || name == "StateInitScenario" ||
           name == "StateStrategicBackground";
}

}  // namespace

GameDriver::GameDriver()
    : _errorListener(platform::listenToUncaughtErrors(
          [](const std::exception& error) { ADD_FAILURE() << "uncaught: " << error.what(); })) {}

GameDriver::~GameDriver() {
    kill();
}

void GameDriver::launch() {
    _main = Main::main();
}

void GameDriver::start() {
    launch();
    if (!runUntil([this] { return !isPassing(currentName()); })) throw platform::Error("stuck in {}", currentName());
    runFor(2 * FADE_SECONDS);
}

void GameDriver::close() {
    stage().end();
    // One frame lets the game react to its end before the singletons go.
    step();
    kill();
}

void GameDriver::kill() {
    platform::destroySingletons();
}

void GameDriver::reopen(std::chrono::milliseconds away) {
    close();
    // Time passes while no game is running, so the new one finds it on starting.
    platform::Clock::get_instance().advance(away.count());
    start();
}

void GameDriver::skip(std::chrono::milliseconds time) {
    platform::Clock::get_instance().advance(time.count());
    runFor(1);
}

varesk::StateManager& GameDriver::screens() {
    const auto main = _main.lock();
    if (!main) throw platform::Error("the game is not running");
    return main->get_stateManager();
}

std::string GameDriver::currentName() {
    const varesk::State& state = *screens().get_state();
    const std::string name = platform::typeName(typeid(state));
    // "campaign::StateMap" gives "StateMap". Without a colon rfind gives npos, which plus one is
    // 0, and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

void GameDriver::waitFor(const std::string& screenName, double seconds) {
    if (!runUntil([&] { return currentName() == screenName; }, seconds)) {
        throw platform::Error("waited for {}, but the screen is {}", screenName, currentName());
    }
    runFor(FADE_SECONDS);
}

}  // namespace support
