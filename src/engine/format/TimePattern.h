#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What the patterns of DateTime and TimeSpan have in common.
namespace engine::TimePattern {

/// A run of one letter, or literal text.
struct Field {
    char Letter = 0;  ///< 0 for literal text.
    int Count = 0;
    std::string_view Text;  ///< Points into the pattern.
};

std::vector<Field> Split(std::string_view pattern);
/// Padded with zeros to the width.
std::string Digits(std::int64_t value, int width);
/// The first digits of the fraction of a second.
std::string Fraction(std::int64_t ticks, int count);

}
