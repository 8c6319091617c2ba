/*
 * Reads the size or the pixels of a PNG or JPEG file, and encodes pixels as a PNG in memory. The
 * two readers parse the header on construction and share the same methods, so one caller serves
 * both formats. Pixels come out premultiplied with alpha in the top byte, and failures of the
 * libraries surface as `Error`, to which `withReader` adds the path.
 */
#include "platform/render/ImageFiles.h"

#include <cstdio>  // Before jpeglib.h, which relies on it.

// clang-format off
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <bit>

#include "platform/core/Error.h"
#include "platform/render/Canvas.h"
#include "platform/render/Pixel.h"

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "the decoders are asked for the bytes B, G, R, A");

using Pixels = std::span<std::uint32_t>;

class PngReader {
public:
    explicit PngReader(std::FILE* file) { check(png_image_begin_read_from_stdio(&_image, file)); }
    // The image owns memory of libpng's that must be freed just once.
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_image_free(&_image); }

    // Ask before `read`, which overwrites the format that the opacity is told from.
    ImageHeader get_header() const {
        return {static_cast<int>(_image.width), static_cast<int>(_image.height),
                !(_image.format & PNG_FORMAT_FLAG_ALPHA)};
    }

    void read(Pixels pixels) {
        _image.format = PNG_FORMAT_BGRA;
        check(png_image_finish_read(&_image, nullptr, pixels.data(), 0, nullptr));
        for (std::uint32_t& pixel : pixels) {
            // Alpha is the top byte, so anything from 0xFF000000 up is opaque and, like 0, is the
            // same premultiplied.
            if (pixel != 0 && pixel < 0xFF000000) pixel = premultiplied(pixel);
        }
    }

private:
    void check(int succeeded) const {
        if (!succeeded) throw Error("{}", _image.message);
    }

    png_image _image{.version = PNG_IMAGE_VERSION};
};

class JpegReader {
public:
    explicit JpegReader(std::FILE* file) {
        _decoder.err = jpeg_std_error(&_errors);
        // libjpeg relies on this handler not returning; its default one ends the program, so this
        // one throws.
        _errors.error_exit = [](j_common_ptr decoder) {
            char reason[JMSG_LENGTH_MAX];
            decoder->err->format_message(decoder, reason);
            throw Error("{}", reason);
        };
        jpeg_create_decompress(&_decoder);
        jpeg_stdio_src(&_decoder, file);
        jpeg_read_header(&_decoder, TRUE);
    }

    ImageHeader get_header() const {
        return {static_cast<int>(_decoder.image_width), static_cast<int>(_decoder.image_height), true};
    }

    void read(Pixels pixels) {
        // Must come between reading the header, which sets a default, and starting the decoder.
        _decoder.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&_decoder);
        for (std::size_t first = 0; first < pixels.size(); first += _decoder.output_width) {
            auto* row = reinterpret_cast<JSAMPROW>(&pixels[first]);
            jpeg_read_scanlines(&_decoder, &row, 1);
        }
    }

private:
    jpeg_error_mgr _errors{};
    jpeg_decompress_struct _decoder{};
    // As a member it also cleans up when the constructor throws, where a destructor of JpegReader
    // would not run.
    Owned<jpeg_decompress_struct, jpeg_destroy_decompress> _cleanUp{&_decoder};
};

/// Hands `use` the reader for the file's format.
template <class Use>
auto withReader(const std::filesystem::path& path, Use use) try {
    constexpr int FIRST_BYTE_OF_JPEG = 0xFF;
    const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "rbe"));
    if (!file) throw Error("it cannot be opened");
    // The byte is put back for the decoder. An empty file gives EOF, which is not 0xFF, and so
    // goes to the PNG reader, which rejects it.
    const bool isJpeg = std::ungetc(std::fgetc(file.get()), file.get()) == FIRST_BYTE_OF_JPEG;
    return isJpeg ? use(JpegReader(file.get())) : use(PngReader(file.get()));
} catch (const Error& reason) {
    throw Error("{}: not a readable picture ({})", path.string(), reason.what());
}

}  // namespace

ImageHeader readImageHeader(const std::filesystem::path& file) {
    return withReader(file, [](const auto& reader) { return reader.get_header(); });
}

std::vector<std::uint32_t> readImage(const std::filesystem::path& file, const ImageHeader& expected) {
    return withReader(file, [&](auto&& reader) {
        // The buffer is sized from `expected`, so a file that has since been replaced by a larger
        // picture would be written past its end.
        if (reader.get_header() != expected) throw Error("it changed while the game was running");
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(expected.width) * expected.height);
        reader.read(pixels);
        return pixels;
    });
}

std::string toPng(std::span<const std::uint32_t> pixels, int width, int height) {
    // cairo hands over the encoded bytes piece by piece, and `out` is the string passed along
    // below.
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
