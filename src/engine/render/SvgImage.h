#pragma once

#include "engine/render/Bitmap.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The text of an SVG file, which can be rasterised at any size.
class SvgImage {
public:
    /// Throws when the text has no root element with a positive width and height.
    explicit SvgImage(std::string text);

    float Width() const;
    float Height() const;
    /// The numbers in an attribute of the root element; none when it is absent.
    std::vector<float> RootNumbers(std::string_view attribute) const;
    /// The picture stretched over exactly this many pixels. Throws when it cannot be read.
    Bitmap Rasterize(int width, int height) const;

private:
    std::string ResizedText(int width, int height) const;

    std::string _text;
    size_t _rootBegin = 0;
    size_t _rootEnd = 0;
    float _width = 0;
    float _height = 0;
};

}
