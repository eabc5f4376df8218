/*
 * Cuts date and time patterns into runs of a letter and literal text, and writes the padded digits
 * that fill them.
 */
#include "engine/format/TimePattern.h"

#include "engine/format/TimeSpan.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace engine::TimePattern {

std::vector<Field> Split(std::string_view pattern) {
    std::vector<Field> fields;
    while (!pattern.empty()) {
        const char first = pattern[0];
        std::size_t used = 1;
        if (first == '\\') {
            // A backslash makes the next character literal, even a letter.
            fields.push_back({.Text = pattern.substr(1, 1)});
            used = 2;
        } else if (first == '\'' || first == '"') {
            fields.push_back({.Text = pattern.substr(1, pattern.find(first, 1) - 1)});
            // Adds the two quotes; if the closing one is absent, the clamp below keeps the step
            // inside the pattern.
            used = fields.back().Text.size() + 2;
        } else if (std::isalpha(static_cast<unsigned char>(first))) {
            used = std::min(pattern.find_first_not_of(first), pattern.size());
            fields.push_back({first, static_cast<int>(used), pattern.substr(0, used)});
        } else if (first != '%') {
            fields.push_back({.Text = pattern.substr(0, 1)});
        }
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return fields;
}

std::string Digits(std::int64_t value, int width) {
    return fmt::format("{:0{}}", value, width);
}

std::string Fraction(std::int64_t ticks, int count) {
    // Cuts rather than rounds: 12,345,678 ticks leave 2,345,678 within the second, and three
    // digits give "234". Padding to seven keeps leading zeros.
    return Digits(std::abs(ticks % TimeSpan::TicksPerSecond), 7).substr(0, count);
}

}
