#include <benchmark/benchmark.h>

#include "currentGame/ai/idle/BaseIdleAIDirector.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Singleton.h"
#include "support/game/FixtureRealm.h"
#include "support/game/Veteran.h"
#include "varesk/gamestate/GameStateManager.h"

namespace {

using namespace currentGame;

void advance(std::int64_t milliseconds) {
    platform::Clock::get_instance().advance(milliseconds);
}

/// Leaves all four realms well played and saved, with MAIN loaded.
void playEveryRealm() {
    platform::destroySingletons();
    platform::Clock::get_instance().makeVirtual(1'780'000'000'000);
    support::loadShippedTables();
    GameState::current().powerRestart();
    for (const char* realm : {"ASGARD", "GREEK", "FROZEN", "MAIN"}) {
        support::enterFixtureRealm(realm);
        for (FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
            support::Veteran::buildUp(*member->strategicInfo->idleEngine);
        }
        GameStateController::get_instance().saveAllStrategicInfos();
    }
}

/// The member with every province, and so with the most to compute.
StrategicInfo& conqueror(const std::string& id) {
    FactionMember& member = support::member(id);
    auto& provinces = ProvincesManager::get_instance();
    for (const auto& province : provinces.allProvincesIds()) provinces.assignProvince(member, province, false);
    return *member.strategicInfo;
}

/// The argument is the seconds since the last tick: crediting a year must cost what a minute does.
void PlayerTick(benchmark::State& state) {
    playEveryRealm();
    IdleEngine& engine = *conqueror("player1").idleEngine;
    for (auto _ : state) {
        advance(state.range(0) * 1000);
        engine.update();
    }
}
BENCHMARK(PlayerTick)->Arg(60)->Arg(365 * 24 * 3600)->Iterations(100'000)->Unit(benchmark::kMicrosecond);

void ComputerTickWithIdleAI(benchmark::State& state) {
    playEveryRealm();
    StrategicInfo& info = conqueror("cpu1");
    for (auto _ : state) {
        advance(500);
        info.idleEngine->update();
        info.idleAIDirector->update();
    }
}
BENCHMARK(ComputerTickWithIdleAI)->Unit(benchmark::kMicrosecond);

/// A whole save, waited for as the game's end waits. The processor time is the encoding and writing; the wall time
/// adds the wait for the disk.
void SaveFourRealms(benchmark::State& state) {
    playEveryRealm();
    for (auto _ : state) {
        advance(1000);
        conqueror("player1").update();
        GameStateController::get_instance().save();
        benchmark::DoNotOptimize(varesk::GameStateManager::get_instance().finishSaves());
    }
    state.counters["bytes"] = static_cast<double>(GameState::current().toObject().toJson().size());
}
BENCHMARK(SaveFourRealms)->Unit(benchmark::kMillisecond);

/// The part of a save in the background that the game's thread does: the record is made there, and written elsewhere.
void SaveFourRealmsInBackground(benchmark::State& state) {
    playEveryRealm();
    for (auto _ : state) {
        advance(1000);
        conqueror("player1").update();
        GameStateController::get_instance().saveInBackground();
    }
}
BENCHMARK(SaveFourRealmsInBackground)->Unit(benchmark::kMillisecond);
/// One reading of the stored record, every snapshot decoded. A start reads it twice: to judge it, and for good.
void ReadFourRealms(benchmark::State& state) {
    playEveryRealm();
    const platform::Value stored = platform::Value::fromJson(GameState::current().toObject().toJson());
    for (auto _ : state) {
        GameState record;
        benchmark::DoNotOptimize(record.fromObject(stored));
    }
}
BENCHMARK(ReadFourRealms)->Unit(benchmark::kMillisecond);

}  // namespace
