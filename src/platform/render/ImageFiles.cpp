#include "platform/render/ImageFiles.h"

#include <SDL_image.h>

#include <fstream>

#include "platform/core/Error.h"
#include "platform/render/Canvas.h"

namespace platform {

DecodedImage readImage(const std::filesystem::path& file) {
    using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
    const Surface loaded(IMG_Load(file.c_str()));
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!surface) throw Error("{}: not a readable picture ({})", file.string(), SDL_GetError());

    DecodedImage image{surface->w, surface->h};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4);
    return image;
}

DecodedImage readImageSize(const std::filesystem::path& file) {
    // A PNG file starts with its signature and its header chunk, whose first fields are the two sides.
    std::string header(24, '\0');
    const bool whole = std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header)).good();
    if (!whole || !header.starts_with("\x89PNG") || header.substr(12, 4) != "IHDR") return readImage(file);
    const auto side = [&header](std::size_t offset) {
        std::uint32_t value = 0;
        for (const unsigned char byte : header.substr(offset, 4)) value = value << 8 | byte;
        return static_cast<int>(value);
    };
    return {side(16), side(20)};
}

std::string toPng(std::span<const std::uint32_t> pixels, int width, int height) {
    const auto append = [](void* out, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    const CairoSurface surface = surfaceOver(pixels.data(), width, height, width);
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), append, &png)) {
        throw Error("the picture cannot be encoded: {}", cairo_status_to_string(status));
    }
    return png;
}

}  // namespace platform
