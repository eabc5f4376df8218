#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Ref.h"
#include "engine/render/SvgImage.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>

namespace engine {

/// A picture from content/art, loaded by name: `Assets::Load<Sprite>("UI/Button")`. It is rasterised into the atlas
/// when it is first shown, at about the size at which it is shown.
class Sprite final : public Texture {
public:
    /// The scale of the world's art.
    static constexpr float PixelsPerUnit = 50.0f;

    /// Throws when the text is no SVG with a size.
    explicit Sprite(std::string svg);
    /// A picture made at run time, with its pivot at the centre.
    explicit Sprite(Bitmap picture, Vector4 border = {});

    Vector2 PixelSize() const override { return _pixelSize; }
    /// In world units.
    Vector2 Size() const { return _pixelSize / PixelsPerUnit; }
    /// As a fraction of the size, from the bottom left.
    Vector2 Pivot() const { return _pivot; }
    /// The edges that slicing keeps, in pixels: X left, Y bottom, Z right, W top.
    Vector4 Border() const { return _border; }
    /// Around the pivot, in world units.
    Bounds LocalBounds() const;

    TextureRegion RegionAt(float scale) const override;

private:
    /// Rasters are half an octave apart in scale.
    static constexpr int LevelCount = 18;

    struct Raster {
        TextureRegion Region;
        int Generation = 0;
    };

    int LevelFor(float scale) const;
    TextureRegion Rasterize(int level) const;

    std::optional<SvgImage> _svg;
    Bitmap _picture;
    Vector2 _pixelSize;
    Vector2 _pivot{0.5f, 0.5f};
    Vector4 _border;
    mutable std::array<Raster, LevelCount> _rasters;
};

}
