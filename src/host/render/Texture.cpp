/*
 * Holds a picture's texels, bottom row first, and converts between them and encoded pictures,
 * which run top row first. Load and Decode go through FromSurface, which brings any picture to
 * RGBA32 and flips its rows; Encode flips them back. DecodeWhenRead may keep just the size and the
 * reread_ callback with released_ set; DecodeAgain then fetches the texels through TexelsFrom, and
 * ReleasePixels can drop them again. These last three work on const textures, so the texels can
 * come and go without the picture changing.
 */
#include "host/render/Texture.h"

#include "host/core/Error.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/TextureDecode.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <utility>

namespace host {

namespace {

// Checked wherever a size enters: constructor, loaded surface, PNG header and region. It bounds
// the texels at four bytes each to 8192 * 8192 * 4 bytes, or 256 MiB.
constexpr int32_t kMaxTextureSide = 8192;

// Lets the surfaces below be freed on every return path.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

Texture::Texture(int32_t width, int32_t height, Format format) : width_(width), height_(height), format_(format) {
    if (width <= 0 || height <= 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
        Fail("texture size {} x {} is out of range", width, height);
    }
    // Zero bytes are transparent black in both formats, so a new texture is blank until written.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * bytesPerTexel(), 0);
}

Texture::~Texture() {
    if (gpu_.name != 0) {
        ReleaseTextureCopy(gpu_.name, gpu_.context);
    }
}

namespace {

// Takes ownership of `loaded`, which may be null: a failed load is logged here, so callers can
// pass the loader's result straight in.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded, const std::string& name) {
    if (!loaded) {
        LogError("cannot read picture {}: {}", name, IMG_GetError());
        return nullptr;
    }
    SurfacePtr owned(loaded);
    // A picture already in the texture's channel order is not copied once more on its way.
    SurfacePtr converted;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Null here means that the conversion failed, which is why the message below takes SDL's own
    // error in that case.
    SDL_Surface* rgba = converted                                          ? converted.get()
                        : loaded->format->format == SDL_PIXELFORMAT_RGBA32 ? loaded
                                                                           : nullptr;
    if (!rgba || rgba->w <= 0 || rgba->h <= 0 || rgba->w > kMaxTextureSide || rgba->h > kMaxTextureSide) {
        LogError("cannot use picture {}: {}", name, rgba ? "size out of range" : SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    texture->setName(name);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    // Pictures are stored top row first; textures bottom row first.
    for (int32_t y = 0; y < rgba->h; ++y) {
        // Steps by the surface's pitch, which may include padding after each row, while the
        // texture's rows are packed. In a picture 3 rows high, y 0 copies source row 2.
        const uint8_t* row = source + static_cast<size_t>(rgba->h - 1 - y) * static_cast<size_t>(rgba->pitch);
        std::memcpy(texture->mutablePixels().data() + static_cast<size_t>(y) * rowBytes, row, rowBytes);
    }
    texture->Changed();
    return texture;
}

}  // namespace

bool Texture::ReleasePixels() const {
    // Without reread_ the texels could not be brought back, so they are kept and the answer is
    // false.
    if (!reread_ || released_) {
        return false;
    }
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
    released_ = true;
    return true;
}

void Texture::DecodeAgain() const {
    // Cleared before the read, so that the texture counts as holding texels whether the read works
    // or falls back to blank ones.
    released_ = false;
    const auto bytes = reread_ ? reread_() : std::nullopt;
    if (auto texels = bytes ? TexelsFrom(*bytes) : std::nullopt) {
        pixels_ = std::move(*texels);
        return;
    }
    // The file went away or changed under us: transparent texels rather than none.
    LogError("texture {}: its picture cannot be read again", name());
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * bytesPerTexel(), 0);
}

namespace {

// The rows of `region` (from the top-left) of a whole texture's texels (bottom row first), bottom row first.
std::vector<uint8_t> CopyRegion(const std::vector<uint8_t>& whole, int32_t wholeWidth, int32_t wholeHeight,
                                const Texture::Region& region) {
    const size_t rowBytes = static_cast<size_t>(region.width) * 4;
    std::vector<uint8_t> texels(rowBytes * static_cast<size_t>(region.height));
    // Turns the region's top-based y into a bottom-based row. In a picture 100 high, a region at y
    // 10 with height 30 covers rows 60 to 89 counted from the bottom.
    const int32_t firstRow = wholeHeight - region.y - region.height;
    for (int32_t y = 0; y < region.height; ++y) {
        const size_t from =
            (static_cast<size_t>(firstRow + y) * static_cast<size_t>(wholeWidth) + static_cast<size_t>(region.x)) * 4;
        std::memcpy(texels.data() + static_cast<size_t>(y) * rowBytes, whole.data() + from, rowBytes);
    }
    return texels;
}

}  // namespace

std::optional<std::vector<uint8_t>> Texture::TexelsFrom(std::span<const uint8_t> bytes) const {
    // Both decoders below give four bytes a texel, which would not fit the buffer of a smaller
    // format.
    if (format_ != Format::RGBA32) {
        return std::nullopt;
    }
    const Region wanted = region_.value_or(Region{0, 0, width_, height_});
    // A whole picture must still have the size it had; a region must still lie inside it.
    const auto fits = [&](int32_t pictureWidth, int32_t pictureHeight) {
        // Subtracts instead of adding x and width, since x may be near the integer limit when the
        // picture's size was not known earlier. In a picture 512 wide, a region of width 128 may
        // start at 384 at most.
        return region_ ? wanted.x <= pictureWidth - wanted.width && wanted.y <= pictureHeight - wanted.height
                       : pictureWidth == width_ && pictureHeight == height_;
    };
    std::string error;
    if (auto png = DecodePngRegion(bytes, wanted, error)) {
        return fits(png->pictureWidth, png->pictureHeight) ? std::optional(std::move(png->rgba)) : std::nullopt;
    }
    // What the PNG reader leaves (other formats, interlaced PNGs) the picture loader decodes whole.
    const auto whole = Decode(bytes, name());
    if (!whole || !fits(whole->width_, whole->height_)) {
        return std::nullopt;
    }
    // `whole` is a temporary texture, so its texels can be moved out. Decode gives it no reread_,
    // so they cannot have been released and pixels_ can be read directly.
    return region_ ? CopyRegion(whole->pixels_, whole->width_, whole->height_, wanted) : std::move(whole->pixels_);
}

namespace {

// A PNG's size from its header, when it is one and the size is usable.
std::optional<std::pair<int32_t, int32_t>> PngSize(std::span<const uint8_t> bytes) {
    constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr size_t kHeaderEnd = 24;  // signature, chunk length, "IHDR", width, height
    // The length is tested first because the later tests and reads reach up to byte 23.
    if (bytes.size() < kHeaderEnd || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    // PNG stores numbers with the highest byte first: 00 00 02 00 is 512.
    const auto bigEndian = [&](size_t at) {
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
               uint32_t{bytes[at + 3]};
    };
    const uint32_t width = bigEndian(16);
    const uint32_t height = bigEndian(20);
    // Compared while still unsigned, so that a huge value is refused here and cannot turn negative
    // in the casts below.
    if (width == 0 || height == 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
        return std::nullopt;
    }
    return std::pair{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

}  // namespace

// Takes one of three ways. Without a region, and lacking a PNG header or `reread`, the whole
// picture is decoded now. With both a header and `reread`, only the size is kept and decoding
// waits. A region lacking either of them is decoded before returning. A null result means the
// failure has been logged.
std::shared_ptr<Texture> Texture::DecodeWhenRead(std::span<const uint8_t> bytes, const std::string& name, Reread reread,
                                                 std::optional<Region> region) {
    const auto size = PngSize(bytes);
    if (!region && (!size || !reread)) {
        auto texture = Decode(bytes, name);
        // Even when decoded now, the texture keeps the callback, so that ReleasePixels can drop
        // its texels later.
        if (texture && reread) {
            texture->SetReread(std::move(reread));
        }
        return texture;
    }
    // Without a PNG header only the region's own numbers can be checked here; TexelsFrom compares
    // it with the picture once that is decoded.
    if (region && (region->x < 0 || region->y < 0 || region->width <= 0 || region->height <= 0 ||
                   region->width > kMaxTextureSide || region->height > kMaxTextureSide ||
                   (size && (region->x > size->first - region->width || region->y > size->second - region->height)))) {
        LogError("picture {}: the region {} x {} at ({}, {}) lies outside it", name, region->width, region->height,
                 region->x, region->y);
        return nullptr;
    }
    const int32_t width = region ? region->width : size->first;
    const int32_t height = region ? region->height : size->second;
    std::shared_ptr<Texture> texture(new Texture(width, height, NotDecoded{}));
    texture->setName(name);
    texture->reread_ = std::move(reread);
    texture->region_ = region;
    texture->released_ = true;
    // With no header to size it or nothing to read it again from, the region is decoded now.
    if (!size || !texture->reread_) {
        // TexelsFrom reads the size, name and region_ of the texture, so these must be set before
        // this call.
        auto texels = texture->TexelsFrom(bytes);
        if (!texels) {
            LogError("cannot read picture {}", name);
            return nullptr;
        }
        texture->pixels_ = std::move(*texels);
        texture->released_ = false;
    }
    return texture;
}

namespace {

// The picture loader's reading of encoded bytes; null for bytes it cannot take (none, or more than it can address)
// or cannot read.
SDL_Surface* LoadSurface(std::span<const uint8_t> bytes) {
    // The limit comes from SDL_RWFromConstMem, which takes the length as an int.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the loader close the stream, whether or not it can read the picture.
    return stream ? IMG_Load_RW(stream, 1) : nullptr;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    return FromSurface(IMG_Load(path.c_str()), path);
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, const std::string& name) {
    // Tested here as well as in LoadSurface, which returns null for such input without setting a
    // loader error; FromSurface would then log an unrelated message.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        LogError("cannot read picture {}: {} bytes", name, bytes.size());
        return nullptr;
    }
    return FromSurface(LoadSurface(bytes), name);
}

// `width` and `height` count only for the blank texture, and must then be within the constructor's
// range. Bytes that load but cannot be used, such as an oversized picture, also end in the blank
// one, after FromSurface has logged why.
std::shared_ptr<Texture> DecodeIntoTexture(std::span<const uint8_t> bytes, const std::string& name, int32_t width,
                                           int32_t height) {
    // One decode serves both: a body the loader cannot read is only warned of, then left blank.
    if (SDL_Surface* loaded = LoadSurface(bytes)) {
        if (auto texture = FromSurface(loaded, name)) {
            return texture;
        }
    } else {
        LogWarning("{} is no picture ({} bytes): its texture stays blank", name, bytes.size());
    }
    auto blank = std::make_shared<Texture>(width, height);
    blank->setName(name);
    return blank;
}

// Made on the first call and then shared by all callers, so writing to it would change what each
// of them draws.
const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(1, 1);
        t->SetPixel(0, 0, 0xFFFFFFFFu);
        t->setName("white");
        return t;
    }();
    return white;
}

namespace {

// Appends whatever the picture encoder writes to a byte vector.
SDL_RWops* VectorWriter(std::vector<uint8_t>& out) {
    // The stream keeps a bare pointer to `out`, which must outlive it. Closing the stream frees
    // the stream but leaves the vector alone.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        return nullptr;
    }
    rw->hidden.unknown.data1 = &out;
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* target = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const uint8_t*>(data);
        target->insert(target->end(), bytes, bytes + size * count);
        // SDL counts objects written, not bytes.
        return count;
    };
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    // Output can only be appended, so a seek moves nothing and reports the end.
    rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// Only `text` is lowered, so `suffix` must be given in lower case: "Shot.JPG" matches ".jpg".
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    for (size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) != suffix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Gives an empty vector on failure. RGBA32 rows are copied whole; 4444 texels are widened one by
// one through GetPixel.
std::vector<uint8_t> Texture::Encode(Encoding encoding, int32_t jpegQuality) const {
    // Picture files run top row first, 8 bits a channel; textures bottom row first.
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> topDown(rowBytes * static_cast<size_t>(height_));
    for (int32_t y = 0; y < height_; ++y) {
        uint8_t* row = topDown.data() + static_cast<size_t>(height_ - 1 - y) * rowBytes;
        if (format_ == Format::RGBA32) {
            std::memcpy(row, pixels().data() + static_cast<size_t>(y) * rowBytes, rowBytes);
            continue;
        }
        for (int32_t x = 0; x < width_; ++x) {
            const uint32_t rgba = GetPixel(x, y);
            uint8_t* p = row + static_cast<size_t>(x) * 4;
            p[0] = static_cast<uint8_t>(rgba >> 24);
            p[1] = static_cast<uint8_t>(rgba >> 16);
            p[2] = static_cast<uint8_t>(rgba >> 8);
            p[3] = static_cast<uint8_t>(rgba);
        }
    }
    // The surface borrows the memory of topDown, which therefore has to stay alive and unresized
    // until encoding is done.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
    std::vector<uint8_t> out;
    SDL_RWops* writer = surface ? VectorWriter(out) : nullptr;
    if (!writer) {
        LogError("cannot encode picture {}: {}", name(), SDL_GetError());
        return {};
    }
    // The 1 closes and frees the writer whatever the result, so it must not be touched afterwards.
    // The quality counts for JPEG only.
    const int result = encoding == Encoding::Jpeg ? IMG_SaveJPG_RW(surface.get(), writer, 1, jpegQuality)
                                                  : IMG_SavePNG_RW(surface.get(), writer, 1);
    if (result != 0) {
        LogError("cannot encode picture {}: {}", name(), IMG_GetError());
        return {};
    }
    return out;
}

bool Texture::Save(const std::string& path) const {
    // Any other extension, or none, is written as PNG.
    const bool jpeg = EndsWithNoCase(path, ".jpg") || EndsWithNoCase(path, ".jpeg");
    const std::vector<uint8_t> bytes = Encode(jpeg ? Encoding::Jpeg : Encoding::Png);
    if (bytes.empty()) {
        return false;
    }
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!files::WriteAtomic(path, content)) {
        LogError("cannot write picture {}", path);
        return false;
    }
    return true;
}

void Texture::setFilter(Filter filter) {
    // Setting the same filter again does not count as a change.
    if (filter_ != filter) {
        filter_ = filter;
        Changed();
    }
}

// At width 10, pixel (3, 2) is texel 23, which starts at byte 92 with four bytes a texel and at
// byte 46 with two.
size_t Texture::TexelOffset(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        Fail("pixel ({}, {}) outside a {} x {} texture", x, y, width_, height_);
    }
    return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * bytesPerTexel();
}

// `rgba` holds red in the highest byte and alpha in the lowest. In the 4444 format the low half of
// each channel is lost: 0x12345678 is stored as 0x1357.
void Texture::SetPixel(int32_t x, int32_t y, uint32_t rgba) {
    uint8_t* p = mutablePixels().data() + TexelOffset(x, y);
    if (format_ == Format::RGBA4444) {
        // The top nibble of each channel byte, red first.
        const auto word = static_cast<uint16_t>(((rgba >> 16) & 0xF000u) | ((rgba >> 12) & 0x0F00u) |
                                                ((rgba >> 8) & 0x00F0u) | ((rgba >> 4) & 0x000Fu));
        std::memcpy(p, &word, sizeof word);
        Changed();
        return;
    }
    p[0] = static_cast<uint8_t>(rgba >> 24);
    p[1] = static_cast<uint8_t>(rgba >> 16);
    p[2] = static_cast<uint8_t>(rgba >> 8);
    p[3] = static_cast<uint8_t>(rgba);
    Changed();
}

uint32_t Texture::GetPixel(int32_t x, int32_t y) const {
    const uint8_t* p = pixels().data() + TexelOffset(x, y);
    if (format_ == Format::RGBA4444) {
        uint16_t word = 0;
        std::memcpy(&word, p, sizeof word);
        uint32_t rgba = 0;
        for (int shift = 12; shift >= 0; shift -= 4) {
            // Multiplying by 0x11 repeats the four bits, so 0xF becomes 0xFF and 0 stays 0,
            // covering the full range. The stored 0x1357 reads back as 0x11335577.
            rgba = (rgba << 8) | (((word >> shift) & 0xFu) * 0x11u);
        }
        return rgba;
    }
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace host
