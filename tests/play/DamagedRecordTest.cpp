/*
 * Damages the saved game in chosen ways and checks what the next start makes of it. The fixture
 * prepares a sound file and backup, helpers produce altered file texts, and the tests write these
 * to the data folder before starting the game. Then they look at the message to the player, the
 * owner of P2 and the files kept aside. P2 serves as the marker: the player holds it if the record
 * or its backup was used, and loses it if that part was reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "currentGame/factions/info/MemberSnapshot.h"
#include "currentGame/gamestate/GameState.h"
#include "platform/core/Strings.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "platform/toolkit/controls/CheckBox.h"
#include "support/TraceLog.h"
#include "support/game/Player.h"
#include "varesk/media/MediaPlayer.h"

namespace currentGame {
namespace {

namespace fs = std::filesystem;
using platform::Value;

/// A game in which the player has taken P2, closed and started again, so that its file and the backup hold that.
class DamagedRecord : public testing::Test, public support::Player {
protected:
    DamagedRecord() {
        startNewGame();
        giveProvince("P2");
        close();
        start();
        closeSummary();
        close();
    }

    static fs::path inDataFolder(const std::string& name) {
        return platform::LaunchSettings::get_instance().dataFolder / name;
    }
    static fs::path file() { return inDataFolder("vaReskGames-Corvantis-Options.json"); }
    static fs::path backup() { return inDataFolder("vaReskGames-Corvantis-Options.json.bak"); }

    /// The file as it is, with the stored record changed by `change`.
    static std::string withRecord(const std::function<void(GameState&)>& change) {
        // The payload is decoded into a separate record and encoded again after the change, so the
        // text stays well formed around it. Nothing is written here, and the result holds the
        // payload alone.
        GameState record;
        record.fromObject(*Value::fromJson(*platform::files::read(file())).find("payload"));
        change(record);
        return Value(Value::Object{{"payload", record.toObject()}}).toJson();
    }

    /// The file `text`, with its record's `member` made into a text that cannot be decoded.
    static std::string withUndecodable(const std::string& text, std::string_view member) {
        Value payload = *Value::fromJson(text).find("payload");
        payload.set(member, "not a saved text");
        return Value(Value::Object{{"payload", payload}}).toJson();
    }

    /// The contents of the files kept aside.
    static std::vector<std::string> keptFiles() {
        std::vector<std::string> kept;
        for (const fs::directory_entry& entry : fs::directory_iterator(inDataFolder(""))) {
            // Files kept aside are recognised by their extension. Whole contents are returned so
            // that a test can compare them with what it wrote.
            if (entry.path().extension() == ".damaged") kept.push_back(*platform::files::read(entry.path()));
        }
        return kept;
    }

    bool toldOfDamage() {
        // Waits up to one second for the message, so a false result means that it did not appear
        // in that time.
        return runUntil([this] { return shows("Your saved game was damaged"); }, 1);
    }
};

TEST_F(DamagedRecord, AFileWithoutAUsablePayloadOrWithAnUndecodableRealmGoesOnWithTheBackup) {
    const std::string good = *platform::files::read(file());
    // The number before the colon is the text's length. With 5 for a name of four letters, the
    // reader takes in one character too many and loses its place.
    const std::string realmTextChanged = platform::replaceAll(good, "y4:cpu2", "y5:cpu2");
    ASSERT_NE(realmTextChanged, good);
    // Ten kilobytes that would decode to eight megabytes of one realm's name.
    std::string references = "by4096:" + std::string(4096, 'x') + 'z';
    // 1999 references of three characters each stand for the same name of 4096, so with the first
    // they would unfold to 2000 * 4096 = 8,192,000 characters.
    for (int entry = 1; entry < 2000; ++entry) references += "R0z";
    Value referencesRepeated = Value::fromJson(good);
    Value payload = *referencesRepeated.find("payload");
    payload.set("globalIncomePerScenario", references + 'h');
    referencesRepeated.set("payload", payload);
    for (const std::string& damage :
         {std::string("{}"), std::string(R"({"payload":null})"), std::string(R"({"payload":5})"),
          std::string(R"({"payload":{}})"), realmTextChanged, referencesRepeated.toJson()}) {
        SCOPED_TRACE(damage.substr(0, 40));
        platform::files::write(file(), damage);
        // Both files are written anew for each kind of damage, since the previous round has
        // started and closed the game on them.
        platform::files::write(backup(), good);
        start();
        EXPECT_TRUE(toldOfDamage());
        closeSummary();
        EXPECT_EQ(ownerOf("P2"), "player1");
        close();
        EXPECT_EQ(std::ranges::count(keptFiles(), damage), 1);
    }
}

TEST_F(DamagedRecord, ANameThatTheGameNeverWritesIsDamageAndTheBackupIsUsed) {
    const std::string good = *platform::files::read(file());
    // Works on the text of the whole file. The replacements have the same length as what they
    // replace, so the length prefixes still fit and the text decodes, just with an unknown name.
    // The check catches a pattern that no longer occurs in the file, where the case would test
    // nothing.
    const auto inRecord = [&good](std::string_view from, std::string_view to) {
        const std::string bitten = platform::replaceAll(good, from, to);
        EXPECT_NE(bitten, good) << from;
        return bitten;
    };
    // The player's snapshot is an encoded text inside the record, so it is changed there and the
    // record around it encoded again.
    const auto inPlayerSnapshot = [](std::string_view from, std::string_view to) {
        return withRecord([=](GameState& record) {
            std::string& snapshot = record.getScenarioIdleInfo("MAIN")["player1"];
            snapshot = platform::replaceAll(snapshot, from, to);
        });
    };
    const struct {
        const char* why;
        std::string bitten;
    } cases[] = {
        // Later uses of a string refer to its first, so one byte changes every building level, count and the money.
        {"the first level of the player's snapshot", inPlayerSnapshot("y5:owned", "y5:owxed")},
        {"the player's soldiers", inPlayerSnapshot("SOLDIER", "SOLDIEX")},
        {"the current realm", inRecord("\"currentScenario\"", "\"currentScenarix\"")},
        {"the realms", inRecord("\"scenariosIdleInfo\"", "\"scenariosIdleInxo\"")},
        {"the player among the realm's members", inRecord("y7:player1", "y7:playex1")},
        {"a setting", inRecord("y12:musicEnabled", "y12:musicEnablex")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        // The first round starts from the damaged file, the second from what the first left
        // behind. By then the game must be sound, with no second message and no further copy.
        for (int round = 0; round < 2; ++round) {
            if (round == 0) {
                platform::files::write(file(), row.bitten);
                platform::files::write(backup(), good);
            }
            start();
            EXPECT_EQ(toldOfDamage(), round == 0);
            closeSummary();
            EXPECT_EQ(ownerOf("P2"), "player1");
            close();
        }
        EXPECT_EQ(std::ranges::count(keptFiles(), row.bitten), 1) << "kept once, as it was";
    }
}

TEST_F(DamagedRecord, WhatCannotBeReadIsKeptAsReadAndToldOnce) {
    const auto withPlayerSnapshot = [](std::string_view from, std::string_view to) {
        return withRecord([=](GameState& record) {
            std::string& snapshot = record.getScenarioIdleInfo("MAIN")["player1"];
            snapshot = platform::replaceAll(snapshot, from, to);
        });
    };
    // Infinity cannot be had by replacing a few letters, so the snapshot is decoded, given the
    // amount and encoded again.
    const std::string infiniteMoney = withRecord([](GameState& record) {
        std::string& text = record.getScenarioIdleInfo("MAIN")["player1"];
        MemberSnapshot snapshot = MemberSnapshot::decodeWithoutRealm(text);
        snapshot.economy.resources.set("MONEY", {.owned = std::numeric_limits<double>::infinity()});
        text = snapshot.encode();
    });
    const struct {
        const char* why;
        std::string damaged;
        int membersReset;  ///< Each reports its repair once.
        // True where the damage spares the player's provinces, so that the rest of the record is
        // expected to survive.
        bool keepsP2 = false;
    } cases[] = {
        {"one byte changed in the realms", platform::replaceAll(*platform::files::read(file()), "y4:cpu2", "y5:cpu2"),
         0},
        {"a snapshot that names a province unknown to the realm", withPlayerSnapshot("y2:P2", "y3:P99"), 1},
        {"a snapshot that cannot be decoded", withPlayerSnapshot("lastDatev", "lastDated"), 1},
        {"a snapshot with infinite money", infiniteMoney, 1},
        {"restart coins that are not a number", withRecord([](GameState& record) { record.restartCoins = NAN; }), 0,
         true},
        {"a flag renamed in the player's snapshot", withPlayerSnapshot("y6:canBuy", "y6:canBux"), 0, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        // Without a backup the game has to make do with the damaged file. Clearing the folder also
        // removes copies kept for the previous row, and it can be done because the damaged texts
        // were all prepared before the loop.
        for (const fs::directory_entry& entry : fs::directory_iterator(inDataFolder(""))) fs::remove(entry.path());
        platform::files::write(file(), row.damaged);
        for (int round = 0; round < 2; ++round) {
            // A new log for each round, so that a repair reported in the first is not counted
            // again in the second.
            const TraceLog log;
            start();
            EXPECT_EQ(toldOfDamage(), round == 0);
            closeSummary();
            EXPECT_EQ(log.count("/Corrupted-Save-Exception-Reset"), round == 0 ? row.membersReset : 0);
            EXPECT_EQ(ownerOf("P2") == "player1", row.keepsP2);
            close();
        }
        // The whole list is compared, so a second copy or an altered one would fail.
        EXPECT_TRUE(keptFiles() == std::vector{row.damaged}) << "kept once, as it was";
    }
}

TEST_F(DamagedRecord, WeighingTheBackupLeavesTheSoundAsTheChosenRecordSays) {
    // Has to be made before the file is overwritten below, as it is derived from the file's sound
    // record.
    const std::string silentBackup = withRecord([](GameState& record) {
        record.get_settings().musicEnabled = false;
        record.get_settings().sfxEnabled = false;
    });
    // Both are damaged, so the file is chosen, and its settings keep their defaults.
    platform::files::write(backup(), withUndecodable(silentBackup, "globalIncomePerScenario"));
    platform::files::write(file(), withUndecodable(*platform::files::read(file()), "settings"));
    start();
    EXPECT_TRUE(toldOfDamage());
    closeSummary();
    // The settings alone were undecodable in the file, so the provinces are still read from it.
    EXPECT_EQ(ownerOf("P2"), "player1");
    // The record must have sound switched on before the player is compared with it. A backup that
    // was weighed and rejected would otherwise show by its silence.
    ASSERT_TRUE(GameState::current().get_settings().musicEnabled);
    EXPECT_TRUE(varesk::MediaPlayer::get_instance().get_musicEnabled());
    EXPECT_TRUE(varesk::MediaPlayer::get_instance().get_sfxEnabled());

    tap("SettingsButton");
    waitFor("StateSettings");
    tapText("Sound");
    runFor(0.5);
    // The check boxes are looked at as well, so that the screen agrees with the record and the
    // media player.
    EXPECT_TRUE(get("MusicEnabled")->as<platform::toolkit::CheckBox>()->get_selected());
    EXPECT_TRUE(get("SFXEnabled")->as<platform::toolkit::CheckBox>()->get_selected());
}

}  // namespace
}  // namespace currentGame
