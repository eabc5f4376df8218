#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// An image in memory: four bytes a pixel (red, green, blue, alpha; premultiplied), rows from the top.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;

    /// A fully transparent image.
    static Bitmap Blank(int width, int height);
    /// White, as opaque as one byte of coverage a pixel says. `pitch` is the distance between rows in bytes.
    static Bitmap FromCoverage(const uint8_t* coverage, int width, int height, int pitch);

    uint8_t* At(int x, int y);
    const uint8_t* At(int x, int y) const;

    /// A copy that is larger by `margin` on every side, the edge pixels repeated outwards.
    Bitmap Extruded(int margin) const;
    /// False when the file cannot be written.
    bool SavePng(const std::string& path) const;
};

}
