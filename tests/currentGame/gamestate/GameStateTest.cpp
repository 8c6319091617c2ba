#include "currentGame/gamestate/GameState.h"

#include <gmock/gmock.h>

#include "currentGame/factions/info/MemberSnapshot.h"
#include "currentGame/gamestate/SavedForm.h"
#include "currentGame/gamestate/SavedText.h"
#include "platform/core/Strings.h"
#include "support/TraceLog.h"
#include "varesk/media/MediaPlayer.h"

namespace currentGame {
namespace {

using platform::Readability;
using platform::Value;
using testing::ElementsAre;

/// A member that has announced one product; an id with a space is escaped once more in the record.
std::string snapshotText(const std::string& product = "ELF ARCHER") {
    MemberSnapshot snapshot;
    snapshot.economy.unlockedProducts = {product};
    return snapshot.encode();
}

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
    record.getScenarioIdleInfo("FROZEN")["player1"] = snapshotText();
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
    EXPECT_EQ(record.fromObject(stored), Readability::PART);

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
    const auto legacy = [](const std::string& product) {
        return SavedText::encode(SavedForm::write(GameState::Snapshots{{"cpu1", snapshotText(product)}}));
    };
    GameState record;
    EXPECT_EQ(record.fromObject(Value::Object{{"idleInfo", "by4:cpu1"}}), Readability::PART);
    EXPECT_TRUE(record.hasLegacyIdleInfo) << "the next load tries again";

    EXPECT_EQ(record.fromObject(Value::Object{{"currentScenario", "GREEK"}, {"idleInfo", legacy("x")}}),
              Readability::WHOLE);
    record.fromObject(Value::Object{{"idleInfo", legacy("y")}});
    EXPECT_FALSE(record.hasLegacyIdleInfo);
    EXPECT_EQ(record.getScenarioIdleInfo("GREEK"), (GameState::Snapshots{{"cpu1", snapshotText("x")}}));
}

TEST(GameState, TellsWhetherItCouldUseAllOfAStoredRecord) {
    GameState withBrokenMember = playedRecord();
    MemberSnapshot broken;
    broken.economy.resources.set("MONEY", {.owned = std::nan("")});
    withBrokenMember.getScenarioIdleInfo("FROZEN")["cpu2"] = broken.encode();
    const Value sound = playedRecord().toObject();
    const auto damaged = [&sound](const char* name, const auto& change) {
        Value stored = sound;
        stored.set(name, change(*sound.find(name)->as<std::string>()));
        return stored;
    };
    const auto changeByte = [](const std::string& text) {
        return platform::replaceAll(text, "y7:player1", "y8:player1");
    };
    const auto garble = [](const std::string&) { return "cy3:xyz"; };
    const struct {
        const char* why;
        Value stored;
        Readability expected;
    } cases[] = {
        {"a played record", sound, Readability::WHOLE},
        {"an old record with a few members", Value::Object{{"coins", 3}, {"idleInfo", "bh"}}, Readability::WHOLE},
        {"no object", 5, Readability::NONE},
        {"an empty object", Value::Object{}, Readability::NONE},
        {"no member of the record", Value::Object{{"score", 1}}, Readability::NONE},
        {"one byte changed in the realms", damaged("scenariosIdleInfo", changeByte), Readability::PART},
        {"settings that cannot be decoded", damaged("settings", garble), Readability::PART},
        {"incomes that cannot be decoded", damaged("globalIncomePerScenario", garble), Readability::PART},
        {"a member whose snapshot fails", withBrokenMember.toObject(), Readability::PART},
    };
    for (const auto& row : cases) {
        GameState record;
        EXPECT_EQ(record.fromObject(row.stored), row.expected) << row.why;
    }

    GameState record;
    record.fromObject(withBrokenMember.toObject());
    EXPECT_EQ(record.scenariosIdleInfo, playedRecord().scenariosIdleInfo) << "only the broken snapshot is dropped";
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
