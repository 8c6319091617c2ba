/*
 * Keeps a second list of those children that are map elements, maintained by the add and remove
 * hooks, and on request sorts it and copies its order to the child indices.
 */
#include "currentGame/map/MapElementsContainer.h"

#include <algorithm>
#include <utility>

#include "currentGame/mapElements/MapElement.h"

namespace currentGame {

void MapElementsContainer::depthSort() {
    std::ranges::stable_sort(_elements, [](const MapElement* a, const MapElement* b) { return ySort(a, b) < 0; });
    for (int index = 0; index < std::ssize(_elements); ++index) {
        MapElement& element = *_elements[index];
        // Elements take the indices from 0 up, so other children end up in front of them.
        if (getChildAt(index).get() != &element) setChildIndex(element, index);
        element.depth = index;
    }
}

int MapElementsContainer::ySort(const MapElement* a, const MapElement* b) {
    if (!a || !b) return 0;
    // Priority only breaks ties: at equal y the higher one is in front, but y 101 beats y 100
    // whatever the priorities.
    const std::pair first{a->get_y(), a->depthPriority}, second{b->get_y(), b->depthPriority};
    return (first > second) - (first < second);
}

void MapElementsContainer::onChildAdded(const platform::DisplayObjectPtr& child) {
    if (auto* element = dynamic_cast<MapElement*>(child.get())) _elements.push_back(element);
}

void MapElementsContainer::onChildRemoved(const platform::DisplayObjectPtr& child) {
    std::erase(_elements, child.get());
}

}  // namespace currentGame
