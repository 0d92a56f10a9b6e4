/*
 * Tries the bytes quietly with SDL_image first, so that `Texture::Decode` gets only bytes that
 * load, and falls back to a blank texture of the caller's size when either step gives nothing.
 */
#include "host/render/TextureDecode.h"

#include "host/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <climits>

namespace host {

namespace {

// Whether the picture loader reads the bytes, without a word when it does not.
bool IsPicture(std::span<const uint8_t> bytes) {
    // SDL takes the length as an int, so a larger size must not reach the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, even when loading fails.
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    SDL_FreeSurface(loaded);
    return loaded != nullptr;
}

}  // namespace

std::shared_ptr<Texture> DecodeIntoTexture(std::span<const uint8_t> bytes, const std::string& name, int32_t width,
                                           int32_t height) {
    if (IsPicture(bytes)) {
        if (auto texture = Texture::Decode(bytes, name)) {
            return texture;
        }
    } else {
        LogWarning("{} is no picture ({} bytes): its texture stays blank", name, bytes.size());
    }
    auto blank = std::make_shared<Texture>(width, height);
    blank->setName(name);
    return blank;
}

}  // namespace host
