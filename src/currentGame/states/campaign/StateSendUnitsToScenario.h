#pragma once

#include <map>
#include <vector>

#include "varesk/states/base/StateLayoutUI.h"

namespace currentGame {

class FactionMember;
class IdleResource;
class Scenario;
class StateSendUnitsToScenario_AvailableUnitController;
class StateSendUnitsToScenario_ExpeditionaryUnitController;

/// The window in which the player picks the units that invade a locked realm. It pauses the game, and changes nothing
/// until OK is pressed.
class StateSendUnitsToScenario : public varesk::StateLayoutUI {
public:
    StateSendUnitsToScenario(const Scenario& scenario, FactionMember& owner);
    ~StateSendUnitsToScenario() override;

    void init(const platform::SpritePtr& container) override;
    void destroy() override;

private:
    using Tile = StateSendUnitsToScenario_AvailableUnitController;
    using Slot = StateSendUnitsToScenario_ExpeditionaryUnitController;

    void initAvailableUnits();
    void initNewUnit(const IdleResource& unit, int count);
    void initExpeditionaryUnits();
    bool addExpeditionaryUnit(const std::string& unitId);
    void removeExpeditionaryUnit(std::size_t slotIndex);
    void updateExpeditionaryUnits();
    void updateOkButton();
    void onOkButton();
    void onCancelButton();

    const Scenario& _scenario;
    FactionMember& _owner;
    std::vector<std::string> _expeditionaryUnits;
    std::vector<std::unique_ptr<Slot>> _expeditionaryUnitControllers;
    std::map<std::string, std::unique_ptr<Tile>> _availableUnitControllers;
};

}  // namespace currentGame
