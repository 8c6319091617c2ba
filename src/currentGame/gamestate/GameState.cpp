/*
 * Keeps the game's saved record: starts it afresh, turns it into a platform::Value and reads it
 * back, giving up as little as possible to damage. toObject writes simple members plainly, and the
 * settings and most maps as encoded text. fromObject reads both groups through one Reading, the
 * plain members first, because the current realm and the legacy flag decide where old snapshots
 * go. It looks for unknown members once all known ones were asked for, and checks the snapshots
 * last. judge gets the same answer from a trial record and leaves this one alone.
 */
#include "currentGame/gamestate/GameState.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "DEF.h"
#include "currentGame/factions/info/MemberSnapshot.h"
#include "currentGame/gamestate/PlainForm.h"
#include "currentGame/gamestate/RecordLimits.h"
#include "currentGame/gamestate/RecordNames.h"
#include "currentGame/gamestate/SavedForm.h"
#include "currentGame/gamestate/SavedText.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/scenarios/ScenariosEnum.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/core/Trace.h"
#include "varesk/gamestate/GameStateManager.h"
#include "varesk/media/MediaPlayer.h"

namespace currentGame {
namespace {

using platform::Value;

// Undone by Reading::decode, which takes the two steps in reverse, so a change to one side needs
// its match in the other.
Value encoded(const auto& record) {
    return SavedText::encode(SavedForm::write(record));
}

bool isPossibleBattle(const std::optional<BattleRecord>& battle) {
    const auto isBonus = [](double bonus) {
        return RecordLimits::isWithin(bonus, -RecordLimits::MAX_BATTLE_BONUS, RecordLimits::MAX_BATTLE_BONUS);
    };
    return !battle || (isBonus(battle->attackerBonus) && isBonus(battle->defenderBonus));
}

/// Puts back the default of every setting that the settings screen cannot make. False when there was one.
bool keepPossibleSettings(Settings& settings) {
    constexpr double MOST_MINUTES_OR_SPEED = 1e6;  // Far beyond any use of the scrolling and attack settings.
    const Settings defaults;
    bool whole = true;
    // The pointer to member picks the same field from the settings and from the defaults, so a
    // value out of range is replaced alone and its neighbours stay. A stored musicVolume of 1.5,
    // say, exceeds the limit of 1 and goes back to its default, and `whole` turns false.
    const auto check = [&](double Settings::*field, double highest) {
        if (RecordLimits::isWithin(settings.*field, 0, highest)) return;
        platform::trace("Skipped a setting: {} is not one that can be made", settings.*field);
        settings.*field = defaults.*field;
        whole = false;
    };
    for (const auto volume : {&Settings::musicVolume, &Settings::sfxVolume}) check(volume, 1);
    for (const auto field :
         {&Settings::scrollSpeed, &Settings::scrollStopSpeed, &Settings::scrollMaxSpeed, &Settings::scrollEasingFactor,
          &Settings::playerStrategicAttackMinMinutes, &Settings::playerStrategicAttackMaxMinutes,
          &Settings::aiStrategicAttackMinMinutes, &Settings::aiStrategicAttackMaxMinutes}) {
        check(field, MOST_MINUTES_OR_SPEED);
    }
    return whole;
}

}  // namespace

/// One reading of a stored object. It notes whether the object held any member of the record, and whether every
/// member that it held could be used.
struct GameState::Reading {
    const Value& object;
    // Set even when the member then proves unusable, so that a record whose one known member is
    // damaged counts as PART and not as NONE.
    bool anyMember = false;
    bool whole = true;
    RecordNames names;
    /// The members that the reading asked for, so that any other can be told from them.
    std::set<std::string, std::less<>> askedFor;

    // Lookups of members must go through here, for a name that is not noted would later count as
    // unknown. It is noted even when the object lacks it.
    const Value* find(std::string_view name) {
        askedFor.emplace(name);
        const Value* member = object.find(name);
        anyMember = anyMember || member;
        return member;
    }

    /// The game writes no member that it does not read, so one that nobody asked for comes from damage, such as a
    /// changed letter in a name whose member then goes missing.
    void checkForUnknownMembers() {
        const auto* members = object.as<Value::Object>();
        if (!members) return;
        for (const auto& [name, member] : *members) {
            if (askedFor.contains(name)) continue;
            platform::trace("Skipped {}: no record has such a member", name);
            whole = false;
        }
    }

