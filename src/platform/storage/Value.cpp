#include "platform/storage/Value.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Error.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 64;
constexpr const char* DATE_TAG = "$date";
constexpr const char* NUMBER_TAG = "$number";

Json encodeReal(double number) {
    if (std::isfinite(number)) return number;
    return {{NUMBER_TAG, std::isnan(number) ? "nan" : number > 0 ? "inf" : "-inf"}};
}

Json encodeDate(double milliseconds) {
    const bool whole = std::abs(milliseconds) < 1e15 && std::trunc(milliseconds) == milliseconds;
    return {{DATE_TAG, whole ? Json(static_cast<std::int64_t>(milliseconds)) : encodeReal(milliseconds)}};
}

Json encode(const Value& value) {
    if (const auto* flag = value.as<bool>()) return *flag;
    if (const auto* whole = value.as<std::int32_t>()) return *whole;
    if (const auto* real = value.as<double>()) return encodeReal(*real);
    if (const auto* text = value.as<std::string>()) return *text;
    if (const auto* date = value.as<Value::Date>()) return encodeDate(date->milliseconds);
    Json json;
    if (const auto* array = value.as<Value::Array>()) {
        json = Json::array();
        for (const Value& element : *array) json.push_back(encode(element));
    } else if (const auto* object = value.as<Value::Object>()) {
        json = Json::object();
        // A name that starts with "$" gets a second one, so that no member passes for a tag.
        for (const auto& [name, member] : *object) json[name.starts_with('$') ? '$' + name : name] = encode(member);
    }
    return json;
}

Value decode(const Json& json);

Value decodeNumber(const Json& json) {
    const auto number = json.get<double>();
    using Limits = std::numeric_limits<std::int32_t>;
    if (json.is_number_integer() && number >= Limits::min() && number <= Limits::max()) return json.get<std::int32_t>();
    return number;
}

Value decodeObject(const Json& json) {
    if (json.size() == 1) {
        const std::string& tag = json.begin().key();
        const Json& content = json.front();
        if (tag == NUMBER_TAG && content == "nan") return std::numeric_limits<double>::quiet_NaN();
        if (tag == NUMBER_TAG && content == "inf") return HUGE_VAL;
        if (tag == NUMBER_TAG && content == "-inf") return -HUGE_VAL;
        if (tag == DATE_TAG) {
            const Value time = decode(content);
            return time.isNumber() ? Value(Value::Date{time.toNumber()}) : Value();
        }
    }
    Value::Object object;
    for (const auto& [name, member] : json.items()) {
        object.emplace_back(name.starts_with("$$") ? name.substr(1) : name, decode(member));
    }
    return object;
}

Value decode(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return decodeNumber(json);
    if (json.is_string()) return json.get<std::string>();
    if (json.is_object()) return decodeObject(json);
    if (!json.is_array()) return {};
    Value::Array array;
    for (const Json& element : json) array.push_back(decode(element));
    return array;
}

}  // namespace

double Value::toNumber(double fallback) const {
    if (const auto* whole = as<std::int32_t>()) return *whole;
    const auto* real = as<double>();
    return real ? *real : fallback;
}

const Value* Value::find(std::string_view name) const {
    if (const auto* object = as<Object>()) {
        for (const auto& [key, member] : *object) {
            if (key == name) return &member;
        }
    }
    return nullptr;
}

void Value::set(std::string_view name, Value member) {
    auto& object = as<Object>() ? std::get<Object>(_data) : _data.emplace<Object>();
    for (auto& [key, old] : object) {
        if (key != name) continue;
        old = std::move(member);
        return;
    }
    object.emplace_back(name, std::move(member));
}

std::string Value::toJson() const {
    return encode(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value Value::fromJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) throw Error("the JSON is nested too deeply");
        return true;
    };
    // The parser's own messages quote the text, which may hold a key.
    try {
        return decode(Json::parse(text, limitDepth));
    } catch (const Json::parse_error& error) {
        throw Error("malformed JSON at byte {}", error.byte);
    } catch (const Json::out_of_range&) {
        throw Error("the JSON holds a number that is out of range");
    }
}

bool Value::operator==(const Value& other) const {
    return _data == other._data;
}

}  // namespace platform
