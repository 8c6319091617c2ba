/*
 * Keeps skeletons and atlases by name and builds armatures from them. `buildArmature` picks a
 * skeleton, creates the armature, attaches its animation and adds the bones one by one;
 * `buildBone` fills a bone's slots and calls `buildArmature` again for a slot that shows a nested
 * armature. Pictures come from `generateTextureDisplay`, which `getTextureDisplay` also uses.
 * Building only reads the registries, so a skeleton and the atlas it needs must be registered
 * first.
 */
#include "varesk/skeletal/factorys/BaseFactory.h"

#include <cmath>

#include "platform/display/Bitmap.h"
#include "varesk/skeletal/display/NativeDisplayBridge.h"
#include "varesk/skeletal/objects/XMLDataParser.h"
#include "varesk/skeletal/textures/BitmapTextureAtlas.h"
#include "varesk/skeletal/utils/XmlReading.h"

namespace varesk::skeletal {
namespace {

template <class RecordPtr>
void enter(platform::OrderedMap<RecordPtr>& registry, const RecordPtr& record, std::string_view name,
           std::string_view ownName) {
    // Throws when neither name is given, even for a null record. A null record with a name is
    // ignored and leaves an existing entry alone.
    if (name.empty() && ownName.empty()) throw platform::Error("Unnamed data!");
    if (record) registry.set(name.empty() ? ownName : name, record);
}

double orElse(double value, double fallback) {
    return std::isnan(value) ? fallback : value;
}

}  // namespace

BaseFactory::SkeletonPtr BaseFactory::readSkeleton(std::string_view path) {
    SkeletonPtr skeleton;
    readXmlAsset(path, [&skeleton](pugi::xml_node root) { skeleton = XMLDataParser::parseSkeletonData(root); });
    return skeleton;
}

BaseFactory::SkeletonPtr BaseFactory::parseData(std::string_view skeletonPath, std::string_view atlasPath,
                                                std::string_view imagePath) {
    const SkeletonPtr skeleton = readSkeleton(skeletonPath);
    // The atlas is read and entered before the skeleton is, so a failure here leaves the skeleton
    // unregistered.
    addTextureAtlas(std::make_shared<BitmapTextureAtlas>(imagePath, atlasPath));
    addSkeletonData(skeleton);
    return skeleton;
}

void BaseFactory::addSkeletonData(SkeletonPtr skeleton, std::string_view name) {
    enter(_skeletons, skeleton, name, skeleton ? skeleton->name : std::string_view());
}

void BaseFactory::addTextureAtlas(AtlasPtr atlas, std::string_view name) {
    enter(_atlases, atlas, name, atlas ? atlas->get_name() : std::string_view());
}

BaseFactory::SkeletonPtr BaseFactory::getSkeletonData(std::string_view name) const {
    return _skeletons.contains(name) ? _skeletons.at(name) : nullptr;
}

BaseFactory::AtlasPtr BaseFactory::getTextureAtlas(std::string_view name) const {
    return _atlases.contains(name) ? _atlases.at(name) : nullptr;
}

void BaseFactory::dispose() {
    _skeletons.clear();
    _atlases.clear();
}

ArmaturePtr BaseFactory::buildArmature(std::string_view armatureName, std::string_view animationName,
                                       std::string_view skeletonName, std::string_view atlasName) const {
    // The first skeleton that defines the armature wins; a given skeleton name narrows the search
    // to that entry.
    const auto entry = std::ranges::find_if(_skeletons, [&](const auto& candidate) {
        return (skeletonName.empty() || candidate.first == skeletonName) &&
               candidate.second->getArmatureData(armatureName);
    });
    if (entry == _skeletons.end()) return nullptr;
    const auto& [foundName, skeleton] = *entry;

    ArmaturePtr armature = generateArmature();
    armature->name = armatureName;
    armature->get_animation().set_animationData(
        findAnimation(*skeleton, animationName.empty() ? armatureName : animationName));
    const auto definition = skeleton->getArmatureData(armatureName);
    // `updateBoneList` has put parents before their children, so a bone's parent is already in the
    // armature when the bone is added.
    for (const std::string& boneName : definition->get_boneNames()) {
        const auto data = definition->getBoneData(boneName);
        try {
            // The atlas defaults to the name of the skeleton that was found, which matters when
            // `skeletonName` is empty.
            BonePtr bone = buildBone(*data, foundName, atlasName.empty() ? foundName : atlasName);
            bone->name = boneName;
            armature->addBone(bone, data->parent);
        } catch (const platform::Error& error) {
            // An error in a nested armature passes through here once per level, so the message
            // reads as a path from the outermost armature to the failing bone.
            throw platform::Error("Armature \"{}\", bone \"{}\": {}", armatureName, boneName, error.what());
        }
    }
    armature->update(true);
    return armature;
}

ArmaturePtr BaseFactory::requireArmature(std::string_view armatureName, std::string_view atlasName) const {
    if (auto armature = buildArmature(armatureName, {}, {}, atlasName)) return armature;
    throw platform::Error("There is no armature \"{}\"", armatureName);
}

std::shared_ptr<const AnimationData> BaseFactory::findAnimation(const SkeletonData& preferred,
                                                                std::string_view name) const {
    // The armature's own skeleton takes precedence over an equal name that was registered earlier
    // elsewhere.
    if (auto animation = preferred.getAnimationData(name)) return animation;
    for (const auto& entry : _skeletons) {
        if (auto animation = entry.second->getAnimationData(name)) return animation;
    }
    return nullptr;
}

BonePtr BaseFactory::buildBone(const BoneData& data, std::string_view skeletonName, std::string_view atlasName) const {
    const SkeletonPtr skeleton = getSkeletonData(skeletonName);
    const AtlasPtr atlas = getTextureAtlas(atlasName);
    BonePtr bone = generateBone();
    bone->origin = data.node;
    // Backwards, so that the first slot filled makes room for all, and the bone ends up showing slot 0.
    for (int slot = static_cast<int>(data.displayNames.size()) - 1; slot >= 0; --slot) {
        const std::string& name = data.displayNames[slot];
        const auto display = skeleton->getDisplayData(name);
        // The parser keeps an unnamed display in `displayNames` but stores no record for it, so
        // its lookup ends here.
        if (!display) throw platform::Error("a display has no name");
        bone->changeDisplay(slot);
        if (display->isArmature) {
            // Looks only in the same skeleton, and gives null when that does not define the
            // armature. The recursion ends because the parser refuses armatures that nest
            // themselves.
            const ArmaturePtr nested = buildArmature(name, {}, skeletonName, atlasName);
            if (nested) nested->get_animation().play();
            bone->setDisplayArmature(nested);
        } else {
            // Checked only for a slot that needs a picture, so a bone whose slots are all nested
            // armatures needs no atlas itself.
            if (!atlas) throw platform::Error("there is no atlas \"{}\"", atlasName);
            bone->set_display(generateTextureDisplay(*atlas, name, display->pivotX, display->pivotY));
        }
    }
    return bone;
}

platform::DisplayObjectPtr BaseFactory::getTextureDisplay(std::string_view regionName, std::string_view atlasName,
                                                          double pivotX, double pivotY) const {
    const auto entry = std::ranges::find_if(_atlases, [&](const auto& candidate) {
        // A named atlas is taken even if it lacks the region, and the result is then null; without
        // a name, the first atlas that has the region is used.
        return atlasName.empty() ? candidate.second->getRegion(regionName) != nullptr : candidate.first == atlasName;
    });
    if (entry == _atlases.end()) return nullptr;
    const SkeletonPtr skeleton = getSkeletonData(atlasName);
    if (const auto display = skeleton ? skeleton->getDisplayData(regionName) : nullptr) {
        // Only NaN is replaced: with a skeleton pivot of 12, NaN becomes 12, while 0 stays 0. What
        // is still NaN falls to the region's pivot in `generateTextureDisplay`.
        pivotX = orElse(pivotX, display->pivotX);
        pivotY = orElse(pivotY, display->pivotY);
    }
    return generateTextureDisplay(*entry->second, regionName, pivotX, pivotY);
}

ArmaturePtr BaseFactory::generateArmature() {
    return std::make_shared<Armature>(std::make_shared<platform::Sprite>());
}

BonePtr BaseFactory::generateBone() {
    return std::make_shared<Bone>(std::make_unique<NativeDisplayBridge>());
}

platform::DisplayObjectPtr BaseFactory::generateTextureDisplay(const BitmapTextureAtlas& atlas,
                                                               std::string_view regionName, double pivotX,
                                                               double pivotY) {
    const SubTextureData* region = atlas.getRegion(regionName);
    if (!region) return nullptr;
    const platform::Point pivot{orElse(pivotX, region->pivotX), orElse(pivotY, region->pivotY)};
    return std::make_shared<platform::Bitmap>(atlas.get_bitmapData(), *region, pivot);
}

}  // namespace varesk::skeletal
