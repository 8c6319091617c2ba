/*
 * Reads a window's pixels back through OpenGL and compares two drawings of one frame. The picture
 * on show is read first, then the stage is drawn again with nothing left out and read a second
 * time. Equal pixels mean success; otherwise both pictures are saved and the failure names the
 * first difference.
 */
#include "support/WindowPixels.h"

#include <SDL_opengl.h>

#include <filesystem>

#include "platform/app/Window.h"
#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

namespace support {
namespace {

using namespace platform;

void save(const std::vector<std::uint32_t>& pixels, int width, int height, const std::string& name) {
    BitmapData picture(width, height, 0, 1);
    auto target = picture.editPixels();
    for (int row = 0; row < height; ++row) {
        // OpenGL delivers the bottom row first, the picture wants the top one first: at height 3,
        // row 0 is copied from row 2.
        std::copy_n(&pixels[static_cast<std::size_t>((height - 1 - row) * width)], width,
                    &target[static_cast<std::size_t>(row * width)]);
    }
    const std::filesystem::path file = fmt::format("screenshots/{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    picture.savePng(file);
}

}  // namespace

std::vector<std::uint32_t> readWindow(Window& window) {
    const auto read = reinterpret_cast<decltype(&glReadPixels)>(SDL_GL_GetProcAddress("glReadPixels"));
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(&window.get_handle(), &width, &height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    if (!read) throw Error("cannot read the window back");
    read(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

testing::AssertionResult showsAsDrawnWhole(Window& window, Stage& stage, const std::string& name) {
    // Must be read before the redraw below, which replaces it.
    const std::vector<std::uint32_t> mended = readWindow(window);
    // All of it, also what lies beneath a cover.
    stage.set_leavesOutCovered(false);
    window.get_renderer().invalidate();
    window.get_renderer().present(stage);
    stage.set_leavesOutCovered(true);
    const std::vector<std::uint32_t> whole = readWindow(window);
    std::size_t differing = 0, first = 0;
    // Counting down leaves the lowest differing index in `first`.
    for (std::size_t index = whole.size(); index-- > 0;) {
        if (mended[index] == whole[index]) continue;
        ++differing;
        first = index;
    }
    if (differing == 0) return testing::AssertionSuccess();

    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(&window.get_handle(), &width, &height);
    save(mended, width, height, name + "-mended");
    save(whole, width, height, name + "-whole");
    // The index becomes a position counted from the top: at width 10 and height 4, index 23 is (3,
    // 1).
    return testing::AssertionFailure() << fmt::format("{}: {} pixels differ, the first at ({}, {}): {:08X}, not {:08X}",
                                                      name, differing, first % width, height - 1 - first / width,
                                                      mended[first], whole[first]);
}

}  // namespace support
