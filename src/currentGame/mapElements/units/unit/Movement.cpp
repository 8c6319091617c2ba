/*
 * Turns the movement type named in a unit's row into a path heuristic and a sound. One table ties
 * the three together, so the constructor needs a single lookup and the sound methods just use what
 * it stored.
 */
#include "currentGame/mapElements/units/unit/Movement.h"

#include <algorithm>

#include "currentGame/astar/AirMovementHeuristic.h"
#include "currentGame/astar/FootMovementHeuristic.h"
#include "currentGame/astar/NavalMovementHeuristic.h"
#include "currentGame/astar/TankMovementHeuristic.h"
#include "currentGame/config/Cells.h"
#include "varesk/media/MediaPlayer.h"

namespace currentGame {
namespace {

// Gives the constructors of different heuristics one signature, so that the table can hold them as
// plain function pointers.
template <class Heuristic>
std::unique_ptr<BaseHeuristic> make(const Unit& unit) {
    return std::make_unique<Heuristic>(&unit);
}

// Types may share a heuristic and still sound different: JET and PROPELLER both use the air one,
// but only the propeller sound loops.
struct MovementKind {
    std::string_view tag;
    std::unique_ptr<BaseHeuristic> (*makeHeuristic)(const Unit&);
    const char* soundId;
    bool soundLoop;
};

/// The first also serves every tag that is not listed.
constexpr MovementKind KINDS[] = {
    {"TANK", make<TankMovementHeuristic>, "SND_MOV_TANK", false},
    {"FOOT", make<FootMovementHeuristic>, "SND_MOV_FOOT", true},
    {"JET", make<AirMovementHeuristic>, "SND_MOV_JET", false},
    {"PROPELLER", make<AirMovementHeuristic>, "SND_MOV_PROPELLER", true},
    {"NAVAL", make<NavalMovementHeuristic>, "SND_MOV_SHIP", false},
    {"SUB", make<NavalMovementHeuristic>, "SND_MOV_SUB", false},
};

}  // namespace

Movement::Movement(const Unit& unit, const varesk::CSVRow& row) : _range(cells::wholeNumber(row.get("MOV_RNG"))) {
    const MovementKind* kind = std::ranges::find(KINDS, row.get("MOV_TYPE"), &MovementKind::tag);
    // Here the array stands for a pointer to its first row, so an unlisted tag such as "WHEEL"
    // moves and sounds like TANK. That row must stay first.
    if (kind == std::end(KINDS)) kind = KINDS;
    _heuristic = kind->makeHeuristic(unit);
    _soundId = kind->soundId;
    _soundLoop = kind->soundLoop;
}

void Movement::playSound() const {
    varesk::MediaPlayer::get_instance().play(_soundId, _soundLoop);
}

void Movement::fadeOutSound() const {
    varesk::MediaPlayer::get_instance().fadeOutAndStop(_soundId, 0.5);
}

}  // namespace currentGame
