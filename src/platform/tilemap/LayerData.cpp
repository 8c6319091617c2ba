/*
 * Turns the text of a tile layer into 32-bit words in one of two ways. Csv is parsed number by
 * number, while base64 goes through bytes, an optional unpacking and a joining of four bytes to a
 * word. Each stage throws on input it cannot read, and the closing count check holds for both
 * ways.
 */
#include "platform/tilemap/LayerData.h"

#include <charconv>
#include <string>

#include <zlib.h>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

namespace platform {
namespace {

using Bytes = std::vector<unsigned char>;
using Words = std::vector<std::uint32_t>;

constexpr std::size_t WORD_SIZE = 4;

Words fromCsv(std::string_view text) {
    Words words;
    for (const std::string& piece : split(text, ',')) {
        const std::string_view digits = trim(piece);
        // Parses straight into a new last word. A stop at the "x" of "12x" leaves `end` short,
        // while an empty piece or a value above 32 bits sets `error`.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), words.emplace_back());
        if (error != std::errc() || end != digits.data() + digits.size()) throw Error("\"{}\" is no tile id", digits);
    }
    return words;
}

Bytes fromBase64(std::string_view text) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view FILLING = "= \t\r\n";
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        if (FILLING.find(character) != FILLING.npos) continue;
        const std::size_t digit = DIGITS.find(character);
        if (digit == DIGITS.npos) throw Error("the data is not base64");
        // Six bits enter at the low end, and a byte leaves once eight have gathered. In "TWE=", 19
        // and 22 make 1238, whose upper eight of twelve bits are 77; the 4 then completes 97, and
        // the two bits left over are dropped.
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        if ((bitCount += 6) >= 8) bytes.push_back(static_cast<unsigned char>(bits >> (bitCount -= 8)));
    }
    return bytes;
}

/// Never unpacks more than `limit` bytes, whatever the data claims.
Bytes unpack(Bytes packed, std::size_t limit) {
    constexpr int EITHER_HEADER = 32;
    Bytes bytes(limit);
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(limit);
    // A single call has to finish the stream, so any result but Z_STREAM_END means that the input
    // or the room ran out or the data is bad.
    const bool whole =
        inflateInit2(&stream, MAX_WBITS + EITHER_HEADER) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    if (!whole) throw Error("the compressed data is cut, damaged or too long");
    return bytes;
}

Words toWords(const Bytes& bytes) {
    if (bytes.size() % WORD_SIZE != 0) throw Error("the data is cut in the middle of a tile");
    Words words(bytes.size() / WORD_SIZE);
    // The first byte is the lowest: 5, 1, 0, 0 gives 5 + 256 = 261. The |= needs the words to
    // start at zero.
    for (std::size_t i = 0; i < bytes.size(); ++i) words[i / WORD_SIZE] |= std::uint32_t{bytes[i]} << i % WORD_SIZE * 8;
    return words;
}

}  // namespace

Words decodeLayerData(std::string_view text, std::string_view encoding, std::string_view compression,
                      std::size_t count) {
    if (encoding != "csv" && encoding != "base64") throw Error("the encoding \"{}\" is not supported", encoding);
    if (!compression.empty() && compression != "zlib" && compression != "gzip") {
        throw Error("the compression \"{}\" is not supported", compression);
    }
    Words words = encoding == "csv"     ? fromCsv(text)
                  : compression.empty() ? toWords(fromBase64(text))
                                        : toWords(unpack(fromBase64(text), count * WORD_SIZE));
    if (words.size() != count) throw Error("the data holds {} tiles instead of {}", words.size(), count);
    return words;
}

}  // namespace platform
