/*
 * Gathers newly wished pictures into a queue of weak references, drops those that are gone or
 * already have a texture, and takes the front one a step further on each call.
 */
#include "platform/render/Preloader.h"

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/render/TextureCache.h"

namespace platform {
namespace {

/// Each holds all its pixels until it is uploaded.
constexpr std::size_t MOST_DECODED_AT_ONCE = 2;

}  // namespace

void Preloader::advance(TextureCache& textures) {
    std::ranges::move(Assets::takePreloads(), std::back_inserter(_waiting));
    std::erase_if(_waiting, [&textures](const auto& wish) { return wish.expired() || textures.holds(*wish.lock()); });
    if (_waiting.empty()) return;

    for (std::size_t index = 0; index < std::min(_waiting.size(), MOST_DECODED_AT_ONCE); ++index) {
        _waiting[index].lock()->decodeAhead();
    }
    const BitmapDataPtr first = _waiting.front().lock();
    try {
        if (!textures.reserve(*first) && !first->get_isDecoding()) textures.patchFor(*first);
    } catch (const std::exception&) {
        // The picture leaves the queue before the error goes on, so the next call starts with the
        // one behind it.
        _waiting.erase(_waiting.begin());
        throw;
    }
}

}  // namespace platform
