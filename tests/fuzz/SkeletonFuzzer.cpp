// Skeleton XML: whatever is read must be built and played without harm.
#include <pugixml.hpp>

#include "fuzz/FuzzTarget.h"
#include "platform/assets/Assets.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"
#include "varesk/skeletal/objects/XMLDataParser.h"

using namespace varesk::skeletal;
using platform::Assets;

// The texture is parsed once, under the same name that `run` gives to each skeleton, and before
// any armature is asked for.
std::vector<std::string> fuzz::prepare() {
    Assets::get_instance().addRoot("fixtures/rigs");
    Assets::get_instance().addRoot(CORVANTIS_SOURCE_DIR "/tests/fixtures/realm");
    ArmatureManager::get_instance().parseTexture("img/ui_output/texture.xml", "img/ui_output/texture.png", "fuzzed");
    return {Assets::getText("img/ui_output/skeleton.xml"), Assets::getText("stick/skeleton.xml")};
}

void fuzz::run(std::string_view input) {
    pugi::xml_document document;
    // Text that pugixml cannot parse ends here and never reaches the skeleton reader.
    if (!document.load_buffer(input.data(), input.size())) return;
    accepts([&] {
        const auto skeleton = XMLDataParser::parseSkeletonData(document.document_element());
        ArmatureManager::get_instance().addSkeletonData(skeleton, "fuzzed");
        for (const std::string& name : skeleton->get_armatureNames()) {
            const ArmaturePtr armature = ArmatureManager::get_instance().requireArmature(name);
            for (const std::string& movement : armature->get_animation().get_movementList()) {
                armature->get_animation().gotoAndPlay(movement);
                // Steps from no time at all to an hour at once, so each movement is tried at rest,
                // in small steps and over a long jump.
                for (const double seconds : {0.0, 0.016, 0.3, 3600.0}) armature->advanceTime(seconds);
                // The result is dropped: the call is made for what may escape while the bounds are
                // worked out.
                armature->get_display()->getContentBounds();
            }
        }
    });
}
