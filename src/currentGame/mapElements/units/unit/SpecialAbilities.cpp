/*
 * Creates the abilities named in a unit's row and passes the unit's events on to them. The names
 * are looked up in a fixed table of makers, so a new ability needs a row there.
 */
#include "currentGame/mapElements/units/unit/SpecialAbilities.h"

#include <algorithm>

#include "currentGame/mapElements/units/abilities/CaptureCityAbility.h"
#include "currentGame/mapElements/units/abilities/PrepareToAttackAbility.h"
#include "platform/core/Strings.h"

namespace currentGame {
namespace {

template <class Ability>
std::unique_ptr<ISpecialAbility> make(Unit& unit) {
    return std::make_unique<Ability>(unit);
}

struct AbilityClass {
    std::string_view name;
    std::unique_ptr<ISpecialAbility> (*create)(Unit&);
};

/// Every ability that the unit table may name.
constexpr AbilityClass MANIFEST[] = {
    {"CaptureCity", make<CaptureCityAbility>},
    {"PrepareToAttack", make<PrepareToAttackAbility>},
};

}  // namespace

SpecialAbilities::SpecialAbilities(Unit& unit, const varesk::CSVRow& row) {
    // Empty names are skipped, so an empty cell gives no abilities and "CaptureCity;" gives one. A
    // name that is listed twice creates two abilities, and both are notified.
    for (const std::string& name : platform::split(row.get("ABILITIES"), ';')) {
        if (name.empty()) continue;
        const AbilityClass* entry = std::ranges::find(MANIFEST, name, &AbilityClass::name);
        // The next step calls through entry, so fail must not return here.
        if (entry == std::end(MANIFEST)) row.fail("ABILITIES", "unknown ability \"" + name + "\"");
        const auto& ability = _specialAbilities.emplace_back(entry->create(unit));
        // Goes by the class of the object and not by its name, so a subclass of CaptureCityAbility
        // would count too.
        if (dynamic_cast<CaptureCityAbility*>(ability.get())) _canCaptureBuildings = true;
    }
}

std::vector<std::string> SpecialAbilities::toArrayString() const {
    std::vector<std::string> descriptions;
    for (const auto& ability : _specialAbilities) descriptions.push_back(ability->toString());
    return descriptions;
}

// Calls the given method on each ability in the order of the row's cell; overrides are honoured,
// as the call through a member pointer is still virtual.
void SpecialAbilities::tellAll(void (ISpecialAbility::*notification)()) {
    for (const auto& ability : _specialAbilities) (*ability.*notification)();
}

}  // namespace currentGame
