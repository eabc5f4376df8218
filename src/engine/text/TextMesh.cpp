/*
 * Turns the visible characters of a laid-out text into textured quads, which can be painted
 * directly or handed out as triangles. Update rebuilds the quads only when the atlas generation,
 * the scale or the outline width differs; it does not notice a changed layout, so Invalidate must
 * come before it then. Painting and triangle output share one walk over the quads, which applies
 * colours, offset and moved corners on each call, so these can change without a rebuild.
 */
#include "engine/text/TextMesh.h"

#include "engine/assets/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

#include <array>

namespace engine {

namespace {

using Corners = std::array<Vertex, 4>;

// The corners go round the quad: 0 to 1 is the left edge and 3 to 2 the right one. Follow and
// QuadTriangles depend on this order.
constexpr std::array<Vector2, 4> CornerUvs = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
constexpr std::array<int, 6> QuadTriangles = {0, 1, 2, 2, 3, 0};

Corners CornersOf(const Rect& picture, Vector2 offset, Color color) {
    Corners corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {Vector3(picture.PointAt(CornerUvs[i]) + offset), CornerUvs[i], color};
    }
    return corners;
}

/// Carries the picture along with its character's box, whose corners now lie at `moved`.
void Follow(Corners& corners, const Rect& box, std::span<const Vector3> moved) {
    // Dividing by an empty side would give no usable share, so the picture stays where it is.
    if (box.Width <= 0 || box.Height <= 0) {
        return;
    }
    for (Vertex& corner : corners) {
        // A picture may reach beyond its character's box, so shares can lie outside 0..1 and the
        // interpolation must not clamp them. The look's offset is already in the position and is
        // therefore carried along too.
        const Vector2 share = (corner.Position.XY() - box.Min()) / box.Size();
        const Vector3 left = Vector3::LerpUnclamped(moved[0], moved[1], share.Y);
        const Vector3 right = Vector3::LerpUnclamped(moved[3], moved[2], share.Y);
        corner.Position = Vector3::LerpUnclamped(left, right, share.X);
    }
}

// The icon folder goes first, then the name as a full path. The result may still be null, which
// IconQuad handles.
Ref<Sprite> LoadIcon(const std::string& name) {
    const Ref<Sprite> icon = Assets::Load<Sprite>("UI/Icons/" + name);
    return icon ? icon : Assets::Load<Sprite>(name);
}

}

// Spans the advance in width and one line height, starting a descent below the baseline.
Rect TextMesh::CharacterBox(const TextLayout& layout, size_t index) {
    const PlacedCharacter& character = layout.Characters()[index];
    const float size = layout.FittedSize();
    return {character.Pen.X, character.Pen.Y - Font::Descent * size, character.Glyph.Advance * size,
            Font::LineHeight * size};
}

void TextMesh::Update(const TextLayout& layout, float pixelsPerUnit, float outline) {
    if (_generation == Atlas::Generation() && _pixelsPerUnit == pixelsPerUnit && _outline == outline) {
        return;
    }
    _generation = Atlas::Generation();
    _pixelsPerUnit = pixelsPerUnit;
    _outline = outline;
    _quads.clear();
    for (size_t i = 0; i < layout.Characters().size(); ++i) {
        if (!layout.Characters()[i].IsVisible) {
            continue;
        }
        const StyledCharacter& styled = layout.Text().Characters[i];
        // Only visible characters get a quad, so a quad's index is not its character's index;
        // Character keeps the latter.
        Quad& quad = _quads.emplace_back(styled.Icon >= 0 ? IconQuad(layout, i) : GlyphQuad(layout, i));
        quad.Box = CharacterBox(layout, i);
        quad.Character = static_cast<int>(i);
    }
}

