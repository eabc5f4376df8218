/*
 * Draws a sprite, or a plain rectangle without one, in the graphic's rectangle, optionally filled
 * in part. Painting first settles which sprite and which type apply. Sliced and tiled images are
 * handed to the painter with the filled part of the rectangle; the others are worked out as a
 * picture with a place and texture coordinates, then drawn as one quad or, for a partial radial
 * fill, as triangles around the centre.
 */
#include "engine/ui/Image.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

DESCRIBE_ENUM(ImageType, Auto, Fit, Cover, Stretch, Sliced, Tiled);
DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

DESCRIBE(Image, Graphic) {
    FIELD(_sprite).Optional();
    FIELD(Type);
    FIELD(Fill);
    FIELD(_fillAmount);
    FIELD(PixelScale);
    FIELD(FillCenter);
    type.Shorthand("Sprite");
}

namespace {

constexpr Rect Whole = {0, 0, 1, 1};
constexpr int Octants = 8;

/// A part of a rectangle that is given in fractions of it.
Rect PartOf(const Rect& rect, const Rect& part) {
    return Rect::FromMinMax(rect.PointAt(part.Min()), rect.PointAt(part.Max()));
}

/// What a straight fill shows, in fractions; everything for a radial one.
Rect FilledPart(FillDirection direction, float amount) {
    // The direction is the way the fill grows, so Left at 0.25 keeps the right quarter, {0.75, 0,
    // 0.25, 1}.
    switch (direction) {
    case FillDirection::Right:
        return {0, 0, amount, 1};
    case FillDirection::Left:
        return {1 - amount, 0, amount, 1};
    case FillDirection::Up:
        return {0, 0, 1, amount};
    case FillDirection::Down:
        return {0, 1 - amount, 1, amount};
    default:
        return Whole;
    }
}

/// Where a hand from the centre meets the edge of the unit square, `turns` clockwise from the top.
Vector2 EdgePoint(float turns) {
    const Vector2 hand = Vector2::FromHeading(90 - turns * 360);
    // Dividing by the larger component stretches the hand until it touches a side. An eighth of a
    // turn points equally right and up and reaches the corner (1, 1).
    return Whole.Center() + hand * (0.5f / std::max(std::abs(hand.X), std::abs(hand.Y)));
}

/// The picture of an image that is neither sliced nor tiled, and where it goes.
struct Picture {
    Rect Place;
    Rect Uv = Whole;
    TextureRegion Region;
};

Picture PictureOf(const Sprite* sprite, ImageType type, const Rect& rect, float pixelsPerUnit) {
    if (!sprite) {
        return {rect, Whole, Atlas::White()};
    }
    const Vector2 size = sprite->PixelSize();
    // The smaller ratio fits the whole sprite, the larger covers the rectangle: a 50 by 50 sprite
    // in 200 by 100 gives 2 and 4.
    const auto [fitting, covering] = std::minmax({rect.Width / size.X, rect.Height / size.Y});
    if (type == ImageType::Fit) {
        // Here the sprite becomes 100 by 100, centred. The region is chosen for the scale at which
        // its pixels reach the screen.
        return {Rect::FromCenter(rect.Center(), size * fitting), Whole, sprite->RegionAt(fitting * pixelsPerUnit)};
    }
    // The share of the enlarged sprite that the rectangle shows: 200 by 100 out of 200 by 200 is
    // the full width and the middle half of the height.
    const Rect cropped = Rect::FromCenter(Whole.Center(), rect.Size() / (size * covering));
    return {rect, type == ImageType::Cover ? cropped : Whole, sprite->RegionAt(covering * pixelsPerUnit)};
}

/// Draws a sector from the top; negative turns run counter-clockwise.
void PaintSector(Painter& painter, const Picture& picture, float turns, Color color) {
    constexpr std::array<uint32_t, 3> indices = {0, 1, 2};
    const auto vertex = [&](Vector2 share) {
        return Vertex{Vector3(picture.Place.PointAt(share)), picture.Uv.PointAt(share), color};
    };
    // Split at eighths because the square's corners lie at odd ones, so no triangle cuts across a
    // corner. For 0.3 turns, 2.4 eighths make three triangles, the last from 0.25 to 0.3.
    for (int octant = 0; octant < std::abs(turns) * Octants; ++octant) {
        const float from = std::copysign(static_cast<float>(octant) / Octants, turns);
        const float to = std::copysign(std::min(static_cast<float>(octant + 1) / Octants, std::abs(turns)), turns);
        const std::array corners = {vertex(Whole.Center()), vertex(EdgePoint(from)), vertex(EdgePoint(to))};
        painter.DrawTriangles(corners, indices, picture.Region);
    }
}

}

