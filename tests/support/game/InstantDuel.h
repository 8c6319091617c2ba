#pragma once

#include <string>
#include <vector>

namespace currentGame {
class FactionMember;
}

namespace support {

/// A duel between real units without pictures, whose blows land at once. It changes no member's army.
struct InstantDuel {
    using Line = std::vector<std::string>;

    struct Side {
        Line line;
        double bonus = 0;
    };

    /// A line drawn from the member's army, with the bonus of its present organization.
    static Side muster(const currentGame::FactionMember& member);

    InstantDuel(const Side& attacker, const Side& defender);

    bool attackerWon = false;
    Line fallenAttackers;
    Line fallenDefenders;
    int blows = 0;
};

}  // namespace support
