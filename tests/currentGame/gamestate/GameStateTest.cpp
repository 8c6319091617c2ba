#include "currentGame/gamestate/GameState.h"

#include <gmock/gmock.h>

#include "support/TraceLog.h"
#include "varesk/media/MediaPlayer.h"

namespace currentGame {
namespace {

using platform::Value;
using testing::ElementsAre;

GameState playedRecord() {
    GameState record;
    record.fromObject(record.toObject());  // As every first start does.
    record.set_maxScore(1);
    record.set_coins(2);
    record.set_market({"stall"});
    record.set_firstPlay(false);
    record.set_team("ravens");
    record.set_playSessions(3);
    record.set_adsEnabled(false);
    record.set_settings({.difficulty = DifficultyMode::DIFFICULT_HARD, .musicEnabled = false, .sfxVolume = 0.25});
    record.set_currentScenario("FROZEN");
    record.getScenarioIdleInfo("FROZEN")["player1"] = "y12:ELF%20ARCHER";
    record.processLegacySavegame = false;
    record.alreadyRated = record.onGoingTutorial = true;
    record.initialSessionDate = Value::Date{1700000000000};
    record.battleInProgress = {"P1", "player1", "cpu2", 0.5, -0.25, "cpu2"};
    record.expeditionInProgress = {"MAIN", "FROZEN", {"SOLDIER", "SOLDIER"}};
    record.invadingFromScenario = "MAIN";
    record.unlockedScenarios.push_back("GREEK");
    record.premiumCoins = 4;
    record.restartCoins = 5;
    record.timeNextDiamondRefillAvailable = 1700000600000;
    record.globalIncomePerScenario["MAIN"] = 1500.5;
    return record;
}

TEST(GameState, EveryMemberComesBackFromItsStoredForm) {
    const GameState played = playedRecord();
    GameState loaded;
    loaded.fromObject(Value::fromJson(played.toObject().toJson()));

    EXPECT_EQ(loaded.toObject().toJson(), played.toObject().toJson());
    EXPECT_EQ(loaded.get_settings(), played.get_settings());
    EXPECT_EQ(loaded.battleInProgress, played.battleInProgress);
    EXPECT_EQ(loaded.expeditionInProgress, played.expeditionInProgress);
    EXPECT_FALSE(varesk::MediaPlayer::get_instance().get_musicEnabled());
    EXPECT_TRUE(varesk::MediaPlayer::get_instance().get_sfxEnabled());
}

TEST(GameState, ADamagedMemberKeepsItsValueAndSparesTheOthers) {
    Value stored = playedRecord().toObject();
    stored.set("settings", "cy29:currentGame.settings.Settingsy9:sfxVolumetg");
    stored.set("globalIncomePerScenario", 7);
    stored.set("premiumCoins", "many");
    stored.set("unlockedScenarios", Value::Array{"GREEK", 3});
    stored.set("battleInProgress", Value::Object{{"province", "P1"}});
    stored.set("hasLegacyIdleInfo", nullptr);
    stored.set("playSessions", 7.9);
    const TraceLog log;
    GameState record;
    record.fromObject(stored);

    EXPECT_EQ(record.get_settings(), Settings{});
    EXPECT_EQ(record.globalIncomePerScenario.size(), 5u);
    EXPECT_EQ(record.premiumCoins, 10);
    EXPECT_THAT(record.unlockedScenarios, ElementsAre("MAIN"));
    EXPECT_FALSE(record.battleInProgress);
    EXPECT_EQ(log.count("Cannot Unserialize"), 2);
    EXPECT_EQ(log.count("wrong kind"), 4);

    EXPECT_EQ(record.get_playSessions(), 7);
    EXPECT_EQ(record.restartCoins, 5);
    EXPECT_EQ(record.scenariosIdleInfo, playedRecord().scenariosIdleInfo);
}

TEST(GameState, MigratesTheSnapshotsOfAnOldRecordOnce) {
    GameState record;
    record.fromObject(Value::Object{{"idleInfo", "by4:cpu1"}});
    EXPECT_TRUE(record.hasLegacyIdleInfo) << "the next load tries again";

    record.fromObject(Value::Object{{"currentScenario", "GREEK"}, {"idleInfo", "by4:cpu1y1:xh"}});
    record.fromObject(Value::Object{{"idleInfo", "by4:cpu1y1:yh"}});
    EXPECT_FALSE(record.hasLegacyIdleInfo);
    EXPECT_EQ(record.getScenarioIdleInfo("GREEK"), (GameState::Snapshots{{"cpu1", "x"}}));
}

TEST(GameState, PowerRestartWipesTheCampaignOnly) {
    GameState record = playedRecord();
    record.powerRestart();

    Value expected = playedRecord().toObject();
    const Value fresh = GameState().toObject();
    for (const char* name : {"scenariosIdleInfo", "currentScenario", "battleInProgress", "invadingFromScenario",
                             "unlockedScenarios", "globalIncomePerScenario"}) {
        expected.set(name, *fresh.find(name));
    }
    Value::Object members = *expected.as<Value::Object>();
    std::erase_if(members, [](const auto& member) { return member.first == "expeditionInProgress"; });
    EXPECT_EQ(record.toObject().toJson(), Value(members).toJson());
    EXPECT_EQ(members.size(), 23u);
    EXPECT_EQ(*fresh.find("scenariosIdleInfo"), Value("by4:MAINbhh"));
}

}  // namespace
}  // namespace currentGame
