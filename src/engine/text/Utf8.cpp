/*
 * Converts between UTF-8 and code points with ICU's macros; Decode and Encode repeat the
 * single-character steps.
 */
#include "engine/text/Utf8.h"

#include <unicode/utf8.h>

namespace engine {

// The position must be below the text's size, since the macro reads a byte before it checks the
// end.
char32_t Utf8::Next(std::string_view text, size_t& position) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), position, text.size(), character);
    return static_cast<char32_t>(character);
}

void Utf8::Append(std::string& text, char32_t character) {
    char bytes[U8_MAX_LENGTH];
    size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    size_t position = 0;
    while (position < text.size()) {
        characters.push_back(Next(text, position));
    }
    return characters;
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        Append(bytes, character);
    }
    return bytes;
}

}
