/*
 * Turns a member's economy, provinces and organization timer into one text and back, refusing
 * texts whose numbers or names cannot come from play. All reading goes through `readSnapshot`,
 * which fills the struct and checks its amounts without needing a realm. `decode` then compares
 * the names with the loaded realm and repairs what may be repaired, while `readFor` uses the name
 * tables of a given realm and reports what it did not recognize. A failed check throws, so a
 * caller gets a whole snapshot or none. The names in `MEMBERS`, `encode` and `readSnapshot` must
 * be kept the same.
 */
#include "currentGame/factions/info/MemberSnapshot.h"

#include <algorithm>
#include <array>

#include "currentGame/gamestate/RecordLimits.h"
#include "currentGame/gamestate/RecordNames.h"
#include "currentGame/gamestate/SavedForm.h"
#include "currentGame/gamestate/SavedText.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/idle/IdleResource.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/utils/SimpleTimerComponent.h"
#include "platform/core/Error.h"

namespace currentGame {
namespace {

/// What a snapshot may hold. The game writes no other member, so one that is not here comes from damage.
constexpr std::array<std::string_view, 10> MEMBERS = {
    "factories",        "productionSpots", "infrastructures", "resources", "provincesOwned",
    "unlockedProducts", "nextActionTime",  "actionLength",    "lastDate",  "doubledUntil"};

// `what` is a field name or the id of the offending entry, so the message points to the damaged
// spot.
void require(bool isSound, std::string_view what) {
    if (!isSound) throw platform::Error("A snapshot's {} is impossible in this realm", what);
}

// Looks at the outermost members only and collects instead of throwing; fields inside them are
// left to `SavedForm::addUnknownFields`.
void addUnknownMembers(const SavedValue& object, std::vector<std::string>& unknown) {
    for (const auto& member : object.asObject()) {
        if (std::ranges::find(MEMBERS, member.first) == MEMBERS.end()) unknown.push_back(member.first);
    }
}

void checkBuilding(const std::string& id, const IdleBuldingStatus& status) {
    using RecordLimits::MAX_LEVEL;
    require(RecordLimits::isWithin(status.owned, 0, MAX_LEVEL), id);
    require(RecordLimits::isWithin(status.currentUpgradeQuantity, 0, MAX_LEVEL), id);
}

/// Only numbers that play can make pass.
void checkAmounts(const MemberSnapshot& snapshot) {
    using namespace RecordLimits;
    const EconomyState& economy = snapshot.economy;
    for (const auto& [id, status] : economy.factories) checkBuilding(id, status);
    for (const auto& [id, status] : economy.infrastructures) checkBuilding(id, status);
    for (const auto& [id, status] : economy.resources) {
        // Money has a limit of its own, since every other resource is held to the limit for units.
        require(isWithin(status.owned, 0, id == IdleResource::MONEY ? MAX_AMOUNT : MAX_UNITS), id);
    }
    for (const auto& spot : economy.productionSpots) {
        require(isWithin(spot.leftTime, 0, MAX_TRAINING_SECONDS), "training time");
    }
    // Refuses a province listed twice: in [a, b, a] the first "a" already counts 2. A double entry
    // would add its strategic resources twice, and `unAssignProvince` erases only one entry,
    // leaving the province owned.
    for (const auto& id : snapshot.provincesOwned) require(std::ranges::count(snapshot.provincesOwned, id) == 1, id);
    const double nextAction = snapshot.nextActionTime;
    // The due moment is in seconds while `isDate` is given milliseconds, hence the factor:
    // 1,700,000,000 becomes 1,700,000,000,000. The marker for a timer that was never armed is no
    // date, so it is let through first.
    require(nextAction == SimpleTimerComponent::NEVER_ARMED || isDate(nextAction * 1000), "nextActionTime");
    require(!snapshot.actionLength || isWithin(*snapshot.actionLength, 0, LONGEST_WAIT), "actionLength");
    require(isDate(economy.lastDate), "lastDate");
    require(isDate(economy.doubledUntil), "doubledUntil");
}

// Needs the loaded realm's tables. Resources are not looked at, because `decode` drops unknown
// ones instead of refusing the snapshot.
void checkAgainstRealm(const MemberSnapshot& snapshot) {
    const EconomyState& economy = snapshot.economy;
    for (const auto& [id, status] : economy.factories) require(IdleFactory::get(id) != nullptr, id);
    for (const auto& [id, status] : economy.infrastructures) require(IdleInfrastructure::get(id) != nullptr, id);
    for (const auto& id : snapshot.provincesOwned) {
        require(ProvincesManager::get_instance().getProvinceById(id) != nullptr, id);
    }
}

/// Drops the resources that `isKnown` does not know, and adds their ids to `dropped`.
void dropUnknownResources(EconomyState& economy, const auto& isKnown, std::vector<std::string>& dropped) {
    // Goes over the ids rather than the entries, since the body erases entries.
    for (const std::string& id : economy.resources.keys()) {
        if (isKnown(id)) continue;
        economy.resources.erase(id);
        dropped.push_back(id);
    }
}

/// Reads a decoded snapshot; what it holds beside its members is passed over.
MemberSnapshot readSnapshot(const SavedValue& object) {
    MemberSnapshot snapshot;
    EconomyState& economy = snapshot.economy;
    SavedForm::read(object.member("factories"), economy.factories);
    SavedForm::read(object.member("productionSpots"), economy.productionSpots);
    SavedForm::read(object.member("infrastructures"), economy.infrastructures);
    SavedForm::read(object.member("resources"), economy.resources);
    SavedForm::read(object.member("provincesOwned"), snapshot.provincesOwned);
    SavedForm::read(object.member("unlockedProducts"), economy.unlockedProducts);
    snapshot.nextActionTime = object.member("nextActionTime").asNumber();
    // `encode` leaves this member out when the timer has no length, so its absence is normal and
    // keeps the optional empty. The same goes for `doubledUntil` below, which then keeps its
    // default.
    if (const SavedValue* length = object.findMember("actionLength")) snapshot.actionLength = length->asNumber();
    economy.lastDate = object.member("lastDate").asDate();
    if (const SavedValue* doubledUntil = object.findMember("doubledUntil"))
        economy.doubledUntil = doubledUntil->asDate();
    // Checked before returning, so every way of reading a snapshot gets the limits applied.
    checkAmounts(snapshot);
    return snapshot;
}

/// Keeps the queue's length, and restores the rule that busy slots come first and train something known.
void tidyQueue(std::vector<IdleProductionSpot>& spots) {
    for (auto& spot : spots) {
        // Stops a slot in two cases: it is idle but still carries an id, or it is busy with a
        // product that the realm lacks.
        if (spot.idle ? !spot.id.empty() : !IdleProduct::get(spot.id)) spot.stop();
    }
    // Stable, so the busy slots keep their training order. For the slots idle, busy A, busy with
    // an unknown product, busy B, the third is stopped and the result is A, B and two idle ones.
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
    // Stored as a plain number of seconds, whereas `lastDate` is stored as a date. `readSnapshot`
    // asks for each in the same form, so a change here needs its counterpart there.
    object.members.emplace_back("nextActionTime", nextActionTime);
    if (actionLength) object.members.emplace_back("actionLength", *actionLength);
    object.members.emplace_back("lastDate", SavedValue::Date{economy.lastDate});
    // Only once it means something, so that the snapshots of a game that never doubled read as they always did.
    if (economy.doubledUntil > 0) object.members.emplace_back("doubledUntil", SavedValue::Date{economy.doubledUntil});
    return SavedText::encode(std::move(object));
}

MemberSnapshot MemberSnapshot::decode(std::string_view text) {
    MemberSnapshot snapshot = decodeWithoutRealm(text);
    // Runs before the repairs below, so a snapshot with an unknown building or province is
    // refused, not trimmed.
    checkAgainstRealm(snapshot);
    std::vector<std::string> dropped;  // Told when the record was read.
    dropUnknownResources(
        snapshot.economy, [](const std::string& id) { return IdleResource::get(id) != nullptr; }, dropped);
    // Looks products up in the loaded realm, which is why only this way of reading does it; the
    // other two leave the queue as stored.
    tidyQueue(snapshot.economy.productionSpots);
    return snapshot;
}

MemberSnapshot MemberSnapshot::decodeWithoutRealm(std::string_view text) {
    return readSnapshot(SavedText::decode(text));
}

MemberSnapshot::Reading MemberSnapshot::readFor(std::string_view text, const std::string& realm,
                                                const RecordNames& names) {
    // The decoded value is kept beside the snapshot because unknown members and fields can be
    // found only in it; `readSnapshot` passes them over.
    const SavedValue object = SavedText::decode(text);
    Reading reading{readSnapshot(object), {}};
    const EconomyState& economy = reading.snapshot.economy;
    // An unknown building throws, while unknown members, fields and resources are only reported,
    // in that order, in `unknownNames`. The queue's products and the provinces are not compared
    // with the tables.
    for (const auto& [id, status] : economy.factories) require(names.isFactory(realm, id), id);
    for (const auto& [id, status] : economy.infrastructures) require(names.isInfrastructure(realm, id), id);
    addUnknownMembers(object, reading.unknownNames);
    SavedForm::addUnknownFields(object, reading.unknownNames);
    dropUnknownResources(
        reading.snapshot.economy, [&names](const std::string& id) { return names.isResource(id); },
        reading.unknownNames);
    return reading;
}

}  // namespace currentGame
