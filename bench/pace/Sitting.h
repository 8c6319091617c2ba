#pragma once

#include <optional>
#include <string>
#include <vector>

#include "currentGame/events/StrategicAttackEvent.h"
#include "pace/GameOptions.h"
#include "pace/RealmRecord.h"
#include "support/game/Strategist.h"

namespace pace {

/// The virtual clock, in seconds.
double now();
void pass(double seconds);

/// An unbroken stretch of play in the live realm. It stands in for the screens: it drives the members, carries out the
/// strategist's advice, and settles duels and their consequences.
class Sitting {
public:
    /// The record's times count from `start`.
    Sitting(RealmRecord& record, double start, const GameOptions& options);

    /// Plays until the time is up or the realm is won.
    void play(double seconds);
    /// Plays on until the army can spare an expedition, and takes that out of it.
    std::vector<std::string> raiseExpedition();
    /// Fights for the entry province with the given units; true when it is taken.
    bool invade(const std::vector<std::string>& units);

private:
    using Member = currentGame::FactionMember;

    void openMap();
    void stopTimers();
    void resumeTimers();
    void step(bool leaving);
    void tickMembers();
    void spend(bool leaving);
    void answer(const currentGame::StrategicAttackEvent& attack);
    /// True when the attacker has won.
    bool duel(Member& attacker, Member& defender, const std::string& provinceId,
              std::optional<double> defenderBonus = {});
    void noteAction();
    void noteConquest();
    void noteWealth();
    void write(const std::string& entry) const;

    RealmRecord& _record;
    const double _start;
    const GameOptions& _options;
    Member& _player;
    currentGame::IdleEngine& _engine;
    const support::Strategist _strategist;
    std::vector<Member*> _computers;
    std::optional<currentGame::StrategicAttackEvent> _launched;
    double _lastAction = now();
    double _lastConquest = now();
    double _nextLookAtMap = now();
    platform::ScopedHandle _attackListener;
};

}  // namespace pace
