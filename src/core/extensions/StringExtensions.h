#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Packed texts, and the short numbers with K, M or B that the player sees, in the device's locale. With floor, a short
/// number never reads above its value.
namespace game::StringExtensions {

/// Decompress refuses a text that claims to be longer than this, in bytes.
inline constexpr int MaxDecompressedSize = 64 * 1024 * 1024;

inline bool IsEmpty(std::string_view str) {
    return str.empty();
}

inline bool IsNotEmpty(std::string_view str) {
    return !str.empty();
}

/// Base64 of the text's length in bytes (32 bits, little-endian) followed by its gzip stream.
std::string Compress(std::string_view text);
/// Cuts or pads the text with NULs to its stated length. Throws for anything that is not a packed text.
std::string Decompress(std::string_view compressedText);

/// "999", "1.5K", "100K"; rounds below 1000, where the other forms truncate.
std::string ToCurrenyString(float value);
std::string ToCurrenyString(int value, bool floor = false);
std::string ToCurrenyString(std::int64_t value, bool floor = false);
std::string ToCurrenyString(float value, bool floor);
std::string ToCurrenyString4Digits(float value, bool floor = false);
/// "9999", "12.35K", "1234.6K".
std::string ToCurrenyString5Digits(float value, bool floor = false);
/// The number cut to a length, but never inside its whole part nor right after the separator. One that is shorter than
/// the length gets one decimal.
std::string ToFloorString(float value, int length);

}
