/*
 * Turns marked-up text into glyphs whose advances are in ems, breaks them into lines and gives the
 * characters pen positions in a box. SetText comes first, because Measure and Arrange work on the
 * glyphs it stores. Arrange settles on a font size, breaks the lines at that size, cuts the
 * overflow if the style asks for it, and places what is left. Measure overwrites the same line
 * buffer but leaves the placed characters, bounds and fitted size of the last Arrange as they
 * were.
 */
#include "engine/text/TextLayout.h"

#include "engine/reflect/Describe.h"

#include <algorithm>
#include <limits>

namespace engine {

DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
DESCRIBE_ENUM(FontWeight, Regular, Medium, Bold, Black);

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float Slack = 1.001f;  ///< A text must fit the very box that was measured from it.
constexpr float IconAdvance = 1.15f;
constexpr float SpacesPerTab = 4;
constexpr int FitSteps = 6;
constexpr char32_t Dots = 0x2026;
constexpr char32_t NoBreakSpace = 0xA0;
constexpr char32_t ZeroWidthSpace = 0x200B;

// A no-break space does not count, so it never offers a line break; Place hides it by a test of
// its own.
bool IsSpace(char32_t code) {
    return code <= U' ' || code == ZeroWidthSpace;
}

/// Not across spaces, so that a word is as wide at the end of a line as anywhere else.
void Kern(std::vector<Glyph>& glyphs, const std::vector<StyledCharacter>& characters) {
    for (size_t i = 1; i < glyphs.size(); ++i) {
        if (!IsSpace(characters[i - 1].Code) && !IsSpace(characters[i].Code)) {
            // The correction goes into the left glyph's advance, so breaking and placing lines
            // need no further kerning.
            glyphs[i - 1].Advance += Font::Kerning(glyphs[i - 1], glyphs[i]);
        }
    }
}

/// The room along one side of a box.
float Room(float side) {
    return side > 0 ? side * Slack : Unlimited;
}

}

Vector2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enum running row by row from the top: Right is 5, so column 2 gives X = 1 and
    // row 1 gives Y = 0.5.
    return {static_cast<float>(index % 3) * 0.5f, 1 - static_cast<float>(index / 3) * 0.5f};
}

void TextLayout::SetText(std::string_view text, const TextStyle& style) {
    _style = style;
    _text.Parse(text, style.Markup);
    _glyphs.clear();
    for (const StyledCharacter& character : _text.Characters) {
        _glyphs.push_back(GlyphOf(character));
    }
    Kern(_glyphs, _text.Characters);
    // The old placements do not match the new text, so there are none until the next Arrange.
    _characters.clear();
}

Glyph TextLayout::GlyphOf(const StyledCharacter& character) const {
    const FontWeight weight = character.Bold ? FontWeight::Black : _style.Weight;
    if (character.Icon >= 0) {
        return {.Advance = IconAdvance};
    }
    if (character.Code == U'\t') {
        return {.Advance = Font::Find(U' ', weight, false).Advance * SpacesPerTab};
    }
    if (IsSpace(character.Code) && character.Code != U' ') {
        return {};
    }
    return Font::Find(character.Code, weight, character.Italic || _style.Italic);
}

Vector2 TextLayout::Measure(float width) {
    BreakLines(Room(width), _style.Size);
    return Extent(_style.Size);
}

void TextLayout::Arrange(const Rect& box) {
    const Vector2 room(Room(box.Width), Room(box.Height));
    _size = FindSize(room);
    const Vector2 extent = Extent(_size);
    _overflows = extent.X > room.X || extent.Y > room.Y;

    // Rebuilding each entry from _glyphs clears the visibility and the dots that an earlier
    // Arrange left behind.
    _characters.resize(_glyphs.size());
    for (size_t i = 0; i < _glyphs.size(); ++i) {
        _characters[i] = {.Glyph = _glyphs[i]};
    }
    if (_overflows && _style.Ellipsis) {
        Cut(room);
    }
    // Kept apart from _lines, which a later Measure breaks anew.
    _lineCount = static_cast<int>(_lines.size());
    Place(box);
}

void TextLayout::BreakLines(float width, float size) {
    // Advances are in ems, so the limit must be too: a width of 400 at size 40 allows 10 ems.
    const float limit = _style.Wrap ? width / size : Unlimited;
    _lines.clear();
    _brokeWord = false;
    // NextLine takes at least one character even when it is too wide, so this loop always moves
    // on.
    for (size_t first = 0; first < _glyphs.size(); first = _lines.back().End) {
        _lines.push_back(NextLine(first, limit));
    }
    // A final line break opens one more, empty line, which the loop above cannot produce because
    // no characters are left.
    if (!_glyphs.empty() && _text.Characters.back().Code == U'\n') {
        _lines.push_back({_glyphs.size(), _glyphs.size(), 0});
    }
}

