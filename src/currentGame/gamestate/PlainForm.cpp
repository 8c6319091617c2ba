/*
 * Turns strings, lists and the two record structs into stored values and checks them strictly on
 * the way back. The overloads share the names write and read, so the optional templates in the
 * header and readRequired pick the right one by type. Compound reads fill a local copy and move it
 * to the target only once every part has passed, so a half-read battle or expedition never gets
 * out.
 */
#include "currentGame/gamestate/PlainForm.h"

#include <algorithm>
#include <initializer_list>

#include "platform/core/Numbers.h"

namespace currentGame::PlainForm {
namespace {

using platform::Value;

// Takes only content of exactly this kind and converts nothing: a stored number 1 is not accepted
// as a flag.
template <class Kind>
bool readExact(const Value& value, Kind& target) {
    const Kind* content = value.as<Kind>();
    if (content) target = *content;
    return content != nullptr;
}

/// Whether the object has no member but these. The game writes no other, so one more comes from damage.
bool hasOnly(const Value& object, std::initializer_list<std::string_view> names) {
    // Null when the value is no object at all, which then fails the check like an unknown name
    // does.
    const auto* members = object.as<Value::Object>();
    return members && std::ranges::all_of(*members, [names](const auto& member) {
               return std::ranges::find(names, member.first) != names.end();
           });
}

// An absent member and one of the wrong kind both give false, so callers cannot tell them apart.
bool readRequired(const Value& object, std::string_view name, auto& target) {
    const Value* member = object.find(name);
    return member && read(*member, target);
}

}  // namespace

Value write(const std::string& text) {
    return text;
}

Value write(const std::vector<std::string>& texts) {
    return Value::Array(texts.begin(), texts.end());
}

Value write(const BattleRecord& battle) {
    Value object = Value::Object{{"province", battle.province},
                                 {"attacker", battle.attacker},
                                 {"defender", battle.defender},
                                 {"attackerBonus", battle.attackerBonus},
                                 {"defenderBonus", battle.defenderBonus}};
    // An undecided duel has no winner key at all, which is why the reader below lets this one name
    // be absent.
    if (battle.winner) object.set("winner", *battle.winner);
    return object;
}

Value write(const ExpeditionRecord& expedition) {
    return Value::Object{{"from", expedition.from}, {"to", expedition.to}, {"units", write(expedition.units)}};
}

bool read(const Value& value, int& number) {
    if (value.isNumber()) number = platform::toInt(value.toNumber());
    return value.isNumber();
}

bool read(const Value& value, double& number) {
    // The present number goes in as the fallback, so a value of another kind assigns it back to
    // itself.
    number = value.toNumber(number);
    return value.isNumber();
}

bool read(const Value& value, bool& flag) {
    return readExact(value, flag);
}

bool read(const Value& value, std::string& text) {
    return readExact(value, text);
}

bool read(const Value& value, Value::Date& date) {
    return readExact(value, date);
}

bool read(const Value& value, Value::Array& array) {
    return readExact(value, array);
}

bool read(const Value& value, std::vector<std::string>& texts) {
    const auto* array = value.as<Value::Array>();
    if (!array) return false;
    std::vector<std::string> stored;
    for (const Value& element : *array) {
        // One element that is no text refuses the whole list: for ["a", 5] the "a" stays in the
        // local list and the target keeps its old texts.
        if (!read(element, stored.emplace_back())) return false;
    }
    texts = std::move(stored);
    return true;
}

bool read(const Value& value, BattleRecord& battle) {
    BattleRecord stored;
    // The name check comes first, then each part in turn up to the first failure. A null winner
    // passes through the optional reader and means the same as an absent one.
    const bool isSound =
        hasOnly(value, {"province", "attacker", "defender", "attackerBonus", "defenderBonus", "winner"}) &&
        readRequired(value, "province", stored.province) && readRequired(value, "attacker", stored.attacker) &&
        readRequired(value, "defender", stored.defender) &&
        readRequired(value, "attackerBonus", stored.attackerBonus) &&
        readRequired(value, "defenderBonus", stored.defenderBonus) &&
        (!value.find("winner") || readRequired(value, "winner", stored.winner));
    if (isSound) battle = std::move(stored);
    return isSound;
}

bool read(const Value& value, ExpeditionRecord& expedition) {
    ExpeditionRecord stored;
    // All three members are required. An expedition with from and to but no units is refused
    // whole, as is one with a single unit that is no text.
    const bool isSound = hasOnly(value, {"from", "to", "units"}) && readRequired(value, "from", stored.from) &&
                         readRequired(value, "to", stored.to) && readRequired(value, "units", stored.units);
    if (isSound) expedition = std::move(stored);
    return isSound;
}

}  // namespace currentGame::PlainForm
