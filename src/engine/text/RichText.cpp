/*
 * Turns text with tags into a list of styled characters and a list of icon names. Parse offers
 * each '<' to MarkupReader, which either applies a known tag and tells its length or leaves the
 * text to be read as plain characters. The reader holds the styles open at that point and stamps
 * them on each character it adds. Escape and Plain go the other way: one protects text from being
 * read as tags, the other drops the styling.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr char32_t IconCharacter = 0xFFFC;
constexpr std::string_view EscapedBracket = "<lt>";
// Counted in bytes with both brackets. The limit keeps a stray '<' from searching the whole rest
// of a long text.
constexpr size_t LongestTag = 128;

struct NamedStyle {
    std::string_view Name;
    std::string_view Color;
};

/// Styles are the game's own palette, softer than the pure colours of the same name.
constexpr NamedStyle Styles[] = {
    {"red", "#f0503c"},    {"green", "#6ddc5a"},  {"blue", "#5cb4ff"}, {"yellow", "#ffc933"},
    {"orange", "#ff9a2e"}, {"violet", "#c48bff"}, {"grey", "#b8b0cc"},
};

bool SameWord(std::string_view a, std::string_view b) {
    // The unsigned parameters matter: std::tolower is undefined for the negative values that bytes
    // of UTF-8 may have as char.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Unquoted(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ColorOfStyle(std::string_view name) {
    for (const NamedStyle& style : Styles) {
        if (SameWord(style.Name, name)) {
            return Color::Parse(style.Color);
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
        // Expects text to start with '<'. For "<b>x" the end is 2, the tag "b" and the length
        // returned 3.
        const size_t end = text.substr(0, LongestTag).find('>');
        if (end == std::string_view::npos) {
            return 0;
        }
        const std::string_view tag = text.substr(1, end - 1);
        // Splits at the first equals sign, so <sprite name="coin"> gives the name "sprite name"
        // and the value coin without its quotes.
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
            // Depths let tags nest: in "<b><b>x</b>y" the y is still bold. A closing tag too many
            // leaves the depth at 0 instead of cancelling the next opening one.
            depth = std::max(0, depth + (closes ? -1 : 1));
            return true;
        }
        if (!closes && SameWord(name, "lt")) {
            // Added directly as a character, so this bracket is not taken for the start of a tag.
            Add('<');
            return true;
        }
        // Both tags share one stack, so either closing tag ends the colour opened last. With
        // nothing open, the tag is still swallowed.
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
            // The standard green is too dark to read within an outline.
            return PushColor(SameWord(value, "green") ? ColorOfStyle(value) : Color::Parse(value));
        }
        if (SameWord(name, "style")) {
            return PushColor(ColorOfStyle(value));
        }
        if (SameWord(name, "sprite name")) {
            Add(IconCharacter);
            // The size before the name is appended is the index that the name is about to get.
            _result.Characters.back().Icon = static_cast<int>(_result.Icons.size());
            _result.Icons.emplace_back(value);
            return true;
        }
        return false;
    }

    bool PushColor(std::optional<Color> color) {
        // An unknown colour returns false, so the tag appears in the text as written.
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
    // Clearing first lets one object be parsed into again.
    Characters.clear();
    Icons.clear();
    MarkupReader reader(*this);
    size_t position = 0;
    while (position < text.size()) {
        const size_t tagLength = markup && text[position] == '<' ? reader.ReadTag(text.substr(position)) : 0;
        if (tagLength > 0) {
            position += tagLength;
        } else {
            // Also takes a '<' that begins no known tag. Next moves position on past the character
            // it reads.
            reader.Add(Utf8::Next(text, position));
        }
    }
}

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // Bytes of a longer UTF-8 sequence are all 0x80 or above, so none is mistaken for '<'.
        // "a<b" becomes "a<lt>b", which Parse with markup reads as "a<b" again.
        if (character == '<') {
            escaped += EscapedBracket;
        } else {
            escaped += character;
        }
    }
    return escaped;
}

std::string RichText::Plain() const {
    std::string plain;
    for (const StyledCharacter& character : Characters) {
        // Icons are left out, since their code is just a placeholder; a negative Icon marks an
        // ordinary character.
        if (character.Icon < 0) {
            Utf8::Append(plain, character.Code);
        }
    }
    return plain;
}

}
