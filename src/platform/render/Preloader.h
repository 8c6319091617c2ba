#pragma once

#include <memory>
#include <vector>

namespace platform {

class BitmapData;
class TextureCache;

/// Turns the pictures named to `Assets::preload` into textures before they show, so that no screen waits for them.
/// They are decoded on other threads, and a frame either makes one texture or fills one.
class Preloader {
public:
    /// Call once a frame. Raises an `Error`, once, for a picture that cannot be read.
    void advance(TextureCache& textures);
    bool get_isBusy() const { return !_waiting.empty(); }

private:
    std::vector<std::weak_ptr<BitmapData>> _waiting;
};

}  // namespace platform
