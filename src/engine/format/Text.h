#pragma once

#include "engine/format/Format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Lengths and positions count code points; bytes that are not UTF-8 read as U+FFFD.
namespace engine::Text {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
/// Reads the code point at a byte offset inside the text and moves the offset past it.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t codePoint);
int Length(std::string_view text);
/// The range is cut to the text.
std::string Substring(std::string_view text, int start, int count = INT32_MAX);

/// Case is mapped one code point to one, the same in every language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsUpper(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
/// Empty or only white space.
bool IsBlank(std::string_view text);

std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// An empty text gives one empty part, unless empty parts are skipped.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool skipEmpty = false);
std::string Join(std::string_view separator, std::span<const std::string> parts);

/// The whole text must be a number in range; white space around it and a leading sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text, Culture culture = Culture::Invariant);
std::optional<double> ParseDouble(std::string_view text, Culture culture = Culture::Invariant);

}
