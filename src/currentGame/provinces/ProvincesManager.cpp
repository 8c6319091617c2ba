/*
 * Keeps the provinces of a realm and answers who owns them. Ownership is not stored here: each
 * query asks the strategic info of the faction members, so there is no second copy to keep in
 * step. Lookups are linear searches by id.
 */
#include "currentGame/provinces/ProvincesManager.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "platform/core/Singleton.h"

namespace currentGame {

ProvincesManager& ProvincesManager::get_instance() {
    return platform::singleton<ProvincesManager>();
}

void ProvincesManager::reset() {
    platform::resetSingleton<ProvincesManager>();
}

// Replacing in place keeps the table order. Appending to a deque doesn't move its elements, so
// pointers from getProvinceById stay valid while more provinces are added.
void ProvincesManager::addProvince(Province province) {
    const auto known = std::ranges::find(_provinces, province.id, &Province::id);
    if (known == _provinces.end()) {
        _provinces.push_back(std::move(province));
    } else {
        *known = std::move(province);
    }
}

const Province* ProvincesManager::getProvinceById(const std::string& id) const {
    const auto found = std::ranges::find(_provinces, id, &Province::id);
    return found == _provinces.end() ? nullptr : &*found;
}

std::vector<std::string> ProvincesManager::allProvincesIds() const {
    std::vector<std::string> ids;
    for (const Province& province : _provinces) ids.push_back(province.id);
    return ids;
}

// If several members claimed the province, the first in getAllMembers would win; assignProvince
// prevents that by clearing all claims first.
FactionMember* ProvincesManager::getOwner(const std::string& id) const {
    for (FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
        if (member->strategicInfo->ownsProvince(id)) return member;
    }
    return nullptr;
}

void ProvincesManager::assignProvince(FactionMember& member, const std::string& id, bool save) {
    // The caller may have passed an entry of the very list from which the province is about to be taken.
    const std::string provinceId = id;
    for (FactionMember* other : FactionsManager::get_instance().getAllMembers()) {
        other->strategicInfo->unAssignProvince(provinceId, save);
    }
    // Must come after the loop, which also takes the province from the new owner if they already
    // had it.
    member.strategicInfo->assignProvince(provinceId, save);
}

// Counts only provinces in this list: a member who owns "P1" and "P9" gets 1 if the list holds
// just "P1" and "P2".
int ProvincesManager::getProvinceCountForOwner(const FactionMember& member) const {
    const auto owned = [&member](const Province& province) { return member.strategicInfo->ownsProvince(province.id); };
    return static_cast<int>(std::ranges::count_if(_provinces, owned));
}

std::string ProvincesManager::toString() const {
    std::string text;
    for (const Province& province : _provinces) {
        const FactionMember* owner = getOwner(province.id);
        text += fmt::format("{} - {} - IO: {}, CO: {}\n", province.id, province.name, province.initialOwner,
                            owner ? owner->id : "NULL");
    }
    return text;
}

}  // namespace currentGame
