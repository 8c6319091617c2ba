/*
 * Adds loading by path and snapshots to the factory, as one shared instance that reads an atlas
 * once per pair of paths while something still holds it.
 */
#include "varesk/skeletal/factorys/ArmatureManager.h"

#include <cmath>

#include "platform/core/Singleton.h"
#include "platform/display/BitmapData.h"
#include "varesk/skeletal/textures/BitmapTextureAtlas.h"

namespace varesk::skeletal {

ArmatureManager& ArmatureManager::get_instance() {
    return platform::singleton<ArmatureManager>();
}

void ArmatureManager::parseSkeleton(std::string_view skeletonPath) {
    addSkeletonData(readSkeleton(skeletonPath));
}

void ArmatureManager::parseTexture(std::string_view atlasPath, std::string_view imagePath, std::string_view atlasName) {
    auto& known = _atlasesByPaths[{std::string(atlasPath), std::string(imagePath)}];
    // The map holds weak pointers: an atlas that nothing else keeps has expired and is read again.
    AtlasPtr atlas = known.lock();
    if (!atlas) known = atlas = std::make_shared<BitmapTextureAtlas>(imagePath, atlasPath);
    addTextureAtlas(atlas, atlasName);
}

std::shared_ptr<platform::BitmapData> ArmatureManager::armatureToBitmapData(std::string_view armatureName) const {
    const ArmaturePtr armature = requireArmature(armatureName);
    const platform::Rectangle bounds = armature->get_display()->getContentBounds();
    // Fractions are cut off, so 40.7 by 30.2 gives 40 by 30.
    auto picture = std::make_shared<platform::BitmapData>(std::trunc(bounds.width), std::trunc(bounds.height));
    // Content that starts at -20 is shifted by 20, so its top left corner falls on the picture's
    // origin.
    picture->draw(*armature->get_display(), {.tx = -bounds.x, .ty = -bounds.y});
    return picture;
}

}  // namespace varesk::skeletal
