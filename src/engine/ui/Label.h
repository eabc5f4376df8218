#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <limits>
#include <string>

namespace engine {

/// A component beside a label that reworks the label's triangles each time they are drawn.
class IMeshEffect : public virtual Object {
public:
    /// Three vertices a triangle, drawn in order.
    virtual void ModifyMesh(std::vector<TextVertex>& triangles) = 0;
};

/// Shows a text in its rectangle: white Roboto Black with an ink outline, centred, wrapped, and shrunk to fit.
/// For a label in the world, put it on or below a Canvas in the World mode; Size is then in world units, and
/// without a rectangle the text is aligned around the object's position.
class Label : public Graphic, public ILayoutSource {
public:
    /// What Vertices() holds for one character.
    struct CharacterInfo {
        bool IsVisible = false;
        int FirstVertex = 0;
    };

    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    Color OutlineColor = Color::FromBytes(0x2a, 0x1a, 0x2e);
    float Outline = 0.11f;                     ///< Its reach in ems; 0 for none.
    int MaxVisibleCharacters = AllCharacters;  ///< Hides the rest without moving anything.
    Insets Padding;  ///< Between the rectangle and the text. Call Layout::MarkDirty after changing it.

    Label();

    /// With its markup.
    virtual std::string GetText() const { return _text; }
    virtual void SetText(std::string text);
    /// What the player reads.
    std::string PlainText();

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return _style.Size; }
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment);
    /// Off for what players have written.
    void SetMarkup(bool markup);

    /// With the padding: at full size on unwrapped lines, and at full size wrapped to the rectangle's width.
    float PreferredWidth();
    float PreferredHeight();
    /// The size that another text would take in this style, wrapped at `width` (0: not at all).
    Vector2 PreferredSize(std::string_view text, float width = 0) const;

    /// The characters as they stand now; FittedSize() and Overflows() are among its answers.
    const TextLayout& Arranged();
    /// Markup does not count.
    int CharacterCount();
    /// Throws when out of range.
    CharacterInfo GetCharacterInfo(int index);
    /// Four corners for each visible character: bottom left, top left, top right, bottom right.
    std::vector<Vector3> Vertices();
    /// Draws the characters on these corners until the text is laid out again. Characters beyond them stay put.
    void SetVertices(std::span<const Vector3> vertices);

    std::optional<LayoutSize> Measure(Axis axis) override;
    int LayoutPriority() const override { return 1; }
    void Paint(Painter& painter, Color tint) override;
    void WhenFieldsChanged() override;

protected:
    /// An override calls these.
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    DESCRIBED;

    Rect TextBox() const;
    void Invalidate();
    void Parse();
    void PaintWithEffects(Painter& painter, const TextMesh::Look& look);
    float RasterScale(const Painter& painter);

    std::string _text;
    std::string _parsedText;
    TextStyle _style;
    TextLayout _layout;
    TextMesh _mesh;
    std::vector<Vector3> _movedVertices;
    Rect _arrangedIn;
    float _restingScale = 0;
    float _lastScale = 0;
    bool _isParsed = false;
    bool _isArranged = false;
};

}
