// Reading a saved file as a start does: the text parsed, then judged and applied by the record. Its time must grow in
// proportion to the text, whatever its shape, up to the most that a file at the save's names is read for.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <string>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/gamestate/RecordLimits.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleResource.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Singleton.h"
#include "platform/storage/BoundedRead.h"
#include "support/game/FixtureRealm.h"
#include "support/game/Veteran.h"

namespace {

using namespace currentGame;
using platform::Value;

/// The shapes of the padding that makes a record of the size asked for.
enum Shape { MANY_ELEMENTS, MANY_NAMES };

/// A stored record of about `bytes`: a new game's, with an array of many small objects in a member that the record
/// keeps as it is, or with many names beside its members.
std::string paddedRecord(Shape shape, std::size_t bytes) {
    platform::destroySingletons();
    support::loadShippedTables();
    Value::Object payload = *GameState::current().toObject().as<Value::Object>();
    const std::size_t start = Value(Value::Object{{"payload", payload}}).toJson().size();
    if (shape == MANY_ELEMENTS) {
        Value::Array market;
        for (std::size_t used = start; used < bytes; used += 8) market.push_back(Value::Object{{"k", 0}});
        for (auto& [name, member] : payload) {
            if (name == "market") member = std::move(market);
        }
    } else {
        // Appended, since no member of the record is named by a number.
        for (int name = 0, used = static_cast<int>(start); used < static_cast<int>(bytes); ++name) {
            const std::string text = std::to_string(name);
            used += static_cast<int>(text.size()) + 5;
            payload.emplace_back(text, 0);
        }
    }
    return Value(Value::Object{{"payload", std::move(payload)}}).toJson();
}

/// Heap in use, in bytes.
double heapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

void readRecord(benchmark::State& state, const std::string& text) {
    double heap = 0;
    std::chrono::steady_clock::duration spent{};
    GameState record;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double before = heapInUse();
        const Value stored = Value::fromJson(text);
        heap = heapInUse() - before;
        benchmark::DoNotOptimize(record.fromObject(*stored.find("payload")));
        spent += std::chrono::steady_clock::now() - start;
    }
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    const std::chrono::duration<double, std::milli> milliseconds = spent;
    state.counters["MB"] = megabytes;
    state.counters["ms_per_MB"] = milliseconds.count() / static_cast<double>(state.iterations()) / megabytes;
    state.counters["parsed_heap_per_byte"] = heap / static_cast<double>(text.size());
}

/// The first argument is the shape, the second the size in bytes.
void ReadPaddedRecord(benchmark::State& state) {
    readRecord(state, paddedRecord(static_cast<Shape>(state.range(0)), static_cast<std::size_t>(state.range(1))));
}
BENCHMARK(ReadPaddedRecord)
    ->ArgsProduct({{MANY_ELEMENTS, MANY_NAMES},
                   {64 << 10, 256 << 10, 1 << 20, static_cast<std::int64_t>(platform::files::MOST_SLOT_FILE_BYTES)}})
    ->Unit(benchmark::kMillisecond);

/// Every realm played by every member, every number at the largest that the record takes for possible, and every
/// slot of every queue busy: no game's record is longer.
std::string longestRecord() {
    using namespace RecordLimits;
    platform::destroySingletons();
    platform::Clock::get_instance().makeVirtual(static_cast<std::int64_t>(LATEST_DATE) - 1);
    support::loadShippedTables();
    GameState& record = GameState::current();
    record.unlockedScenarios = {"ASGARD", "GREEK", "FROZEN", "MAIN"};
    // The longest numbers of their kinds: all digits of a double, and as many before the point as allowed.
    constexpr double LONGEST_FRACTION = 0.987654321098765;
    for (const char* realm : {"ASGARD", "GREEK", "FROZEN", "MAIN"}) {
        support::enterFixtureRealm(realm);
        record.globalIncomePerScenario[realm] = MAX_AMOUNT * LONGEST_FRACTION;
        for (FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
            IdleEngine& engine = *member->strategicInfo->idleEngine;
            support::Veteran::buildUp(engine);
            for (const auto& id : IdleInfrastructure::getIds()) {
                engine.getInfrastructureStatus(id)->owned = MAX_LEVEL;
                engine.getInfrastructureStatus(id)->currentUpgradeQuantity = MAX_LEVEL;
            }
            for (const auto& id : IdleFactory::getIds()) {
                engine.getFactoryStatus(id)->owned = MAX_LEVEL;
                engine.getFactoryStatus(id)->currentUpgradeQuantity = MAX_LEVEL;
            }
            for (const auto& id : IdleResource::getIds()) engine.getResourceStatus(id)->owned = MAX_UNITS - 1;
            engine.set_money(MAX_AMOUNT * LONGEST_FRACTION);
            IdleProductionSpot longest;
            for (const auto& factory : IdleFactory::getIds()) {
                for (const auto& [product, level] : IdleFactory::get(factory)->get_products()) {
                    if (product.size() + factory.size() > longest.id.size() + longest.factory.size()) {
                        longest = {product, factory, MAX_TRAINING_SECONDS * LONGEST_FRACTION, false, true};
                    }
                }
            }
            for (auto& slot : engine.get_productionSpots()) slot = longest;
        }
        // Each province is owned once, so who owns it makes no difference to the length.
        GameStateController::get_instance().saveAllStrategicInfos();
    }
    return Value(Value::Object{{"payload", record.toObject()}, {"version", "0.2.4803"}}).toJson();
}

void ReadLongestRecord(benchmark::State& state) {
    readRecord(state, longestRecord());
}
BENCHMARK(ReadLongestRecord)->Unit(benchmark::kMillisecond);

}  // namespace
