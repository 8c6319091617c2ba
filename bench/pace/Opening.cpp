/*
 * Follows a fixed script in a new game: it saves up for three purchases in turn, lets the reading
 * time pass, then estimates the odds of a duel with the owner of P2. All waiting goes through one
 * tick, which moves the virtual clock by half a second and updates both members, so the neighbour
 * develops while the player saves or reads.
 */
#include "pace/Opening.h"

#include <algorithm>

#include "currentGame/ai/idle/BaseIdleAIDirector.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "pace/Game.h"
#include "pace/Sitting.h"
#include "support/game/FixtureRealm.h"

namespace pace {

using namespace currentGame;

Opening playOpening(DifficultyMode difficulty, double readingTime) {
    constexpr int DUELS = 1000;
    startNewGame(difficulty, 1);
    FactionMember& player = support::member(FactionMember::PRIMARY_ID);
    FactionMember& neighbour = *ProvincesManager::get_instance().getOwner("P2");
    IdleEngine& engine = *player.strategicInfo->idleEngine;
    for (FactionMember* member : {&player, &neighbour}) {
        StrategicInfo& info = *member->strategicInfo;
        info.get_actionTimer().start(static_cast<double>(info.get_provinces().size()));
    }
    const auto tick = [&] {
        pass(0.5);
        engine.update();
        neighbour.strategicInfo->idleEngine->update();
        neighbour.strategicInfo->idleAIDirector->update();
    };

    Opening opening;
    const auto saveUp = [&](double price) {
        const double start = now();
        while (engine.get_money() < price) tick();
        // A price already covered adds a wait of 0. Waits of 4, 10 and 7.5 seconds leave 10.
        opening.longestWait = std::max(opening.longestWait, now() - start);
    };
    saveUp(IdleInfrastructure::get("ROCK_MINE")->getUnitaryUpgradeCost(0));
    engine.upgradeInfrastructure("ROCK_MINE");
    saveUp(IdleFactory::get("TOWN")->getUnitaryUpgradeCost(0));
    engine.upgradeFactory("TOWN");
    saveUp(IdleProduct::get("PEASANT")->cost);
    engine.produce("PEASANT");
    for (const double end = now() + readingTime; now() < end;) tick();

    for (int duel = 0; duel < DUELS; ++duel) {
        const auto own = support::InstantDuel::muster(player);
        // Both sides are mustered anew for each duel, and no result is applied to the realm. A win
        // adds 1, so 640 wins end as 0.64.
        opening.odds += support::InstantDuel(own, support::InstantDuel::muster(neighbour)).attackerWon;
    }
    opening.odds /= DUELS;
    return opening;
}

}  // namespace pace
