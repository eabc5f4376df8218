/*
 * Checks the card payment endpoints from both sides: as the shop, which creates payments and asks
 * for their status with a signed header, and as the buyer, whose page decides the outcome. Create
 * posts a body made by Payment, the reply carries a confirmation URL, PagePath turns that into a
 * path for Send, and Status reads back what the page did. The shop id and secret live in
 * process-wide environment variables, so the fixture sets them before a test and removes them
 * afterwards.
 */
#include "ServerFixture.h"

#include "engine/storage/Base64.h"

#include <cstdlib>

namespace server {

namespace {

/// The card service with a shop set up in the environment, as the game and the server of a run share it.
class CardPaymentTest : public ServerFixture {
protected:
    CardPaymentTest() {
        setenv("DUSTWARD_CARD_SHOP_ID", "shop-1", 1);
        setenv("DUSTWARD_CARD_SHOP_SECRET", "s3cret", 1);
    }
    ~CardPaymentTest() override {
        unsetenv("DUSTWARD_CARD_SHOP_ID");
        unsetenv("DUSTWARD_CARD_SHOP_SECRET");
    }

    static std::string Authorisation(const std::string& secret = "s3cret") {
        return "Basic " + engine::Base64::Encode("shop-1:" + secret);
    }

    // Posting twice with one key must give one payment, so a test that wants a separate payment
    // has to pass a key of its own.
    TestReply Create(const Json& body, const std::string& key, const std::string& secret = "s3cret") {
        return Send("v3/payments", body.dump(),
                    {.Headers = {{"Authorization", Authorisation(secret)}, {"Idempotence-Key", key}}});
    }

    TestReply Status(const std::string& id, const std::string& secret = "s3cret") {
        return Send("v3/payments/" + id, "",
                    {.Method = "GET", .Headers = {{"Authorization", Authorisation(secret)}, {"Idempotence-Key", "k"}}});
    }

    static Json Payment(const std::string& email) {
        return {{"amount", {{"value", "499"}, {"currency", "RUB"}}},
                {"capture", true},
                {"description", "<Gems> for " + email},
                {"confirmation", {{"type", "redirect"}, {"return_url", "https://example.org/done"}}},
                {"metadata", {{"user_id", "p1"}, {"product_id", "GemsPack1"}, {"tier", 5}}},
                {"receipt", {{"customer", {{"email", email}}}, {"items", Json::array()}}}};
    }

    // Drops everything before the path and its leading slash, since Send takes paths such as
    // card/pay. The query with the payment id and the token stays on.
    static std::string PagePath(const std::string& url) { return url.substr(url.find("/card/pay") + 1); }
};

TEST_F(CardPaymentTest, APaymentFollowsWhatItsPagePressed) {
    TestReply created = Create(Payment("ann@example.org"), "key-1");
    ASSERT_EQ(created.Status, 200) << created.Body;
    Json payment = created.BodyJson();
    EXPECT_EQ(payment["status"], "pending");
    EXPECT_EQ(payment["metadata"]["product_id"], "GemsPack1");
    EXPECT_EQ(payment["metadata"]["tier"], 5);
    const std::string id = payment["id"];
    EXPECT_EQ(id.size(), 36u);
    const std::string url = payment["confirmation"]["confirmation_url"];
    EXPECT_EQ(url.rfind("http://", 0), 0u);

    // The same key gives the same payment, as a repeated request after a lost answer must.
    EXPECT_EQ(Create(Payment("ann@example.org"), "key-1").BodyJson()["id"], id);

    TestReply page = Send(PagePath(url), "", {.Method = "GET"});
    EXPECT_NE(page.Body.find("id=\"pay\""), std::string::npos);
    // The description is sent with angle brackets, which must reach the page escaped, or a product
    // text could change the page's markup.
    EXPECT_NE(page.Body.find("&lt;Gems&gt;"), std::string::npos);
    EXPECT_EQ(Send(PagePath(url) + "&action=pay", "", {}).Status, 200);
    EXPECT_EQ(Status(id).BodyJson()["status"], "succeeded");
    // Paid stays paid; a forged token changes nothing.
    Send(PagePath(url) + "&action=cancel", "", {});
    EXPECT_EQ(Send("card/pay?payment=" + id + "&token=00&action=cancel", "", {}).Status, 400);
    Restart();
    EXPECT_EQ(Status(id).BodyJson()["status"], "succeeded");
}

TEST_F(CardPaymentTest, CancelOnThePageCancelsAndAnUnknownPaymentIsNotFound) {
    const std::string url = Create(Payment("bob@example.org"), "key-2").BodyJson()["confirmation"]["confirmation_url"];
    Send(PagePath(url) + "&action=cancel", "", {});
    // Skips the 8 characters of "payment=" and takes 36, the id length that the first test checks.
    const std::string id = url.substr(url.find("payment=") + 8, 36);
    EXPECT_EQ(Status(id).BodyJson()["status"], "canceled");
    EXPECT_EQ(Status("00000000-0000-0000-0000-000000000000").Status, 404);
}

TEST_F(CardPaymentTest, TheShopMustSignAndTheReceiptNeedsAnEmail) {
    EXPECT_EQ(Create(Payment("ann@example.org"), "key-3", "wrong").Status, 401);
    TestReply noEmail = Create(Payment(""), "key-4");
    EXPECT_EQ(noEmail.Status, 400);
    EXPECT_NE(noEmail.Body.find("receipt.customer.email"), std::string::npos);
    // The variable goes away while the server runs, and the request carries an empty secret to
    // match. It must still be refused: a missing secret is not an empty password.
    unsetenv("DUSTWARD_CARD_SHOP_SECRET");
    EXPECT_EQ(Create(Payment("ann@example.org"), "key-5", "").Status, 401);
}

}

}
