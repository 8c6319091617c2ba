#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
class Stage;
class Window;
}  // namespace platform

namespace support {

/// What an off-screen window holds after a frame, read back from OpenGL, bottom row first.
std::vector<std::uint32_t> readWindow(platform::Window& window);

/// Whether the window shows, pixel for pixel, what a drawing of the whole frame shows. It draws the frame whole, with
/// all that lies beneath a cover, to find out; on a difference it saves both as screenshots/`name`-mended.png and
/// -whole.png in the build folder.
testing::AssertionResult showsAsDrawnWhole(platform::Window& window, platform::Stage& stage, const std::string& name);

}  // namespace support
