#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace currentGame {

/// One value of the saved-text encoding. The readers throw `platform::Error` when the value is of another kind, so
/// that whoever restores a record needs one guard and no checks of its own.
class SavedValue {
public:
    using Array = std::vector<SavedValue>;
    using Members = std::vector<std::pair<std::string, SavedValue>>;
    struct Object {
        Members members;
    };
    struct Map {
        Members entries;
    };
    struct Instance {
        std::string classPath;
        Members fields;
    };
    struct Enum {
        std::string enumPath;
        std::string name;
    };
    struct Date {
        double milliseconds;  ///< Since 1970.
    };
    using Data = std::variant<std::nullptr_t, bool, double, std::string, Array, Object, Map, Instance, Enum, Date>;

    SavedValue() = default;
    SavedValue(bool value) : _data(value) {}
    SavedValue(int value) : _data(static_cast<double>(value)) {}
    SavedValue(double value) : _data(value) {}
    SavedValue(const char* value) : _data(std::string(value)) {}
    SavedValue(std::string value) : _data(std::move(value)) {}
    SavedValue(Array value) : _data(std::move(value)) {}
    SavedValue(Object value) : _data(std::move(value)) {}
    SavedValue(Map value) : _data(std::move(value)) {}
    SavedValue(Instance value) : _data(std::move(value)) {}
    SavedValue(Enum value) : _data(std::move(value)) {}
    SavedValue(Date value) : _data(value) {}

    const Data& get_data() const { return _data; }
    bool isNull() const { return std::holds_alternative<std::nullptr_t>(_data); }

    bool asBool() const;
    double asNumber() const;
    const std::string& asString() const;
    const Array& asArray() const;
    const Members& asMap() const;
    double asDate() const;
    /// The constructor's name of a value of the given enumeration.
    const std::string& asEnum(std::string_view enumPath) const;
    /// The fields of an instance of the given class.
    const Members& asInstance(std::string_view classPath) const;
    /// The members of a plain object.
    const Members& asObject() const;
    /// A member that this plain object must have.
    const SavedValue& member(std::string_view name) const;
    /// A member that this plain object may have, or null.
    const SavedValue* findMember(std::string_view name) const;

private:
    Data _data;
};

/// The only classes and enumerations that a saved text may name. Stored games depend on these exact texts.
namespace SavedPath {
inline constexpr std::string_view SETTINGS = "currentGame.settings.Settings";
inline constexpr std::string_view DIFFICULTY_MODE = "currentGame.settings.DifficultyMode";
inline constexpr std::string_view FACTORY_STATUS = "currentGame.idle.status.IdleFactoryStatus";
inline constexpr std::string_view INFRASTRUCTURE_STATUS = "currentGame.idle.status.IdleInfrastructureStatus";
inline constexpr std::string_view PRODUCTION_SPOT = "currentGame.idle.status.IdleProductionSpot";
inline constexpr std::string_view RESOURCE_STATUS = "currentGame.idle.status.IdleResourceStatus";
}  // namespace SavedPath

}  // namespace currentGame
