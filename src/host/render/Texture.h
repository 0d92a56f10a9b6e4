#pragma once

#include "host/graph/Asset.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// A picture in memory (RGBA, rows from the bottom up so that v = 0 is the lower edge) and its copy on the
// graphics card. Changing the pixels bumps the version; the renderer uploads a changed texture once, when it
// next draws with it.
class Texture : public Asset {
public:
    enum class Filter : uint8_t { Linear, Nearest };
    // How texels are held here and on the card: 8 bits a channel, or 4 (one 16-bit word a texel, red in the
    // top bits), which halves the memory of surfaces that need no finer shades.
    enum class Format : uint8_t { RGBA32, RGBA4444 };

    Texture(int32_t width, int32_t height, Format format = Format::RGBA32);
    ~Texture() override;

    // Reads a PNG (or another format the picture loader knows). A missing or broken file logs an error and
    // gives nothing.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // The same from the bytes of a picture file; `name` names it in errors.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, const std::string& name);

    // The bytes of the picture file the texels were decoded from, read again; nothing when they cannot be.
    using Reread = std::function<std::optional<std::vector<uint8_t>>()>;
    // A rectangle of a picture file, in pixels from its top-left corner.
    struct Region {
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;
        bool operator==(const Region&) const = default;
    };
    // The same, decoding a PNG's texels only when they are first read (its size comes from its header), from
    // `reread`; such texels may be given back again. Other pictures are decoded at once. A picture whose texels
    // cannot be decoded then logs an error and reads as transparent. With `region`, the texture is that
    // rectangle of the picture alone, and nothing else of it is ever held; a region outside the picture logs an
    // error and gives nothing.
    static std::shared_ptr<Texture> DecodeWhenRead(std::span<const uint8_t> bytes, const std::string& name,
                                                   Reread reread, std::optional<Region> region = std::nullopt);
    // One opaque white texel: what untextured graphics draw with.
    static const std::shared_ptr<Texture>& White();

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    Format format() const { return format_; }
    size_t bytesPerTexel() const { return format_ == Format::RGBA4444 ? 2 : 4; }
    Filter filter() const { return filter_; }
    void setFilter(Filter filter);

    // The texels as the format holds them (16-bit words in the machine's byte order for RGBA4444); texels that
    // were given back are decoded again first.
    const std::vector<uint8_t>& pixels() const {
        Restore();
        return pixels_;
    }
    // Write access; the caller must call `Changed` afterwards. Texels that were written are no longer those of a
    // picture file, so they are never given back.
    std::vector<uint8_t>& mutablePixels() {
        Restore();
        reread_ = nullptr;
        return pixels_;
    }

    // Marks the texels as a picture file's, so that they may be given back while the graphics card holds a copy
    // and decoded again when they are read.
    void SetReread(Reread reread) { reread_ = std::move(reread); }
    // Gives the texels back when they can be decoded again; true when it did.
    bool ReleasePixels() const;
    bool pixelsResident() const { return !released_; }
    void KeepWithoutSource() override {
        Restore();
        reread_ = nullptr;
    }
    void Changed() { ++version_; }
    // Texels as 0xRRGGBBAA whatever the format: RGBA4444 keeps the top four bits of each channel and reads
    // them back widened (0xF becomes 0xFF).
    void SetPixel(int32_t x, int32_t y, uint32_t rgba);
    uint32_t GetPixel(int32_t x, int32_t y) const;

    // The picture as PNG or JPEG bytes (top row first, as picture files are); empty with an error line when
    // it cannot be encoded.
    enum class Encoding : uint8_t { Png, Jpeg };
    std::vector<uint8_t> Encode(Encoding encoding, int32_t jpegQuality = 90) const;
    // Writes the picture to `path`, as JPEG when it ends in ".jpg" or ".jpeg", else PNG; creates folders.
    bool Save(const std::string& path) const;

    uint32_t version() const { return version_; }

    // The renderer's record of the uploaded copy.
    struct GpuCopy {
        uint32_t name = 0;
        uint32_t context = 0;  // which renderer made it; 0 for none
        uint32_t version = 0;
        uint64_t lastDrawn = 0;  // the renderer's frame that last drew with it
    };
    GpuCopy& gpu() const { return gpu_; }

private:
    struct NotDecoded {};
    Texture(int32_t width, int32_t height, NotDecoded) : width_(width), height_(height), format_(Format::RGBA32) {}
    size_t TexelOffset(int32_t x, int32_t y) const;
    void Restore() const {
        if (released_) {
            DecodeAgain();
        }
    }
    void DecodeAgain() const;
    // The texels of `region_` (or the whole picture) decoded from a picture file's bytes, when it has that size.
    std::optional<std::vector<uint8_t>> TexelsFrom(std::span<const uint8_t> bytes) const;

    int32_t width_;
    int32_t height_;
    Format format_;
    Filter filter_ = Filter::Linear;
    // Given back texels are decoded again on the first read, so that readers never see them missing.
    mutable std::vector<uint8_t> pixels_;
    mutable bool released_ = false;
    Reread reread_;
    uint32_t version_ = 1;
    mutable GpuCopy gpu_;
    std::optional<Region> region_;  // the part of the picture file held; all of it when unset
};

}  // namespace host
