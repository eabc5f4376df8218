/*
 * Keeps drawn glyphs in a map from glyph, rounded size and outline to their places in the atlas.
 * Get empties the map when the atlas generation has changed, since the stored regions then no
 * longer hold, and draws what is missing.
 */
#include "engine/text/GlyphCache.h"

#include "engine/math/Math.h"
#include "engine/render/Atlas.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

constexpr int SmallestSize = 4;
constexpr int LargestSize = 320;
constexpr int SizesPerOctave = 32;
constexpr float OutlineStepsPerPixel = 4;

std::unordered_map<uint64_t, GlyphPicture> pictures;
int picturesGeneration = 0;

int RoundedSize(float size) {
    const int pixels = std::clamp(Math::RoundToInt(size), SmallestSize, LargestSize);
    // Up to 63 pixels each size is kept; from 64 the step grows by one every 64 pixels and sizes
    // round up to it. 101 becomes 102, 130 becomes 132, and 320 becomes 324, a little above
    // LargestSize.
    const int step = 1 + pixels / (2 * SizesPerOctave);
    return (pixels + step - 1) / step * step;
}

TextureRegion AddToAtlas(const std::vector<uint8_t>& coverage, const GlyphBitmap& bitmap) {
    return Atlas::Add(Bitmap::FromCoverage(coverage.data(), bitmap.Width, bitmap.Height, bitmap.Width));
}

GlyphPicture Rasterise(Glyph glyph, float size, float outlineWidth) {
    const GlyphBitmap bitmap = Font::Rasterise(glyph, size, outlineWidth);
    GlyphPicture picture;
    if (bitmap.Fill.empty()) {
        return picture;
    }
    // Dividing by the size drawn gives ems, so the bounds fit whatever size was asked for. Top
    // less Height is the lower edge, measured from the baseline.
    picture.Bounds = {bitmap.Left / size, (bitmap.Top - bitmap.Height) / size, bitmap.Width / size,
                      bitmap.Height / size};
    picture.Fill = AddToAtlas(bitmap.Fill, bitmap);
    if (!bitmap.Outline.empty()) {
        picture.Outline = AddToAtlas(bitmap.Outline, bitmap);
    }
    return picture;
}

}

GlyphPicture GlyphCache::Get(Glyph glyph, float size, float outline) {
    if (picturesGeneration != Atlas::Generation()) {
        picturesGeneration = Atlas::Generation();
        pictures.clear();
    }
    const int pixels = RoundedSize(size);
    // The outline rounds up to quarter pixels: 0.06 ems at 40 pixels is 2.4 pixels, so 10 steps or
    // 2.5 pixels.
    const int outlineSteps = Math::CeilToInt(Math::Clamp01(outline) * pixels * OutlineStepsPerPixel);
    // Sixteen bits for each part are enough: pixels reach 324 and outlineSteps 1296.
    const uint64_t key = uint64_t{glyph.Face} << 48 | uint64_t{glyph.Index} << 32 | pixels << 16 | outlineSteps;
    auto found = pictures.find(key);
    if (found == pictures.end()) {
        const float outlineWidth = outlineSteps / OutlineStepsPerPixel;
        found = pictures.emplace(key, Rasterise(glyph, static_cast<float>(pixels), outlineWidth)).first;
    }
    return found->second;
}

}
