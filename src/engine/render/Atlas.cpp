/*
 * Packs pictures into square pages and answers with their place as texture coordinates. Each
 * request takes a gap from the free list, or opens a page, and puts the usable leftovers back. Add
 * also queues the pixels until TakeUploads fetches them, while Reserve only takes the room. All
 * state is shared at file level, and Clear drops it and raises the generation, which makes earlier
 * regions invalid.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine::Atlas {

namespace {

constexpr int Margin = 1;
constexpr int SmallestPageBudget = 6;
/// Leftovers narrower than this are not worth searching.
constexpr int NarrowestGap = 6;

/// A free rectangle of a page.
struct Gap {
    int Page = 0;
    int X = 0;
    int Y = 0;
    int Width = PageSize;
    int Height = PageSize;

    int Area() const { return Width * Height; }
};

struct Contents {
    std::vector<Gap> Gaps;
    int Pages = 0;
    std::vector<Upload> Uploads;
    std::optional<TextureRegion> White;
    int Frames = 0;
};

Contents contents;
int generation = 1;
int pageBudget = SmallestPageBudget;
bool keepsPixels = false;

/// The smallest gap that is large enough, or else a new page.
Gap TakeGap(int width, int height) {
    Gap* best = nullptr;
    for (Gap& gap : contents.Gaps) {
        if (gap.Width >= width && gap.Height >= height && (!best || gap.Area() < best->Area())) {
            best = &gap;
        }
    }
    if (!best) {
        // The defaults of Gap cover the whole page, and the old count is the new page's index.
        return {.Page = contents.Pages++};
    }
    // The last gap fills the hole, so removal moves nothing else. The order of the gaps has no
    // meaning.
    const Gap taken = std::exchange(*best, contents.Gaps.back());
    contents.Gaps.pop_back();
    return taken;
}

/// Cuts in two what a picture in its corner leaves of a gap, so that the larger piece is as large as it can be.
void KeepLeftovers(const Gap& gap, int width, int height) {
    Gap beside{gap.Page, gap.X + width, gap.Y, gap.Width - width, gap.Height};
    Gap below{gap.Page, gap.X, gap.Y + height, gap.Width, gap.Height - height};
    // A 100 by 50 picture takes 102 by 52 of an empty page. Below it 2048 by 1996 is more than the
    // 1946 by 2048 beside it, so `below` keeps its full width and `beside` is cut to a height of
    // 52.
    if (beside.Area() > below.Area()) {
        below.Width = width;
    } else {
        beside.Height = height;
    }
    for (const Gap& leftover : {beside, below}) {
        if (std::min(leftover.Width, leftover.Height) >= NarrowestGap) {
            contents.Gaps.push_back(leftover);
        }
    }
}

/// Finds room for a picture and its margin.
Upload Allocate(int width, int height) {
    // With its margins the largest picture is exactly as long as a page, so a new page has room
    // for whatever passes this test.
    if (width > LargestPicture || height > LargestPicture) {
        throw std::length_error("The picture is larger than a page of the atlas");
    }
    const Gap gap = TakeGap(width + 2 * Margin, height + 2 * Margin);
    KeepLeftovers(gap, width + 2 * Margin, height + 2 * Margin);
    return {gap.Page, gap.X, gap.Y, {}};
}

uint16_t PageFraction(int pixel) {
    // Maps 0 to PageSize onto the full 16 bits, rounded to nearest: pixel 1024 gives 32768 and
    // 2048 gives 65535.
    return static_cast<uint16_t>((pixel * 65535 + PageSize / 2) / PageSize);
}

TextureRegion RegionAt(const Upload& place, int width, int height) {
    return {.Page = static_cast<uint8_t>(place.Page),
            .Left = PageFraction(place.X + Margin),
            .Bottom = PageFraction(place.Y + Margin + height),
            .Right = PageFraction(place.X + Margin + width),
            .Top = PageFraction(place.Y + Margin)};
}

}

TextureRegion Add(const Bitmap& picture) {
    Upload upload = Allocate(picture.Width, picture.Height);
    const TextureRegion region = RegionAt(upload, picture.Width, picture.Height);
    if (keepsPixels) {
        // The place includes the margin, and so does the extruded picture. The region points one
        // pixel further in.
        upload.Picture = picture.Extruded(Margin);
        contents.Uploads.push_back(std::move(upload));
    }
    return region;
}

TextureRegion Reserve(int width, int height) {
    return RegionAt(Allocate(width, height), width, height);
}

TextureRegion White() {
    if (!contents.White) {
        const uint8_t opaque[] = {255, 255, 255, 255};
        contents.White = Add(Bitmap::FromCoverage(opaque, 2, 2, 2));
    }
    return *contents.White;
}

int Generation() {
    return generation;
}

int PageCount() {
    return contents.Pages;
}

void Clear() {
    contents = {};
    pageBudget = SmallestPageBudget;
    ++generation;
}

void Trim() {
    // What a single frame needs must fit, or every frame would rasterise everything again.
    if (contents.Frames++ <= 1) {
        // Clear sets Frames back to 0, so the first two calls after it may raise the budget: 7
        // pages make it 8. From the third call on, a ninth page empties the atlas.
        pageBudget = std::max(pageBudget, PageCount() + 1);
    }
    if (PageCount() > pageBudget) {
        Clear();
    }
}

bool KeepsPixels() {
    return keepsPixels;
}

void SetKeepsPixels(bool keeps) {
    keepsPixels = keeps;
    // Pictures added while no pixels were kept have nothing queued, so their owners must add them
    // again.
    Clear();
}

bool HasUploads() {
    return !contents.Uploads.empty();
}

std::vector<Upload> TakeUploads() {
    return std::exchange(contents.Uploads, {});
}

}
