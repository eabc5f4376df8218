#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class FontWeight { Regular, Medium, Bold, Black };

/// One shape of one font file, with its measures in ems.
struct Glyph {
    uint16_t Face = 0;
    uint16_t Index = 0;  ///< 0 is the font's "missing character" box.
    float Advance = 0;
};

/// The coverage of a glyph and of its outline. Both pictures have the same size, so one quad serves both.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;                  ///< Pixels from the pen to the left edge.
    int Top = 0;                   ///< Pixels from the baseline up to the top edge.
    std::vector<uint8_t> Fill;     ///< Rows from the top.
    std::vector<uint8_t> Outline;  ///< The grown shape, inside included. Empty without an outline.
};

/// The game's typeface, Roboto, with DejaVu Sans for the characters it lacks. Needs no window.
namespace Font {

constexpr float Ascent = 0.93f;   ///< Ems above the baseline.
constexpr float Descent = 0.22f;  ///< Ems below the baseline.
constexpr float LineHeight = Ascent + Descent;

/// Throws when the font files are not installed.
Glyph Find(char32_t character, FontWeight weight, bool italic);
/// Ems to add to the advance of the left glyph when the right one follows it; mostly 0 or less.
float Kerning(Glyph left, Glyph right);
/// Whether Roboto itself has the character.
bool HasOwnGlyph(char32_t character, FontWeight weight);

/// `size` is the height of an em and `outlineWidth` the reach beyond the shape, both in pixels.
GlyphBitmap Rasterise(Glyph glyph, float size, float outlineWidth);

}

}
