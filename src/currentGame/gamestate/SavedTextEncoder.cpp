/*
 * Turns a tree of saved values into compact tagged text: a letter gives the kind, followed where
 * needed by digits, a counted string or nested values with a closing letter. Visiting a value
 * picks the matching overload, and containers recurse through writeValue, all appending to one
 * buffer. Member names, class paths and plain strings share one numbering, so a repeat shrinks to
 * a reference. The decoder numbers strings as it meets them, so both sides must handle them in the
 * same order.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "currentGame/gamestate/SavedText.h"

namespace currentGame::SavedText {
namespace {

bool standsUnescaped(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

std::string escape(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (standsUnescaped(c)) {
            escaped += c;
        } else {
            // Two hex digits for each byte, high half first: a space (32) becomes %20, and a
            // multi-byte UTF-8 character gets one escape per byte.
            escaped += {'%', HEX[byte >> 4], HEX[byte & 15]};
        }
    }
    return escaped;
}

/// The shortest digits that read back as the same finite number, never with an exponent.
std::string plainDigits(double number) {
    char digits[400];  // The smallest double takes 326 characters.
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

/// Writes one text. The values must outlive it, since it remembers their strings by view.
class Encoder {
public:
    void writeValue(const SavedValue& value) {
        std::visit([this](const auto& content) { write(content); }, value.get_data());
    }

    std::string text;

private:
    void write(std::nullptr_t) { text += 'n'; }
    void write(bool value) { text += value ? 't' : 'f'; }

    void write(double number) {
        using Limits = std::numeric_limits<std::int32_t>;
        // Negative zero also equals 0, so its sign is not kept.
        if (number == 0) {
            text += 'z';
        } else if (std::isnan(number)) {
            text += 'N';
        } else if (std::isinf(number)) {
            text += number > 0 ? 'P' : 'M';
        } else {
            // The decoder parses the tag i as a 32-bit integer, so only whole numbers in that
            // range may use it: 1500 gives i1500, but 0.5 gives d0.5 and 3000000000 gives
            // d3000000000.
            const bool isInteger = number == std::trunc(number) && number >= Limits::min() && number <= Limits::max();
            text += isInteger ? 'i' : 'd';
            text += plainDigits(number);
        }
    }

    void write(const std::string& string) {
        // The size is taken before the insertion, so numbering starts at 0: "ab" written twice
        // gives y2:ab and then R0.
        const auto [known, isNew] = _strings.try_emplace(string, _strings.size());
        if (isNew) {
            const std::string escaped = escape(string);
            // The length counts escaped characters, because the decoder cuts the piece out before
            // unescaping it.
            text += 'y' + std::to_string(escaped.size()) + ':';
            text += escaped;
        } else {
            text += 'R' + std::to_string(known->second);
        }
    }

    void write(const SavedValue::Array& elements) {
        text += 'a';
        for (const auto& element : elements) writeValue(element);
        text += 'h';
    }

    void write(const SavedValue::Object& object) {
        text += 'o';
        writeMembers(object.members, 'g');
    }

    void write(const SavedValue::Map& map) {
        text += 'b';
        writeMembers(map.entries, 'h');
    }

    void write(const SavedValue::Instance& instance) {
        text += 'c';
        write(instance.classPath);
        writeMembers(instance.fields, 'g');
    }

    void write(const SavedValue::Enum& value) {
        text += 'w';
        write(value.enumPath);
        write(value.name);
        // The number of parameters, which the decoder requires to be 0.
        text += ":0";
    }

    void write(const SavedValue::Date& date) { text += 'v' + plainDigits(date.milliseconds); }

    void writeMembers(const SavedValue::Members& members, char closing) {
        for (const auto& [name, value] : members) {
            write(name);
            writeValue(value);
        }
        text += closing;
    }

    std::unordered_map<std::string_view, std::size_t> _strings;
};

}  // namespace

std::string encode(const SavedValue& value) {
    Encoder encoder;
    encoder.writeValue(value);
    // The text is a member, not a local variable, so without the explicit move it would be copied.
    return std::move(encoder.text);
}

}  // namespace currentGame::SavedText