void Image::SetSprite(Ref<Sprite> sprite) {
    if (sprite != _sprite) {
        _sprite = std::move(sprite);
        // The sprite's pixel size can determine the preferred size, so the layout has to be
        // measured again.
        Layout::MarkDirty(*this);
    }
}

void Image::SetOverrideSprite(Ref<Sprite> sprite) {
    _overrideSprite = std::move(sprite);
}

const Ref<Sprite>& Image::ShownSprite() const {
    return _overrideSprite ? _overrideSprite : _sprite;
}

void Image::SetFillAmount(float amount) {
    _fillAmount = Math::Clamp01(amount);
}

void Image::SetNativeSize() {
    if (ShownSprite()) {
        GetRectTransform().SetSize(ShownSprite()->PixelSize() * PixelScale);
    }
}

std::optional<LayoutSize> Image::Measure(Axis axis) {
    // Just a fitted sprite asks for a size; the other types take whatever rectangle they are
    // given.
    if (!_sprite || ShownType() != ImageType::Fit) {
        return std::nullopt;
    }
    return LayoutSize{.Preferred = Along(_sprite->PixelSize(), axis) * PixelScale};
}

void Image::Paint(Painter& painter, Color tint) {
    const Rect rect = LocalRect();
    // Clamped again because the field is described and can be filled without SetFillAmount.
    const float amount = Math::Clamp01(_fillAmount);
    if (rect.Width <= 0 || rect.Height <= 0 || amount <= 0 || !painter.Sees(rect)) {
        return;
    }
    const Color color = GetColor() * tint;
    const Rect filled = FilledPart(Fill, amount);
    const ImageType type = ShownType();
    if (type == ImageType::Sliced) {
        // The border pieces are laid out within the filled part, so a straight fill shortens the
        // shape instead of cutting it off. For a radial direction that part is the whole
        // rectangle.
        painter.DrawSliced(*ShownSprite(), PartOf(rect, filled), color, PixelScale, FillCenter);
        return;
    }
    if (type == ImageType::Tiled) {
        painter.DrawTiled(*ShownSprite(), PartOf(rect, filled), color, PixelScale);
        return;
    }
    const Picture picture = PictureOf(ShownSprite().Get(), type, rect, painter.PixelsPerUnit());
    // Relies on the two radial directions standing last in FillDirection. A full radial fill takes
    // the cheaper quad below.
    if (Fill >= FillDirection::Clockwise && amount < 1) {
        PaintSector(painter, picture, Fill == FillDirection::Clockwise ? amount : -amount, color);
    } else {
        // Place and texture are cut by the same fractions, so a fill reveals the picture without
        // squeezing it: Right at 0.25 draws the left quarter of both.
        painter.DrawQuad(PartOf(picture.Place, filled), picture.Region, color, PartOf(picture.Uv, filled));
    }
}

ImageType Image::ShownType() const {
    if (!ShownSprite()) {
        // Without a sprite the type is Stretch whatever was set, which is why the sliced and tiled
        // branches of Paint can dereference the sprite.
        return ImageType::Stretch;
    }
    if (Type == ImageType::Auto) {
        // Auto is resolved by the border: any nonzero side means slicing, otherwise the
        // proportions are kept.
        return ShownSprite()->Border() != Vector4{} ? ImageType::Sliced : ImageType::Fit;
    }
    return Type;
}

}
