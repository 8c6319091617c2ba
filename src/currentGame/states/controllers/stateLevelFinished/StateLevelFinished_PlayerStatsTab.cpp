/*
 * Shows the loot as a running number and adds a tile for each captured resource. The number on
 * screen is always written from _treasure, which a tween moves to its final value while its
 * updates refresh the text.
 */
#include "currentGame/states/controllers/stateLevelFinished/StateLevelFinished_PlayerStatsTab.h"

#include "platform/core/Strings.h"
#include "platform/core/Tween.h"
#include "platform/toolkit/controls/Image.h"
#include "varesk/util/NumberUtil.h"

namespace currentGame {
namespace {

constexpr double COUNT_UP_SECONDS = 3;

}  // namespace

StateLevelFinished_PlayerStatsTab::StateLevelFinished_PlayerStatsTab()
    : LayoutController("ui/states/StateLevelFinished/PlayerStatsTab.xml") {}

// The start value is written at once, so the label is right before the tween's first update.
void StateLevelFinished_PlayerStatsTab::increaseTreasure(double from, double to) {
    _treasure = from;
    showTreasure();
    platform::tween(_scope, COUNT_UP_SECONDS).value(_treasure, to).onUpdate([this] { showTreasure(); });
}

// Tiles are only ever appended, so a second call with the same resource adds a second tile. Both
// layouts must hold an "Image"; an id of IRON would load iron.png.
void StateLevelFinished_PlayerStatsTab::addResource(std::string_view resourceId, bool isNew) {
    const auto tile = platform::toolkit::buildLayout(isNew ? "ui/states/StateLevelFinished/NewResource.xml"
                                                           : "ui/states/StateLevelFinished/Resource.xml");
    tile->require<platform::toolkit::Image>("Image").set_resource("ui/img/strategicResources/normal/" +
                                                                  platform::toLower(resourceId) + ".png");
    require("ResourcesCaptured").addComponent(tile);
}

void StateLevelFinished_PlayerStatsTab::showTreasure() {
    require("TreasureLooted").set_text("$ " + varesk::NumberUtil::simplifyBigNumber(_treasure, true));
}

}  // namespace currentGame
