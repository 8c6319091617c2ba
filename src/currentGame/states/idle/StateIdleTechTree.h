#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Numbers.h"
#include "varesk/states/base/StateSymbolUI.h"
#include "varesk/ui/TextController.h"

namespace currentGame {

class FactionMember;
class IdleEngine;
class Scenario;
class StateIdleTechTree_Buildings;
class StateIdleTechTree_Training;
class StateIdleTechTree_UnitDetailController;

/// The player's economy: money and income over four tabs of buildings, factories, training and the army. The map
/// pushes it once; from then on the two swap places, and this screen keeps running while it lies beneath the map.
class StateIdleTechTree : public varesk::StateSymbolUI {
public:
    StateIdleTechTree(FactionMember& player, const Scenario& scenario);
    ~StateIdleTechTree() override;

    void init(const platform::SpritePtr& container) override;
    int update() override;
    /// The first show only asks to swap back to the map.
    void show() override;
    void destroy() override;

    /// Goes back to the map.
    void onMapButton();
    void showUnitTooltip(const std::string& unitId, double stageX, double stageY);
    void hideUnitTooltip();
    /// Whether the screen is in front, on its army tab.
    bool get_showsArmy() const;

    // For the components that fill the tabs.
    FactionMember& get_player() const { return _player; }
    IdleEngine& get_idleEngine() const { return _idleEngine; }
    /// Real seconds per game second.
    double get_timeCorrection() const { return _timeCorrection; }
    platform::Sprite& get_infrastructurePanel() const;
    platform::Sprite& get_factoryPanel() const;
    platform::Sprite& get_trainPanel() const;
    platform::Sprite& get_armyPanel() const;
    StateIdleTechTree_Buildings& get_buildingsComponent() const { return *_buildingsComponent; }
    StateIdleTechTree_Training& get_trainingComponent() const { return *_trainingComponent; }

private:
    void fadeInUI() override { changeUIVisibility(true); }
    void fadeOutUI() override { changeUIVisibility(false); }
    void showPanel(const std::string& tabId) override;
    void onChangeTab(const std::string& tabId);
    void onSettings();
    void onShare();
    void onMultiplierSelectionChange();
    void updateMultiplierIcon();
    void updateMoneyTexts();
    void updateCoordinates();
    void changeUIVisibility(bool visible);
    void setCornerButtonsVisible(bool visible);

    FactionMember& _player;
    const Scenario& _scenario;
    IdleEngine& _idleEngine;
    bool _firstShow = true;
    double _timeCorrection = 1;
    double _shownMoney = platform::NOT_A_NUMBER;
    double _shownIncome = platform::NOT_A_NUMBER;

    std::optional<varesk::TextController> _goldText;
    std::optional<varesk::TextController> _incomeText;
    std::optional<varesk::ClipButtonController> _multiplierButton;
    platform::SpritePtr _tabPanelContainer;
    std::unique_ptr<StateIdleTechTree_Buildings> _buildingsComponent;
    std::unique_ptr<StateIdleTechTree_Training> _trainingComponent;
    std::unique_ptr<StateIdleTechTree_UnitDetailController> _unitDetailTooltipController;
};

}  // namespace currentGame
