// Layout XML with the game's skin: whatever is built must be laid out, pointed at and drawn without harm.
#include "currentGame/states/boot/GameAssets.h"
#include "currentGame/states/boot/Skin.h"
#include "fuzz/FuzzTarget.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Pointer.h"
#include "platform/display/Stage.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "platform/toolkit/containers/Root.h"

using namespace platform;

// Skin and animations are registered once and serve every input. The seeds are the test gallery
// and the layouts under `ui/states`.
std::vector<std::string> fuzz::prepare() {
    currentGame::registerSkin();
    currentGame::registerUiAnimations();
    Assets::get_instance().addRoot(CORVANTIS_SOURCE_DIR "/tests/fixtures/toolkit");
    std::vector seeds{Assets::getText("Gallery.xml")};
    for (const std::string& id : Assets::list("ui/states", ".xml")) seeds.push_back(Assets::getText(id));
    return seeds;
}

void fuzz::run(std::string_view input) {
    Stage& stage = Stage::get_instance();
    const auto root = toolkit::Root::open(stage);
    accepts([&] {
        root->addComponent(toolkit::buildLayoutFromText(input, "fuzzed"));
        // At a scale of 0.05 the 24 by 40 picture takes in 480 by 800 units, so a large area is
        // drawn at little cost.
        BitmapData(24, 40).draw(*root, {.a = 0.05, .d = 0.05});
        stage.get_pointer().press({240, 100});
        stage.get_pointer().turnWheel(-1);
        stage.get_pointer().release({240, 100});
    });
    // Reached after a refusal too, because `accepts` swallows the `Error`: the stage is shared by
    // all inputs, and the next one must not meet this root.
    root->destroy();
}
