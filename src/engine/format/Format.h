#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace engine {

class DateTime;
class TimeSpan;

/// Whose separators and names a text uses: the player's (see Locale), or the fixed ones of files and requests.
enum class Culture { Device, Invariant };

/// One value for Format: a number, flag, text, enumerator, date, vector, optional, or anything with ToString().
/// It refers to a text or date without copying it, unless it is given a temporary string.
class FormatArgument {
public:
    /// Names an enumerator, or gives an empty text, in which case its number is written.
    using EnumNamer = std::string (*)(const std::type_info& type, std::int64_t value);

    FormatArgument() = default;
    FormatArgument(std::string&& text) : _value(std::move(text)) {}
    FormatArgument(const char* text) : _value(std::string_view(text != nullptr ? text : "")) {}
    FormatArgument(const DateTime& date) : _value(&date) {}
    FormatArgument(const TimeSpan& span) : _value(&span) {}
    template <class T>
    FormatArgument(const std::optional<T>& value) {
        if (value) {
            *this = FormatArgument(*value);
        }
    }
    template <class T>
    FormatArgument(const T& value);

    /// Appends the value as the pattern after a placeholder's colon asks.
    void AppendTo(std::string& text, std::string_view pattern, Culture culture) const;

    static void SetEnumNamer(EnumNamer namer);

private:
    struct Enumerator {
        const std::type_info* Type;
        std::int64_t Value;
    };
    struct Coordinates {
        std::array<float, 4> Values;
        int Count;
    };
    struct Writer;

    std::variant<std::string_view, std::string, bool, std::int32_t, std::int64_t, std::uint64_t, float, double,
                 Enumerator, Coordinates, const DateTime*, const TimeSpan*>
        _value;
};

/// Format for a list of arguments that is only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                       Culture culture = Culture::Device);
/// Gives nothing when a placeholder is malformed or has no argument.
std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                                         Culture culture = Culture::Device);

/// Fills the placeholders {index[,width][:pattern]}; {{ and }} stand for braces. One that is malformed or has no
/// argument stays as it is written. Numbers take D2, F1, N0, P0, X2, E2, G or a picture such as 0.## or #,##0, and
/// round halves away from zero; DateTime and TimeSpan list their own patterns. Flags read "True" and "False".
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatList(pattern, arguments, Culture::Device);
}

/// Format for text that a program will read.
template <class... Args>
std::string FormatInvariant(std::string_view pattern, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatList(pattern, arguments, Culture::Invariant);
}

/// One value alone: ToText(1.25f, "F1").
std::string ToText(const FormatArgument& value, std::string_view pattern = {}, Culture culture = Culture::Device);

template <class T>
FormatArgument::FormatArgument(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double>) {
        _value = value;
    } else if constexpr (std::same_as<T, char>) {
        _value = std::string(1, value);
    } else if constexpr (std::unsigned_integral<T>) {
        _value = static_cast<std::uint64_t>(value);
    } else if constexpr (std::integral<T>) {
        _value = static_cast<std::conditional_t<sizeof(T) <= 4, std::int32_t, std::int64_t>>(value);
    } else if constexpr (std::is_enum_v<T>) {
        _value = Enumerator{&typeid(T), static_cast<std::int64_t>(value)};
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        _value = std::string_view(value);
    } else if constexpr (requires { value.ToString(); }) {
        _value = std::string(value.ToString());
    } else if constexpr (requires { value.ToHex(); }) {
        _value = value.ToHex();
    } else if constexpr (requires { value.W; }) {
        _value = Coordinates{{value.X, value.Y, value.Z, value.W}, 4};
    } else if constexpr (requires { value.Width; }) {
        _value = Coordinates{{value.X, value.Y, value.Width, value.Height}, 4};
    } else if constexpr (requires { value.ToFloat(); }) {
        _value = ToText(value.ToFloat(), "0");
    } else if constexpr (requires { value.Z; }) {
        _value = Coordinates{{value.X, value.Y, value.Z}, 3};
    } else {
        static_assert(requires { value.Y; }, "This type cannot be formatted: give it a ToString()");
        _value = Coordinates{{value.X, value.Y}, 2};
    }
}

}
