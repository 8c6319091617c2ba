#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "currentGame/settings/Settings.h"
#include "varesk/gamestate/IGameState.h"

namespace currentGame {

class RecordNames;

/// A duel that was started and whose result screen has not been left yet.
struct BattleRecord {
    std::string province;
    std::string attacker;
    std::string defender;
    double attackerBonus = 0;
    double defenderBonus = 0;
    /// The winning member, stored in the same write as the duel's consequences. Such a duel is never fought again.
    std::optional<std::string> winner;

    bool operator==(const BattleRecord&) const = default;
};

/// Units that have left one realm and not yet joined the army in the other. It is set in the write that takes them
/// away and cleared in the write that adds them, so that every stored record holds them exactly once.
struct ExpeditionRecord {
    std::string from;
    std::string to;
    std::vector<std::string> units;

    bool operator==(const ExpeditionRecord&) const = default;
};

/// The one persistent record of the game: currencies, settings, the realms reached, and a snapshot of every member of
/// every realm visited. docs/saved-game.md describes its stored form.
class GameState : public varesk::IGameState {
public:
    /// Member id to snapshot text.
    using Snapshots = std::map<std::string, std::string>;

    /// The record that `GameStateManager` holds.
    static GameState& current();

    GameState();

    platform::Value toObject() const override;
    /// A member that is absent, of the wrong kind, undecodable or a number that play cannot make keeps its value in
    /// memory. A snapshot that cannot be decoded, or holds such a number, is dropped, as its member would start
    /// afresh in any case, and so is one under a realm or member that the game lacks. A name that the game never writes
    /// is passed over. Only the absent members leave the record whole, and only when no unknown name stands beside.
    platform::Readability fromObject(const platform::Value& value) override;
    void reset() override {}
    std::vector<std::string> get_achievements() const override { return {}; }
    std::unique_ptr<varesk::IGameState> newInstance() const override;
    /// Reads the value into a fresh record that leaves the sound switches alone.
    platform::Readability judge(const platform::Value& value) const override;

    /// Wipes the progress of every realm. Settings, currencies and the flags stay.
    void powerRestart();
    /// Changes with every wipe. Members set up before the wipe are still alive afterwards, and use this to know that
    /// they must no longer write into the record.
    unsigned get_campaignSerial() const { return _campaignSerial; }

    const std::string& get_currentScenario() const { return _currentScenario; }
    void set_currentScenario(const std::string& id);
    bool isScenarioUnlocked(const std::string& id) const;
    /// The realm's snapshots, created empty on first use.
    Snapshots& getScenarioIdleInfo(const std::string& id) { return scenariosIdleInfo[id]; }
    /// The snapshots, as "member in realm", that the last reading dropped because they could not be decoded. They
    /// are read before the page views can be sent, so the start reports them once it can.
    std::vector<std::string> takeDroppedSnapshots() { return std::exchange(_droppedSnapshots, {}); }
    /// The player's income per real second, summed over all realms.
    double getTotalIncome() const;

    Settings& get_settings() { return _settings; }
    const Settings& get_settings() const { return _settings; }
    void set_settings(const Settings& value) { _settings = value; }
    bool get_firstPlay() const { return _firstPlay; }
    bool set_firstPlay(bool value) { return _firstPlay = value; }
    int get_playSessions() const { return _playSessions; }
    int set_playSessions(int value) { return _playSessions = value; }

    // Stored and read back; no rule uses them.
    int get_maxScore() const { return _maxScore; }
    int set_maxScore(int value) { return _maxScore = value; }
    int get_coins() const { return _coins; }
    int set_coins(int value) { return _coins = value; }
    const platform::Value::Array& get_market() const { return _market; }
    const platform::Value::Array& set_market(platform::Value::Array value) { return _market = std::move(value); }
    const std::string& get_team() const { return _team; }
    const std::string& set_team(std::string value) { return _team = std::move(value); }
    bool get_adsEnabled() const { return _adsEnabled; }
    bool set_adsEnabled(bool value) { return _adsEnabled = value; }
    bool processLegacySavegame = true;

    std::map<std::string, Snapshots> scenariosIdleInfo;
    /// The snapshots of a record from before each realm had its own; moved to the current realm at the first load.
    Snapshots idleInfo;
    bool hasLegacyIdleInfo = true;

    std::vector<std::string> unlockedScenarios;
    std::optional<BattleRecord> battleInProgress;
    std::optional<ExpeditionRecord> expeditionInProgress;
    std::optional<std::string> invadingFromScenario;
    /// Realm id to the player's income per real second there.
    std::map<std::string, double> globalIncomePerScenario;

    double premiumCoins = 10;  ///< Diamonds.
    double restartCoins = 0;
    double timeNextDiamondRefillAvailable = 0;                ///< Milliseconds since 1970.
    std::optional<platform::Value::Date> initialSessionDate;  ///< When the current game was set up.
    bool alreadyRated = false;
    bool onGoingTutorial = false;

private:
    struct Reading;

    void readPlainMembers(Reading& reading);
    void readEncodedMembers(Reading& reading);
    /// Drops the snapshots that cannot be decoded, or stand under a realm or member that the tables lack, and writes
    /// those that hold names that the game never writes again without them. False when there was one of either.
    bool dropUnreadableSnapshots(const RecordNames& names);

    std::vector<std::string> _droppedSnapshots;
    bool _isTrial = false;  ///< Only judges a stored value, so its reading must not reach the rest of the game.
    int _maxScore = 0;
    int _coins = 0;
    platform::Value::Array _market;
    bool _firstPlay = true;
    std::string _team;
    int _playSessions = 0;
    bool _adsEnabled = true;
    Settings _settings;
    std::string _currentScenario;
    unsigned _campaignSerial = 0;
};

}  // namespace currentGame
