/*
 * Makes the pictures for payment pop-ups, either a symbol with a text set into it or a row of unit
 * bitmaps.
 */
#include "currentGame/rewards/RewardPictures.h"

#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/assets/Symbols.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace currentGame::rewardPictures {
namespace {

/// The room in the pop-up.
constexpr double WIDEST_ROW = 228;

// The symbol needs a text field named "text" among its children.
Reward::Picture labelled(const char* symbolName, const std::string& text) {
    const auto symbol = platform::Symbols::create(symbolName);
    symbol->child<platform::TextField>("text")->set_text(text);
    return symbol;
}

}  // namespace

Reward::Picture diamonds(double amount) {
    return labelled("DiamondRewardMc", std::to_string(platform::toInt(amount)));
}

Reward::Picture gold(const std::string& amount) {
    return labelled("GoldRewardMc", amount);
}

Reward::Picture words(const std::string& text) {
    return labelled("TextRewardMc", text);
}

Reward::Picture units(const std::vector<std::string>& ids, double scale) {
    const auto row = std::make_shared<platform::Sprite>();
    double x = 0;
    for (const auto& picture : UnitFactory::get_instance().getBitmapsForUnits(ids, scale)) {
        const auto figure = row->addNew<platform::Bitmap>(picture);
        figure->set_x(x);
        // Bitmaps hang down from their y, so minus the height puts the feet of tall and short
        // figures alike on y = 0.
        figure->set_y(-figure->get_height());
        x += figure->get_width();
    }
    // A row 285 wide is scaled by 228 / 285 = 0.8. Narrower rows keep their size, and an empty one
    // never reaches the division.
    if (x > WIDEST_ROW) row->set_scale(WIDEST_ROW / x);
    return row;
}

}  // namespace currentGame::rewardPictures