    template <class Target>
    void read(std::string_view name, Target& target) {
        const Value* member = find(name);
        // An absent member is no damage: the target keeps its value and `whole` stays as it is.
        if (!member || PlainForm::read(*member, target)) return;
        platform::trace("Skipped {}: it is of the wrong kind", name);
        whole = false;
    }

    /// The same, and a value that play cannot make is damage too: the target keeps its value then.
    template <class Target>
    void read(std::string_view name, Target& target, const auto& isPossible) {
        // The copy starts from the target's value, so with an absent member it is that value which
        // gets checked: a default must itself pass `isPossible`, or a record without the member
        // would count as damaged. A stored playSessions of -1 fails and leaves the count as it
        // was.
        Target stored = target;
        read(name, stored);
        if (isPossible(stored)) {
            target = std::move(stored);
            return;
        }
        platform::trace("Skipped {}: play cannot make it", name);
        whole = false;
    }

    /// None when the object lacks the member or its text cannot be decoded; `label` names it in the trace. Any failure
    /// counts, running out of memory included: a damaged text must cost its member, never the start.
    template <class Record>
    std::optional<Record> decode(std::string_view name, std::string_view label) {
        const Value* member = find(name);
        if (!member) return std::nullopt;
        const auto* text = member->as<std::string>();
        try {
            const SavedValue decoded = SavedText::decode(text ? std::string_view(*text) : std::string_view());
            std::vector<std::string> unknown;
            SavedForm::addUnknownFields(decoded, unknown);
            // Unknown fields cost the reading its `whole` but not the record, whose known fields
            // are still read below.
            if (!unknown.empty()) {
                platform::trace("Skipped in {} what no record has: {}", label, platform::join(unknown, ", "));
                whole = false;
            }
            return SavedForm::readAs<Record>(decoded);
        } catch (const std::exception&) {
            platform::trace("Cannot Unserialize {}", label);
            whole = false;
            return std::nullopt;
        }
    }
};

GameState& GameState::current() {
    return varesk::GameStateManager::get_instance().get_gameState<GameState>();
}

GameState::GameState() {
    // When a new record is filled by fromObject, a member missing from the stored object keeps the
    // value of a fresh game.
    powerRestart();
}

std::unique_ptr<varesk::IGameState> GameState::newInstance() const {
    return std::make_unique<GameState>();
}

platform::Readability GameState::judge(const Value& value) const {
    GameState trial;
    // Set before the reading, which would otherwise switch the game's music and sound effects to
    // the stored settings. What the reading repairs or drops goes away with the trial.
    trial._isTrial = true;
    return trial.fromObject(value);
}

void GameState::powerRestart() {
    // StrategicInfo keeps the serial it met at its reset or restore and saves only while that
    // still matches. Raising it here keeps a member of the campaign just ended from writing its
    // old economy into the emptied maps. Settings, coins and premiumCoins are not touched by a
    // restart.
    ++_campaignSerial;
    idleInfo.clear();
    scenariosIdleInfo.clear();
    battleInProgress.reset();
    expeditionInProgress.reset();
    invadingFromScenario.reset();
    unlockedScenarios = {Scenario::TUTORIAL};
    globalIncomePerScenario.clear();
    for (const ScenariosEnum realm : allValues<ScenariosEnum>()) globalIncomePerScenario[toString(realm)] = 0;
    set_currentScenario(Scenario::TUTORIAL);
}

void GameState::set_currentScenario(const std::string& id) {
    if (id == _currentScenario) return;
    // Adds an empty entry only for a realm that has none, so going back to a realm keeps its
    // snapshots.
    scenariosIdleInfo.try_emplace(id);
    _currentScenario = id;
}

bool GameState::isScenarioUnlocked(const std::string& id) const {
    return std::ranges::find(unlockedScenarios, id) != unlockedScenarios.end();
}

double GameState::getTotalIncome() const {
    double total = 0;
    for (const auto& [realm, income] : globalIncomePerScenario) total += income;
    return total;
}

Value GameState::toObject() const {
    // Each name here must be asked for in readPlainMembers or readEncodedMembers, or the next load
    // would take the member for damage and answer PART.
    Value::Object object{
        {"maxScore", _maxScore},
        {"coins", _coins},
        {"market", _market},
        {"firstPlay", _firstPlay},
        {"team", _team},
        {"playSessions", _playSessions},
        {"adsEnabled", _adsEnabled},
        {"settings", encoded(_settings)},
        {"idleInfo", encoded(idleInfo)},
        {"scenariosIdleInfo", encoded(scenariosIdleInfo)},
        {"hasLegacyIdleInfo", hasLegacyIdleInfo},
        {"processLegacySavegame", processLegacySavegame},
        {"alreadyRated", alreadyRated},
        {"initialSessionDate", initialSessionDate ? Value(*initialSessionDate) : Value()},
        {"currentScenario", _currentScenario},
        {"battleInProgress", PlainForm::write(battleInProgress)},
        {"invadingFromScenario", PlainForm::write(invadingFromScenario)},
        {"unlockedScenarios", PlainForm::write(unlockedScenarios)},
        {"premiumCoins", premiumCoins},
        {"restartCoins", restartCoins},
        {"onGoingTutorial", onGoingTutorial},
        {"timeNextDiamondRefillAvailable", timeNextDiamondRefillAvailable},
        {"globalIncomePerScenario", encoded(globalIncomePerScenario)},
    };
    if (expeditionInProgress) object.emplace_back("expeditionInProgress", PlainForm::write(expeditionInProgress));
    return object;
}

platform::Readability GameState::fromObject(const Value& value) {
    Reading reading{value};
    readPlainMembers(reading);
    readEncodedMembers(reading);
    reading.checkForUnknownMembers();
    if (!dropUnreadableSnapshots(reading.names)) reading.whole = false;
    // NONE outranks the rest: an object with nothing but unknown names has `whole` false, yet held
    // no member of the record. A misspelt name beside a sound `coins` gives PART.
    if (!reading.anyMember) return platform::Readability::NONE;
    return reading.whole ? platform::Readability::WHOLE : platform::Readability::PART;
}

void GameState::readPlainMembers(Reading& reading) {
    using namespace RecordLimits;
    const auto read = [&reading](std::string_view name, auto&&... target) { reading.read(name, target...); };
    const auto upTo = [](double highest) { return [highest](double number) { return isWithin(number, 0, highest); }; };
    // Read into a local, as the realm must change through set_currentScenario, which also makes
    // its entry. Without the member the local still holds the present realm, and that call does
    // nothing.
    std::string scenario = _currentScenario;
    read("maxScore", _maxScore);
    read("coins", _coins);
    read("market", _market);
    read("firstPlay", _firstPlay);
    read("team", _team);
    read("playSessions", _playSessions, [](int count) { return count >= 0; });
    read("adsEnabled", _adsEnabled);
    read("alreadyRated", alreadyRated);
    read("initialSessionDate", initialSessionDate,
         [](const auto& date) { return !date || isDate(date->milliseconds); });
    read("currentScenario", scenario);
    read("hasLegacyIdleInfo", hasLegacyIdleInfo);
    read("processLegacySavegame", processLegacySavegame);
    read("battleInProgress", battleInProgress, isPossibleBattle);
    read("invadingFromScenario", invadingFromScenario);
    read("unlockedScenarios", unlockedScenarios);
    read("premiumCoins", premiumCoins, upTo(MAX_DIAMONDS));
    read("restartCoins", restartCoins, upTo(MAX_RESTART_COINS));
    read("onGoingTutorial", onGoingTutorial);
    read("timeNextDiamondRefillAvailable", timeNextDiamondRefillAvailable,
         upTo(LATEST_DATE + DEF::DIAMONDS_PURCHASE_TIME_GAP));
    set_currentScenario(scenario);

    // Written only while there is one, so its absence means none.
    expeditionInProgress.reset();
    read("expeditionInProgress", expeditionInProgress);
}

void GameState::readEncodedMembers(Reading& reading) {
    using Incomes = decltype(globalIncomePerScenario);
    if (auto incomes = reading.decode<Incomes>("globalIncomePerScenario", "globalIncomePerScenario")) {
        // A bad amount costs only itself, so an income of -5 becomes 0 and its realm stays, while
        // an entry for an unknown realm goes altogether. The map then replaces the present one
        // whole, so a realm that it lacks has no entry afterwards and adds nothing to
        // getTotalIncome.
        for (auto& [realm, income] : *incomes) {
            if (RecordLimits::isWithin(income, 0, RecordLimits::MAX_AMOUNT)) continue;
            platform::trace("Skipped the income of {}: play cannot make {}", realm, income);
            income = 0;
            reading.whole = false;
        }
        if (std::erase_if(*incomes, [](const auto& entry) { return !RecordNames::isRealm(entry.first); }) > 0) {
            platform::trace("Skipped the incomes of realms that the game does not have");
            reading.whole = false;
        }
        globalIncomePerScenario = std::move(*incomes);
    }
    if (auto settings = reading.decode<Settings>("settings", "settings")) {
        if (!keepPossibleSettings(*settings)) reading.whole = false;
        _settings = *settings;
        if (!_isTrial) {
            varesk::MediaPlayer::get_instance().set_musicEnabled(_settings.musicEnabled);
            varesk::MediaPlayer::get_instance().set_sfxEnabled(_settings.sfxEnabled);
        }
    }
    // Replaces the whole map, so this must come before the legacy block, whose moved snapshots it
    // would otherwise wipe out. The snapshots are still unchecked text here;
    // dropUnreadableSnapshots decodes them later.
    if (auto realms = reading.decode<decltype(scenariosIdleInfo)>("scenariosIdleInfo", "ScenariosIdleInfo")) {
        scenariosIdleInfo = std::move(*realms);
    }
    // The last member to be asked for. The returns inside leave the method, so a member read after
    // this block would at times not be asked for, and checkForUnknownMembers would report it as
    // unknown.
    if (auto legacy = reading.decode<Snapshots>("idleInfo", "Legacy idleInfo")) {
        if (!hasLegacyIdleInfo) {
            // Moved already: from then on the game writes it empty.
            if (legacy->empty()) return;
            platform::trace("Skipped idleInfo: its snapshots were moved to a realm before");
            reading.whole = false;
            return;
        }
        Snapshots& realm = getScenarioIdleInfo(_currentScenario);
        // Every record has an empty `idleInfo`; one damaged flag must not put that in place of a played realm.
        if (!legacy->empty()) realm = std::move(*legacy);
        // From here the move does not happen twice: the next write stores the flag as false and
        // idleInfo empty, which the next load passes over without a complaint.
        hasLegacyIdleInfo = false;
        idleInfo.clear();
    }
}

bool GameState::dropUnreadableSnapshots(const RecordNames& names) {
    bool whole = true;
    std::erase_if(scenariosIdleInfo, [&whole](const auto& realm) {
        if (RecordNames::isRealm(realm.first)) return false;
        platform::trace("Cannot Unserialize the realm {}: the game has no such realm", realm.first);
        whole = false;
        return true;
    });
    for (auto& [realm, snapshots] : scenariosIdleInfo) {
        // The header has no step, since an entry is either passed or erased. The increment comes
        // last in the try block, so after a throw `entry` still stands on the failed snapshot, and
        // erase hands back the one after it.
        for (auto entry = snapshots.begin(); entry != snapshots.end();) {
            const auto& [member, text] = *entry;
            try {
                // Thrown to share the handler below, which drops the snapshot of an unknown member
                // just like one that cannot be read.
                if (!names.isMember(realm, member)) throw platform::Error("the realm has no such member");
                const MemberSnapshot::Reading reading = MemberSnapshot::readFor(text, realm, names);
                if (!reading.unknownNames.empty()) {
                    // Written again without them, so that the next start does not find them, whatever realm it enters.
                    platform::trace("Skipped in {} in {} what no snapshot has: {}", member, realm,
                                    platform::join(reading.unknownNames, ", "));
                    entry->second = reading.snapshot.encode();
                    whole = false;
                }
                ++entry;
            } catch (const std::exception& error) {
                platform::trace("Cannot Unserialize {} in {}: {}", member, realm, error.what());
                // Noted before the erase, which ends `member`. When the realm is next loaded,
                // StrategicInfo::load finds no snapshot for a dropped member and resets it.
                _droppedSnapshots.push_back(fmt::format("{} in {}", member, realm));
                whole = false;
                entry = snapshots.erase(entry);
            }
        }
    }
    return whole;
}

}  // namespace currentGame
