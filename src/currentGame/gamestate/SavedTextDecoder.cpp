#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "currentGame/gamestate/SavedText.h"
#include "currentGame/settings/DifficultyMode.h"
#include "platform/core/Error.h"

namespace currentGame::SavedText {
namespace {

constexpr int MAX_DEPTH = 32;  // The game writes three levels.
// How many characters of strings one character of text may give. A reference is a few characters that stand for a
// whole string, so without a bound a small text could ask for any amount of memory. The game's own texts give fewer
// than three; only snapshots that are alike repeat a long string, once for each member of every realm, fewer than 32.
constexpr std::size_t MAX_EXPANSION = 32;
constexpr std::array CLASS_PATHS = {SavedPath::SETTINGS, SavedPath::FACTORY_STATUS, SavedPath::INFRASTRUCTURE_STATUS,
                                    SavedPath::PRODUCTION_SPOT, SavedPath::RESOURCE_STATUS};

class Decoder {
public:
    explicit Decoder(std::string_view text) : _text(text), _stringRoom(MAX_EXPANSION * text.size()) {}

    SavedValue readValue(int depth) {
        using Limits = std::numeric_limits<double>;
        if (depth > MAX_DEPTH) fail("nested too deeply");
        switch (peek()) {
            case 'y':
            case 'R': return readString();
        }
        switch (_text[_position++]) {
            case 'n': return {};
            case 't': return true;
            case 'f': return false;
            case 'z': return 0;
            case 'N': return Limits::quiet_NaN();
            case 'P': return Limits::infinity();
            case 'M': return -Limits::infinity();
            case 'i': return readNumber<std::int32_t>();
            case 'd': return readNumber<double>();
            case 'v': return SavedValue::Date{readNumber<double>()};
            case 'a': return readElements(depth);
            case 'o': return SavedValue::Object{readMembers('g', depth)};
            case 'b': return SavedValue::Map{readMembers('h', depth)};
            case 'c': return readInstance(depth);
            case 'w': return readEnum();
            default: fail("no such tag");
        }
    }

private:
    [[noreturn]] void fail(std::string_view reason) const {
        throw platform::Error("Malformed saved text near character {}: {}", _position, reason);
    }

    char peek() const {
        if (_position >= _text.size()) fail("it ends too early");
        return _text[_position];
    }

    bool skip(char expected) {
        if (peek() != expected) return false;
        ++_position;
        return true;
    }

    template <class Number>
    Number readNumber() {
        // Cut out first, since "n", "i" and "f" are tags and must not be read as "nan" or "inf".
        const std::size_t end = std::min(_text.find_first_not_of("0123456789.eE+-", _position), _text.size());
        Number number{};
        const auto [stop, error] = std::from_chars(_text.data() + _position, _text.data() + end, number);
        if (error != std::errc() || stop != _text.data() + end) fail("a number was expected");
        _position = end;
        return number;
    }

    std::string readString() {
        if (skip('R')) {
            const auto index = readNumber<std::size_t>();
            if (index >= _strings.size()) fail("a reference to a string not met yet");
            return given(_strings[index]);
        }
        if (!skip('y')) fail("a string was expected");
        const auto length = readNumber<std::size_t>();
        if (!skip(':') || length > _text.size() - _position) fail("a wrong string length");
        _strings.push_back(unescape(_text.substr(_position, length)));
        _position += length;
        return given(_strings.back());
    }

    /// Counts every string given out against the room that the text's size allows.
    const std::string& given(const std::string& text) {
        if (text.size() > _stringRoom) fail("it repeats its strings far beyond its size");
        _stringRoom -= text.size();
        return text;
    }

    std::string unescape(std::string_view escaped) const {
        std::string text;
        text.reserve(escaped.size());
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            auto byte = static_cast<unsigned char>(escaped[i]);
            if (byte == '%') {
                const char* digits = escaped.data() + i + 1;
                i += 2;
                if (i >= escaped.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
                    fail("a broken escape");
                }
            }
            text += static_cast<char>(byte);
        }
        return text;
    }

    SavedValue::Array readElements(int depth) {
        SavedValue::Array elements;
        while (!skip('h')) elements.push_back(readValue(depth + 1));
        return elements;
    }

    SavedValue::Members readMembers(char closing, int depth) {
        SavedValue::Members members;
        while (!skip(closing)) {
            std::string name = readString();
            members.emplace_back(std::move(name), readValue(depth + 1));
        }
        return members;
    }

    SavedValue::Instance readInstance(int depth) {
        std::string path = readString();
        if (std::ranges::find(CLASS_PATHS, path) == CLASS_PATHS.end()) fail("an unknown class");
        SavedValue::Members fields = readMembers('g', depth);
        return {std::move(path), std::move(fields)};
    }

    SavedValue::Enum readEnum() {
        std::string path = readString();
        std::string name = readString();
        if (path != SavedPath::DIFFICULTY_MODE || !fromTag<DifficultyMode>(name)) fail("an unknown enumeration value");
        if (!skip(':') || readNumber<std::size_t>() != 0) fail("an enumeration value with parameters");
        return {std::move(path), std::move(name)};
    }

    std::string_view _text;
    std::size_t _position = 0;
    std::vector<std::string> _strings;
    std::size_t _stringRoom;  ///< Characters that the strings still given out may have in all.
};

}  // namespace

SavedValue decode(std::string_view text) {
    return Decoder(text).readValue(0);
}

}  // namespace currentGame::SavedText
