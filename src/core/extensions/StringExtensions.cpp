/*
 * Packs text for storage and turns numbers into short display strings. Compress and Decompress
 * mirror each other around a four-byte length field. The integer forms of ToCurrenyString lead to
 * the four-digit form, which prints small values whole and passes larger ones to Shorten. Shorten
 * picks a tier from a table and either rounds with the tier's pattern or cuts downwards.
 */
#include "core/extensions/StringExtensions.h"

#include "engine/format/Locale.h"
#include "engine/format/Text.h"
#include "engine/math/Math.h"
#include "engine/object/Error.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Gzip.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace game::StringExtensions {
namespace {

using namespace engine;

constexpr std::size_t LengthFieldSize = 4;
constexpr int FlooredLength = 3;

/// How the numbers below a limit are shortened.
struct Tier {
    // Exclusive: in the four-digit table 100000 already falls to the second tier.
    float Limit;
    float Unit;
    const char* Pattern;
    const char* Suffix;
    bool FloorsToWhole = false;
};

// Limits must ascend, because the first one above the value wins. For example, 250000 passes 1e5,
// stops at 1e6 and becomes "250K".
constexpr Tier FourDigitTiers[] = {
    {1e5f, 1e3f, "F1", "K"}, {1e6f, 1e3f, "F0", "K", true},     {1e8f, 1e6f, "F1", "M"},
    {1e9f, 1e6f, "F0", "M"}, {Math::Infinity, 1e9f, "F1", "B"},
};

constexpr Tier FiveDigitTiers[] = {
    {1e6f, 1e3f, "F2", "K"},  {1e7f, 1e3f, "F1", "K", true},     {1e9f, 1e6f, "F2", "M"},
    {1e10f, 1e6f, "F1", "M"}, {Math::Infinity, 1e9f, "F1", "B"},
};

std::string Shorten(float value, bool floor, std::span<const Tier> tiers) {
    // The search leaves out the last tier, so its end is still a valid tier and takes whatever no
    // limit caught.
    const Tier& tier =
        *std::find_if(tiers.begin(), tiers.end() - 1, [value](const Tier& t) { return value < t.Limit; });
    const float scaled = value / tier.Unit;
    if (!floor) {
        return ToText(scaled, tier.Pattern) + tier.Suffix;
    }
    return (tier.FloorsToWhole ? ToText(Math::FloorToInt(scaled)) : ToFloorString(scaled, FlooredLength)) + tier.Suffix;
}

std::uint32_t ReadLengthField(std::string_view bytes) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < LengthFieldSize; ++i) {
        // Without the cast to unsigned char, a byte above 127 could turn negative where char is
        // signed. The bytes 2C 01 00 00 give 300.
        length |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return length;
}

}

std::string Compress(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < LengthFieldSize; ++i) {
        bytes += static_cast<char>(text.size() >> (8 * i));
    }
    return Base64::Encode(bytes + Gzip::Compress(text));
}

std::string Decompress(std::string_view compressedText) {
    const std::optional<std::string> bytes = Base64::Decode(compressedText);
    if (!bytes || bytes->size() < LengthFieldSize) {
        Throw("The packed text is not Base64 of a length and a stream");
    }
    const std::uint32_t length = ReadLengthField(*bytes);
    // Checked before unpacking, so that a false length cannot ask for a huge output.
    if (length > MaxDecompressedSize) {
        Throw("The packed text claims an impossible length");
    }
    std::optional<std::string> text = Gzip::DecompressPrefix(std::string_view(*bytes).substr(LengthFieldSize), length);
    if (!text) {
        Throw("The packed text holds no gzip stream");
    }
    text->resize(length);
    // The move is explicit because returning the optional's content by name would copy it.
    return std::move(*text);
}

std::string ToCurrenyString(float value) {
    return value < 1e3f ? ToText(value, "F0") : Shorten(value, false, FourDigitTiers);
}

std::string ToCurrenyString(int value, bool floor) {
    // Widening selects the 64-bit overload; a plain int would call this function again.
    return ToCurrenyString(std::int64_t{value}, floor);
}

std::string ToCurrenyString(std::int64_t value, bool floor) {
    return value < 1000 ? ToText(value) : ToCurrenyString4Digits(static_cast<float>(value), floor);
}

std::string ToCurrenyString(float value, bool floor) {
    return ToCurrenyString4Digits(value, floor);
}

std::string ToCurrenyString4Digits(float value, bool floor) {
    return value < 1e3f ? ToText(Math::ToInt(value)) : Shorten(value, floor, FourDigitTiers);
}

std::string ToCurrenyString5Digits(float value, bool floor) {
    return value < 1e4f ? ToText(Math::ToInt(value)) : Shorten(value, floor, FiveDigitTiers);
}

std::string ToFloorString(float value, int length) {
    const std::string text = ToText(value);
    if (Text::Length(text) < length) {
        // Brings short numbers to one decimal, so 2 at length 3 reads "2.0".
        return ToText(value, "F1");
    }
    // Truncating -0.5 leaves zero, so the sign is spelled out here.
    const std::string whole = value > -1 && value < 0 ? "-0" : ToText(std::trunc(value), "F0");
    const int separatorEnd = Text::Length(whole + Locale::Of(Culture::Device).DecimalSeparator);
    const bool hasExponent = text.find('E') != std::string::npos;
    // At length 3, 1.56 becomes "1.5" but 12.35 becomes "12", as the cut would end at the
    // separator. Cutting off an exponent would change the magnitude, so such numbers also fall
    // back to the whole part.
    return length <= separatorEnd || hasExponent ? whole : Text::Substring(text, 0, length);
}

}