// Takes characters until one that is not a space passes the limit, then falls back to the last
// break. With advances of 1 and a limit of 4, "ab cd" passes it at 'd' and returns "ab " with a
// width of 2; the next line starts at 'c'. Spaces may hang over the limit.
TextLayout::Line TextLayout::NextLine(size_t first, float limit) {
    Line line{first, first, 0};
    Line atLastBreak = line;
    float pen = 0;
    for (size_t i = first; i < _glyphs.size(); ++i) {
        const char32_t code = _text.Characters[i].Code;
        pen += _glyphs[i].Advance;
        if (!IsSpace(code) && pen > limit && i > first) {
            const bool hasBreak = atLastBreak.End > first;
            // Without a break the word itself is split. Fits reads this flag to prefer a smaller
            // size over a split word.
            _brokeWord = _brokeWord || !hasBreak;
            return hasBreak ? atLastBreak : line;
        }
        line.End = i + 1;
        if (code == U'\n') {
            break;
        }
        if (!IsSpace(code)) {
            line.Width = pen;
        }
        // A hyphen allows a break after it only when it follows a character of a word on this
        // line, so the minus in " -5" stays with its number.
        const bool joinsWords = code == U'-' && i > first && !IsSpace(_text.Characters[i - 1].Code);
        if (IsSpace(code) || joinsWords) {
            atLastBreak = line;
        }
    }
    return line;
}

Vector2 TextLayout::Extent(float size) const {
    if (_lines.empty()) {
        return {};
    }
    const float width = std::ranges::max(_lines, {}, &Line::Width).Width;
    // Spacing applies between lines only: three lines at a spacing of 1.5 are 1 + 2 * 1.5 = 4 line
    // heights tall.
    const float height = Font::LineHeight * (1 + static_cast<float>(_lines.size() - 1) * _style.LineSpacing);
    return Vector2(width, height) * size;
}

bool TextLayout::Fits(Vector2 room, float size) {
    BreakLines(room.X, size);
    const Vector2 extent = Extent(size);
    return !_brokeWord && extent.X <= room.X && extent.Y <= room.Y;
}

/// Leaves the lines broken for the size it returns.
float TextLayout::FindSize(Vector2 room) {
    // Fits breaks the lines as a side effect, so they already match the full size when this
    // returns.
    if (Fits(room, _style.Size) || !_style.BestFit || _style.MinSize >= _style.Size) {
        return _style.Size;
    }
    // The minimum is never tested; it is the answer when no larger size fits, and Arrange then
    // reports the overflow.
    float fitting = _style.MinSize;
    float tooLarge = _style.Size;
    // Each step halves the range: between 30 and 40, six steps leave about 0.16.
    for (int step = 0; step < FitSteps; ++step) {
        const float middle = (fitting + tooLarge) * 0.5f;
        if (Fits(room, middle)) {
            fitting = middle;
        } else {
            tooLarge = middle;
        }
    }
    // The last size tried may have been too large, so the lines are broken again.
    BreakLines(room.X, fitting);
    return fitting;
}

void TextLayout::Cut(Vector2 room) {
    const size_t lineCount = _lines.size();
    // At least one line stays, however low the box is. Characters of dropped lines are never
    // reached by Place and so remain invisible.
    while (_lines.size() > 1 && Extent(_size).Y > room.Y) {
        _lines.pop_back();
    }
    const float limit = room.X / _size;
    for (Line& line : _lines) {
        const bool hidesLines = &line == &_lines.back() && _lines.size() < lineCount;
        if (line.Width > limit || hidesLines) {
            EndWithDots(line, limit);
        }
    }
}

/// Shortens the line until three dots fit in place of its last character.
void TextLayout::EndWithDots(Line& line, float limit) {
    const Glyph dots = Font::Find(Dots, _style.Weight, _style.Italic);
    size_t last = line.First;
    float pen = 0;
    // With advances and dots of 1 and a limit of 3, two characters stay and the third becomes the
    // dots. In a very narrow box the first character is replaced, even if the dots stick out.
    while (last + 1 < line.End && pen + _glyphs[last].Advance + dots.Advance <= limit) {
        pen += _glyphs[last].Advance;
        ++last;
    }
    _characters[last].Glyph = dots;
    // The replaced character may be a space, which Place would otherwise hide.
    _characters[last].IsVisible = true;
    line.End = last + 1;
    line.Width = pen + dots.Advance;
}

void TextLayout::Place(const Rect& box) {
    const Vector2 point = AlignmentPoint(_style.Align);
    const Vector2 extent = Extent(_size);
    const Vector2 corner = box.Min() + (box.Size() - extent) * point;
    _bounds = Rect::FromMinMax(corner, corner + extent);
    float baseline = _bounds.YMax() - Font::Ascent * _size;
    for (size_t lineIndex = 0; lineIndex < _lines.size(); ++lineIndex) {
        const Line& line = _lines[lineIndex];
        // Each line is aligned by itself. In a box of width 0, centred text extends equally to
        // both sides of box.X.
        float pen = box.X + (box.Width - line.Width * _size) * point.X;
        for (size_t i = line.First; i < line.End; ++i) {
            const char32_t code = _text.Characters[i].Code;
            PlacedCharacter& character = _characters[i];
            character.Pen = {pen, baseline};
            character.Line = static_cast<int>(lineIndex);
            character.IsVisible = character.IsVisible || (!IsSpace(code) && code != NoBreakSpace);
            pen += character.Glyph.Advance * _size;
        }
        baseline -= Font::LineHeight * _style.LineSpacing * _size;
    }
}

}
