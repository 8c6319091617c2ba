#pragma once

#include <string>
#include <vector>

#include "currentGame/gamestate/SavedValue.h"
#include "currentGame/idle/status/EconomyState.h"
#include "currentGame/settings/Settings.h"

/// How the game's records become saved values and come back. `read` throws `platform::Error` for a value of the wrong
/// kind. Fields that a stored instance lacks keep their value, and fields that the class lacks are passed over.
namespace currentGame::SavedForm {

SavedValue write(const Settings& settings);
SavedValue write(const IdleFactoryStatus& status);
SavedValue write(const IdleInfrastructureStatus& status);
SavedValue write(const IdleResourceStatus& status);
SavedValue write(const IdleProductionSpot& spot);

void read(const SavedValue& value, Settings& settings);
void read(const SavedValue& value, IdleFactoryStatus& status);
void read(const SavedValue& value, IdleInfrastructureStatus& status);
void read(const SavedValue& value, IdleResourceStatus& status);
void read(const SavedValue& value, IdleProductionSpot& spot);

/// Adds the fields of the instances in the value, at any depth, that their classes lack. The game writes none, so each
/// comes from damage, such as one changed letter that leaves the field it named at its default.
void addUnknownFields(const SavedValue& value, std::vector<std::string>& unknown);

inline SavedValue write(double number) {
    return number;
}
inline SavedValue write(const std::string& text) {
    return text;
}
inline void read(const SavedValue& value, double& number) {
    number = value.asNumber();
}
inline void read(const SavedValue& value, std::string& text) {
    text = value.asString();
}

template <class Element>
SavedValue write(const std::vector<Element>& elements) {
    SavedValue::Array array;
    for (const auto& element : elements) array.push_back(write(element));
    return array;
}

template <class Element>
void read(const SavedValue& value, std::vector<Element>& elements) {
    for (const auto& element : value.asArray()) read(element, elements.emplace_back());
}

template <class Container>
concept TextKeyed = requires(Container map, std::string key) {
    map[key];
};

template <TextKeyed Map>
SavedValue write(const Map& map) {
    SavedValue::Map saved;
    for (const auto& [key, entry] : map) saved.entries.emplace_back(key, write(entry));
    return saved;
}

template <TextKeyed Map>
void read(const SavedValue& value, Map& map) {
    for (const auto& [key, entry] : value.asMap()) read(entry, map[key]);
}

/// A new record, with defaults wherever the value says nothing.
template <class Record>
Record readAs(const SavedValue& value) {
    Record record{};
    read(value, record);
    return record;
}

}  // namespace currentGame::SavedForm
