/*
 * Checks how a GameState turns into a stored object and back, how much of a damaged record can
 * still be used, and what a power restart wipes. Most tests take playedRecord, spoil one part of
 * its stored object and read it into a fresh GameState, whose fromObject answers WHOLE, PART or
 * NONE. Snapshots are nested texts: a MemberSnapshot is encoded on its own, kept by realm and
 * member id, and encoded again with the whole map when the record is stored. Tests that alter a
 * name must therefore pick the right layer.
 */
#include "currentGame/gamestate/GameState.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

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

// Gives a member in the text form in which the stored object holds it, so that a test can put it
// there directly.
Value encoded(const auto& record) {
    return SavedText::encode(SavedForm::write(record));
}

// Gives the members values that differ from their defaults, so that one lost on the way shows up.
// For example, premiumCoins is 4 where a fresh record has 10, and music is off where the default
// is on.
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
    // Goes through JSON text and not just through the object, so dates and fractions must survive
    // being written out too.
    loaded.fromObject(Value::fromJson(played.toObject().toJson()));

    EXPECT_EQ(loaded.toObject().toJson(), played.toObject().toJson());
    EXPECT_EQ(loaded.get_settings(), played.get_settings());
    EXPECT_EQ(loaded.battleInProgress, played.battleInProgress);
    EXPECT_EQ(loaded.expeditionInProgress, played.expeditionInProgress);
    // Loading has a side effect: the settings read are handed to the media player. Music was
    // stored as off, and a volume of 0.25 leaves the effects on.
    EXPECT_FALSE(varesk::MediaPlayer::get_instance().get_musicEnabled());
    EXPECT_TRUE(varesk::MediaPlayer::get_instance().get_sfxEnabled());
}

// Six members are damaged and each is logged once, two as not decodable and four as the wrong
// kind. Each keeps the value it had in the fresh record.
TEST(GameState, ADamagedMemberKeepsItsValueAndSparesTheOthers) {
    Value stored = playedRecord().toObject();
    // The volume is stored as the tag t, which is true, where a number belongs. That costs all
    // settings, not just the volume.
    stored.set("settings", "cy29:currentGame.settings.Settingsy9:sfxVolumetg");
    stored.set("globalIncomePerScenario", 7);
    stored.set("premiumCoins", "many");
    // One element of the wrong kind spoils the whole list: "GREEK" is not kept either, and the
    // default of "MAIN" remains.
    stored.set("unlockedScenarios", Value::Array{"GREEK", 3});
    // A battle with only its province is not taken in part; the record stays without one.
    stored.set("battleInProgress", Value::Object{{"province", "P1"}});
    stored.set("hasLegacyIdleInfo", nullptr);
    // Not damage: a fraction in a whole number is cut off, so 7.9 is read as 7 and adds no line to
    // the log.
    stored.set("playSessions", 7.9);
    // Starts after the stored object is built, so that only the reading below is counted.
    const TraceLog log;
    GameState record;
    EXPECT_EQ(record.fromObject(stored), Readability::PART);

    EXPECT_EQ(record.get_settings(), Settings{});
    // The default map has an entry for each of five realms, and a stored 7 in its place leaves it
    // alone.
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

// Each row stores an impossible number and, in a second run, the default in its place. Both must
// lead to the same record, but the first is reported as PART and the second as WHOLE.
TEST(GameState, ANumberThatPlayCannotMakeIsDamageAndGivesWayToItsDefault) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity(), NOT_A_NUMBER = std::nan("");
    // Changes MAIN alone; the other realms keep the zero of a fresh record.
    const auto incomes = [](double main) {
        GameState record;
        record.globalIncomePerScenario["MAIN"] = main;
        return encoded(record.globalIncomePerScenario);
    };
    // The other settings keep their played values, so a row also shows that one bad number does
    // not cost the rest. The defaults of the two numbers are 0.7 and 1.
    const auto settings = [](double musicVolume, double aiMinutes) {
        Settings played = playedRecord().get_settings();
        played.musicVolume = musicVolume;
        played.aiStrategicAttackMinMinutes = aiMinutes;
        return encoded(played);
    };
    // One number that is not a number makes the whole battle unusable, so its row expects the same
    // as a stored null.
    const Value::Object battle{{"province", "P1"},
                               {"attacker", "player1"},
                               {"defender", "cpu2"},
                               {"attackerBonus", NOT_A_NUMBER},
                               {"defenderBonus", 0}};
    // Being finite is not enough: 1e6 restart coins and a date of 1e300 are refused as too large,
    // and counts and dates below 0 are refused as well.
    const struct {
        const char* member;
        Value impossible, byDefault;
    } cases[] = {
        {"restartCoins", NOT_A_NUMBER, 0},
        {"restartCoins", 1e6, 0},
        {"restartCoins", INFINITE, 0},
        {"premiumCoins", NOT_A_NUMBER, 10},
        {"premiumCoins", INFINITE, 10},
        {"premiumCoins", -50, 10},
        {"initialSessionDate", Value::Date{1e300}, nullptr},
        {"initialSessionDate", Value::Date{-1}, nullptr},
        {"timeNextDiamondRefillAvailable", NOT_A_NUMBER, 0},
        {"timeNextDiamondRefillAvailable", -INFINITE, 0},
        {"playSessions", -3, 0},
        {"battleInProgress", battle, nullptr},
        {"globalIncomePerScenario", incomes(INFINITE), incomes(0)},
        {"globalIncomePerScenario", incomes(-5), incomes(0)},
        {"settings", settings(7, 1), settings(0.7, 1)},
        {"settings", settings(0.7, NOT_A_NUMBER), settings(0.7, 1)},
    };
    for (const auto& row : cases) {
        // Stores one value in a played record, reads it back through JSON text and returns the
        // whole record as text. Comparing whole records reveals a bad value that disturbs some
        // other member.
        const auto readWith = [&row](const Value& value, Readability expected) {
            Value stored = playedRecord().toObject();
            stored.set(row.member, value);
            GameState record;
            EXPECT_EQ(record.fromObject(Value::fromJson(stored.toJson())), expected) << row.impossible.toJson();
            return record.toObject().toJson();
        };
        EXPECT_EQ(readWith(row.impossible, Readability::PART), readWith(row.byDefault, Readability::WHOLE))
            << row.member << " " << row.impossible.toJson();
    }
}

