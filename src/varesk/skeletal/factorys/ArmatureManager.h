#pragma once

#include <map>
#include <utility>

#include "varesk/skeletal/factorys/BaseFactory.h"

namespace platform {
class BitmapData;
}

namespace varesk::skeletal {

/// The game's one armature factory.
class ArmatureManager final : public BaseFactory {
public:
    static ArmatureManager& get_instance();

    void parseSkeleton(std::string_view skeletonPath);
    /// Registers an atlas under the given name, or under its own. Any number of names share one reading of the files.
    void parseTexture(std::string_view atlasPath, std::string_view imagePath, std::string_view atlasName = {});

    /// A picture of the armature at rest.
    std::shared_ptr<platform::BitmapData> armatureToBitmapData(std::string_view armatureName) const;

private:
    std::map<std::pair<std::string, std::string>, std::weak_ptr<const BitmapTextureAtlas>> _atlasesByPaths;
};

}  // namespace varesk::skeletal
