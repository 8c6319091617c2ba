/*
 * Groups movements by name and hands out shared, read-only records, or null for an unknown name.
 */
#pragma once

#include "varesk/skeletal/objects/MovementData.h"

namespace varesk::skeletal {

/// The movements of one armature.
struct AnimationData {
    const std::vector<std::string>& get_movementList() const { return movements.dataNames; }
    std::shared_ptr<const MovementData> getMovementData(std::string_view name) const { return movements.getData(name); }

    DataList<MovementData> movements;
};

}  // namespace varesk::skeletal
