#pragma once

#include <optional>
#include <string>
#include <vector>

#include "currentGame/gamestate/GameState.h"
#include "platform/storage/Value.h"

/// How the members of the player record that are not encoded to text become stored values and come back. `read`
/// returns false, and leaves its target alone, when the value is of the wrong kind.
namespace currentGame::PlainForm {

platform::Value write(const std::string& text);
platform::Value write(const std::vector<std::string>& texts);
platform::Value write(const BattleRecord& battle);
platform::Value write(const ExpeditionRecord& expedition);

bool read(const platform::Value& value, int& number);
bool read(const platform::Value& value, double& number);
bool read(const platform::Value& value, bool& flag);
bool read(const platform::Value& value, std::string& text);
bool read(const platform::Value& value, platform::Value::Date& date);
bool read(const platform::Value& value, platform::Value::Array& array);
bool read(const platform::Value& value, std::vector<std::string>& texts);
bool read(const platform::Value& value, BattleRecord& battle);
bool read(const platform::Value& value, ExpeditionRecord& expedition);

template <class Content>
platform::Value write(const std::optional<Content>& content) {
    return content ? write(*content) : platform::Value();
}

template <class Content>
bool read(const platform::Value& value, std::optional<Content>& target) {
    if (value.isNull()) {
        target.reset();
        return true;
    }
    Content content{};
    if (!read(value, content)) return false;
    target = std::move(content);
    return true;
}

}  // namespace currentGame::PlainForm
