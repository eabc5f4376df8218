/*
 * Turns a string and a style into drawn text in lazy stages. A change of either one just clears a
 * flag and marks the layout; the next query parses the text, arranges it in the padded rectangle
 * if that has changed, and painting then brings the mesh up to date. Corners moved by a caller are
 * kept beside the arrangement and are lost with it. Code that needs positions must therefore go
 * through Arranged(), and code that needs just the parsed text through Parse().
 */
#include "engine/ui/Label.h"

#include "engine/math/Math.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

DESCRIBE(Label, Graphic) {
    FIELD(_text);
    FIELD_AS("Size", _style.Size);
    FIELD_AS("MinSize", _style.MinSize);
    FIELD_AS("BestFit", _style.BestFit);
    FIELD_AS("Wrap", _style.Wrap);
    FIELD_AS("Ellipsis", _style.Ellipsis);
    FIELD_AS("Markup", _style.Markup);
    FIELD_AS("Italic", _style.Italic);
    FIELD_AS("Weight", _style.Weight);
    FIELD_AS("Align", _style.Align);
    FIELD_AS("LineSpacing", _style.LineSpacing);
    FIELD(Padding);
    FIELD(Outline);
    FIELD(OutlineColor);
    FIELD(MaxVisibleCharacters);
    type.Shorthand("Text");
}

namespace {

constexpr int CornersPerCharacter = 4;
// Relative, so 0.2 percent counts as no change at any size.
constexpr float SameScale = 0.002f;
// Each step is a factor of 2^(1/3), about 1.26.
constexpr float ScaleStepsPerOctave = 3;

/// The vertical shift that puts the first baseline on a whole pixel of an unscaled, upright overlay.
Vector2 BaselineSnap(const Painter& painter, const TextLayout& layout) {
    // Needs at least one character, which Paint has checked. At 2 pixels a unit, a baseline at
    // pixel 10.3 is moved by (10 - 10.3) / 2 = -0.15 units. A negative scale makes the tolerance
    // negative too, so flipped text is not snapped.
    const Matrix4& matrix = painter.Matrix();
    const float pixelsPerUnit = matrix.At(1, 1);
    const bool isInPixels = std::abs(pixelsPerUnit - painter.PixelsPerUnit()) < pixelsPerUnit * SameScale;
    if (!isInPixels) {
        return {};
    }
    const float baseline = matrix.TransformPoint(Vector3(layout.Characters().front().Pen)).Y;
    return {0, (std::round(baseline) - baseline) / pixelsPerUnit};
}

}

Label::Label() {
    SetCatchesPointer(false);
}

void Label::SetText(std::string text) {
    // Setting the same text again costs no layout and keeps moved vertices.
    if (text != _text) {
        _text = std::move(text);
        Invalidate();
    }
}

std::string Label::PlainText() {
    Parse();
    return _layout.Text().Plain();
}

void Label::SetStyle(const TextStyle& style) {
    if (style != _style) {
        _style = style;
        Invalidate();
    }
}

void Label::SetFontSize(float size) {
    TextStyle style = _style;
    style.Size = size;
    SetStyle(style);
}

void Label::SetAlignment(Alignment alignment) {
    TextStyle style = _style;
    style.Align = alignment;
    SetStyle(style);
}

void Label::SetMarkup(bool markup) {
    TextStyle style = _style;
    style.Markup = markup;
    SetStyle(style);
}

float Label::PreferredWidth() {
    Parse();
    return _layout.Measure().X + Padding.Total().X;
}

float Label::PreferredHeight() {
    Parse();
    // The height depends on the current width of the rectangle, so a layout has to settle widths
    // before it asks for this.
    return _layout.Measure(TextBox().Width).Y + Padding.Total().Y;
}

Vector2 Label::PreferredSize(std::string_view text, float width) const {
    // A layout of its own leaves the label's parsed text and arrangement untouched.
    TextLayout layout;
    layout.SetText(text, _style);
    return layout.Measure(width);
}

const TextLayout& Label::Arranged() {
    Parse();
    const Rect rect = TextBox();
    // Comparing the rectangle catches a resize or a new padding without any notice of it. Moved
    // vertices belong to the old arrangement, so they go.
    if (!_isArranged || rect != _arrangedIn) {
        _layout.Arrange(rect);
        _arrangedIn = rect;
        _isArranged = true;
        _movedVertices.clear();
        _mesh.Invalidate();
    }
    return _layout;
}

int Label::CharacterCount() {
    Parse();
    return static_cast<int>(_layout.Text().Characters.size());
}

