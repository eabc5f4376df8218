#pragma once

#include <string>
#include <string_view>

/// Conversion between UTF-8 and code points. A malformed sequence reads as U+FFFD.
namespace engine::Utf8 {

/// The character at byte `position`, which moves past it.
char32_t Next(std::string_view text, size_t& position);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}
