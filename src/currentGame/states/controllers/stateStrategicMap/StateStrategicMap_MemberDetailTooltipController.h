#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "currentGame/states/controllers/stateStrategicMap/CircularProgressBar.h"
#include "platform/core/Scope.h"
#include "platform/toolkit/LayoutController.h"
#include "varesk/ui/ClipButtonController.h"
#include "varesk/ui/TextController.h"

namespace currentGame {

class FactionMember;
class IdleEngine;

/// The panel beside a tapped castle: its owner's name, organization and army, with the attack and sabotage buttons
/// for an enemy within reach, or the ways into the economy screen for the player's own. It keeps itself up to date.
class StateStrategicMap_MemberDetailTooltipController : public platform::toolkit::LayoutController {
public:
    static constexpr std::size_t MAX_SHOWN_UNITS = 6;

    /// Starts closed.
    StateStrategicMap_MemberDetailTooltipController();

    /// Opens the panel on a province, beside the stage point of the tap.
    void init(const std::string& provinceId, platform::Point tap);
    void close();

    /// Both are empty while the panel is closed.
    const std::optional<std::string>& get_currentProvinceId() const { return _currentId; }
    FactionMember* get_currentMember() const { return _currentMember; }

    /// Carries `ModifyTimerEvent` and `PlayerAttackProvinceEvent`.
    platform::EventDispatcher eventDispatcher;

private:
    void bindRealmButton(std::string_view buttonId, std::string_view tabEvent);
    void refreshAll();
    void refreshArmy(const IdleEngine& engine);
    void initNewUnit(const std::string& unitId, int count);
    void refreshOrganizationTimer();
    void refreshAttackOptions();
    void refresPlayerOptionsButtons();
    void refreshSabotageButton();
    void rePosition();
    void registerTutorialSpots();
    void onSabotageClicked();
    void onAttackClicked();

    platform::toolkit::Component &_units, &_divider, &_attackOptions, &_playerOptions;
    CircularProgressBar _organizationBar;
    varesk::ClipButtonController _sabotageButton, _attackButton;
    varesk::TextController _sabotageTextController;

    std::optional<std::string> _currentId;
    FactionMember* _currentMember = nullptr;
    platform::Point _tap;
    platform::Scope _scope;
};

}  // namespace currentGame
