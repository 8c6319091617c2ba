#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A plain value as local storage keeps it: null, a boolean, a 32-bit integer, a real number, a text, a date, an
/// array, or an object whose members keep their order. Every kind comes back from storage as it went in.
class Value {
public:
    struct Date {
        double milliseconds = 0;  ///< Since 1970, UTC.
        bool operator==(const Date&) const = default;
    };
    using Array = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : _data(value) {}
    Value(std::int32_t value) : _data(value) {}
    Value(double value) : _data(value) {}
    Value(const char* value) : _data(std::string(value)) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(Date value) : _data(value) {}
    Value(Array value) : _data(std::move(value)) {}
    Value(Object value) : _data(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(_data); }
    bool isNumber() const { return as<std::int32_t>() || as<double>(); }

    /// The content when it is of kind T, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&_data);
    }

    /// Either kind of number, or `fallback` for anything else.
    double toNumber(double fallback = 0) const;

    /// The member of an object; null when it is absent or this is no object.
    const Value* find(std::string_view name) const;

    /// Adds or replaces a member. A value that is no object becomes an empty one first.
    void set(std::string_view name, Value member);

    /// Compact JSON. A date is `{"$date": milliseconds}`, and NaN and the infinities are `{"$number": "nan"}`.
    std::string toJson() const;

    /// The reverse of toJson(). Throws Error for malformed or absurdly nested text.
    static Value fromJson(std::string_view text);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int32_t, double, std::string, Date, Array, Object> _data;
};

}  // namespace platform