// Each row changes one fresh snapshot, which is either kept or dropped as a whole. A dropped one
// makes the record PART but must not take its neighbour with it.
TEST(GameState, ASnapshotWithANumberThatPlayCannotMakeIsDropped) {
    constexpr double INFINITE = std::numeric_limits<double>::infinity(), NOT_A_NUMBER = std::nan("");
    using Change = std::function<void(MemberSnapshot&)>;
    // The limit depends on the resource: 1e20 is fine for money, while 1e12 is too much for
    // soldiers.
    const auto owned = [](const char* id, double count) -> Change {
        // Captures by copy, here and in the helpers below, because the change runs long after the
        // call that made it has returned and its parameters are gone.
        return [=](MemberSnapshot& snapshot) { snapshot.economy.resources.set(id, {.owned = count}); };
    };
    // Sets the level of a mine and the number of levels on offer for the next purchase. Neither
    // may be below 0, and 500 levels pass where 2e9 do not.
    const auto level = [](int owned, int quantity) -> Change {
        return [=](MemberSnapshot& snapshot) {
            snapshot.economy.infrastructures.set("ROCK_MINE", {{.owned = owned, .currentUpgradeQuantity = quantity}});
        };
    };
    // Adds a spot at work with this much time left; 1e6 still passes, but an infinite or negative
    // time does not.
    const auto training = [](double left) -> Change {
        return [=](MemberSnapshot& snapshot) {
            snapshot.economy.productionSpots.push_back(
                {.id = "SOLDIER", .factory = "TOWN", .leftTime = left, .idle = false});
        };
    };
    // A nextActionTime of -1 means that the timer is not armed. It is the one negative number
    // among these rows that passes; -2 is refused.
    const auto dates = [](double lastDate, double doubledUntil, double nextActionTime) -> Change {
        return [=](MemberSnapshot& snapshot) {
            snapshot.economy.lastDate = lastDate;
            snapshot.economy.doubledUntil = doubledUntil;
            snapshot.nextActionTime = nextActionTime;
        };
    };
    const auto dialOf = [](double length) -> Change {
        return [=](MemberSnapshot& snapshot) {
            // Arms the timer with a possible time, so that the length is the only thing in doubt.
            snapshot.nextActionTime = 1.8e9;
            snapshot.actionLength = length;
        };
    };
    const struct {
        const char* why;
        Change change;
        bool isPossible;
    } cases[] = {
        {"much money", owned("MONEY", 1e20), true},
        {"money -1e6", owned("MONEY", -1e6), false},
        {"money -Infinity", owned("MONEY", -INFINITE), false},
        {"money Infinity", owned("MONEY", INFINITE), false},
        {"money 1e308", owned("MONEY", 1e308), false},
        {"money NaN", owned("MONEY", NOT_A_NUMBER), false},
        {"a large army", owned("SOLDIER", 1e6), true},
        {"-7 soldiers", owned("SOLDIER", -7), false},
        {"1e12 soldiers", owned("SOLDIER", 1e12), false},
        {"a high mine", level(500, 10), true},
        {"a mine below 0", level(-1, 0), false},
        {"a mine of 2e9 levels", level(2'000'000'000, 0), false},
        {"a quote of -1 levels", level(3, -1), false},
        {"a long training", training(1e6), true},
        {"a training time below 0", training(-1), false},
        {"an endless training", training(INFINITE), false},
        {"dates of 2026 and a timer not armed", dates(1.8e12, 1.8e12, -1), true},
        {"a last date of 1e300", dates(1e300, 0, -1), false},
        {"a last date before 1970", dates(-5, 0, -1), false},
        {"a doubling marker of 1e300", dates(1.8e12, 1e300, -1), false},
        {"a timer due in 1e300", dates(1.8e12, 0, 1e300), false},
        {"a timer due at -2", dates(1.8e12, 0, -2), false},
        {"a timer armed for an hour", dialOf(3600), true},
        {"a timer armed for -1 seconds", dialOf(-1), false},
        {"a timer armed for NaN seconds", dialOf(NOT_A_NUMBER), false},
        {"a timer armed for ever", dialOf(INFINITE), false},
    };
    for (const auto& row : cases) {
        GameState stored = playedRecord();
        MemberSnapshot snapshot;
        row.change(snapshot);
        // Stands beside player1's sound snapshot in the same realm, which lets the checks below
        // tell one dropped snapshot from a lost realm.
        stored.getScenarioIdleInfo("FROZEN")["cpu2"] = snapshot.encode();
        GameState record;
        EXPECT_EQ(record.fromObject(stored.toObject()), row.isPossible ? Readability::WHOLE : Readability::PART)
            << row.why;
        EXPECT_EQ(record.getScenarioIdleInfo("FROZEN").contains("cpu2"), row.isPossible) << row.why;
        EXPECT_TRUE(record.getScenarioIdleInfo("FROZEN").contains("player1")) << row.why;
    }
}

// Old records keep their snapshots under idleInfo, without a realm. Reading moves them to the
// current realm and clears hasLegacyIdleInfo. The three loads use the same record, so the flag and
// the realm carry over from one to the next.
TEST(GameState, MigratesTheSnapshotsOfAnOldRecordOnce) {
    const auto legacy = [](const std::string& product) {
        return SavedText::encode(SavedForm::write(GameState::Snapshots{{"cpu1", snapshotText(product)}}));
    };
    GameState record;
    // The text breaks off after the key "cpu1", so nothing can be moved and the flag must stay
    // set.
    EXPECT_EQ(record.fromObject(Value::Object{{"idleInfo", "by4:cpu1"}}), Readability::PART);
    EXPECT_TRUE(record.hasLegacyIdleInfo) << "the next load tries again";

    // The current realm is read from the same object, so the snapshot lands under GREEK and not
    // under the default realm.
    EXPECT_EQ(record.fromObject(Value::Object{{"currentScenario", "GREEK"}, {"idleInfo", legacy("x")}}),
              Readability::WHOLE);
    // The move is done by now, so "y" is ignored and "x" stays in place.
    record.fromObject(Value::Object{{"idleInfo", legacy("y")}});
    EXPECT_FALSE(record.hasLegacyIdleInfo);
    EXPECT_EQ(record.getScenarioIdleInfo("GREEK"), (GameState::Snapshots{{"cpu1", snapshotText("x")}}));
}

// WHOLE means that all of the stored object was used and PART that something in it was not. NONE
// is left for input without any member of the record: a plain number, an empty object or unknown
// names only.
TEST(GameState, TellsWhetherItCouldUseAllOfAStoredRecord) {
    GameState withBrokenMember = playedRecord();
    MemberSnapshot broken;
    // Encodes without trouble but is refused on reading, so the damage shows only once the
    // snapshot itself is decoded.
    broken.economy.resources.set("MONEY", {.owned = std::nan("")});
    withBrokenMember.getScenarioIdleInfo("FROZEN")["cpu2"] = broken.encode();
    const Value sound = playedRecord().toObject();
    // Applies a change to the text of one member and puts it back. The member must exist and be
    // stored as text, since both are dereferenced.
    const auto damaged = [&sound](const char* name, const auto& change) {
        Value stored = sound;
        stored.set(name, change(*sound.find(name)->as<std::string>()));
        return stored;
    };
    // The text now announces eight characters where the name has seven. The eighth is taken from
    // the tag that follows, and the rest can no longer be read in step.
    const auto changeByte = [](const std::string& text) {
        return platform::replaceAll(text, "y7:player1", "y8:player1");
    };
    const auto garble = [](const std::string&) { return "cy3:xyz"; };
    // The texts given here have the same length before and after, so the length in front of the
    // name stays right and the name is the only thing wrong. Both strings are captured by copy, as
    // the inner function outlives this call.
    const auto bite = [](std::string from, std::string to) {
        return [=](const std::string& text) { return platform::replaceAll(text, from, to); };
    };
    // One changed letter in a name that the game writes: it is never read, and what it named keeps its default.
    const auto renamed = [&sound](std::string_view from, std::string_view to) {
        Value::Object members;
        for (const auto& [name, member] : *sound.as<Value::Object>())
            members.emplace_back(name == from ? to : name, member);
        return Value(members);
    };
    // For members that are stored as plain objects and not as text. The value is added under the
    // new name and the entry with the old name is left out, so the value itself stays sound.
    const auto withPlain = [&sound](const char* name, const char* from, const char* to) {
        Value stored = sound;
        Value member = *sound.find(name);
        // A copy, because the next line changes the object that find points into.
        Value changed = *member.find(from);
        member.set(to, changed);
        Value::Object members;
        for (const auto& entry : *member.as<Value::Object>()) {
            if (entry.first != from) members.push_back(entry);
        }
        stored.set(name, members);
        return stored;
    };
    // Gives cpu2 a snapshot with a building and a unit, so that there are names of both kinds to
    // change.
    GameState rich = playedRecord();
    MemberSnapshot soldiers;
    soldiers.economy.factories.set("LONGHOUSE", {{.owned = 4}});
    soldiers.economy.resources.set("SOLDIER", {.owned = 40});
    rich.getScenarioIdleInfo("FROZEN")["cpu2"] = soldiers.encode();
    const Value richStored = rich.toObject();
    // Changes the snapshot before the record is stored. In the stored text it is escaped once
    // more, "y5:owned" reads "y5%3Aowned" there, and the replacement would find nothing.
    const auto inSnapshot = [&rich](const char* from, const char* to) {
        GameState bitten = rich;
        std::string& text = bitten.getScenarioIdleInfo("FROZEN")["cpu2"];
        text = platform::replaceAll(text, from, to);
        return bitten.toObject();
    };
    // The played record has its move behind it, so an idleInfo in it is left over: it is not used,
    // and the record counts as PART.
    Value movedTwice = sound;
    movedTwice.set("idleInfo", encoded(GameState::Snapshots{{"cpu1", snapshotText()}}));
    const struct {
        const char* why;
        Value stored;
        Readability expected;
    } cases[] = {
        {"a played record", sound, Readability::WHOLE},
        {"a played record with a rich snapshot", richStored, Readability::WHOLE},
        {"an old record with a few members", Value::Object{{"coins", 3}, {"idleInfo", "bh"}}, Readability::WHOLE},
        {"a member of the record renamed", renamed("currentScenario", "currentScenarix"), Readability::PART},
        {"the realms renamed", renamed("scenariosIdleInfo", "scenariosIdleInxo"), Readability::PART},
        {"a member that no record has", renamed("coins", "coinx"), Readability::PART},
        {"a setting renamed", damaged("settings", bite("musicEnabled", "musicEnablex")), Readability::PART},
        {"a realm that the game lacks", damaged("scenariosIdleInfo", bite("y6:FROZEN", "y6:FROZEX")),
         Readability::PART},
        {"a member that the realm lacks", damaged("scenariosIdleInfo", bite("y7:player1", "y7:playex1")),
         Readability::PART},
        {"the income of a realm that the game lacks", damaged("globalIncomePerScenario", bite("y4:MAIN", "y4:MAIX")),
         Readability::PART},
        {"the winner of a duel renamed", withPlain("battleInProgress", "winner", "winnex"), Readability::PART},
        {"the units of an expedition renamed", withPlain("expeditionInProgress", "units", "unitx"), Readability::PART},
        {"snapshots left to move after the move", movedTwice, Readability::PART},
        {"a level renamed in a snapshot", inSnapshot("y5:owned", "y5:owxed"), Readability::PART},
        {"a unit that the tables lack", inSnapshot("SOLDIER", "SOLDIEX"), Readability::PART},
        {"a building that the realm lacks", inSnapshot("LONGHOUSE", "LONGHOUSX"), Readability::PART},
        {"a member of a snapshot renamed", inSnapshot("y9:resources", "y9:resourcex"), Readability::PART},
        {"no object", 5, Readability::NONE},
        {"an empty object", Value::Object{}, Readability::NONE},
        {"no member of the record", Value::Object{{"score", 1}}, Readability::NONE},
        {"one byte changed in the realms", damaged("scenariosIdleInfo", changeByte), Readability::PART},
        {"settings that cannot be decoded", damaged("settings", garble), Readability::PART},
        {"incomes that cannot be decoded", damaged("globalIncomePerScenario", garble), Readability::PART},
        {"a member whose snapshot fails", withBrokenMember.toObject(), Readability::PART},
    };
    for (const auto& row : cases) {
        // A fresh record for each row, because reading leaves members that fail at their earlier
        // value.
        GameState record;
        EXPECT_EQ(record.fromObject(row.stored), row.expected) << row.why;
    }

    GameState record;
    record.fromObject(withBrokenMember.toObject());
    EXPECT_EQ(record.scenariosIdleInfo, playedRecord().scenariosIdleInfo) << "only the broken snapshot is dropped";
}

// An unknown name costs a single field, resource or setting here, in contrast to an impossible
// number, which costs the whole snapshot.
TEST(GameState, ANameThatTheGameNeverWritesCostsOnlyWhatItNamed) {
    GameState stored = playedRecord();
    MemberSnapshot soldiers;
    soldiers.economy.factories.set("LONGHOUSE", {{.owned = 4}});
    soldiers.economy.resources.set("SOLDIER", {.owned = 40, .canBuy = true});
    soldiers.economy.resources.set("PEASANT", {.owned = 3});
    std::string& text = stored.getScenarioIdleInfo("FROZEN")["cpu2"];
    // The new names are as long as the old ones, so the text can still be decoded and the names
    // alone are unknown.
    text = platform::replaceAll(platform::replaceAll(soldiers.encode(), "y7:PEASANT", "y7:PEASANX"), "y6:canBuy",
                                "y6:canBux");
    Value object = stored.toObject();
    object.set("settings",
               platform::replaceAll(*object.find("settings")->as<std::string>(), "musicEnabled", "musicEnablex"));

    GameState record;
    ASSERT_EQ(record.fromObject(object), Readability::PART);
    EXPECT_EQ(record.get_settings().difficulty, DifficultyMode::DIFFICULT_HARD) << "the other settings stay";
    // The played record has music off. The renamed entry is not used, so the default, on, shows
    // through.
    EXPECT_TRUE(record.get_settings().musicEnabled);
    const MemberSnapshot read = MemberSnapshot::decodeWithoutRealm(record.getScenarioIdleInfo("FROZEN")["cpu2"]);
    EXPECT_EQ(read.economy.factories.at("LONGHOUSE").owned, 4);
    EXPECT_EQ(read.economy.resources.at("SOLDIER").owned, 40);
    // Stored as true, but under a name that is not read, so it falls back to false while the 40
    // soldiers beside it stay.
    EXPECT_FALSE(read.economy.resources.at("SOLDIER").canBuy);
    EXPECT_EQ(read.economy.resources.keys(), std::vector<std::string>{"SOLDIER"}) << "the unknown unit is dropped";
    // The record is written out and read again. WHOLE shows that the unknown names were removed on
    // reading and not just skipped.
    EXPECT_EQ(record.fromObject(record.toObject()), Readability::WHOLE) << "the next save holds no unknown name";
}

// Builds the expected record from the played one by giving the campaign's members their fresh
// values. What is not replaced, such as coins, settings and restartCoins, must come through
// unchanged.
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
    // Removed and not reset, because a record without an expedition leaves the name out of its
    // object, while an empty battleInProgress is still written.
    std::erase_if(members, [](const auto& member) { return member.first == "expeditionInProgress"; });
    EXPECT_EQ(record.toObject().toJson(), Value(members).toJson());
    // Pins the number of stored members, so one that is added has to be sorted into wiped or kept
    // here.
    EXPECT_EQ(members.size(), 23u);
    // A fresh record holds one realm, MAIN, with an empty map: b opens a map, y4:MAIN is the key,
    // and bh is the empty map inside.
    EXPECT_EQ(*fresh.find("scenariosIdleInfo"), Value("by4:MAINbhh"));
}

}  // namespace
}  // namespace currentGame
