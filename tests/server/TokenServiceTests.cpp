/*
 * Checks that a token is read back with the claims it was issued for, that an altered one or one
 * made with another key is refused, and that the Base64Url coding beneath accepts only well-formed
 * text. A token is three parts joined by dots, claims in the middle and signature last, and the
 * tests cut it at those dots.
 */
#include "server/TokenService.h"

#include <gtest/gtest.h>

namespace server {

namespace {

const std::string Key(32, 'k');

TEST(TokenService, IssuesAReadableTokenThatItVerifies) {
    TokenService tokens(Key);
    std::string token = tokens.Issue({.PlayerId = "P1", .SessionId = "S1", .Scope = {}}, 1700000000);
    auto claims = tokens.Verify(token);
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->PlayerId, "P1");
    EXPECT_EQ(claims->SessionId, "S1");
    EXPECT_EQ(claims->Scope, "");
    std::size_t first = token.find('.');
    // The part between the dots: in "aa.bbb.cc" they are at 2 and 6, which gives 6 - 2 - 1 = 3
    // characters from position 3.
    std::string payload = token.substr(first + 1, token.rfind('.') - first - 1);
    std::string text = TokenService::Base64UrlDecode(payload).value_or("");
    EXPECT_NE(text.find(R"("nameid":"P1")"), std::string::npos);
    EXPECT_NE(text.find(R"("sid":"S1")"), std::string::npos);
}

TEST(TokenService, RefusesEveryAlteredToken) {
    TokenService tokens(Key);
    std::string token = tokens.Issue({.PlayerId = "P1", .SessionId = "S1", .Scope = "load"}, 1);
    std::string forgedPayload = TokenService::Base64UrlEncode(R"({"nameid":"P2","sid":"S1"})");
    std::size_t first = token.find('.');
    std::size_t last = token.rfind('.');
    // Keeps the first part and the signature of a real token and swaps only the claims, so the
    // signature no longer fits them.
    std::string otherPlayer = token.substr(0, first + 1) + forgedPayload + token.substr(last);
    std::string flippedSignature = token;
    flippedSignature.back() = flippedSignature.back() == 'A' ? 'B' : 'A';
    const std::string cases[] = {
        "",
        "a.b",
        "a.b.c.d",
        otherPlayer,
        flippedSignature,
        token + "x",
        TokenService(std::string(32, 'x')).Issue({.PlayerId = "P1", .SessionId = "S1", .Scope = {}}, 1),
    };
    for (const std::string& altered : cases) {
        EXPECT_FALSE(tokens.Verify(altered)) << altered;
    }
    // The untouched token still passes, so the refusals above come from the alterations.
    EXPECT_TRUE(tokens.Verify(token));
}

TEST(TokenService, Base64UrlHasNoPaddingAndRefusesStrayCharacters) {
    // FB FF splits into the bits 111110, 111111 and 1111 filled up with 00, that is 62, 63 and 60:
    // '-', '_' and '8'. Plain Base64 would write "+/8=".
    EXPECT_EQ(TokenService::Base64UrlEncode("\xfb\xff"), "-_8");
    EXPECT_EQ(TokenService::Base64UrlDecode("-_8"), "\xfb\xff");
    // Four characters make three bytes; the fifth alone carries six bits, too few for another
    // byte.
    EXPECT_FALSE(TokenService::Base64UrlDecode("abcde"));
    EXPECT_FALSE(TokenService::Base64UrlDecode("ab+c"));
}

TEST(TokenService, WantsALongKey) {
    EXPECT_THROW(TokenService(std::string(16, 'k')), std::invalid_argument);
}

}

}
