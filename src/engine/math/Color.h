#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Hue, saturation and value, each in 0..1.
struct Hsv {
    float H = 0.0f;
    float S = 0.0f;
    float V = 0.0f;
};

/// A colour with straight alpha, each channel normally in 0..1. The default is white.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    static const Color White;
    static const Color Black;
    static const Color Clear;
    static const Color Gray;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Cyan;
    static const Color Magenta;

    /// Reads a name such as "red", or #rgb, #rgba, #rrggbb or #rrggbbaa, in either case.
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color FromHsv(float hue, float saturation, float value);

    /// "#RRGGBB", or "#RRGGBBAA" when not opaque: what Parse reads.
    std::string ToHex() const;
    /// "RRGGBB" and "RRGGBBAA", without the sign.
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;
    Hsv ToHsv() const;
    /// Four bytes with red in the lowest, as a vertex holds them.
    std::uint32_t Packed() const;
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }

    static Color Lerp(Color from, Color to, float t);
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};

}
