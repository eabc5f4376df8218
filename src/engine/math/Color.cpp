/*
 * Converts colours between float channels, hex text, names, HSV and packed bytes. Names lead to
 * hex digits, so both kinds of text end in ParseDigits; in the other direction the hex and packed
 * forms share ToByte and round alike.
 */
#include "engine/math/Color.h"

#include "engine/math/Math.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "00ffff"},     {"black", "000000"},     {"blue", "0000ff"},    {"brown", "a52a2a"},   {"cyan", "00ffff"},
    {"darkblue", "0000a0"}, {"clear", "00000000"},   {"fuchsia", "ff00ff"}, {"gray", "808080"},    {"green", "008000"},
    {"grey", "808080"},     {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"}, {"maroon", "800000"},
    {"navy", "000080"},     {"olive", "808000"},     {"orange", "ffa500"},  {"purple", "800080"},  {"red", "ff0000"},
    {"silver", "c0c0c0"},   {"teal", "008080"},      {"white", "ffffff"},   {"yellow", "ffff00"}};

// Clamps to 0 to 1 and rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128. NaN fails the
// comparison and gives 0, so it never reaches the cast.
std::uint32_t ToByte(float channel) {
    return channel > 0.0f ? static_cast<std::uint32_t>(std::min(channel, 1.0f) * 255.0f + 0.5f) : 0;
}

std::optional<Color> ParseDigits(std::string_view digits) {
    const std::size_t length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) {
        return std::nullopt;
    }
    // Up to 4 digits, each digit is a channel; beyond that, two are. Alpha stays 255 if the text
    // has none.
    const std::size_t width = length <= 4 ? 1 : 2;
    unsigned channels[] = {255, 255, 255, 255};
    for (std::size_t index = 0; index < length / width; ++index) {
        const char* first = digits.data() + index * width;
        // The parse has to use up the whole channel: "1g" stops after the 1 and is rejected.
        if (std::from_chars(first, first + width, channels[index], 16).ptr != first + width) {
            return std::nullopt;
        }
        // Doubles a single digit: f is 15 * 17 = 255, and 8 becomes 136, or 0x88.
        channels[index] *= width == 1 ? 17 : 1;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseDigits(text.substr(1));
    }
    const auto isSameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    for (const auto& [name, digits] : NamedColors) {
        // Given both ends, std::equal compares the lengths too, so "re" doesn't match "red".
        if (std::equal(text.begin(), text.end(), name.begin(), name.end(), isSameLetter)) {
            return ParseDigits(digits);
        }
    }
    return std::nullopt;
}

Color Color::FromHsv(float hue, float saturation, float value) {
    // Each channel is the same curve, shifted around the six sectors of the hue. For hue 0, red
    // has place 5, where min(5, -1) clamps to 0 and leaves the full value; green has place 3,
    // where min(3, 1) takes off the whole saturation.
    const auto channel = [&](float sector) {
        const float place = Math::Repeat(sector + hue * 6.0f, 6.0f);
        return value - value * saturation * Math::Clamp01(std::min(place, 4.0f - place));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), 1.0f};
}

std::string Color::ToHex() const {
    // Alpha is left out when it rounds to 255, so 0.999 counts as opaque. Red gives "#FF0000", and
    // at half alpha "#FF000080".
    return "#" + (ToByte(A) == 255 ? ToHexRgb() : ToHexRgba());
}

std::string Color::ToHexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(R), ToByte(G), ToByte(B));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(A));
}

Hsv Color::ToHsv() const {
    const float value = std::max({R, G, B});
    const float chroma = value - std::min({R, G, B});
    // Greys have no hue, and black would divide by zero below.
    if (chroma <= 0.0f || value <= 0.0f) {
        return {0.0f, 0.0f, value};
    }
    float sector = 4.0f + (R - G) / chroma;
    if (value == R) {
        sector = (G - B) / chroma;
    } else if (value == G) {
        sector = 2.0f + (B - R) / chroma;
    }
    // Wraps a negative sector round: (1, 0, 0.5) gives -0.5, or -0.083 of a turn, which becomes
    // 0.917.
    return {Math::Repeat(sector / 6.0f, 1.0f), chroma / value, value};
}

std::uint32_t Color::Packed() const {
    // Red is in the lowest byte and alpha in the highest: opaque red is 0xFF0000FF.
    return ToByte(R) | ToByte(G) << 8 | ToByte(B) << 16 | ToByte(A) << 24;
}

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

}
