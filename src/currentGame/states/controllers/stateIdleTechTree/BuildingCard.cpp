/*
 * Builds and refreshes the part of a building card that does not depend on the kind of building.
 * The constructor picks the locked or the open frame and, on an open card, wraps the texts and the
 * button. `init` must follow once the derived object exists, because it calls the override of
 * `layOutResources`, which a call from this constructor could not reach. From then on `update`
 * writes the level through `showLevel`, and the price or the cap. The presence of the button is
 * what marks a card as open.
 */
#include "currentGame/states/controllers/stateIdleTechTree/BuildingCard.h"

#include <fmt/format.h>

#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleStrategicResource.h"
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"
#include "platform/assets/Symbols.h"
#include "platform/core/Strings.h"
#include "varesk/ui/AlignableBitmap.h"
#include "varesk/ui/layout/Layout.h"

namespace currentGame {

namespace {

using varesk::AlignableBitmap;
using varesk::BitmapAlign;

constexpr int RESOURCE_COLUMNS = 3;
constexpr double RESOURCE_SPACING = 20;
// Green and blue are weakened while red keeps its default, which tints the price towards red.
const platform::ColorTransform TOO_DEAR{.greenMultiplier = 0.72, .blueMultiplier = 0.68};

}  // namespace

// The definition is kept by reference, so it must outlive the card; the status is only read during
// construction.
BuildingCard::BuildingCard(const char* symbol, const IdleUpgradableBuilding& definition,
                           const IdleBuldingStatus& status, UpgradeCallback onUpgradeCallback)
    : building(definition), view(platform::Symbols::create(symbol)), _onUpgradeCallback(std::move(onUpgradeCallback)) {
    view->set_name(building.id);
    view->gotoAndStop(status.locked ? "locked" : "idle");
    // A locked card leaves the four optionals empty, so code that dereferences them must first
    // know that the card is open.
    if (status.locked) return;
    _owned.emplace(view->child("ownedText"));
    _upgradeQty.emplace(view->child("upgradeQtyText"));
    _upgradePrice.emplace(view->child("upgradePriceText"));
    _upgradeButton.emplace(building.id, view->child("upgradeButton"), [this] { onUpgrade(); });
}

void BuildingCard::init(const IdleEngine& engine) {
    const auto nameText = view->child<platform::MovieClip>("nameText");
    // The card's own frame label, "locked" or "idle", is passed on to the name clip here and to
    // each resource icon later, so that all of them show the same state.
    nameText->gotoAndStop(view->get_currentLabel());
    varesk::TextController(nameText).set_text(building.name);
    // The file name is the id in lower case: an id of "Barracks" would load
    // img/buildings/barracks.png.
    view->child(get_isOpen() ? "drawingDockPoint" : "silhouetteDockPoint")
        ->addNew<AlignableBitmap>(BitmapAlign::TOP, BitmapAlign::LEFT)
        ->set_resource(fmt::format("img/buildings/{}.png", platform::toLower(building.id)));
    showResources(engine);
}

// Adds to the holder without emptying it, and the layouts shift the holder from where it stands,
// so this is for one call per card.
void BuildingCard::showResources(const IdleEngine& engine) {
    platform::Sprite& icons = *view->child("resourcesDockPoint");
    for (const std::string& id : building.needs) {
        const IdleStrategicResource* resource = IdleStrategicResource::get(id);
        // Stops here with both ids in the message, since the icon names below are read through
        // this pointer.
        if (!resource) throw platform::Error("The building {} needs the unknown resource {}", building.id, id);
        const auto icon = platform::Symbols::create("NeededResourceMc");
        icon->gotoAndStop(view->get_currentLabel());
        icon->child("iconDockPoint")
            ->addNew<AlignableBitmap>(BitmapAlign::BOTTOM, BitmapAlign::LEFT)
            ->set_resource(engine.getStrategicResourceStatus(id) > 0 ? resource->iconSmall
                                                                     : resource->iconDisabledSmall);
        icons.addChild(icon);
    }
    if (get_isOpen()) {
        layOutResources(icons);
    } else {
        layOutInRow(icons, 0.5);
    }
}

void BuildingCard::layOutInRow(platform::Sprite& icons, double shareOnTheLeft) {
    varesk::Layout::asGrid(icons, RESOURCE_COLUMNS, RESOURCE_COLUMNS * RESOURCE_SPACING);
    // The grid never gets wider than three columns: two icons at scale 1 make 40, five make 60.
    // With 40, a share of 0.5 moves the holder 20 to the left and a share of 1 moves it 40. The
    // scale is included because x is measured in the parent's units.
    const double width = std::min(icons.get_numChildren(), RESOURCE_COLUMNS) * RESOURCE_SPACING * icons.get_scaleX();
    icons.set_x(icons.get_x() - width * shareOnTheLeft);
}

void BuildingCard::update(const IdleBuldingStatus& status, const UpgradeQuote& price, double money, bool costOnly) {
    // The second test protects the empty optionals when a building has been unlocked since its
    // locked card was made.
    if (status.locked || !get_isOpen()) return;
    if (!costOnly) {
        _owned->set_text(countText(status.owned));
        showLevel(status.owned);
    }
    // A `maxLevel` of 0 means no cap. With a cap of 10, level 9 still shows a price and level 10
    // shows "max". This part also runs with `costOnly`, as the price and the money can change
    // while the level stays.
    if (building.maxLevel > 0 && status.owned >= building.maxLevel) {
        showCap();
    } else {
        showPrice(price, money >= price.cost);
    }
}

void BuildingCard::showPrice(const UpgradeQuote& price, bool affordable) {
    _upgradePrice->set_text(moneyText(price.cost));
    _upgradeQty->set_text(fmt::format("+{}", price.quantity));
    // Set in both cases, so the tint goes away again once there is enough money.
    view->child("upgradePriceText")->set_colorTransform(affordable ? platform::ColorTransform{} : TOO_DEAR);
    _upgradeButton->set_enabled(affordable);
}

void BuildingCard::showCap() {
    _upgradePrice->set_text("max");
    _upgradeQty->set_text("");
    // The price may have been too dear at the last update, and "max" must not keep that tint.
    view->child("upgradePriceText")->set_colorTransform({});
    _upgradeButton->set_enabled(false);
    _upgradeButton->set_visible(false);
}

void BuildingCard::onUpgrade() const {
    _onUpgradeCallback(building.id);
}

}  // namespace currentGame
