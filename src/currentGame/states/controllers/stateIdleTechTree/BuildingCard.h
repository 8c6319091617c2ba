#pragma once

#include <functional>
#include <optional>
#include <string>

#include "currentGame/idle/UpgradeQuote.h"
#include "platform/display/MovieClip.h"
#include "varesk/ui/ClipButtonController.h"
#include "varesk/ui/TextController.h"

namespace currentGame {

class IdleEngine;
class IdleUpgradableBuilding;
struct IdleBuldingStatus;

/// What the cards of both kinds of building share: the name, the drawing and the needed resources, and on an open
/// card the level and the button that buys more. A card stays open or locked for life. Its origin is the middle of
/// the button.
class BuildingCard {
public:
    using UpgradeCallback = std::function<void(const std::string& buildingId)>;

    BuildingCard(BuildingCard&&) = delete;  // The button holds this address.
    virtual ~BuildingCard() = default;

    /// Shows the name, the drawing, and which of the needed resources the player has.
    void init(const IdleEngine& engine);
    /// With `costOnly`, what depends on the level alone is left as it is.
    void update(const IdleBuldingStatus& status, const UpgradeQuote& price, double money, bool costOnly);

    const IdleUpgradableBuilding& building;
    const platform::MovieClipPtr view;

protected:
    BuildingCard(const char* symbol, const IdleUpgradableBuilding& definition, const IdleBuldingStatus& status,
                 UpgradeCallback onUpgradeCallback);

    bool get_isOpen() const { return _upgradeButton.has_value(); }
    /// Lines the resource icons up, with the given share of the row's width left of where the holder stood.
    static void layOutInRow(platform::Sprite& icons, double shareOnTheLeft);

private:
    /// These two are called on an open card only.
    virtual void layOutResources(platform::Sprite& icons) const = 0;
    virtual void showLevel(int level) = 0;

    void showResources(const IdleEngine& engine);
    void showPrice(const UpgradeQuote& price, bool affordable);
    void showCap();
    void onUpgrade() const;

    UpgradeCallback _onUpgradeCallback;
    std::optional<varesk::TextController> _owned;
    std::optional<varesk::TextController> _upgradeQty;
    std::optional<varesk::TextController> _upgradePrice;
    std::optional<varesk::ClipButtonController> _upgradeButton;
};

}  // namespace currentGame
