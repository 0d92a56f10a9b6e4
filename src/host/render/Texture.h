#pragma once

#include "host/graph/Asset.h"

#include <cstdint>
#include <memory>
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
    // One opaque white texel: what untextured graphics draw with.
    static const std::shared_ptr<Texture>& White();

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    Format format() const { return format_; }
    size_t bytesPerTexel() const { return format_ == Format::RGBA4444 ? 2 : 4; }
    Filter filter() const { return filter_; }
    void setFilter(Filter filter);

    // The texels as the format holds them (16-bit words in the machine's byte order for RGBA4444).
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Write access; the caller must call `Changed` afterwards.
    std::vector<uint8_t>& mutablePixels() { return pixels_; }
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
    };
    GpuCopy& gpu() const { return gpu_; }

private:
    size_t TexelOffset(int32_t x, int32_t y) const;

    int32_t width_;
    int32_t height_;
    Format format_;
    Filter filter_ = Filter::Linear;
    std::vector<uint8_t> pixels_;
    uint32_t version_ = 1;
    mutable GpuCopy gpu_;
};

}  // namespace host
