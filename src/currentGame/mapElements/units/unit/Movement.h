#pragma once

#include <memory>
#include <string>

#include "currentGame/astar/BaseHeuristic.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {

/// How far a unit moves on a hex map, at what prices, and what that sounds like.
class Movement {
public:
    Movement(const Unit& unit, const varesk::CSVRow& row);

    int get_range() const { return _range; }
    const BaseHeuristic& get_heuristic() const { return *_heuristic; }

    void playSound() const;
    void fadeOutSound() const;

private:
    int _range;
    std::unique_ptr<BaseHeuristic> _heuristic;
    std::string _soundId;
    bool _soundLoop = false;
};

}  // namespace currentGame
