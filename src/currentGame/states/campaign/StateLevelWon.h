#pragma once

#include "currentGame/states/campaign/StateLevelFinished.h"

namespace currentGame {

/// The victory screen. A conquest brings the player the province, its resources and loot; a defence only keeps it.
class StateLevelWon : public StateLevelFinished {
public:
    StateLevelWon(DuelResult result, Units destroyedUnits);

    void init(const platform::SpritePtr& container) override;
    int update() override;

private:
    void conquer();
    std::unique_ptr<platform::toolkit::LayoutController> buildSpoilsPanel() const;

    std::vector<std::string> _newResources;
    double _loot = 0;
    bool _gotoRate = false;
};

}  // namespace currentGame
