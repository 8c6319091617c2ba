// The file of the saved game: whatever parses as JSON must lead into a realm that can be played and saved.
#include "currentGame/gamestate/GameState.h"
#include "currentGame/states/campaign/StateInitScenario.h"
#include "fuzz/FuzzTarget.h"
#include "platform/display/Sprite.h"
#include "varesk/gamestate/GameStateManager.h"

using namespace currentGame;
using platform::Value;

std::vector<std::string> fuzz::prepare() {
    startCampaign();
    GameState& record = GameState::current();
    const auto fileOf = [](const GameState& state) {
        return Value(Value::Object{{"payload", state.toObject()}}).toJson();
    };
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
    seeds.push_back(fileOf(record));
    return seeds;
}

void fuzz::run(std::string_view input) {
    Value file;
    if (!accepts([&] { file = Value::fromJson(input); }) || !file.find("payload")) return;
    varesk::GameStateManager::get_instance().reset();
    GameState& record = GameState::current();
    record.fromObject(*file.find("payload"));

    const auto entry = std::make_shared<StateInitScenario>(record.get_currentScenario());
    entry->init(std::make_shared<platform::Sprite>());
    playAnHour();
    entry->destroy();
    GameState().fromObject(Value::fromJson(record.toObject().toJson()));
}
