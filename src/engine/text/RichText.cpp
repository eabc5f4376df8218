#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <span>

namespace engine {

namespace {

constexpr char32_t IconCharacter = 0xFFFC;
constexpr size_t LongestTag = 128;

struct NamedColor {
    std::string_view Name;
    std::string_view Digits;
};

constexpr NamedColor ColorNames[] = {
    {"black", "000000"},  {"blue", "0000ff"},    {"cyan", "00ffff"},   {"gray", "808080"},
    {"green", "00ff00"},  {"grey", "808080"},    {"lime", "00ff00"},   {"lightblue", "add8e6"},
    {"orange", "ff8000"}, {"magenta", "ff00ff"}, {"purple", "a020f0"}, {"red", "ff0000"},
    {"silver", "c0c0c0"}, {"teal", "008080"},    {"white", "ffffff"},  {"yellow", "ffff00"},
};

/// Styles are the game's own palette, softer than the pure colours of the same name.
constexpr NamedColor StyleNames[] = {
    {"red", "f0503c"},    {"green", "6ddc5a"},  {"blue", "5cb4ff"}, {"yellow", "ffc933"},
    {"orange", "ff9a2e"}, {"violet", "c48bff"}, {"grey", "b8b0cc"},
};

bool SameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Three, four, six or eight hexadecimal digits.
std::optional<Color> ColorOfDigits(std::string_view digits) {
    const size_t width = digits.size() <= 4 ? 1 : 2;
    const size_t count = digits.size() / width;
    if (digits.size() % width != 0 || count < 3 || count > 4) {
        return std::nullopt;
    }
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color> ColorOfName(std::string_view name, std::span<const NamedColor> names) {
    for (const NamedColor& known : names) {
        if (SameWord(known.Name, name)) {
            return ColorOfDigits(known.Digits);
        }
    }
    return std::nullopt;
}

/// Walks a text once and tracks the tags that are open.
class MarkupReader {
public:
    explicit MarkupReader(RichText& result) : _result(result) {}

    void Add(char32_t code) {
        StyledCharacter& character = _result.Characters.emplace_back();
        character.Code = code;
        character.Bold = _boldDepth > 0;
        character.Italic = _italicDepth > 0;
        if (!_colors.empty()) {
            character.Color = _colors.back();
        }
    }

    /// The length of the known tag that `text` starts with, after applying it; 0 when there is none.
    size_t ReadTag(std::string_view text) {
        const size_t end = text.substr(0, LongestTag).find('>');
        if (end == std::string_view::npos) {
            return 0;
        }
        const std::string_view tag = text.substr(1, end - 1);
        const size_t equals = tag.find('=');
        const bool known = equals == std::string_view::npos
                               ? ApplyPlain(tag)
                               : ApplyValued(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        return known ? end + 1 : 0;
    }

private:
    bool ApplyPlain(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        const std::string_view name = tag.substr(closes ? 1 : 0);
        if (SameWord(name, "b") || SameWord(name, "i")) {
            int& depth = SameWord(name, "b") ? _boldDepth : _italicDepth;
            depth = std::max(0, depth + (closes ? -1 : 1));
            return true;
        }
        if (closes && (SameWord(name, "color") || SameWord(name, "style"))) {
            if (!_colors.empty()) {
                _colors.pop_back();
            }
            return true;
        }
        return false;
    }

    bool ApplyValued(std::string_view name, std::string_view value) {
        if (SameWord(name, "color")) {
            return PushColor(value.starts_with('#') ? ColorOfDigits(value.substr(1)) : ColorOfName(value, ColorNames));
        }
        if (SameWord(name, "style")) {
            return PushColor(ColorOfName(value, StyleNames));
        }
        if (SameWord(name, "sprite name")) {
            Add(IconCharacter);
            _result.Characters.back().Icon = static_cast<int>(_result.Icons.size());
            _result.Icons.emplace_back(value);
            return true;
        }
        return false;
    }

    bool PushColor(std::optional<Color> color) {
        if (color) {
            _colors.push_back(*color);
        }
        return color.has_value();
    }

    RichText& _result;
    int _boldDepth = 0;
    int _italicDepth = 0;
    std::vector<Color> _colors;
};

}

void RichText::Parse(std::string_view text, bool markup) {
    Characters.clear();
    Icons.clear();
    MarkupReader reader(*this);
    size_t position = 0;
    while (position < text.size()) {
        const size_t tagLength = markup && text[position] == '<' ? reader.ReadTag(text.substr(position)) : 0;
        if (tagLength > 0) {
            position += tagLength;
        } else {
            reader.Add(Utf8::Next(text, position));
        }
    }
}

std::string RichText::Plain() const {
    std::string plain;
    for (const StyledCharacter& character : Characters) {
        if (character.Icon < 0) {
            Utf8::Append(plain, character.Code);
        }
    }
    return plain;
}

}
