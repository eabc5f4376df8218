/*
 * Checks that new order ids are lower-case GUIDs with or without hyphens, and that the validator
 * accepts just the hyphenated form, in either case.
 */
#include "meta/payments/OrderIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace game {
namespace {

bool IsLowerHex(char character) {
    // The cast is needed because std::isdigit is undefined for negative char values.
    return std::isdigit(static_cast<unsigned char>(character)) != 0 || (character >= 'a' && character <= 'f');
}

TEST(OrderIds, FreshIdsAreLowerCaseGuidsWithOrWithoutHyphens) {
    const std::string hyphenated = OrderIds::NewGuid(true);
    EXPECT_TRUE(OrderIds::IsHyphenatedGuid(hyphenated)) << hyphenated;
    const std::string plain = OrderIds::NewGuid(false);
    EXPECT_EQ(plain.size(), 32u);
    EXPECT_TRUE(std::ranges::all_of(plain, IsLowerHex)) << plain;
    EXPECT_NE(OrderIds::NewGuid(false), plain);
}

TEST(OrderIds, OnlyTheHyphenatedFormOfEitherCaseIsAGuid) {
    // Each refused text breaks one rule: no hyphens, eleven digits in the last group, a letter
    // past f, and a plus in place of the first hyphen.
    const std::pair<const char*, bool> cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},  {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {"0f8fad5bd9cb469fa16570867728950e", false},     {"0f8fad5b-d9cb-469f-a165-70867728950", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950g", false}, {"0f8fad5b+d9cb-469f-a165-70867728950e", false},
    };
    for (const auto& [text, isGuid] : cases) {
        EXPECT_EQ(OrderIds::IsHyphenatedGuid(text), isGuid) << text;
    }
}

}
}
