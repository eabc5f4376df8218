/*
 * Fills the placeholders of a pattern with arguments and turns single values into text.
 * AppendFormatted walks the pattern from the front; at an opening brace, AppendPlaceholder reads
 * index, width and value pattern, and AppendTo visits the argument's stored value with a Writer.
 * FormatList keeps unusable braces as written, while TryFormatList returns an empty result for
 * them. Names of enumerators come from a shared function set with SetEnumNamer; until it is set,
 * they are written as numbers.
 */
#include "engine/format/Format.h"

#include "engine/format/DateTime.h"
#include "engine/format/DecimalNumber.h"
#include "engine/format/Locale.h"
#include "engine/format/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int MaxWidth = 1000;

FormatArgument::EnumNamer enumNamer = nullptr;

/// Appends the argument that the inside of a placeholder asks for; false when it asks for none.
bool AppendPlaceholder(std::string& text, std::string_view inside, std::span<const FormatArgument> arguments,
                       Culture culture) {
    // For 0,-8:F2 the head is 0,-8, which gives index 0 and width -8, and F2 goes to the argument
    // as its pattern.
    const std::string_view head = inside.substr(0, inside.find(':'));
    const std::size_t comma = head.find(',');
    const int index = Text::ParseInt(head.substr(0, comma)).value_or(-1);
    const std::optional<int> width = comma == std::string_view::npos ? 0 : Text::ParseInt(head.substr(comma + 1));
    // These checks come before the first append, so a refusal leaves the text untouched and the
    // caller can write the brace itself.
    if (index < 0 || index >= std::ssize(arguments) || !width || *width < -MaxWidth || *width > MaxWidth) {
        return false;
    }
    const std::size_t start = text.size();
    arguments[index].AppendTo(text, inside.substr(std::min(head.size() + 1, inside.size())), culture);
    if (*width != 0) {
        // Only what was just appended is measured. A positive width puts the spaces in front, a
        // negative one behind: abc with width 6 gets three before it. A longer value is not cut.
        const int padding = std::abs(*width) - Text::Length(std::string_view(text).substr(start));
        text.insert(*width > 0 ? start : text.size(), std::max(padding, 0), ' ');
    }
    return true;
}

}

/// Appends each kind of value.
struct FormatArgument::Writer {
    std::string& Output;
    std::string_view Pattern;
    engine::Culture Culture;

    void operator()(std::string_view text) const { Output += text; }
    void operator()(bool flag) const { Output += flag ? "True" : "False"; }
    void operator()(const DateTime* date) const { Output += date->ToString(Pattern, Culture); }
    void operator()(const TimeSpan* span) const { Output += span->ToString(Pattern); }

    template <std::integral Integer>
    void operator()(Integer value) const {
        if (Pattern.empty()) {
            Output += std::to_string(value);
        } else if ((Pattern[0] == 'X' || Pattern[0] == 'x') && Pattern.size() <= 3) {
            const int width = std::max(Text::ParseInt(Pattern.substr(1)).value_or(1), 1);
            // The unsigned type of the same size keeps a negative number to its own bits: a 32-bit
            // -1 gives ffffffff. With X4, 255 becomes 00FF.
            const std::string digits = fmt::format("{:0{}x}", std::make_unsigned_t<Integer>(value), width);
            Output += Pattern[0] == 'X' ? Text::ToUpper(digits) : digits;
        } else {
            using Wide = std::conditional_t<std::is_signed_v<Integer>, std::int64_t, std::uint64_t>;
            // Unsigned values stay unsigned when widened, so that the largest ones do not turn
            // negative.
            Output += DecimalNumber(static_cast<Wide>(value)).ToString(Pattern, Locale::Of(Culture));
        }
    }

    template <std::floating_point Real>
    void operator()(Real value) const {
        // NaN and the infinities have no decimal digits, so they must not reach DecimalNumber.
        if (std::isnan(value)) {
            Output += "NaN";
        } else if (std::isinf(value)) {
            Output += value > 0 ? "Infinity" : "-Infinity";
        } else {
            Output += DecimalNumber(value).ToString(Pattern, Locale::Of(Culture));
        }
    }

    void operator()(const Enumerator& enumerator) const {
        // A name is asked for only without a pattern. If none comes back, the value goes through
        // the integer overload with the pattern, and appending the empty name changes nothing.
        const std::string name = enumNamer && Pattern.empty() ? enumNamer(*enumerator.Type, enumerator.Value) : "";
        if (name.empty()) {
            (*this)(enumerator.Value);
        }
        Output += name;
    }

    void operator()(const Coordinates& coordinates) const {
        // Coordinates ignore the caller's culture, so the decimal separator cannot vary with it
        // and be confused with the comma between them.
        const Writer number{Output, Pattern.empty() ? "F2" : Pattern, Culture::Invariant};
        for (int index = 0; index < coordinates.Count; ++index) {
            Output += index == 0 ? "(" : ", ";
            number(coordinates.Values[index]);
        }
        Output += ')';
    }
};

void FormatArgument::AppendTo(std::string& text, std::string_view pattern, Culture culture) const {
    std::visit(Writer{text, pattern, culture}, _value);
}

void FormatArgument::SetEnumNamer(EnumNamer namer) {
    enumNamer = namer;
}

/// Returns false when a brace had to be left as it is written.
static bool AppendFormatted(std::string& text, std::string_view pattern, std::span<const FormatArgument> arguments,
                            Culture culture) {
    bool isWhole = true;
    while (!pattern.empty()) {
        // A doubled brace uses up two characters and writes one: {{0}} becomes {0}.
        std::size_t used = pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
        const std::size_t close = used == 1 && pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        if (close != std::string_view::npos &&
            AppendPlaceholder(text, pattern.substr(1, close - 1), arguments, culture)) {
            used = close + 1;
        } else {
            text += pattern[0];
            // A refused or unpaired brace is copied like other characters, and scanning goes on
            // right after it. With one argument, {5} stays {5}, but the result no longer counts as
            // whole.
            isWhole = isWhole && (used == 2 || (pattern[0] != '{' && pattern[0] != '}'));
        }
        pattern.remove_prefix(used);
    }
    return isWhole;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments, Culture culture) {
    std::string text;
    AppendFormatted(text, pattern, arguments, culture);
    return text;
}

std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                                         Culture culture) {
    std::string text;
    if (!AppendFormatted(text, pattern, arguments, culture)) {
        return std::nullopt;
    }
    return text;
}

std::string ToText(const FormatArgument& value, std::string_view pattern, Culture culture) {
    std::string text;
    value.AppendTo(text, pattern, culture);
    return text;
}

}
