/*
 * Makes random GUID texts for orders and checks the form of a given one.
 */
#include "meta/payments/OrderIds.h"

#include "meta/shop/Guid.h"

#include <cctype>

namespace game::OrderIds {

std::string NewGuid(bool hyphenated) {
    std::string guid = Guid::NewText();
    if (!hyphenated) {
        std::erase(guid, '-');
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
        // The cast matters because std::isxdigit is undefined for negative values, which a plain
        // char may hold for bytes above 127.
        if (!hyphenAt && !std::isxdigit(static_cast<unsigned char>(text[index]))) {
            return false;
        }
    }
    return true;
}

}
