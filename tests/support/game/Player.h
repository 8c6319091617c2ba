#pragma once

#include <map>
#include <string>

#include "currentGame/settings/DifficultyMode.h"
#include "support/game/GameDriver.h"

namespace currentGame {
class FactionMember;
class StateStrategicMap;
}  // namespace currentGame

namespace support {

/// Plays the real game by taps, in the steps that many tests share, and arranges the campaign behind the screens.
/// Members are named by id, since no member outlives a restart or a change of realm.
class Player : public GameDriver {
public:
    /// Unit id to count, without zeros.
    using Army = std::map<std::string, int>;
    enum class Tutorial { OFF, ON };

    /// Starts the program for the first time, chooses the difficulty and waits for the map.
    void startNewGame(currentGame::DifficultyMode difficulty = currentGame::DifficultyMode::DIFFICULT_NORMAL,
                      Tutorial tutorial = Tutorial::OFF);
    /// Runs until the map is in front and lets the player attack.
    void waitForMap();
    /// Waits for the welcome-back summary, closes it and waits for the map.
    void closeSummary();

    /// The map, which must be the current screen.
    currentGame::StateStrategicMap& map();
    void tapProvince(const std::string& provinceId);
    void tapGateway(const std::string& realmId);
    /// From the map, by two taps on the player's first castle.
    void openEconomy();

    /// From the map to the duel's preparation.
    void attack(const std::string& provinceId);
    /// From the duel's preparation to its result screen. Tells whether that is the victory.
    bool fight();
    /// From a result screen back to the map of the same realm.
    void leaveResult();

    static currentGame::FactionMember& member(const std::string& id = "player1");
    static std::string ownerOf(const std::string& provinceId);
    static double money();
    static void setMoney(double amount);
    static Army army(const std::string& memberId = "player1");
    static void setArmy(const Army& units, const std::string& memberId = "player1");
    /// The map shows the change, and its gateways, only once it is built anew.
    static void giveProvince(const std::string& provinceId, const std::string& memberId = "player1");
    /// Has a computer member attack the province's owner now.
    static void launchAttack(const std::string& attackerId, const std::string& provinceId);
};

}  // namespace support