Label::CharacterInfo Label::GetCharacterInfo(int index) {
    const std::vector<PlacedCharacter>& characters = Arranged().Characters();
    if (index < 0 || index >= std::ssize(characters)) {
        Throw("The label has no character " + std::to_string(index));
    }
    // Invisible characters have no vertices. If the second of three is invisible, the third has
    // one visible character before it and starts at vertex 4.
    const auto visibleBefore =
        std::ranges::count(characters.begin(), characters.begin() + index, true, &PlacedCharacter::IsVisible);
    return {characters[index].IsVisible, static_cast<int>(visibleBefore) * CornersPerCharacter};
}

std::vector<Vector3> Label::Vertices() {
    const TextLayout& layout = Arranged();
    std::vector<Vector3> vertices;
    for (size_t i = 0; i < layout.Characters().size(); ++i) {
        if (layout.Characters()[i].IsVisible) {
            const Rect box = TextMesh::CharacterBox(layout, i);
            for (const Vector2 corner : {Vector2::Zero, Vector2::Up, Vector2::One, Vector2::Right}) {
                vertices.emplace_back(box.PointAt(corner));
            }
        }
    }
    // The shorter length limits the copy: surplus moved corners are dropped, and characters
    // without one keep their arranged place.
    std::copy_n(_movedVertices.begin(), std::min(_movedVertices.size(), vertices.size()), vertices.begin());
    return vertices;
}

void Label::SetVertices(std::span<const Vector3> vertices) {
    // Must come first: an arrangement still due would otherwise clear the new vertices when the
    // label is next painted.
    Arranged();
    _movedVertices.assign(vertices.begin(), vertices.end());
}

std::optional<LayoutSize> Label::Measure(Axis axis) {
    return LayoutSize{.Preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::Paint(Painter& painter, Color tint) {
    const TextLayout& layout = Arranged();
    // Moved vertices may lie far from the arranged bounds, so these can't decide whether the label
    // is in sight. Otherwise the bounds get a margin of one font size.
    const bool inSight = !_movedVertices.empty() || painter.Sees(layout.Bounds().Expanded(layout.FittedSize()));
    if (layout.Characters().empty() || !inSight) {
        return;
    }
    _mesh.Update(layout, RasterScale(painter), Outline);
    const Vector2 snap = BaselineSnap(painter, layout);
    const TextMesh::Look look = {GetColor(), OutlineColor, tint, MaxVisibleCharacters, snap, _movedVertices};
    if (GetComponent<IMeshEffect>()) {
        PaintWithEffects(painter, look);
    } else {
        _mesh.Paint(painter, look);
    }
}

void Label::PaintWithEffects(Painter& painter, const TextMesh::Look& look) {
    std::vector<TextVertex> triangles;
    _mesh.AppendTriangles(triangles, look);
    for (const Handle<IMeshEffect>& effect : GetComponents<IMeshEffect>()) {
        // Each enabled effect gets the triangles as the one before left them. They are built
        // afresh for each paint, so changes don't pile up.
        if (Cast<Component>(effect)->IsEnabled()) {
            effect->ModifyMesh(triangles);
        }
    }
    TextMesh::PaintTriangles(painter, triangles);
}

/// A label at rest is rasterised at its exact size. One whose scale is changing uses coarse steps, so that an
/// animation does not rasterise every size on its way.
float Label::RasterScale(const Painter& painter) {
    const float scale = painter.PixelsPerUnit();
    // Small deviations keep the resting scale, so rounding noise in the matrix does not cause new
    // rasterising.
    if (std::abs(scale - _restingScale) <= scale * SameScale) {
        return _restingScale;
    }
    // The first paint, or a second one in a row at the same new scale, makes that scale the
    // resting one. Until then the coarse step below is used.
    const float lastScale = std::exchange(_lastScale, scale);
    if (lastScale == 0 || lastScale == scale) {
        _restingScale = scale;
        return scale;
    }
    // Rounds up, so the raster is not smaller than what is shown: scale 1.1 gives log2 of about
    // 0.14, times 3 is 0.41, up to 1, and so 2^(1/3) = 1.26.
    return std::exp2(std::ceil(std::log2(scale) * ScaleStepsPerOctave) / ScaleStepsPerOctave);
}

void Label::WhenFieldsChanged() {
    // Fields can change without the setters, so the comparison is with what was last parsed.
    if (_text != _parsedText || _style != _layout.Style()) {
        Invalidate();
    }
}

void Label::WhenEnabled() {
    Layout::MarkDirty(*this);
}

void Label::WhenDisabled() {
    Layout::MarkDirty(*this);
}

Rect Label::TextBox() const {
    return Padding.Inside(LocalRect());
}

void Label::Invalidate() {
    _isParsed = false;
    // Groups and fitters above measure the text, so their result is out of date as well.
    Layout::MarkDirty(*this);
}

void Label::Parse() {
    if (!_isParsed) {
        _layout.SetText(_text, _style);
        _parsedText = _text;
        _isParsed = true;
        // The new text has to be arranged even if the rectangle is the same as before.
        _isArranged = false;
    }
}

}
