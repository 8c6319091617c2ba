// The file of the saved game: whatever it holds must lead into a realm that can be played and saved, and whatever of
// it the game could not use must stay in the data folder as it was.
#include <algorithm>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/states/campaign/StateInitScenario.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/HeapGrowth.h"
#include "platform/display/Sprite.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "support/TraceLog.h"
#include "varesk/gamestate/GameStateManager.h"

using namespace currentGame;
using platform::Value;

namespace {

namespace fs = std::filesystem;

// What a start may hold above what the game held before it; starts on the seeds hold well under a megabyte. A start
// that holds far more than its file's size is a finding, since a larger file of the same kind would take all memory.
constexpr std::size_t START_ROOM = std::size_t{16} << 20;
constexpr std::size_t ROOM_PER_BYTE = 1024;

/// A played game, for the backup beside every other input.
std::string soundFile;

fs::path inDataFolder(const std::string& name) {
    return platform::LaunchSettings::get_instance().dataFolder / name;
}

std::string fileOf(const GameState& state) {
    return Value(Value::Object{{"payload", state.toObject()}}).toJson();
}

bool readsWhole(std::string_view text) {
    Value file;
    if (!fuzz::accepts([&] { file = Value::fromJson(text); })) return false;
    const Value* payload = file.find("payload");
    return payload && GameState().fromObject(*payload) == platform::Readability::WHOLE;
}

bool isKept(std::string_view bytes) {
    return std::ranges::any_of(fs::directory_iterator(inDataFolder("")), [bytes](const fs::directory_entry& entry) {
        return platform::files::read(entry.path()) == bytes;
    });
}

}  // namespace

std::vector<std::string> fuzz::prepare() {
    startCampaign();
    GameState& record = GameState::current();
    GameState busy;
    busy.initialSessionDate = Value::Date{1e12};
    busy.battleInProgress = {"P2", "player1", "cpu1", 0.25, -0.25, "player1"};
    std::vector seeds{fileOf(record), fileOf(busy)};
    busy.battleInProgress->winner.reset();
    busy.invadingFromScenario = "GREEK";
    seeds.push_back(fileOf(busy));
    busy.expeditionInProgress = {"MAIN", "FROZEN", {"DRAGON", "GENERAL"}};
    seeds.push_back(fileOf(busy));
    enterRealm("MAIN");
    playAnHour();
    soundFile = fileOf(record);
    seeds.push_back(soundFile);
    return seeds;
}

void fuzz::run(std::string_view input) {
    const HeapGrowth growth;
    for (const fs::directory_entry& entry : fs::directory_iterator(inDataFolder(""))) fs::remove_all(entry.path());
    platform::files::write(inDataFolder("vaReskGames-Corvantis-Options.json"), input);
    if (input.size() % 2 == 1)
        platform::files::write(inDataFolder("vaReskGames-Corvantis-Options.json.bak"), soundFile);
    const TraceLog log;
    varesk::GameStateManager::get_instance().init(std::make_unique<GameState>());
    GameState& record = GameState::current();

    const auto entry = std::make_shared<StateInitScenario>(record.get_currentScenario());
    entry->init(std::make_shared<platform::Sprite>());
    playAnHour();
    entry->destroy();
    // Two saves, so that neither the file nor its backup holds what was read, unless it is kept.
    varesk::GameStateManager::get_instance().save();
    varesk::GameStateManager::get_instance().save();

    if ((!readsWhole(input) || log.contains("afresh")) && !isKept(input)) {
        throw std::logic_error("The game lost a file that it could not read whole");
    }
    if (!readsWhole(*platform::files::read(inDataFolder("vaReskGames-Corvantis-Options.json")))) {
        throw std::logic_error("The game saved a record that it cannot read whole");
    }
    if (growth.get_peak() > START_ROOM + ROOM_PER_BYTE * input.size()) {
        throw std::logic_error(fmt::format("A start on a file of {} bytes held {} MiB more than the game before it",
                                           input.size(), growth.get_peak() >> 20));
    }
}
