#include "meta/payments/OrderIds.h"

#include <cctype>
#include <random>

namespace game::OrderIds {

std::string NewGuid(bool hyphenated) {
    static std::random_device device;
    static constexpr char Digits[] = "0123456789abcdef";
    std::uniform_int_distribution<int> digit(0, 15);
    std::string guid;
    for (int index = 0; index < 32; ++index) {
        if (hyphenated && (index == 8 || index == 12 || index == 16 || index == 20)) {
            guid += '-';
        }
        guid += Digits[digit(device)];
    }
    return guid;
}

bool IsHyphenatedGuid(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (size_t index = 0; index < text.size(); ++index) {
        const bool hyphenAt = index == 8 || index == 13 || index == 18 || index == 23;
        const bool isHyphen = text[index] == '-';
        if (hyphenAt != isHyphen) {
            return false;
        }
        if (!hyphenAt && !std::isxdigit(static_cast<unsigned char>(text[index]))) {
            return false;
        }
    }
    return true;
}

}
