#pragma once

#include "engine/math/Rect.h"
#include "engine/render/TextureRegion.h"
#include "engine/text/Font.h"

namespace engine {

/// A glyph as it lies in the atlas.
struct GlyphPicture {
    Rect Bounds;  ///< In ems from the pen; of no size for a glyph without a shape.
    TextureRegion Fill;
    TextureRegion Outline;
};

/// Rasterises each glyph once for each size and outline, and again after the atlas was emptied.
namespace GlyphCache {

/// `size` is the pixels of an em, `outline` is in ems. Sizes are rounded, the larger the more coarsely.
GlyphPicture Get(Glyph glyph, float size, float outline);

}

}
