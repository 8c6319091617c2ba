// The engine's training queue and its stock of units.
#include <algorithm>
#include <iterator>

#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleEvent.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/idle/IdleResource.h"
#include "platform/core/Trace.h"

namespace currentGame {
namespace {

// Takes the first factory, in registration order, whose products include the id; an empty string
// when none does.
std::string factoryOf(const std::string& productId) {
    for (const std::string& id : IdleFactory::getIds()) {
        if (IdleFactory::get(id)->get_products().contains(productId)) return id;
    }
    return {};
}

// An id that is not registered counts as no unit, so it never enters the stock figures below.
bool isUnitKind(const std::string& id) {
    const IdleResource* resource = IdleResource::get(id);
    return resource && resource->isUnit;
}

}  // namespace

// Payment is the last condition, so an order refused for an unknown product or a full queue costs
// nothing. Nothing touches the queue between finding the slot and starting it, which keeps the
// index valid.
int IdleEngine::produce(const std::string& productId) {
    const IdleProduct* product = IdleProduct::get(productId);
    if (!product) return -1;
    const std::optional<int> index = firstIdleSpot();
    if (!index) {
        platform::trace("No se puede producir, no hay mas espacio");
        return -1;
    }
    if (!pay(product->cost)) {
        platform::trace("No se puede producir, plata insufiente");
        return -1;
    }
    getProductionSpot(*index)->start(productId, product->buildTime, factoryOf(productId));
    return *index;
}

// The product is looked up before the slot is removed: removal rotates the list, and `spot` would
// then point at another unit's slot. An index outside the queue ends in null as well, with no
// refund.
const IdleProduct* IdleEngine::cancelProductionSpot(int index) {
    const IdleProductionSpot* spot = getProductionSpot(index);
    const IdleProduct* product = spot ? IdleProduct::get(spot->id) : nullptr;
    if (!product) return nullptr;
    removeSpot(index);
    set_money(get_money() + product->cost);
    return product;
}

// Expects a valid index. The list keeps its length: the stopped slot goes to the back and the
// later ones move up in order. Removing slot 1 from A, B, C gives A, C and the stopped slot.
void IdleEngine::removeSpot(int index) {
    if (index == 0) ++_queueHeadTurn;
    auto& spots = _state.productionSpots;
    const auto removed = spots.begin() + index;
    removed->stop();
    std::rotate(removed, removed + 1, spots.end());
    // From the removed position on, each slot now holds other content than before, so all of them
    // are flagged.
    for (auto moved = removed; moved != spots.end(); ++moved) moved->invalidated = true;
}

// Units train one after another, and time left over by one passes to the next. With 5 and 10
// seconds left and 8 to credit, the first ends at -3 and finishes; the remaining 3 bring the
// second down to 7.
void IdleEngine::advanceQueue(double gameSeconds) {
    auto& spots = _state.productionSpots;
    while (!spots.empty() && !spots.front().idle) {
        spots.front().leftTime -= gameSeconds;
        if (spots.front().leftTime > 0) return;
        gameSeconds = -spots.front().leftTime;
        // A copy, since the removal below stops this slot and moves it. The unit leaves the queue
        // before it is announced, so listeners find the next one already at the head.
        const std::string productId = spots.front().id;
        removeSpot(0);
        finishProduct(productId);
    }
}

// Also reached without the queue, through `forceProductCreation`. The stock is raised before the
// event goes out, so listeners see the new count. The campaign hears only of the first unit of
// each kind.
void IdleEngine::finishProduct(const std::string& productId) {
    _state.resources[productId].owned += 1;
    auto& produced = _info._alreadyProducedResources;
    if (std::ranges::count(produced, productId) == 0) {
        produced.push_back(productId);
        if (_info.aiDirector) tellCampaign("First " + IdleResource::nameOf(productId) + " trained");
    }
    dispatchEvent(IdleEvent(IdleEvent::EVENT_NEW_UNIT, productId));
}

// Foretells what `advanceQueue` would finish, without changing the queue. A unit whose time left
// equals the budget counts, just as one that reaches exactly 0 there is finished.
std::vector<std::string> IdleEngine::getFutureUnitsToTrain() const {
    std::vector<std::string> units;
    double budget = gameSecondsOwed(engineTime());
    for (const IdleProductionSpot& spot : _state.productionSpots) {
        if (spot.idle || spot.leftTime > budget) break;
        budget -= spot.leftTime;
        units.push_back(spot.id);
    }
    return units;
}

IdleProductionSpot* IdleEngine::getProductionSpot(int index) {
    auto& spots = _state.productionSpots;
    return index >= 0 && index < std::ssize(spots) ? &spots[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<int> IdleEngine::firstIdleSpot() const {
    const auto& spots = _state.productionSpots;
    const auto index = std::ranges::find_if(spots, &IdleProductionSpot::idle) - spots.begin();
    // When no slot is idle the search yields the list's size, which the first test rejects. The
    // second holds the limit even if the list is longer than it.
    if (index < std::ssize(spots) && index < maxProductionSpots) return static_cast<int>(index);
    return std::nullopt;
}

int IdleEngine::getProducingCount(const std::string& productId) const {
    return static_cast<int>(std::ranges::count(_state.productionSpots, productId, &IdleProductionSpot::id));
}

bool IdleEngine::allProductionSpotsAvailable() const {
    return std::ranges::all_of(_state.productionSpots, &IdleProductionSpot::idle);
}

double IdleEngine::getTrainingTimeLeft() const {
    double total = 0;
    // Slots are summed because only the head trains at a time.
    for (const IdleProductionSpot& spot : _state.productionSpots) total += spot.idle ? 0 : spot.leftTime;
    return total;
}

bool IdleEngine::removeResource(const std::string& id, double count) {
    IdleResourceStatus* status = getResourceStatus(id);
    // Written as a negation so that a NaN count is refused too.
    if (!status || !(status->owned >= count)) return false;
    status->owned -= count;
    return true;
}

bool IdleEngine::hasUnit(const std::string& id) const {
    const IdleResourceStatus* status = getResourceStatus(id);
    return status && status->owned > 0 && isUnitKind(id);
}

std::vector<std::string> IdleEngine::getAllUnits() const {
    std::vector<std::string> ids = IdleResource::getIds();
    std::erase_if(ids, [this](const std::string& id) { return !hasUnit(id); });
    return ids;
}

double IdleEngine::countUnits() const {
    double total = 0;
    for (const auto& [id, status] : _state.resources) {
        // Leaves out money and other resources that are not units.
        if (status.owned > 0 && isUnitKind(id)) total += status.owned;
    }
    return total;
}

std::vector<std::string> IdleEngine::getOrderedProducts(bool onlyTrainable, bool onlyOwned) const {
    std::vector<std::string> ids;
    for (const IdleFactory* factory : IdleFactory::getOrderedList()) {
        const IdleFactoryStatus& status = _state.factories.at(factory->id);
        // The ids come as a fresh list, so they can be moved out, but only after the checks that
        // still read them.
        for (std::string& id : factory->get_orderedProductIds()) {
            // An inactive factory trains nothing, whatever its level.
            const bool trainable = status.active && status.owned >= factory->get_products().at(id);
            if ((trainable || !onlyTrainable) && (!onlyOwned || hasUnit(id))) ids.push_back(std::move(id));
        }
    }
    return ids;
}

}  // namespace currentGame
