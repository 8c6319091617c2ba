#pragma once

#include <vector>

#include "platform/display/Sprite.h"

namespace currentGame {

class MapElement;

/// Shows the units, buildings and terrain overlays of a battle map, with what stands lower on the screen in front.
class MapElementsContainer : public platform::Sprite {
public:
    /// Orders the map elements among the children; those at the same depth keep their order.
    void depthSort();
    /// -1 when `a` lies behind `b`, 1 when it lies in front, and otherwise 0.
    static int ySort(const MapElement* a, const MapElement* b);

    const std::vector<MapElement*>& get_elements() const { return _elements; }

protected:
    void onChildAdded(const platform::DisplayObjectPtr& child) override;
    void onChildRemoved(const platform::DisplayObjectPtr& child) override;

private:
    std::vector<MapElement*> _elements;
};

}  // namespace currentGame
