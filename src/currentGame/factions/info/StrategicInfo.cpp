// A member in play. Starting afresh, saving and loading are in StrategicInfoStorage.cpp.
#include "currentGame/factions/info/StrategicInfo.h"

#include <algorithm>

#include "currentGame/ai/idle/IdleAIDirector.h"
#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/config/Cells.h"
#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/utils/IdleUtils.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Timer.h"

namespace currentGame {
namespace {

// Throws for an unknown id, so callers get a reference and need no null check.
const Province& provinceById(const std::string& id) {
    const Province* province = ProvincesManager::get_instance().getProvinceById(id);
    if (!province) throw platform::Error("The realm has no province \"{}\"", id);
    return *province;
}

}  // namespace

StrategicInfo::StrategicInfo(FactionMember& member, const varesk::CSVRow& row, std::string scenarioId)
    : _parent(member),
      _scenarioId(std::move(scenarioId)),
      _updateTicks(cells::wholeNumber(row.require("UPDATE_TICKS"))),
      _initialArmy(cells::counts(row.get("INITIAL_ARMY"))),
      _actionTimer(row) {
    // Made in the body, when all the fields are ready, because the engine is handed this object.
    idleEngine = std::make_unique<IdleEngine>(*this, cells::wholeNumber(row.require("PRODUCTION_SPOTS")),
                                              IdleUtils::parseFloatValue(row.require("MONEY_BASE")));
}

// Defined here because the header only declares the engine and director classes, and deleting them
// needs the full types.
StrategicInfo::~StrategicInfo() = default;

void StrategicInfo::init() {
    idleEngine->init();
    // Old directors are shut down before new ones are made, so `init` can run again without
    // leaving a pair behind. The human gets a base idle director, so after this only `aiDirector`
    // can be null.
    destroyDirectors();
    if (_parent.cpuControlled) {
        aiDirector = std::make_unique<AIDirector>(_parent);
        idleAIDirector = std::make_unique<IdleAIDirector>(*idleEngine, _parent);
    } else {
        idleAIDirector = std::make_unique<BaseIdleAIDirector>();
    }
}

void StrategicInfo::destroy() {
    // A pending `postponeAttack` call holds `this`, so the timers go before anything else is torn
    // down.
    _gateTimers.clear();
    destroyDirectors();
    idleEngine->destroy();
}

void StrategicInfo::destroyDirectors() {
    if (idleAIDirector) idleAIDirector->destroy();
    if (aiDirector) aiDirector->destroy();
    idleAIDirector.reset();
    aiDirector.reset();
}

void StrategicInfo::update() {
    // A member without provinces returns before the tick is counted, so its economy and AI stand
    // still. With `_updateTicks` at 3, visits one and two return here, and the third sets the
    // count back to 0 and runs.
    if (_provincesOwned.empty() || ++_currentTick < _updateTicks) return;
    _currentTick = 0;
    idleEngine->update();
    if (idleAIDirector) idleAIDirector->update();
    if (aiDirector) aiDirector->update();
}

void StrategicInfo::assignProvince(const std::string& provinceId, bool save) {
    // A province already owned causes no message, recalculation or save, and the list stays free
    // of duplicates, which `MemberSnapshot` would refuse on loading.
    if (ownsProvince(provinceId)) return;
    const Province& province = provinceById(provinceId);
    // Sent before the province joins the list, so a listener that asks `ownsProvince` still gets
    // false.
    AIDirector::eventDispatcher().dispatchEvent(TextMessageEvent(&_parent, "Conquered " + province.name));
    _provincesOwned.push_back(province.id);
    recalculateFromProvinces();
    // With `save` false the stored snapshot lags behind until something else saves.
    if (save) this->save();
}

void StrategicInfo::unAssignProvince(const std::string& provinceId, bool save) {
    const auto owned = std::ranges::find(_provincesOwned, provinceId);
    if (owned == _provincesOwned.end()) return;
    _provincesOwned.erase(owned);
    recalculateFromProvinces();
    if (save) this->save();
}

bool StrategicInfo::ownsProvince(const std::string& provinceId) const {
    return std::ranges::find(_provincesOwned, provinceId) != _provincesOwned.end();
}

// The counts must come first, because both lock passes read them.
void StrategicInfo::recalculateFromProvinces() {
    recalculateStrategicResources();
    recalculateLockedFactories();
    recalculateLockedInfrastructures();
}

void StrategicInfo::recalculateStrategicResources() {
    // Rebuilt from nothing on each change, so gains and losses need no separate handling: two
    // provinces with 1 iron each give 2, and losing one gives 1.
    _strategicResources.clear();
    for (const std::string& provinceId : _provincesOwned) {
        for (const auto& [id, count] : provinceById(provinceId).get_strategicResources()) {
            _strategicResources[id] += count;
        }
    }
}

// Each record's id must name a factory of the loaded realm, as the lookup is used without a null
// check; `MemberSnapshot::decode` refuses a text that breaks this. The infrastructures below
// follow the same rule.
void StrategicInfo::recalculateLockedFactories() {
    for (auto& [id, status] : _economy.factories) {
        status.locked = !IdleFactory::get(id)->hasNeededResources(_strategicResources);
    }
}

void StrategicInfo::recalculateLockedInfrastructures() {
    for (auto& [id, status] : _economy.infrastructures) {
        status.locked = !IdleInfrastructure::get(id)->hasNeededResources(_strategicResources);
    }
}

void StrategicInfo::set_canAttack(bool value) {
    // Setting the present value again sends nothing, so listeners hear only real changes.
    if (value == _canAttack) return;
    _parent.eventDispatcher.dispatchEvent(
        FactionMemberEvent(value ? FactionMemberEvent::EVENT_FACTION_MEMBER_CAN_ATTACK
                                 : FactionMemberEvent::EVENT_FACTION_MEMBER_CANNOT_ATTACK,
                           &_parent));
    // Set after the event, so during it `get_canAttack` still returns the old value; listeners
    // should go by the event's type.
    _canAttack = value;
}

void StrategicInfo::postponeAttack(double seconds) {
    // Closes the gate at once; if it was already closed, no event is sent and only the timer is
    // started.
    set_canAttack(false);
    platform::delayedCall(_gateTimers, seconds, [this] { set_canAttack(true); });
}

// A resource without a record counts as 0, and asking does not create one; `setResource` does.
int StrategicInfo::getResourceCount(const std::string& resourceId) const {
    const IdleResourceStatus* status = _economy.resources.find(resourceId);
    return status ? platform::toInt(status->owned) : 0;
}

void StrategicInfo::setResource(const std::string& resourceId, double count) {
    _economy.resources[resourceId].owned = count;
}

std::vector<std::string> StrategicInfo::get_deployableUnits() const {
    return idleEngine->getAllUnits();
}

bool StrategicInfo::hasAnyDeployableUnit() const {
    return idleEngine->hasAnyDeployableUnit();
}

bool StrategicInfo::removeUnit(const std::string& unitId) {
    return idleEngine->removeResource(unitId, 1);
}

}  // namespace currentGame
