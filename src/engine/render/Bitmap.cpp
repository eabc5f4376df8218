/*
 * Makes, copies and saves images whose rows follow each other without padding. At turns a
 * position, which must lie inside the image, into the address that the other methods read and
 * write.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int BytesPerPixel = 4;

}

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * BytesPerPixel)};
}

Bitmap Bitmap::FromCoverage(const uint8_t* coverage, int width, int height, int pitch) {
    Bitmap bitmap = Blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // All four bytes get the same value, which is white in premultiplied form: coverage
            // 128 becomes 128, 128, 128, 128.
            std::memset(bitmap.At(x, y), coverage[y * pitch + x], BytesPerPixel);
        }
    }
    return bitmap;
}

uint8_t* Bitmap::At(int x, int y) {
    return Pixels.data() + (static_cast<size_t>(y) * Width + x) * BytesPerPixel;
}

const uint8_t* Bitmap::At(int x, int y) const {
    return Pixels.data() + (static_cast<size_t>(y) * Width + x) * BytesPerPixel;
}

Bitmap Bitmap::Extruded(int margin) const {
    Bitmap result = Blank(Width + 2 * margin, Height + 2 * margin);
    // Without pixels there is no edge to repeat, and the clamp below would get an upper bound of
    // -1.
    if (Pixels.empty()) {
        return result;
    }
    for (int y = 0; y < result.Height; ++y) {
        // With a margin of 1 and a height of 3, the five result rows copy rows 0, 0, 1, 2, 2. The
        // corners thus get the corner pixels.
        const int row = std::clamp(y - margin, 0, Height - 1);
        std::memcpy(result.At(margin, y), At(0, row), static_cast<size_t>(Width) * BytesPerPixel);
        for (int x = 0; x < margin; ++x) {
            std::memcpy(result.At(x, y), At(0, row), BytesPerPixel);
            std::memcpy(result.At(result.Width - 1 - x, y), At(Width - 1, row), BytesPerPixel);
        }
    }
    return result;
}

bool Bitmap::SavePng(const std::string& path) const {
    // The surface only borrows the pixels, so freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(Pixels.data()), Width, Height, 32,
                                                              Width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}
