/*
 * Reads and writes PNG files through libpng's simplified API. Both directions zero a png_image,
 * set its version and exchange pixels with Picture::rgba as tightly packed RGBA rows. The code
 * relies on Refuse not returning, since nothing after a failed call handles the failure.
 */
#include "Picture.h"

#include "Output.h"
#include "PackError.h"

#include <png.h>

#include <cstring>

namespace pack {

Picture ReadPng(const std::filesystem::path& path) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        Refuse("{}: not a PNG ({})", path.string(), image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    Picture picture{static_cast<int32_t>(image.width), static_cast<int32_t>(image.height), {}};
    // PNG_IMAGE_SIZE depends on the format, so RGBA must be set first; a 2 by 3 picture takes 24
    // bytes.
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        Refuse("{}: a damaged PNG ({})", path.string(), image.message);
    }
    return picture;
}

// libpng gets a bare pointer, so rgba must hold width * height * 4 bytes.
void WritePng(const std::filesystem::path& path, const Picture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr)) {
        Refuse("{}: cannot encode a PNG ({})", path.string(), image.message);
    }
    std::string bytes(size, '\0');
    // The call without a buffer only measured; here size goes in as the capacity and comes out as
    // the bytes written.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr)) {
        Refuse("{}: cannot encode a PNG ({})", path.string(), image.message);
    }
    bytes.resize(size);
    WriteOutput(path, bytes);
}

}  // namespace pack
