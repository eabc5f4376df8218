#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Atlas.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The level at which one pixel of the SVG is one pixel of the raster.
constexpr int NaturalLevel = 11;
/// A raster may be magnified this much, so that the overshoot of an animation does not make another.
constexpr float Tolerance = 1.08f;
constexpr float SquareRootOfTwo = 1.41421356f;
constexpr float ShortestSide = 8.0f;

/// At which a picture just fits the screen, upright or on its side. Whatever is shown larger is magnified instead, so
/// that a close-up does not rasterise the ground again at several times its size.
float LargestScale(Vector2 pixelSize) {
    const float height = static_cast<float>(std::clamp(Screen::Height(), 1024, Atlas::LargestPicture));
    const float width = static_cast<float>(std::max(Screen::Width(), 576));
    return std::min(height / std::max(pixelSize.X, pixelSize.Y), width / std::min(pixelSize.X, pixelSize.Y));
}

float ScaleOfLevel(int level) {
    return std::exp2(static_cast<float>(level - NaturalLevel) * 0.5f);
}

std::vector<std::string> SpriteNames() {
    return Content::List("art", ".svg");
}

Ref<Asset> LoadSprite(const std::string& name) {
    std::optional<std::string> text = Content::Read("art/" + name + ".svg");
    if (!text) {
        return nullptr;
    }
    return New<Sprite>(std::move(*text));
}

}

DESCRIBE(Texture, Asset) {}

DESCRIBE(Sprite, Texture) {}

ASSET_SOURCE(Sprite, SpriteNames, LoadSprite);

Sprite::Sprite(std::string svg) : _svg(std::move(svg)), _pixelSize{_svg->Width(), _svg->Height()} {
    if (const std::vector<float> pivot = _svg->RootNumbers("data-pivot"); !pivot.empty()) {
        if (pivot.size() != 2) {
            Throw("data-pivot needs two numbers");
        }
        _pivot = {pivot[0] / _pixelSize.X, 1.0f - pivot[1] / _pixelSize.Y};
    }
    if (const std::vector<float> border = _svg->RootNumbers("data-border"); !border.empty()) {
        if (border.size() != 4) {
            Throw("data-border needs four numbers: left, top, right, bottom");
        }
        _border = {border[0], border[3], border[2], border[1]};
    }
}

Sprite::Sprite(Bitmap picture, Vector4 border)
    : _picture(std::move(picture)),
      _pixelSize(Vector2Int{_picture.Width, _picture.Height}.ToFloat()),
      _border(border) {}

Bounds Sprite::LocalBounds() const {
    return {Vector3((Vector2{0.5f, 0.5f} - _pivot) * Size()), Vector3(Size())};
}

TextureRegion Sprite::RegionAt(float scale) const {
    const int level = _svg ? LevelFor(scale) : 0;
    Raster& raster = _rasters[level];
    if (raster.Generation != Atlas::Generation()) {
        raster = {Rasterize(level), Atlas::Generation()};
    }
    return raster.Region;
}

// Counted in a loop, because a logarithm for every sprite of every frame shows in the profile.
int Sprite::LevelFor(float scale) const {
    const float longestSide = std::max(_pixelSize.X, _pixelSize.Y);
    const float wanted = std::max(std::min(scale, LargestScale(_pixelSize)) / Tolerance, ShortestSide / longestSide);
    int level = NaturalLevel;
    for (float reached = 1.0f; reached < wanted && level < LevelCount - 1; reached *= SquareRootOfTwo) {
        ++level;
    }
    for (float lower = 1.0f / SquareRootOfTwo; lower >= wanted && level > 0; lower /= SquareRootOfTwo) {
        --level;
    }
    return level;
}

TextureRegion Sprite::Rasterize(int level) const {
    if (!_svg) {
        return Atlas::Add(_picture);
    }
    const float scale = std::min(ScaleOfLevel(level), LargestScale(_pixelSize));
    const Vector2Int size = Vector2Int::Round(Vector2::Max(_pixelSize * scale, Vector2::One));
    if (!Atlas::KeepsPixels()) {
        return Atlas::Reserve(size.X, size.Y);
    }
    try {
        return Atlas::Add(_svg->Rasterize(size.X, size.Y));
    } catch (const std::exception& error) {
        Log::Error("art/" + AssetPath() + ".svg: " + error.what());
        return Atlas::White();
    }
}

}
