/*
 * Parses an asset's text and keeps that text, so that a byte offset can be turned into a line
 * number later.
 */
#include "platform/assets/XmlAsset.h"

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/core/Error.h"

namespace platform {

// The text is fetched with _id, as `id` has been moved from; _id must therefore stay declared
// ahead of _text.
XmlAsset::XmlAsset(std::string id) : _id(std::move(id)), _text(Assets::getText(_id)) {
    const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
    if (!result) throw Error("{}: {}", locate(result.offset), result.description());
}

std::string XmlAsset::locate(std::ptrdiff_t offset) const {
    const auto before = std::string_view(_text).substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return fmt::format("{}:{}", _id, std::ranges::count(before, '\n') + 1);
}

}  // namespace platform
