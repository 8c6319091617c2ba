/*
 * Gives checked access to the content of a saved value. Each reader asks for one kind and throws
 * when the variant holds another; instances and enumerations must also carry the expected path.
 * Apart from booleans, numbers and dates, results are references into the value, so they must not
 * outlive it.
 */
#include "currentGame/gamestate/SavedValue.h"

#include "platform/core/Error.h"

namespace currentGame {
namespace {

// Nothing is converted: a boolean read as a number throws, although it could pass for 0 or 1.
template <class Kind>
const Kind& expect(const SavedValue::Data& data, std::string_view what) {
    if (const auto* value = std::get_if<Kind>(&data)) return *value;
    throw platform::Error("A saved value is no {}", what);
}

void expectPath(std::string_view found, std::string_view wanted) {
    if (found != wanted) throw platform::Error("A saved {} stands where a {} belongs", found, wanted);
}

}  // namespace

bool SavedValue::asBool() const {
    return expect<bool>(_data, "boolean");
}

double SavedValue::asNumber() const {
    return expect<double>(_data, "number");
}

const std::string& SavedValue::asString() const {
    return expect<std::string>(_data, "string");
}

const SavedValue::Array& SavedValue::asArray() const {
    return expect<Array>(_data, "array");
}

const SavedValue::Members& SavedValue::asMap() const {
    return expect<Map>(_data, "map").entries;
}

double SavedValue::asDate() const {
    return expect<Date>(_data, "date").milliseconds;
}

const std::string& SavedValue::asEnum(std::string_view enumPath) const {
    // The wanted path doubles as the description, so the error for a wrong kind names the
    // enumeration that was expected.
    const auto& value = expect<Enum>(_data, enumPath);
    expectPath(value.enumPath, enumPath);
    return value.name;
}

const SavedValue::Members& SavedValue::asInstance(std::string_view classPath) const {
    const auto& instance = expect<Instance>(_data, classPath);
    expectPath(instance.classPath, classPath);
    return instance.fields;
}

const SavedValue::Members& SavedValue::asObject() const {
    return expect<Object>(_data, "object").members;
}

const SavedValue& SavedValue::member(std::string_view name) const {
    if (const SavedValue* value = findMember(name)) return *value;
    throw platform::Error("A saved object lacks its member {}", name);
}

// Searches in stored order, so the first of two equal names wins. Null means only that the name is
// absent; a value that is no plain object still throws, through asObject.
const SavedValue* SavedValue::findMember(std::string_view name) const {
    for (const auto& [key, value] : asObject()) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace currentGame
