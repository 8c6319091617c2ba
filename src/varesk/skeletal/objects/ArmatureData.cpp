/*
 * Orders an armature's bones so that parents come before their children, which the building of
 * armatures relies on.
 */
#include "varesk/skeletal/objects/ArmatureData.h"

#include <cstdint>

#include "platform/core/Error.h"

namespace varesk::skeletal {

void ArmatureData::updateBoneList() {
    constexpr std::int64_t LEVELS_PER_STEP = 1000;
    std::map<std::string, std::int64_t> levels;
    for (const std::string& name : bones.dataNames) {
        std::int64_t level = getBoneData(name)->node.z;
        std::int64_t depth = 0;
        for (auto bone = getBoneData(name); bone; bone = getBoneData(bone->parent)) {
            // Without a cycle, a chain cannot hold more bones than the list.
            if (++depth > std::ssize(bones.dataNames)) {
                throw platform::Error("the parents of the bone \"{}\" form a cycle", name);
            }
            // The steps add up along the parent chain: a root with z 5 gets 1005, its child with z
            // 2 gets 2 + 1000 + 2000 = 3002.
            level += LEVELS_PER_STEP * depth;
        }
        levels[name] = level;
    }
    std::ranges::stable_sort(bones.dataNames, {}, [&levels](const std::string& name) { return levels.at(name); });
}

}  // namespace varesk::skeletal