TextMesh::Quad TextMesh::IconQuad(const TextLayout& layout, size_t index) const {
    Quad quad;
    const Ref<Sprite> icon = LoadIcon(layout.Text().Icons[layout.Text().Characters[index].Icon]);
    // The quad is added even without an icon, so later quads keep their places in MovedCorners.
    if (!icon) {
        return quad;
    }
    const Rect box = CharacterBox(layout, index);
    // The smaller ratio keeps the proportions: a 100 by 50 icon in a 46 by 40 box is scaled by
    // 0.46 to 46 by 23.
    const float scale = std::min(box.Width / icon->PixelSize().X, box.Height / icon->PixelSize().Y);
    quad.Picture = Rect::FromCenter(box.Center(), icon->PixelSize() * scale);
    quad.Fill = icon->RegionAt(scale * _pixelsPerUnit);
    // A colour of its own keeps the text's fill colour off the icon; the fill's alpha and the tint
    // still act on it.
    quad.Color = Color::White;
    return quad;
}

TextMesh::Quad TextMesh::GlyphQuad(const TextLayout& layout, size_t index) const {
    const PlacedCharacter& character = layout.Characters()[index];
    const float size = layout.FittedSize();
    const GlyphPicture picture = GlyphCache::Get(character.Glyph, size * _pixelsPerUnit, _outline);
    Quad quad;
    // The glyph's bounds are in ems relative to the pen, hence the scaling by size.
    quad.Picture =
        Rect::FromMinMax(character.Pen + picture.Bounds.Min() * size, character.Pen + picture.Bounds.Max() * size);
    quad.Fill = picture.Fill;
    quad.Outline = picture.Outline;
    quad.HasOutline = _outline > 0;
    quad.Color = layout.Text().Characters[index].Color;
    return quad;
}

template <class Emit>
void TextMesh::ForEachQuad(const Look& look, Emit emit) const {
    // Outlines go in a pass of their own, so that none covers the fill of a neighbouring
    // character.
    for (const bool isOutline : {true, false}) {
        // Quads are in character order, so the walk can stop at the first one past the limit.
        // Spaces count towards it: a limit of 2 shows only the 'a' of "a b".
        for (size_t i = 0; i < _quads.size() && _quads[i].Character < look.VisibleCharacters; ++i) {
            const Quad& quad = _quads[i];
            if (quad.Picture.Width <= 0 || (isOutline && !quad.HasOutline)) {
                continue;
            }
            const Color fill = quad.Color ? quad.Color->WithAlpha(quad.Color->A * look.Fill.A) : look.Fill;
            // Where this alpha comes to 0.5, the outline below keeps a quarter of its own.
            Color color = fill * look.Tint;
            if (isOutline) {
                // Outlines overlap each other and lie under the fill, so they must fade faster than it does.
                color = (look.Outline * look.Tint).WithAlpha(look.Outline.A * color.A * color.A);
            }
            Corners corners = CornersOf(quad.Picture, look.Offset, color);
            // Quad i uses corners 4i to 4i + 3, so eight moved corners shift the first two quads
            // and the rest keep their places.
            if ((i + 1) * corners.size() <= look.MovedCorners.size()) {
                Follow(corners, quad.Box, look.MovedCorners.subspan(i * corners.size()));
            }
            emit(corners, isOutline ? quad.Outline : quad.Fill);
        }
    }
}

void TextMesh::Paint(Painter& painter, const Look& look) const {
    ForEachQuad(look, [&](const Corners& corners, const TextureRegion& region) { painter.DrawQuads(corners, region); });
}

void TextMesh::AppendTriangles(std::vector<TextVertex>& triangles, const Look& look) const {
    ForEachQuad(look, [&](const Corners& corners, const TextureRegion& region) {
        for (const int corner : QuadTriangles) {
            triangles.push_back({corners[corner].Position, corners[corner].Uv, corners[corner].Color, region});
        }
    });
}

void TextMesh::PaintTriangles(Painter& painter, std::span<const TextVertex> triangles) {
    constexpr std::array<uint32_t, 3> indices = {0, 1, 2};
    // Only whole triangles are drawn; one or two vertices left at the end are ignored.
    for (size_t first = 0; first + indices.size() <= triangles.size(); first += indices.size()) {
        std::array<Vertex, 3> corners;
        for (const uint32_t i : indices) {
            const TextVertex& vertex = triangles[first + i];
            corners[i] = {vertex.Position, vertex.Uv, vertex.Color};
        }
        // One region serves the whole triangle, so its three vertices must share it, as those from
        // AppendTriangles do.
        painter.DrawTriangles(corners, indices, triangles[first].Region);
    }
}

}
