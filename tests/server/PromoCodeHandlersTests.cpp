/*
 * Creates promo codes through the admin endpoint and redeems them as logged-in players. A code
 * keeps count of its uses over all players and of who used it, so the order of the calls matters.
 */
#include "ServerFixture.h"

namespace server {

namespace {

using PromoCodeTest = ServerFixture;

TEST_F(PromoCodeTest, ACodeRedeemsOncePerPlayerUpToItsLimit) {
    // Created in lower case with spaces around it and redeemed in three spellings: codes are
    // matched trimmed and without regard to case.
    Post("admin/promocode", {{"Code", " welcome "}, {"Name", "Welcome"}, {"RewardsJson", "{}"}, {"MaxUses", 2}});
    Player ann = Login("ann-device");
    Json first = PostJson("promocodes/redeem", {{"Code", "WELCOME"}}, ann.Token);
    EXPECT_EQ(first["Success"], true);
    EXPECT_EQ(first["RewardsJson"], "{}");
    EXPECT_EQ(first["PromoName"], "Welcome");
    // Ann's refused second try does not use up the limit of 2, so Bob still gets the last use and
    // Cat is the one turned away.
    EXPECT_EQ(PostJson("promocodes/redeem", {{"Code", "welcome"}}, ann.Token)["Error"], "code_already_used");

    Player bob = Login("bob-device");
    EXPECT_EQ(PostJson("promocodes/redeem", {{"Code", "Welcome"}}, bob.Token)["Success"], true);
    Player cat = Login("cat-device");
    EXPECT_EQ(PostJson("promocodes/redeem", {{"Code", "WELCOME"}}, cat.Token)["Error"], "code_limit_reached");
}

TEST_F(PromoCodeTest, RefusalsNameTheirReason) {
    Player ann = Login("ann-device");
    Player bob = Login("bob-device");
    Post("admin/promocode", {{"Code", "OFF"}, {"Active", false}});
    Post("admin/promocode", {{"Code", "OLD"}, {"Expires", 1}});
    Post("admin/promocode", {{"Code", "BOBS"}, {"PlayerId", bob.Id}});
    // Two spaces count as no code at all, hence empty_code and not invalid_code.
    const std::vector<std::pair<std::string, std::string>> cases = {{"  ", "empty_code"},
                                                                    {"NONE", "invalid_code"},
                                                                    {"OFF", "code_inactive"},
                                                                    {"OLD", "code_expired"},
                                                                    {"BOBS", "code_not_for_you"}};
    for (const auto& [code, error] : cases) {
        Json reply = PostJson("promocodes/redeem", {{"Code", code}}, ann.Token);
        EXPECT_EQ(reply["Success"], false) << code;
        EXPECT_EQ(reply["Error"], error) << code;
    }
    // Ann's refusal did not spend the code.
    EXPECT_EQ(PostJson("promocodes/redeem", {{"Code", "bobs"}}, bob.Token)["Success"], true);
}

}

}
