#pragma once

#include <vector>

#include "currentGame/states/campaign/DuelResult.h"
#include "varesk/states/base/StateLayoutUI.h"

namespace platform::toolkit {
class LayoutController;
}

namespace currentGame {

class Unit;

/// The base of the two result screens, which lie over the finished duel. A subclass's constructor moves the province
/// and the loot in memory; `init` removes the fallen and saves it all in one write, with the duel marked as decided.
class StateLevelFinished : public varesk::StateLayoutUI {
public:
    using Units = std::vector<std::shared_ptr<Unit>>;

    ~StateLevelFinished() override;

    void init(const platform::SpritePtr& container) override;
    void destroy() override;

protected:
    StateLevelFinished(DuelResult result, Units destroyedUnits);

    /// Fills the panel's rows of fallen units and puts it into the window.
    void present(const std::string& titlePicture, std::unique_ptr<platform::toolkit::LayoutController> panel);
    std::string getTextSummary() const;

    const DuelResult _result;

private:
    FactionMember& ownerOf(const Unit& unit) const;
    void recordOutcome();
    void populateUnitsSummary(platform::toolkit::Component& destroyed, platform::toolkit::Component& lost) const;
    void onContinue();

    Units _destroyedUnits;
    std::unique_ptr<platform::toolkit::LayoutController> _panel;
};

}  // namespace currentGame
