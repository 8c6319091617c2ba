/*
 * Converts the saved classes to and from SavedValue instances by means of one field table per
 * class. Each table pairs a save key with a member pointer, and the same table drives writing,
 * reading and the search for unknown names, so a field added there is covered by all three. The
 * public overloads only choose the class path and the table; writeInstance and readInstance do the
 * work, with writeField and readField handling the single values.
 */
#include "currentGame/gamestate/SavedForm.h"

#include <algorithm>
#include <span>
#include <variant>

#include "platform/core/Numbers.h"

namespace currentGame::SavedForm {
namespace {

/// One field of a saved class. The names are save keys.
template <class Record>
struct Field {
    const char* name;
    // The alternatives are the field types that can be saved. std::visit compiles its lambda for
    // each of them, so a new type needs an alternative here and a readField overload, or the file
    // does not build.
    std::variant<bool Record::*, int Record::*, double Record::*, std::string Record::*, DifficultyMode Record::*>
        member;
};

// Table order is the order in which the fields are written. Reading goes by name, so rows can be
// moved freely, but a renamed key no longer finds the value stored under the old name.
constexpr Field<Settings> SETTINGS_FIELDS[] = {
    {"difficulty", &Settings::difficulty},
    {"musicEnabled", &Settings::musicEnabled},
    {"sfxEnabled", &Settings::sfxEnabled},
    {"musicVolume", &Settings::musicVolume},
    {"sfxVolume", &Settings::sfxVolume},
    {"scrollSpeed", &Settings::scrollSpeed},
    {"scrollStopSpeed", &Settings::scrollStopSpeed},
    {"scrollMaxSpeed", &Settings::scrollMaxSpeed},
    {"scrollEasingFactor", &Settings::scrollEasingFactor},
    {"fastCPUMoves", &Settings::fastCPUMoves},
    {"cheat_aiDontAttack", &Settings::cheat_aiDontAttack},
    {"cheat_acceleratedTime", &Settings::cheat_acceleratedTime},
    {"cheat_skipTutorial", &Settings::cheat_skipTutorial},
    {"playerStrategicAttackMinMinutes", &Settings::playerStrategicAttackMinMinutes},
    {"playerStrategicAttackMaxMinutes", &Settings::playerStrategicAttackMaxMinutes},
    {"aiStrategicAttackMinMinutes", &Settings::aiStrategicAttackMinMinutes},
    {"aiStrategicAttackMaxMinutes", &Settings::aiStrategicAttackMaxMinutes},
};

// The pointers are to members of the base class, so factories and infrastructure share this table
// and differ only in their class path.
constexpr Field<IdleBuldingStatus> BUILDING_FIELDS[] = {
    {"owned", &IdleBuldingStatus::owned},
    {"locked", &IdleBuldingStatus::locked},
    {"currentUpgradeQuantity", &IdleBuldingStatus::currentUpgradeQuantity},
    {"canUpgrade", &IdleBuldingStatus::canUpgrade},
    {"active", &IdleBuldingStatus::active},
};

constexpr Field<IdleResourceStatus> RESOURCE_FIELDS[] = {
    {"owned", &IdleResourceStatus::owned},
    {"canTrain", &IdleResourceStatus::canTrain},
    {"canBuy", &IdleResourceStatus::canBuy},
};

constexpr Field<IdleProductionSpot> SPOT_FIELDS[] = {
    {"leftTime", &IdleProductionSpot::leftTime}, {"invalidated", &IdleProductionSpot::invalidated},
    {"idle", &IdleProductionSpot::idle},         {"id", &IdleProductionSpot::id},
    {"factory", &IdleProductionSpot::factory},
};

// Serves bool, int and double. Ids and the difficulty match their own overloads equally well, and
// a non-template function wins over a template.
SavedValue writeField(auto plain) {
    return plain;
}
// The only text fields are ids, and a missing id is stored as null.
SavedValue writeField(const std::string& id) {
    return id.empty() ? SavedValue() : SavedValue(id);
}
SavedValue writeField(DifficultyMode mode) {
    // The mode is stored as its tag together with the enum's path, not as a number, so the order
    // of the enumerators does not matter to a save.
    return SavedValue::Enum{std::string(SavedPath::DIFFICULTY_MODE), toString(mode)};
}

void readField(const SavedValue& value, bool& field) {
    field = value.asBool();
}
void readField(const SavedValue& value, int& field) {
    field = platform::toInt(value.asNumber());
}
void readField(const SavedValue& value, double& field) {
    field = value.asNumber();
}
void readField(const SavedValue& value, std::string& id) {
    // The counterpart of writeField for ids: null comes back as an empty string.
    id = value.isNull() ? std::string() : value.asString();
}
void readField(const SavedValue& value, DifficultyMode& mode) {
    // A tag that names no mode makes value() throw std::bad_optional_access, so an unknown
    // difficulty ends the reading instead of passing as some default.
    mode = fromTag<DifficultyMode>(value.asEnum(SavedPath::DIFFICULTY_MODE)).value();
}

// Writes every field of the table, whatever its value. An IdleResourceStatus becomes an instance
// with owned, canTrain and canBuy, in that order.
template <class Record>
SavedValue writeInstance(std::string_view path, std::span<const Field<Record>> fields, const Record& record) {
    SavedValue::Instance instance{std::string(path), {}};
    instance.fields.reserve(fields.size());
    for (const auto& field : fields) {
        std::visit([&](auto member) { instance.fields.emplace_back(field.name, writeField(record.*member)); },
                   field.member);
    }
    return instance;
}

template <class Record>
void readInstance(std::string_view path, std::span<const Field<Record>> fields, const SavedValue& value,
                  Record& record) {
    // The loop follows the stored fields, not the table: a field that is not stored keeps the
    // value the record came with, an unknown name is passed over, and of two entries with one name
    // the later wins. The record is filled in place, so if a field throws, those before it have
    // already changed.
    for (const auto& stored : value.asInstance(path)) {
        for (const auto& field : fields) {
            if (stored.first != field.name) continue;
            std::visit([&](auto member) { readField(stored.second, record.*member); }, field.member);
        }
    }
}

template <class Record>
bool declares(std::span<const Field<Record>> fields, std::string_view name) {
    return std::ranges::any_of(fields, [name](const Field<Record>& field) { return name == field.name; });
}

// Picks the table by class path. A path that is none of these declares nothing, so every field of
// such an instance counts as unknown.
bool declares(std::string_view classPath, std::string_view name) {
    using namespace SavedPath;
    if (classPath == SETTINGS) return declares<Settings>(SETTINGS_FIELDS, name);
    if (classPath == FACTORY_STATUS || classPath == INFRASTRUCTURE_STATUS) {
        return declares<IdleBuldingStatus>(BUILDING_FIELDS, name);
    }
    if (classPath == RESOURCE_STATUS) return declares<IdleResourceStatus>(RESOURCE_FIELDS, name);
    return classPath == PRODUCTION_SPOT && declares<IdleProductionSpot>(SPOT_FIELDS, name);
}

void addUnknownFields(const SavedValue::Members& members, std::vector<std::string>& unknown) {
    // The qualified name is needed: this overload hides the public one from an unqualified lookup
    // inside the unnamed namespace. Only the values are searched; the keys of objects and maps are
    // not reported here.
    for (const auto& member : members) SavedForm::addUnknownFields(member.second, unknown);
}

}  // namespace

SavedValue write(const Settings& settings) {
    // The record type is spelled out because a plain array does not let the compiler deduce the
    // type of the span parameter.
    return writeInstance<Settings>(SavedPath::SETTINGS, SETTINGS_FIELDS, settings);
}
void read(const SavedValue& value, Settings& settings) {
    readInstance<Settings>(SavedPath::SETTINGS, SETTINGS_FIELDS, value, settings);
}

SavedValue write(const IdleFactoryStatus& status) {
    // The status is passed as its base class, so the class path alone tells a stored factory from
    // a stored infrastructure.
    return writeInstance<IdleBuldingStatus>(SavedPath::FACTORY_STATUS, BUILDING_FIELDS, status);
}
void read(const SavedValue& value, IdleFactoryStatus& status) {
    readInstance<IdleBuldingStatus>(SavedPath::FACTORY_STATUS, BUILDING_FIELDS, value, status);
}

SavedValue write(const IdleInfrastructureStatus& status) {
    return writeInstance<IdleBuldingStatus>(SavedPath::INFRASTRUCTURE_STATUS, BUILDING_FIELDS, status);
}
void read(const SavedValue& value, IdleInfrastructureStatus& status) {
    readInstance<IdleBuldingStatus>(SavedPath::INFRASTRUCTURE_STATUS, BUILDING_FIELDS, value, status);
}

SavedValue write(const IdleResourceStatus& status) {
    return writeInstance<IdleResourceStatus>(SavedPath::RESOURCE_STATUS, RESOURCE_FIELDS, status);
}
void read(const SavedValue& value, IdleResourceStatus& status) {
    readInstance<IdleResourceStatus>(SavedPath::RESOURCE_STATUS, RESOURCE_FIELDS, value, status);
}

SavedValue write(const IdleProductionSpot& spot) {
    return writeInstance<IdleProductionSpot>(SavedPath::PRODUCTION_SPOT, SPOT_FIELDS, spot);
}
void read(const SavedValue& value, IdleProductionSpot& spot) {
    readInstance<IdleProductionSpot>(SavedPath::PRODUCTION_SPOT, SPOT_FIELDS, value, spot);
}

// Walks the value depth first and appends to the list without clearing it or removing duplicates:
// two spots in an array, each with a stray field "x", add "x" twice. Plain values such as numbers
// add nothing.
void addUnknownFields(const SavedValue& value, std::vector<std::string>& unknown) {
    const auto& data = value.get_data();
    if (const auto* array = std::get_if<SavedValue::Array>(&data)) {
        for (const SavedValue& element : *array) addUnknownFields(element, unknown);
    }
    if (const auto* object = std::get_if<SavedValue::Object>(&data)) addUnknownFields(object->members, unknown);
    if (const auto* map = std::get_if<SavedValue::Map>(&data)) addUnknownFields(map->entries, unknown);
    if (const auto* instance = std::get_if<SavedValue::Instance>(&data)) {
        for (const auto& field : instance->fields) {
            if (!declares(instance->classPath, field.first)) unknown.push_back(field.first);
        }
        // The values of all fields are searched, also those under an unknown name, so instances
        // nested deeper are checked against their own tables.
        addUnknownFields(instance->fields, unknown);
    }
}

}  // namespace currentGame::SavedForm
