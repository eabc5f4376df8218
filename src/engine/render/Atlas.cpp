#include "engine/render/Atlas.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine::Atlas {

namespace {

constexpr int Margin = 1;
constexpr int SmallestPageBudget = 6;
constexpr int ShelfStep = 8;

/// A row of pictures of about the same height.
struct Shelf {
    int Page = 0;
    int Y = 0;
    int Height = 0;
    int UsedWidth = 0;
};

struct Contents {
    std::vector<Shelf> Shelves;
    std::vector<int> UsedHeights;  ///< One a page.
    std::vector<Upload> Uploads;
    std::optional<TextureRegion> White;
    int Frames = 0;
};

Contents contents;
int generation = 1;
int pageBudget = SmallestPageBudget;
bool keepsPixels = false;

Shelf& OpenShelf(int height) {
    std::vector<int>& used = contents.UsedHeights;
    auto page = std::ranges::find_if(used, [height](int usedHeight) { return usedHeight + height <= PageSize; });
    if (page == used.end()) {
        page = used.insert(page, 0);
    }
    contents.Shelves.push_back({static_cast<int>(page - used.begin()), *page, height, 0});
    *page += height;
    return contents.Shelves.back();
}

Shelf& ShelfFor(int width, int height) {
    const int rounded = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : contents.Shelves) {
        const bool snug = shelf.Height >= height && shelf.Height <= rounded + rounded / 3;
        if (snug && shelf.UsedWidth + width <= PageSize) {
            return shelf;
        }
    }
    return OpenShelf(rounded);
}

/// Finds room for a picture and its margin.
Upload Allocate(int width, int height) {
    if (width > LargestPicture || height > LargestPicture) {
        throw std::length_error("The picture is larger than a page of the atlas");
    }
    Shelf& shelf = ShelfFor(width + 2 * Margin, height + 2 * Margin);
    Upload place{shelf.Page, shelf.UsedWidth, shelf.Y, {}};
    shelf.UsedWidth += width + 2 * Margin;
    return place;
}

uint16_t PageFraction(int pixel) {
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
    return static_cast<int>(contents.UsedHeights.size());
}

void Clear() {
    contents = {};
    pageBudget = SmallestPageBudget;
    ++generation;
}

void Trim() {
    // What a single frame needs must fit, or every frame would rasterise everything again.
    if (contents.Frames++ <= 1) {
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
    Clear();
}

std::vector<Upload> TakeUploads() {
    return std::exchange(contents.Uploads, {});
}

}
