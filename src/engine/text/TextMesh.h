#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/TextureRegion.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Painter;
class TextLayout;

/// A corner of a triangle of text, with the picture that its Uv refers to.
struct TextVertex {
    Vector3 Position;
    Vector2 Uv;
    engine::Color Color;
    TextureRegion Region;
};

/// The quads of a laid-out text, with glyphs rasterised at the size at which they are shown.
class TextMesh {
public:
    /// What may change from frame to frame at no cost.
    struct Look {
        Color Fill;  ///< Of characters without a colour of their own; its alpha acts on everything.
        Color Outline;
        Color Tint;  ///< Multiplies everything.
        int VisibleCharacters = 0;
        Vector2 Offset;
        std::span<const Vector3> MovedCorners;  ///< Replaces the boxes of the first visible characters.
    };

    /// The box of a character that moved corners stand for.
    static Rect CharacterBox(const TextLayout& layout, size_t index);

    void Invalidate() { _generation = 0; }
    /// Rebuilds the quads if anything that they depend on has changed. `outline` is in ems.
    void Update(const TextLayout& layout, float pixelsPerUnit, float outline);

    /// All the outlines, then all the fills.
    void Paint(Painter& painter, const Look& look) const;
    /// What Paint would draw.
    void AppendTriangles(std::vector<TextVertex>& triangles, const Look& look) const;
    static void PaintTriangles(Painter& painter, std::span<const TextVertex> triangles);

private:
    struct Quad {
        Rect Picture;
        Rect Box;
        TextureRegion Fill;
        TextureRegion Outline;
        bool HasOutline = false;
        std::optional<engine::Color> Color;
        int Character = 0;
    };

    Quad IconQuad(const TextLayout& layout, size_t index) const;
    Quad GlyphQuad(const TextLayout& layout, size_t index) const;
    template <class Emit>
    void ForEachQuad(const Look& look, Emit emit) const;

    std::vector<Quad> _quads;
    float _pixelsPerUnit = 0;
    float _outline = 0;
    int _generation = 0;
};

}
