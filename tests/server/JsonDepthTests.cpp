/*
 * Checks the limit on JSON nesting, which is judged from the raw text without parsing it. The
 * cases sit on both sides of JsonDepth::Deepest.
 */
#include "server/JsonDepth.h"

#include <string>

#include <gtest/gtest.h>

namespace server {

namespace {

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonDepth, CountsOnlyTheBracketsOutsideStrings) {
    struct Case {
        std::string Text;
        bool Within;
    };
    // An escaped quote does not end a string, but a quote after an escaped backslash does, so the
    // brackets after it count. In that case the outer brace adds one level to Deepest. In the last
    // case closed brackets are given back: the depth peaks at 100, not 200.
    const Case cases[] = {
        {"", true},
        {R"({"a": 1})", true},
        {Nested(JsonDepth::Deepest), true},
        {Nested(JsonDepth::Deepest + 1), false},
        {R"({"a": ")" + std::string(1000, '[') + R"("})", true},
        {R"({"a": "\"[[[[", "b": [[[[]]]]})", true},
        {R"({"a": "\\", "b": )" + Nested(JsonDepth::Deepest) + "}", false},
        {std::string(100, '{') + std::string(100, '}') + Nested(100), true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(JsonDepth::Within(each.Text), each.Within) << each.Text.substr(0, 80);
    }
}

}

}
