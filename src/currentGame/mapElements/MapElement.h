#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace graph {
struct Center;
}
namespace varesk::skeletal {
class Armature;
}

namespace currentGame {

/// Anything that can stand on a map. The map's cells must outlive an element's stay on them.
class MapElement : public platform::Sprite {
public:
    /// Moves onto the cell, or far out of sight for null.
    virtual void set_positionNode(graph::Center* cell);
    graph::Center* get_positionNode() const { return _positionNode; }

    /// The owner is a member's id, or empty.
    virtual void set_owner(const std::string& memberId) { _owner = memberId; }
    const std::string& get_owner() const { return _owner; }

    /// Null for an element without a skeletal picture.
    const std::shared_ptr<varesk::skeletal::Armature>& get_armature() const { return _armature; }

    /// The name by which objectives and deploy zones find the element.
    std::string objectiveName;
    /// Of two elements at the same height, the one with the higher priority is drawn on top.
    int depthPriority = 0;
    /// The place that the last depth sort gave it.
    int depth = 0;

protected:
    void moveOutOfSight();

    graph::Center* _positionNode = nullptr;
    std::string _owner;
    std::shared_ptr<varesk::skeletal::Armature> _armature;
};

}  // namespace currentGame
