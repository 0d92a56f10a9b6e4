#include "host/render/TextureDecode.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <limits>

namespace host {

namespace {

constexpr size_t kChannels = 4;

struct Source {
    std::span<const uint8_t> bytes;
    size_t at = 0;
    const char* error = nullptr;  // libpng's message, kept until the read is over
};

void ReadFromSource(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->bytes.size() - source->at) {
        png_error(png, "the picture ends too soon");
    }
    std::memcpy(out, source->bytes.data() + source->at, count);
    source->at += count;
}

// libpng leaves a failed read by a long jump back to the setjmp of the reading function below: those functions
// hold no object with a destructor, so that nothing is skipped on the way out.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source) {
        source->error = message;
    }
    std::longjmp(png_jmpbuf(png), 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Reads the header and asks for every pixel as 8-bit RGBA; false for a damaged or interlaced picture.
bool ReadHeader(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_info(png, info);
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    if (interlace != PNG_INTERLACE_NONE) {
        return false;
    }
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_expand(png);  // palettes to colours, low gray depths to 8 bits, a transparent colour to alpha
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == static_cast<size_t>(width) * kChannels;
}

// Inflates rows down to the region's last and keeps the region's part of each, bottom row first.
bool ReadRows(png_structp png, const Texture::Region* region, uint8_t* row, uint8_t* out) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    const size_t keep = static_cast<size_t>(region->width) * kChannels;
    const int32_t end = region->y + region->height;
    for (int32_t y = 0; y < end; ++y) {
        png_read_row(png, row, nullptr);
        if (y >= region->y) {
            std::memcpy(out + static_cast<size_t>(end - 1 - y) * keep, row + static_cast<size_t>(region->x) * kChannels,
                        keep);
        }
    }
    return true;
}

struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Reader() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
        info = png ? png_create_info_struct(png) : nullptr;
    }
    ~Reader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
};

}  // namespace

std::optional<PngTexels> DecodePngRegion(std::span<const uint8_t> png, const Texture::Region& region,
                                         std::string& error) {
    constexpr size_t kSignature = 8;
    if (png.size() < kSignature || png_sig_cmp(png.data(), 0, kSignature) != 0) {
        error = "not a PNG";
        return std::nullopt;
    }
    Reader reader;
    if (!reader.info) {
        error = "out of memory";
        return std::nullopt;
    }
    Source source{png};
    png_set_read_fn(reader.png, &source, ReadFromSource);
    png_uint_32 width = 0, height = 0;
    if (!ReadHeader(reader.png, reader.info, width, height)) {
        error = source.error ? source.error : "an interlaced or unusual PNG";
        return std::nullopt;
    }
    constexpr auto kMaxSide = static_cast<png_uint_32>(std::numeric_limits<int32_t>::max() / 4);
    if (width > kMaxSide || height > kMaxSide || region.x < 0 || region.y < 0 || region.width <= 0 ||
        region.height <= 0 || region.x > static_cast<int32_t>(width) - region.width ||
        region.y > static_cast<int32_t>(height) - region.height) {
        error = "the region lies outside the picture";
        return std::nullopt;
    }
    PngTexels texels{static_cast<int32_t>(width), static_cast<int32_t>(height), {}};
    texels.rgba.resize(static_cast<size_t>(region.width) * static_cast<size_t>(region.height) * kChannels);
    std::vector<uint8_t> row(static_cast<size_t>(width) * kChannels);
    if (!ReadRows(reader.png, &region, row.data(), texels.rgba.data())) {
        error = source.error ? source.error : "a damaged PNG";
        return std::nullopt;
    }
    return texels;
}

}  // namespace host
