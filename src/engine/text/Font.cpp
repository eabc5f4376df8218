/*
 * Finds, measures and draws glyphs from a fixed list of font files. One FontLibrary, created on
 * first use, opens each file when it is first needed and remembers the glyphs it has looked up.
 * Each file is read by two libraries: FreeType gives indices, advances and shapes, stb_truetype
 * the kerning. Rasterise loads a scaled shape, frames it, moves it into the frame, fills it and,
 * if asked, strokes it for the outline. Measures for layout are in ems, bitmaps in pixels.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

constexpr const char* FontFolder = "/usr/share/fonts/truetype/";
/// Upright and italic for each weight, then the light and the heavy fallback.
constexpr std::array FaceFiles = {
    "roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-Italic.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-MediumItalic.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-BoldItalic.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-Black.ttf",
    "roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf",
    "dejavu/DejaVuSans.ttf",
    "dejavu/DejaVuSans-Bold.ttf",
};
// Positions in FaceFiles, so they must change with that list.
constexpr uint16_t LightFallback = 8;
constexpr uint16_t HeavyFallback = 9;
// FreeType gives scaled outlines in 26.6 fixed point, where 64 units make a pixel.
constexpr float SubpixelsPerPixel = 64;

/// One font file. FreeType draws its glyphs but does not read the GPOS table, where Roboto keeps its kerning.
struct FontFile {
    // Face and Tables read from this buffer without copying it, so it must stay unchanged for as
    // long as they are used.
    std::string Bytes;
    FT_Face Face = nullptr;
    stbtt_fontinfo Tables = {};
};

/// The open font files and the glyphs already looked up in them.
class FontLibrary {
public:
    FontLibrary() {
        if (FT_Init_FreeType(&_library) != 0) {
            throw std::runtime_error("FreeType cannot start");
        }
    }

    // Also closes the faces opened from the library. The members are destroyed after this body, so
    // the bytes behind the faces are still there.
    ~FontLibrary() { FT_Done_FreeType(_library); }

    FT_Library Library() const { return _library; }

    FT_Face Face(uint16_t index) { return Open(index).Face; }

    float Kerning(Glyph left, Glyph right) {
        const FontFile& file = Open(left.Face);
        const int distance = stbtt_GetGlyphKernAdvance(&file.Tables, left.Index, right.Index);
        // Both libraries read the same file, so a FreeType index is valid for stb_truetype. The
        // distance is in font units: -128 in a font of 2048 units to the em gives -0.0625 ems.
        return static_cast<float>(distance) / file.Face->units_per_EM;
    }

    Glyph Find(char32_t character, uint16_t face, uint16_t fallback) {
        // Unique because face is below the number of files: with ten files, 'A' (65) in face 5
        // gives 655. The fallback is not part of the key, as Font::Find derives it from the same
        // weight as the face.
        const auto key = static_cast<uint32_t>(character) * static_cast<uint32_t>(FaceFiles.size()) + face;
        if (const auto known = _glyphs.find(key); known != _glyphs.end()) {
            return known->second;
        }
        Glyph glyph = Load(character, face);
        // Index 0 means that the face lacks the character. If the fallback lacks it too, the
        // fallback's own glyph 0 is returned and remembered.
        if (glyph.Index == 0) {
            glyph = Load(character, fallback);
        }
        _glyphs.emplace(key, glyph);
        return glyph;
    }

private:
    const FontFile& Open(uint16_t index) {
        FontFile& file = _files.at(index);
        // Face is set last, so it marks a file as fully open. After a failure it is still null and
        // the next call tries again.
        if (file.Face) {
            return file;
        }
        const std::string path = std::string(FontFolder) + FaceFiles[index];
        std::ostringstream contents;
        contents << std::ifstream(path, std::ios::binary).rdbuf();
        file.Bytes = std::move(contents).str();
        const auto* bytes = reinterpret_cast<const uint8_t*>(file.Bytes.data());
        // A file that cannot be read leaves Bytes empty and so ends up here as well.
        if (file.Bytes.empty() || !stbtt_InitFont(&file.Tables, bytes, 0) ||
            FT_New_Memory_Face(_library, bytes, std::ssize(file.Bytes), 0, &file.Face) != 0) {
            throw std::runtime_error("Cannot open the font " + path);
        }
        return file;
    }

    Glyph Load(char32_t character, uint16_t faceIndex) {
        const FT_Face face = Face(faceIndex);
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        // Unscaled, the advance comes in font units and does not depend on the size that Rasterise
        // last set on the face.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return {faceIndex, static_cast<uint16_t>(index), static_cast<float>(advance) / face->units_per_EM};
    }

    FT_Library _library = nullptr;
    std::array<FontFile, FaceFiles.size()> _files;
    std::unordered_map<uint32_t, Glyph> _glyphs;
};

FontLibrary& Fonts() {
    static FontLibrary fonts;
    return fonts;
}

/// The pixels that hold the shape and its outline, with one clear pixel around them for filtering.
GlyphBitmap Frame(const FT_Outline& shape, float outlineWidth) {
    // The control box also takes in the curves' control points, so it may be larger than the shape
    // but never cuts it.
    FT_BBox box;
    FT_Outline_Get_CBox(&shape, &box);
    const float margin = outlineWidth + 1;
    GlyphBitmap bitmap;
    // Edges round outwards. With no outline, xMin 70 and xMax 600 are 1.09 and 9.375 pixels; the
    // margin makes them 0.09 and 10.375, so Left is 0 and Width 11.
    bitmap.Left = static_cast<int>(std::floor(box.xMin / SubpixelsPerPixel - margin));
    bitmap.Top = static_cast<int>(std::ceil(box.yMax / SubpixelsPerPixel + margin));
    bitmap.Width = static_cast<int>(std::ceil(box.xMax / SubpixelsPerPixel + margin)) - bitmap.Left;
    bitmap.Height = bitmap.Top - static_cast<int>(std::floor(box.yMin / SubpixelsPerPixel - margin));
    return bitmap;
}

// Expects the shape already moved so that the frame's lower left corner is the origin. Gives one
// byte for each pixel, from 0 to 255.
std::vector<uint8_t> Cover(FT_Outline& shape, const GlyphBitmap& frame) {
    std::vector<uint8_t> coverage(static_cast<size_t>(frame.Width) * frame.Height);
    FT_Bitmap target{};
    target.rows = frame.Height;
    target.width = frame.Width;
    // A positive pitch puts the top row first, as GlyphBitmap promises.
    target.pitch = frame.Width;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(Fonts().Library(), &shape, &target);
    return coverage;
}

/// The coverage of a round pen drawn along the shape's contours.
std::vector<uint8_t> CoverStroke(FT_Outline& shape, float radius, const GlyphBitmap& frame) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Fonts().Library(), &stroker);
    const std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> owner(stroker, FT_Stroker_Done);
    // The radius is in 26.6 units as well: 1.5 pixels become 96.
    FT_Stroker_Set(stroker, std::lround(radius * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Stroker_ParseOutline(stroker, &shape, false);

    FT_UInt pointCount = 0;
    FT_UInt contourCount = 0;
    FT_Stroker_GetCounts(stroker, &pointCount, &contourCount);
    FT_Outline stroke{};
    FT_Outline_New(Fonts().Library(), pointCount, static_cast<FT_Int>(contourCount), &stroke);
    // FT_Outline_New sets the counts to the full capacity, but the export appends after the points
    // already counted, so they must start from zero.
    stroke.n_points = 0;
    stroke.n_contours = 0;
    FT_Stroker_Export(stroker, &stroke);
    std::vector<uint8_t> coverage = Cover(stroke, frame);
    FT_Outline_Done(Fonts().Library(), &stroke);
    return coverage;
}

/// A pen wider than a counter (the hole of an "e") crosses itself and leaves gaps; a narrower one covers them.
std::vector<uint8_t> CoverOutline(FT_Outline& shape, float width, const GlyphBitmap& bitmap) {
    // Starting from the fill keeps the inside covered, so Fill must be drawn before this is
    // called. Each pixel then keeps the strongest of fill, full pen and half pen; all three share
    // one frame, so their indices match.
    std::vector<uint8_t> outline = bitmap.Fill;
    for (const float radius : {width, width * 0.5f}) {
        const std::vector<uint8_t> stroke = CoverStroke(shape, radius, bitmap);
        for (size_t i = 0; i < outline.size(); ++i) {
            outline[i] = std::max(outline[i], stroke[i]);
        }
    }
    return outline;
}

}

Glyph Font::Find(char32_t character, FontWeight weight, bool italic) {
    // Follows the order of FaceFiles: Bold is 2, so bold italic gives 5, Roboto-BoldItalic. The
    // fallbacks have no italic.
    const auto face = static_cast<uint16_t>(static_cast<int>(weight) * 2 + (italic ? 1 : 0));
    return Fonts().Find(character, face, weight >= FontWeight::Bold ? HeavyFallback : LightFallback);
}

float Font::Kerning(Glyph left, Glyph right) {
    // Indices of different files have nothing to do with each other, and the box for a missing
    // character is not kerned.
    const bool arePaired = left.Face == right.Face && left.Index != 0 && right.Index != 0;
    return arePaired ? Fonts().Kerning(left, right) : 0;
}

bool Font::HasOwnGlyph(char32_t character, FontWeight weight) {
    const Glyph glyph = Find(character, weight, false);
    return glyph.Index != 0 && glyph.Face != HeavyFallback && glyph.Face != LightFallback;
}

GlyphBitmap Font::Rasterise(Glyph glyph, float size, float outlineWidth) {
    const FT_Face face = Fonts().Face(glyph.Face);
    // At 72 dots per inch a point is a pixel, so the size is the em in pixels: 20.5 becomes 1312
    // units. The width of 0 means the same as the height.
    FT_Set_Char_Size(face, 0, std::lround(size * SubpixelsPerPixel), 72, 72);
    if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_Outline& shape = face->glyph->outline;
    // A space, for example, has no points and gives an empty bitmap.
    if (shape.n_points == 0) {
        return {};
    }
    GlyphBitmap bitmap = Frame(shape, outlineWidth);
    // Moves the frame's lower left corner to the origin, as Cover needs. The outline belongs to
    // the face's glyph slot, which the next load overwrites, so the shift does not last.
    FT_Outline_Translate(&shape, -bitmap.Left * 64, (bitmap.Height - bitmap.Top) * 64);
    bitmap.Fill = Cover(shape, bitmap);
    if (outlineWidth > 0) {
        bitmap.Outline = CoverOutline(shape, outlineWidth, bitmap);
    }
    return bitmap;
}

}
