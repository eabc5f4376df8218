#include "meta/shop/Guid.h"

#include <array>
#include <random>

namespace game {

namespace {

/// The GUIDs' own source, seeded by the device: making a payload or a key never moves the seeded game's sequence.
std::mt19937& GuidSource() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

}

std::string Guid::NewText() {
    constexpr std::array<int, 4> hyphensAfter = {8, 12, 16, 20};
    constexpr const char* digits = "0123456789abcdef";
    std::uniform_int_distribution<int> hexDigit(0, 15);
    std::string text;
    text.reserve(36);
    for (int position = 0; position < 32; ++position) {
        if (position == hyphensAfter[0] || position == hyphensAfter[1] || position == hyphensAfter[2] ||
            position == hyphensAfter[3]) {
            text.push_back('-');
        }
        int digit = hexDigit(GuidSource());
        if (position == 12) {
            digit = 4;  // Version 4: random.
        } else if (position == 16) {
            digit = 8 | (digit & 3);  // The variant of RFC 4122.
        }
        text.push_back(digits[digit]);
    }
    return text;
}

}
