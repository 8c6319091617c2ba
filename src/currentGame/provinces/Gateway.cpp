/*
 * Labels a gateway's armature with the name of the realm it leads to, and shows by opacity whether
 * it is enabled.
 */
#include "currentGame/provinces/Gateway.h"

#include "currentGame/scenarios/Scenario.h"
#include "platform/core/Error.h"
#include "platform/toolkit/Component.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "varesk/skeletal/Armature.h"

namespace currentGame {

Gateway::Gateway(std::shared_ptr<varesk::skeletal::Armature> gatewayArmature, std::string scenarioId)
    : gotoScenario(std::move(scenarioId)), armature(std::move(gatewayArmature)) {
    // Checked before the label is built, so a wrong id in the province table stops here with the
    // id in the message.
    const Scenario* target = Scenario::get(gotoScenario);
    if (!target) throw platform::Error("A gateway leads to the unknown realm \"{}\"", gotoScenario);
    const auto label = platform::toolkit::buildLayout("ui/states/StateStrategicMap/GatewayInfo.xml");
    label->require("GatewayName").set_text(target->name);
    armature->requireChildArmature("Text")->get_display()->addChild(label);
}

// Leaves _shouldBeEnabled alone, so the state to return to survives a temporary disabling.
void Gateway::set_enabled(bool enabled) {
    _enabled = enabled;
    armature->get_display()->set_alpha(enabled ? 1 : 0.5);
}

platform::DisplayObject& Gateway::get_castle() const {
    return *armature->requireBone("Castle").get_display();
}

}  // namespace currentGame
