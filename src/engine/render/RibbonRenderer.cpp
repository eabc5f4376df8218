/*
 * Draws a band along a path as one quad per stretch between neighbouring points. The distance
 * walked, divided by the length of the path, gives t, which drives width, colour and texture
 * position alike. A path without length draws nothing. Without a texture from the material or
 * Sprite, the band takes a white strip kept in the atlas.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/render/Ribbon.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {

namespace {

/// White between two clear rows, about `pixels` high: it gives a plain band smooth sides.
TextureRegion SoftStrip(float pixels) {
    struct Strip {
        TextureRegion Region;
        int Generation = 0;
    };
    static std::array<Strip, 8> strips;
    // The clamp keeps the level within 2..7 and so inside the array. 100 pixels give level 6: 64
    // white rows between the two clear ones.
    const auto wanted = static_cast<unsigned>(Math::Clamp(Math::ToInt(pixels), 4, 128));
    const int level = std::bit_width(wanted) - 1;
    Strip& strip = strips[level];
    // A strip is made again once the atlas has moved to another generation, as its region belongs
    // to the old one.
    if (strip.Generation != Atlas::Generation()) {
        std::vector<uint8_t> coverage((1 << level) + 2, 255);
        coverage.front() = 0;
        coverage.back() = 0;
        const Bitmap picture = Bitmap::FromCoverage(coverage.data(), 1, static_cast<int>(coverage.size()), 1);
        strip = {Atlas::Add(picture), Atlas::Generation()};
    }
    return strip.Region;
}

/// A path as the band walks it: a closed one comes back to its first point.
struct Path {
    std::span<const Vector3> Points;
    bool Closed = false;

    int Count() const { return static_cast<int>(Points.size()) + (Closed ? 1 : 0); }

    /// Before and after an open path lie its ends.
    Vector3 At(int index) const {
        const int count = static_cast<int>(Points.size());
        // In a closed path of four points, -1 gives point 3 and 4 gives point 0, so the first and
        // last cross-sections get the same neighbours and the band meets itself. The path must not
        // be empty.
        return Points[Closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    }

    float Length() const {
        float length = 0.0f;
        for (int index = 1; index < Count(); ++index) {
            length += Vector3::Distance(At(index - 1), At(index));
        }
        return length;
    }
};

}

DESCRIBE_ENUM(LineTextureMode, Stretch, Tile);

DESCRIBE(RibbonRenderer, Renderer) {
    FIELD(Sprite).Optional();
    FIELD(TextureMode);
    FIELD(StartWidth);
    FIELD(EndWidth);
    FIELD(WidthMultiplier);
    FIELD(WidthCurve);
    FIELD(StartColor);
    FIELD(EndColor);
    FIELD(Colors);
}

void RibbonRenderer::DrawRibbon(Painter& painter, std::span<const Vector3> points, bool closed) const {
    const Path path{points, closed};
    const float length = points.size() < 2 ? 0.0f : path.Length();
    // Guards the division by length below; written this way round, it also turns away a length
    // that is not a number.
    if (!(length > 0.0f)) {
        return;
    }
    const Texture* texture = CurrentMaterial().MainTexture() ? CurrentMaterial().MainTexture().Get() : Sprite.Get();
    const bool tiles = texture != nullptr && TextureMode == LineTextureMode::Tile && StartWidth > 0.0f;
    // A band 10 long and 0.5 wide at its start, with a 64 x 32 texture, gets 10 / 0.5 * 32 / 64 =
    // 10 repeats, each 1 long.
    const float repeats = tiles ? length / StartWidth * texture->PixelSize().Y / texture->PixelSize().X : 1.0f;
    const Vector4 uvTransform = CurrentMaterial().Look().UvTransform;
    const Wrap wrap =
        tiles || uvTransform.X + uvTransform.Z > 1.0f || uvTransform.Z < 0.0f ? Wrap::Repeat : Wrap::Clamp;
    const float pixels = painter.PixelsPerUnit() * Widest();
    const TextureRegion region =
        texture != nullptr ? texture->RegionAt(pixels / (texture->PixelSize().Y * uvTransform.Y)) : SoftStrip(pixels);

    std::array<Vertex, 4> quad;
    float walked = 0.0f;
    for (int index = 0; index < path.Count(); ++index) {
        const Vector3 point = path.At(index);
        walked += index > 0 ? Vector3::Distance(path.At(index - 1), point) : 0.0f;
        const float t = walked / length;
        // At the ends of an open path a point is its own neighbour, so one of the two ways is zero
        // and the other sets the side.
        const Vector2 side = Ribbon::SideOffset((point - path.At(index - 1)).XY(), (path.At(index + 1) - point).XY());
        const Vector3 offset(side * WidthAt(t));
        const Color color = Color::Lerp(StartColor, EndColor, t) * Colors.Evaluate(t);
        // The last two corners become the first two, in swapped order so that the four go round
        // the quad. The first point only fills the far side; drawing starts with the second.
        quad = {quad[3], quad[2], Vertex{point + offset, {t * repeats, 1.0f}, color},
                Vertex{point - offset, {t * repeats, 0.0f}, color}};
        if (index > 0) {
            painter.DrawQuads(quad, region, wrap);
        }
    }
}

Bounds RibbonRenderer::BoundsAround(std::span<const Vector3> points) const {
    if (points.empty()) {
        return {};
    }
    // Starts at the first point, not at the origin, which may lie far from the path.
    Bounds bounds{points[0], {}};
    for (const Vector3 point : points) {
        bounds.Encapsulate(point);
    }
    bounds.Size += Vector3(Widest(), Widest(), 0.0f);
    return bounds;
}

float RibbonRenderer::WidthAt(float t) const {
    const float shape = WidthCurve.Keys.empty() ? 1.0f : WidthCurve.Evaluate(t);
    return Math::Lerp(StartWidth, EndWidth, t) * WidthMultiplier * shape;
}

float RibbonRenderer::Widest() const {
    return std::max({WidthAt(0.0f), WidthAt(0.5f), WidthAt(1.0f)});
}

}
