/*
 * Keeps the text of an SVG and turns it into premultiplied bitmaps of a requested size. The
 * constructor finds the root tag once, and its two positions serve both for reading attributes and
 * for inserting new ones. For each raster a copy of the text gets the wanted size in its root tag,
 * SDL_image draws it, and the pixels are copied out with their alpha multiplied in.
 */
#include "engine/render/SvgImage.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

/// The text between the quotes of an attribute of a tag.
std::string_view AttributeText(std::string_view tag, std::string_view name) {
    const std::string pattern = std::string(name) + "=";
    for (size_t at = tag.find(pattern); at != std::string_view::npos; at = tag.find(pattern, at + 1)) {
        const size_t quote = at + pattern.size();
        // The space before the name keeps "width=" from matching inside "stroke-width=". Looking
        // one character back is possible because the tag starts with "<svg".
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && quote < tag.size()) {
            return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
        }
    }
    return {};
}

Bitmap Premultiplied(const SDL_Surface& surface, int width, int height) {
    Bitmap bitmap = Bitmap::Blank(width, height);
    for (int y = 0; y < std::min(height, surface.h); ++y) {
        // Rows are found by the pitch, since a surface may pad them beyond its width.
        const uint8_t* from =
            static_cast<const uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        uint8_t* to = bitmap.At(0, y);
        for (int x = 0; x < std::min(width, surface.w); ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest: 200 at alpha 200 is 40127 / 255 = 157, where
                // plain division would give 156.
                to[channel] = static_cast<uint8_t>((from[channel] * from[3] + 127) / 255);
            }
            to[3] = from[3];
        }
    }
    return bitmap;
}

}

SvgImage::SvgImage(std::string text) : _text(std::move(text)) {
    _rootBegin = _text.find("<svg");
    // Without "<svg" the search starts at npos and finds nothing, so one test covers both
    // failures.
    _rootEnd = _text.find('>', _rootBegin);
    if (_rootEnd == std::string::npos) {
        throw std::runtime_error("there is no <svg> element");
    }
    // For a tag that closes itself the end moves before the slash, so that inserted attributes
    // stay inside the tag.
    if (_text[_rootEnd - 1] == '/') {
        --_rootEnd;
    }
    const std::vector<float> width = RootNumbers("width");
    const std::vector<float> height = RootNumbers("height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw std::runtime_error("the <svg> element needs a positive width and height");
    }
    _width = width[0];
    _height = height[0];
}

float SvgImage::Width() const {
    return _width;
}

float SvgImage::Height() const {
    return _height;
}

std::vector<float> SvgImage::RootNumbers(std::string_view attribute) const {
    const std::string_view root = std::string_view(_text).substr(_rootBegin, _rootEnd - _rootBegin);
    std::string value(AttributeText(root, attribute));
    // Commas count as spaces, so "0,0,24,24" gives four numbers. Reading stops at the first thing
    // that is no number.
    std::ranges::replace(value, ',', ' ');
    std::istringstream stream(value);
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) {
        numbers.push_back(number);
    }
    return numbers;
}

Bitmap SvgImage::Rasterize(int width, int height) const {
    const std::string text = ResizedText(width, height);
    // The stream reads from the text without copying it, so the text has to live until the load is
    // done. The load leaves the stream open, hence the close, also on failure.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    if (surface == nullptr) {
        throw std::runtime_error(fmt::format("cannot rasterise: {}", IMG_GetError()));
    }
    Bitmap bitmap = Premultiplied(*surface, width, height);
    SDL_FreeSurface(surface);
    return bitmap;
}

// The rasteriser's own resizing keeps the proportions, which leaves a half-covered last row that shows as a seam
// between tiles. It lets a repeated attribute win, so the size is appended to the root element instead.
std::string SvgImage::ResizedText(int width, int height) const {
    std::string attributes = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
    if (RootNumbers("viewBox").empty()) {
        // Without a viewBox a new size would only change the canvas, not scale the drawing. A 24
        // by 24 picture gets "0 0 24 24", which is then stretched.
        attributes += fmt::format(R"( viewBox="0 0 {} {}")", _width, _height);
    }
    return std::string(_text).insert(_rootEnd, attributes);
}

}
