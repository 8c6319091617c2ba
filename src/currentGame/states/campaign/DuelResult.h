#pragma once

#include <memory>
#include <string>

namespace varesk {
class State;
}

namespace currentGame {

class FactionMember;
class Province;

/// Who fought whom for which province of the loaded realm, and who won. Exactly one of the two is the human.
struct DuelResult {
    FactionMember& attacker;
    FactionMember& defender;
    FactionMember& winner;
    std::string provinceId;

    bool isConquest() const { return &winner == &attacker; }
    FactionMember& get_human() const;
    const Province& get_province() const;
};

/// The name by which usage reports know a province: "Millbrook(P2)".
std::string reportedName(const Province& province);

/// Whether the victory screen of this duel asks the player to rate the game.
bool asksForRating(const DuelResult& result);

/// Closes a duel whose consequences have been applied, in one save, and gives the screen on which the campaign goes
/// on: the way home after a lost invasion, otherwise this realm, which is unlocked from now on. `fromSavedGame` is
/// for a duel that was decided before the game closed: the realm is then entered as from any saved game, with the
/// welcome-back summary, and with the rating questions that the victory screen would have asked.
std::shared_ptr<varesk::State> returnToCampaign(const DuelResult& result, bool fromSavedGame = false);

}  // namespace currentGame
