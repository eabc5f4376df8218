/*
 * Handles UTF-8 text by walking it one code point at a time with ICU, and splits, joins and parses
 * it. DecodeNext and Append are the two ends of that walk: the first moves a byte offset forward,
 * the second writes a code point back as bytes. Case mapping, trimming, counting and cutting rest
 * on them, while Split, Join and the searches work on bytes. Number parsing trims first and leaves
 * the digits to std::from_chars.
 */
#include "engine/format/Text.h"

#include "engine/format/Locale.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>

namespace engine::Text {

namespace {

constexpr char32_t Replacement = 0xFFFD;

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    for (std::size_t offset = 0; offset < text.size();) {
        Append(mapped, map(DecodeNext(text, offset)));
    }
    return mapped;
}

// Stops at the end of the text, so the result is a valid start for substr whatever the count; a
// count of zero or less does not move.
std::size_t OffsetAfter(std::string_view text, std::size_t offset, int codePoints) {
    for (; codePoints > 0 && offset < text.size(); --codePoints) {
        DecodeNext(text, offset);
    }
    return offset;
}

std::string_view Trimmed(std::string_view text) {
    // These starting values let a blank text end up as an empty view at its end. In " a b " first
    // becomes 1 and end 4, which keeps the inner space.
    std::size_t first = text.size();
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!IsWhiteSpace(DecodeNext(text, offset))) {
            first = std::min(first, start);
            end = offset;
        }
    }
    return text.substr(first, end > first ? end - first : 0);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the whole text to be used rejects "12px", where from_chars would stop after 12 and
    // report success.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) {
        codePoints += DecodeNext(text, offset);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        Append(text, codePoint);
    }
    return text;
}

char32_t DecodeNext(std::string_view text, std::size_t& offset) {
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), codePoint);
    return codePoint;
}

void Append(std::string& text, char32_t codePoint) {
    // U8_APPEND_UNSAFE does not check its input, so surrogates and values past U+10FFFF must be
    // replaced before it runs.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint)) {
        codePoint = Replacement;
    }
    char bytes[U8_MAX_LENGTH];
    int length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) {
        DecodeNext(text, offset);
    }
    return length;
}

// Turns code points into byte offsets: in "héllo", start 1 and count 2 give bytes 1 to 4, "él", as
// é takes two bytes.
std::string Substring(std::string_view text, int start, int count) {
    const std::size_t first = OffsetAfter(text, 0, start);
    return std::string(text.substr(first, OffsetAfter(text, first, count) - first));
}

std::string ToUpper(std::string_view text) {
    // The parameter type of MapCodePoints selects the overload that takes a single code point.
    return MapCodePoints(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, ToLower);
}

char32_t ToUpper(char32_t codePoint) {
    return u_toupper(codePoint);
}

char32_t ToLower(char32_t codePoint) {
    return u_tolower(codePoint);
}

// Since one code point maps to one, "straße" and "STRASSE" stay different.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToUpper(a) == ToUpper(b);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return ToUpper(text).find(ToUpper(part)) != std::string::npos;
}

bool IsLetter(char32_t codePoint) {
    return u_isalpha(codePoint);
}

bool IsDigit(char32_t codePoint) {
    // Accepts decimal digits of any script, whereas the parsers here read ASCII digits only.
    return u_isdigit(codePoint);
}

bool IsUpper(char32_t codePoint) {
    return u_isupper(codePoint);
}

bool IsWhiteSpace(char32_t codePoint) {
    // Follows the Unicode White_Space property, so no-break spaces count and Trim removes them
    // too.
    return u_isUWhiteSpace(codePoint);
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

// Inserted text is not searched again, and an empty from leaves the text unchanged because Split
// then returns it whole.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(to, Split(text, from));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 for ever without moving on, so it is treated as
        // not found.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        // "a,,b," split at commas gives "a", "", "b", ""; with skipEmpty it gives "a", "b".
        if (!skipEmpty || !part.empty()) {
            parts.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::string_view separator, std::span<const std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != parts.data()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text, Culture culture) {
    // from_chars knows only the point, so with a decimal comma "1,5" becomes "1.5" first. Group
    // separators are not removed.
    return ParseNumber<float>(Replace(text, Locale::Of(culture).DecimalSeparator, "."));
}

std::optional<double> ParseDouble(std::string_view text, Culture culture) {
    return ParseNumber<double>(Replace(text, Locale::Of(culture).DecimalSeparator, "."));
}

}
