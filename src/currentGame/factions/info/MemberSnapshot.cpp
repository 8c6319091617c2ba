#include "currentGame/factions/info/MemberSnapshot.h"

#include <algorithm>
#include <cmath>

#include "currentGame/gamestate/SavedForm.h"
#include "currentGame/gamestate/SavedText.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/core/Error.h"

namespace currentGame {
namespace {

void require(bool isSound, std::string_view what) {
    if (!isSound) throw platform::Error("A snapshot's {} is impossible in this realm", what);
}

void checkAmounts(const MemberSnapshot& snapshot) {
    const EconomyState& economy = snapshot.economy;
    for (const auto& [id, status] : economy.factories) require(status.owned >= 0, id);
    for (const auto& [id, status] : economy.infrastructures) require(status.owned >= 0, id);
    for (const auto& [id, status] : economy.resources) require(!std::isnan(status.owned), id);
    for (const auto& spot : economy.productionSpots) require(!std::isnan(spot.leftTime), "training time");
    for (const auto& id : snapshot.provincesOwned) require(std::ranges::count(snapshot.provincesOwned, id) == 1, id);
    require(!std::isnan(snapshot.nextActionTime), "nextActionTime");
}

void checkAgainstRealm(const MemberSnapshot& snapshot) {
    const EconomyState& economy = snapshot.economy;
    for (const auto& [id, status] : economy.factories) require(IdleFactory::get(id) != nullptr, id);
    for (const auto& [id, status] : economy.infrastructures) require(IdleInfrastructure::get(id) != nullptr, id);
    for (const auto& id : snapshot.provincesOwned) {
        require(ProvincesManager::get_instance().getProvinceById(id) != nullptr, id);
    }
}

/// Keeps the queue's length, and restores the rule that busy slots come first and train something known.
void tidyQueue(std::vector<IdleProductionSpot>& spots) {
    for (auto& spot : spots) {
        if (spot.idle ? !spot.id.empty() : !IdleProduct::get(spot.id)) spot.stop();
    }
    std::stable_partition(spots.begin(), spots.end(), [](const IdleProductionSpot& spot) { return !spot.idle; });
}

}  // namespace

std::string MemberSnapshot::encode() const {
    SavedValue::Object object;
    object.members.emplace_back("factories", SavedForm::write(economy.factories));
    object.members.emplace_back("productionSpots", SavedForm::write(economy.productionSpots));
    object.members.emplace_back("infrastructures", SavedForm::write(economy.infrastructures));
    object.members.emplace_back("resources", SavedForm::write(economy.resources));
    object.members.emplace_back("provincesOwned", SavedForm::write(provincesOwned));
    object.members.emplace_back("unlockedProducts", SavedForm::write(economy.unlockedProducts));
    object.members.emplace_back("nextActionTime", nextActionTime);
    object.members.emplace_back("lastDate", SavedValue::Date{economy.lastDate});
    // Only once it means something, so that the snapshots of a game that never doubled read as they always did.
    if (economy.doubledUntil > 0) object.members.emplace_back("doubledUntil", SavedValue::Date{economy.doubledUntil});
    return SavedText::encode(std::move(object));
}

MemberSnapshot MemberSnapshot::decode(std::string_view text) {
    MemberSnapshot snapshot = decodeWithoutRealm(text);
    checkAgainstRealm(snapshot);
    tidyQueue(snapshot.economy.productionSpots);
    return snapshot;
}

MemberSnapshot MemberSnapshot::decodeWithoutRealm(std::string_view text) {
    const SavedValue object = SavedText::decode(text);
    MemberSnapshot snapshot;
    EconomyState& economy = snapshot.economy;
    SavedForm::read(object.member("factories"), economy.factories);
    SavedForm::read(object.member("productionSpots"), economy.productionSpots);
    SavedForm::read(object.member("infrastructures"), economy.infrastructures);
    SavedForm::read(object.member("resources"), economy.resources);
    SavedForm::read(object.member("provincesOwned"), snapshot.provincesOwned);
    SavedForm::read(object.member("unlockedProducts"), economy.unlockedProducts);
    snapshot.nextActionTime = object.member("nextActionTime").asNumber();
    economy.lastDate = object.member("lastDate").asDate();
    if (const SavedValue* doubledUntil = object.findMember("doubledUntil"))
        economy.doubledUntil = doubledUntil->asDate();
    checkAmounts(snapshot);
    return snapshot;
}

}  // namespace currentGame
