#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/game/InstantDuel.h"

namespace currentGame {
class IdleEngine;
class StrategicInfo;
}  // namespace currentGame

namespace support {

/// The decisions of a sensible player in the live realm, who uses no videos, diamonds or gifts. It reinvests its
/// income, keeps a small army of the best kind that it can easily pay for, and attacks as soon as the odds are good.
/// It only advises: the caller carries the advice out, on the model or by taps. It lasts as long as its member.
class Strategist {
public:
    struct Purchase {
        enum Kind { INFRASTRUCTURE, FACTORY, UNIT };

        Kind kind;
        std::string id;
        double cost;
    };

    explicit Strategist(const currentGame::FactionMember& player);

    /// One building level or one unit that can be paid for now; none while saving up. Before an absence it fills the
    /// training queue.
    std::optional<Purchase> choosePurchase(bool leaving = false) const;
    /// The province to attack now, if any. It plays trial duels, so ask every few seconds and not on every frame.
    std::optional<std::string> chooseAttack() const;
    /// Whether the lines drawn for a duel are worth one of the shuffles.
    bool wantsShuffle(const InstantDuel::Side& attacker, const InstantDuel::Side& defender, bool attacking) const;
    /// The six strongest units; nothing while the army is smaller.
    std::vector<std::string> chooseExpedition() const;

private:
    std::optional<Purchase> nextIncome() const;
    std::optional<Purchase> nextForArmy(bool leaving) const;
    /// The strongest kind within easy reach, or the next level of the factory that will unlock it.
    std::optional<Purchase> stepTowardsBestUnit(std::string& unitId) const;
    int countUnitsAsGoodAs(const std::string& unitId) const;
    double threatOf(const currentGame::FactionMember& enemy) const;
    bool opensBuilding(const std::string& provinceId) const;
    bool isOrganized() const;

    const currentGame::FactionMember& _player;
    const currentGame::StrategicInfo& _info;
    const currentGame::IdleEngine& _engine;
};

}  // namespace support
