#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace currentGame {

class Unit;

/// A place on a map with an owner, factories and troops.
class MapNode {
public:
    explicit MapNode(double x = 0, double y = 0, int factoryCount = 0) : factories(factoryCount), _position{x, y} {}

    platform::Point get_position() const { return _position; }

    std::string owner;
    int factories;
    std::vector<std::shared_ptr<Unit>> troops;

private:
    platform::Point _position;
};

}  // namespace currentGame
