// The tagged text, by itself and as a member's snapshot: a damaged one costs that member's progress, never the start.
#include "currentGame/factions/info/MemberSnapshot.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/gamestate/SavedForm.h"
#include "currentGame/gamestate/SavedText.h"
#include "fuzz/FuzzTarget.h"

using namespace currentGame;

std::vector<std::string> fuzz::prepare() {
    startCampaign();
    enterRealm("MAIN");
    playAnHour();
    std::vector seeds{SavedText::encode(SavedForm::write(Settings()))};
    for (const auto& snapshot : GameState::current().getScenarioIdleInfo("MAIN")) seeds.push_back(snapshot.second);
    return seeds;
}

void fuzz::run(std::string_view input) {
    SavedValue value;
    if (!accepts([&] { value = SavedText::decode(input); })) return;
    const std::string written = SavedText::encode(value);
    // Compares two encodings rather than the input, which may spell the same value differently.
    // The throw stands outside `accepts`, so it escapes as a finding.
    if (SavedText::encode(SavedText::decode(written)) != written)
        throw platform::Error("{} does not read back", written);
    accepts([&] { SavedForm::readAs<Settings>(value); });

    if (!accepts([&] { MemberSnapshot::decode(input); })) return;
    auto& snapshots = GameState::current().getScenarioIdleInfo("MAIN");
    // `snapshots` refers to the record's own map: this plants the input for both members, and
    // after the hour the same reference shows what the game put back.
    snapshots = {{"player1", std::string(input)}, {"cpu1", std::string(input)}};
    GameStateController::get_instance().initScenario("MAIN");
    playAnHour();
    // Not wrapped in `accepts`: a snapshot that the game itself wrote has to decode.
    MemberSnapshot::decode(snapshots.at("player1"));
}
