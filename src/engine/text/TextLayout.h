#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <string_view>
#include <vector>

namespace engine {

/// A place in a box, for text and for the children of a layout.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the box, (0, 0) being the bottom left corner.
Vector2 AlignmentPoint(Alignment alignment);

/// How a text is set. Lengths are in the units of its box.
struct TextStyle {
    float Size = 40;     ///< The height of an em.
    float MinSize = 30;  ///< How far best fit may shrink the text. The default is the least that reads on a phone.
    bool BestFit = true;
    bool Wrap = true;
    bool Ellipsis = false;  ///< What still does not fit is cut and ends in three dots.
    bool Markup = true;
    bool Italic = false;
    FontWeight Weight = FontWeight::Black;
    Alignment Align = Alignment::Center;
    float LineSpacing = 1;  ///< A multiple of the font's line height.

    bool operator==(const TextStyle&) const = default;
};

/// Where one character of a text stands.
struct PlacedCharacter {
    engine::Glyph Glyph;
    Vector2 Pen;  ///< The start of its baseline.
    int Line = 0;
    bool IsVisible = false;  ///< False for spaces, line breaks and what was cut.
};

/// Breaks a text into lines and places its characters in a box. It knows nothing of pixels, so a text
/// wraps the same at every resolution and without a window. Its memory is reused from text to text.
class TextLayout {
public:
    void SetText(std::string_view text, const TextStyle& style);
    const RichText& Text() const { return _text; }
    const TextStyle& Style() const { return _style; }

    /// The size of the text at the style's full size when wrapped at `width`; 0 means no limit.
    Vector2 Measure(float width = 0);

    /// Places the characters. A side of the box that is 0 does not limit them.
    void Arrange(const Rect& box);

    /// One for each of Text().Characters, as of the last Arrange.
    const std::vector<PlacedCharacter>& Characters() const { return _characters; }
    /// The box around the lines.
    const Rect& Bounds() const { return _bounds; }
    float FittedSize() const { return _size; }
    int LineCount() const { return _lineCount; }
    /// Whether the text sticks out of the box or was cut.
    bool Overflows() const { return _overflows; }

private:
    /// The characters [First, End), and their width in ems without trailing spaces.
    struct Line {
        size_t First = 0;
        size_t End = 0;
        float Width = 0;
    };

    Glyph GlyphOf(const StyledCharacter& character) const;
    void BreakLines(float width, float size);
    Line NextLine(size_t first, float limit);
    Vector2 Extent(float size) const;
    bool Fits(Vector2 room, float size);
    float FindSize(Vector2 room);
    void Cut(Vector2 room);
    void EndWithDots(Line& line, float limit);
    void Place(const Rect& box);

    TextStyle _style;
    RichText _text;
    std::vector<Glyph> _glyphs;
    std::vector<PlacedCharacter> _characters;
    std::vector<Line> _lines;
    Rect _bounds;
    float _size = 0;
    int _lineCount = 0;
    bool _brokeWord = false;
    bool _overflows = false;
};

}
