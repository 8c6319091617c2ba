// The file of the saved game: whatever it holds must lead into a realm that can be played and saved, and whatever of
// it the game could not use must stay in the data folder as it was.
#include <algorithm>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/states/campaign/StateInitScenario.h"
#include "fuzz/FuzzTarget.h"
#include "platform/display/Sprite.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "support/TraceLog.h"
#include "varesk/gamestate/GameStateManager.h"

using namespace currentGame;
using platform::Value;

namespace {

namespace fs = std::filesystem;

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
}
