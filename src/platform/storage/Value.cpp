#include "platform/storage/Value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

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
        // A name that starts with "$" gets a second one, so that no member passes for a tag. The members are
        // appended rather than looked up among those before, which would cost the square of their number; the names
        // are distinct, as set() and fromJson() keep them.
        auto& members = json.get_ref<Json::object_t&>();
        members.reserve(object->size());
        for (const auto& [name, member] : *object) {
            members.emplace_back(name.starts_with('$') ? '$' + name : name, encode(member));
        }
    }
    return json;
}

Value fromNumber(std::int64_t number) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (number >= Limits::min() && number <= Limits::max()) return static_cast<std::int32_t>(number);
    return static_cast<double>(number);
}

/// A tagged object as toJson() writes it, or nothing for an object of the player's.
std::optional<Value> fromTag(const Value::Object& object) {
    if (object.size() != 1) return std::nullopt;
    const auto& [tag, content] = object.front();
    const auto* text = content.as<std::string>();
    if (tag == NUMBER_TAG && text && *text == "nan") return std::numeric_limits<double>::quiet_NaN();
    if (tag == NUMBER_TAG && text && *text == "inf") return HUGE_VAL;
    if (tag == NUMBER_TAG && text && *text == "-inf") return -HUGE_VAL;
    if (tag == DATE_TAG) return content.isNumber() ? Value(Value::Date{content.toNumber()}) : Value();
    return std::nullopt;
}

/// A name given twice keeps its first place and its last value.
void keepLastOfEachName(Value::Object& object) {
    constexpr std::size_t FEW = 8;  // So few that looking through them costs less than sorting.
    const std::size_t count = object.size();
    std::vector<bool> repeated;  // Made at the first name given twice, which no file of the game holds.
    const auto isRepeated = [&repeated](std::size_t index) { return !repeated.empty() && repeated[index]; };
    const auto keepAt = [&](std::size_t first, std::size_t later) {
        if (repeated.empty()) repeated.resize(count);
        object[first].second = std::move(object[later].second);
        repeated[later] = true;
    };
    // Looks among `candidates`, indices in ascending order, for a name given before.
    const auto merge = [&](const auto& candidates) {
        for (std::size_t later = 1; later < candidates.size(); ++later) {
            for (std::size_t first = 0; first < later; ++first) {
                const std::size_t kept = candidates[first], given = candidates[later];
                if (!isRepeated(kept) && object[kept].first == object[given].first) {
                    keepAt(kept, given);
                    break;
                }
            }
        }
    };
    if (count <= FEW) {
        std::array<std::size_t, FEW> all{};
        for (std::size_t index = 0; index < count; ++index) all[index] = index;
        merge(std::span(all.data(), count));
    } else {
        // Names sorted by their hash, so that only those of equal hashes are compared: no table of nodes to allocate.
        std::vector<std::pair<std::size_t, std::size_t>> byHash(count);
        for (std::size_t index = 0; index < count; ++index) {
            byHash[index] = {std::hash<std::string_view>{}(object[index].first), index};
        }
        std::ranges::sort(byHash);
        std::vector<std::size_t> alike;
        for (std::size_t begin = 0, end = 1; begin < count; begin = end++) {
            while (end < count && byHash[end].first == byHash[begin].first) ++end;
            if (end - begin == 1) continue;
            alike.clear();
            for (std::size_t at = begin; at < end; ++at) alike.push_back(byHash[at].second);
            merge(alike);
        }
    }
    if (repeated.empty()) return;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (repeated[index]) continue;
        if (kept != index) object[kept] = std::move(object[index]);
        ++kept;
    }
    object.erase(object.begin() + static_cast<std::ptrdiff_t>(kept), object.end());
}

/// Builds a Value from the parser's events as they come, in time and memory in proportion to the text, and counts
/// the depth itself. The parser's own tree would look up each name among those before it, and a callback of its
/// tree parser runs through all elements of an array at the end of each element that is an object.
class ValueBuilder {
public:
    bool null() { return add(Value()); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(std::int64_t number) { return add(fromNumber(number)); }
    bool number_unsigned(std::uint64_t number) {
        return add(number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                       ? Value(static_cast<std::int32_t>(number))
                       : Value(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) { return add(number); }
    bool string(std::string& text) { return add(std::move(text)); }
    bool binary(Json::binary_t&) { return add(Value()); }  // JSON text has none.
    bool start_object(std::size_t) { return open(true); }
    bool key(std::string& name) {
        limitDepth(_open.size());
        _open.back().name = std::move(name);
        return true;
    }
    bool end_object() {
        Frame frame = close();
        keepLastOfEachName(frame.object);
        if (std::optional<Value> tagged = fromTag(frame.object)) return add(std::move(*tagged));
        // A name that starts with "$" was given a second one, so that no member passes for a tag.
        for (auto& [name, member] : frame.object) {
            if (name.starts_with("$$")) name.erase(0, 1);
        }
        return add(std::move(frame.object));
    }
    bool start_array(std::size_t) { return open(false); }
    bool end_array() { return add(close().array); }
    // The parser's own messages quote the text, which may hold a key.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        if (dynamic_cast<const Json::out_of_range*>(&error))
            throw Error("the JSON holds a number that is out of range");
        throw Error("malformed JSON at byte {}", position);
    }

    Value take() { return std::move(_result); }

private:
    struct Frame {
        bool isObject;
        Value::Array array;
        Value::Object object;
        std::string name;  ///< Of the member whose value comes next.
    };

    static void limitDepth(std::size_t open) {
        if (open > MAX_DEPTH) throw Error("the JSON is nested too deeply");
    }

    bool open(bool isObject) {
        limitDepth(_open.size());
        _open.push_back({isObject, {}, {}, {}});
        return true;
    }

    Frame close() {
        Frame frame = std::move(_open.back());
        _open.pop_back();
        return frame;
    }

    bool add(Value value) {
        if (_open.empty()) {
            _result = std::move(value);
            return true;
        }
        limitDepth(_open.size());
        Frame& frame = _open.back();
        if (frame.isObject) {
            frame.object.emplace_back(std::move(frame.name), std::move(value));
        } else {
            frame.array.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Frame> _open;
    Value _result;
};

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
    ValueBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.take();
}

bool Value::operator==(const Value& other) const {
    return _data == other._data;
}

}  // namespace platform
