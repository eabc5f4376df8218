#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/TextureRegion.h"

#include <vector>

/// The pages that hold every sprite and glyph at the size at which it is shown. They are layers of one texture, so
/// a change of page never costs a draw call. The atlas empties itself between frames when the screen is resized or
/// it has grown too large; whoever keeps a region adds the picture again when the generation has changed.
namespace engine::Atlas {

constexpr int PageSize = 2048;
/// The longest side that a picture may have.
constexpr int LargestPicture = PageSize - 2;

/// Copies the picture in, with its edge pixels repeated around it so that no neighbour bleeds into it. A picture
/// that should fade out at its edge, such as a glyph, brings its own transparent margin. Throws when it is too large.
TextureRegion Add(const Bitmap& picture);
/// Takes the room for a picture that will never be shown, because there is no graphics device.
TextureRegion Reserve(int width, int height);
/// Plain white, for untextured shapes.
TextureRegion White();
/// Never 0, and never the same after the atlas was emptied.
int Generation();
int PageCount();
void Clear();
/// Empties an atlas that has outgrown its budget. Legal only between frames.
void Trim();

/// Pixels that still have to reach the graphics card.
struct Upload {
    int Page = 0;
    int X = 0;
    int Y = 0;
    Bitmap Picture;
};

/// Whether a graphics device takes the uploads; without one no pixels are kept.
bool KeepsPixels();
void SetKeepsPixels(bool keeps);
bool HasUploads();
std::vector<Upload> TakeUploads();

}
