/*
 * Exercises three ways of paying: an order settled on the pay page the server itself serves, a
 * store receipt sent for validation, and a web shop currency that an administrator credits and the
 * player spends. Each test logs players in, acts through the endpoints and then reads the state
 * back, often as a second player or after a restart. That way ownership and storage are checked
 * along with the plain result.
 */
#include "HubTestClient.h"
#include "ServerFixture.h"

namespace server {

namespace {

using PurchaseTest = ServerFixture;

/// The path and query of the pay-page address, as a browser would ask for it.
std::string PagePath(const std::string& url) {
    return url.substr(url.find("/pay/station") + 1);
}

TEST_F(PurchaseTest, AnOrderFollowsWhatThePayPagePressed) {
    Player ann = Login("ann-device");
    // The description carries markup so that the page can be checked for escaping it.
    Json order = PostJson("xsolla/token",
                          {{"InGameProductId", "GemsPack1"},
                           {"ProductId", "GemsPack1"},
                           {"Payload", "p"},
                           {"Tier", 5},
                           {"Description", "<b>Gems</b>"}},
                          ann.Token);
    ASSERT_EQ(order["Error"], "");
    const std::string url = order["PayStationUrl"];
    EXPECT_EQ(url.rfind("http://", 0), 0u);
    EXPECT_EQ(PostJson("xsolla/status", {{"OrderId", order["OrderId"]}}, ann.Token)["Status"], "Created");

    TestReply page = Send(PagePath(url), "", {.Method = "GET"});
    EXPECT_NE(page.Body.find("id=\"pay\""), std::string::npos);
    EXPECT_NE(page.Body.find("&lt;b&gt;Gems"), std::string::npos);
    // The price of tier 5, the same 499 that a coin spend of that tier takes in a later test.
    EXPECT_NE(page.Body.find("499"), std::string::npos);

    // Sent without Ann's login token: the page's address alone is enough to settle the order.
    EXPECT_EQ(Send(PagePath(url) + "&action=pay", "", {}).Status, 200);
    Json status = PostJson("xsolla/status", {{"OrderId", order["OrderId"]}}, ann.Token);
    EXPECT_EQ(status["Status"], "Paid");
    EXPECT_EQ(status["TransactionId"], order["OrderId"]);
    EXPECT_EQ(status["InGameProductId"], "GemsPack1");
    EXPECT_EQ(status["Tier"], 5);

    // A paid order stays paid; another player does not see it; a wrong token changes nothing.
    Send(PagePath(url) + "&action=cancel", "", {});
    EXPECT_EQ(PostJson("xsolla/status", {{"OrderId", order["OrderId"]}}, ann.Token)["Status"], "Paid");
    Player bob = Login("bob-device");
    EXPECT_EQ(PostJson("xsolla/status", {{"OrderId", order["OrderId"]}}, bob.Token)["Status"], "NotFound");
    std::string forged = "pay/station?order=" + order["OrderId"].get<std::string>() + "&token=00&action=cancel";
    EXPECT_EQ(Send(forged, "", {}).Status, 400);
}

TEST_F(PurchaseTest, CancelOnThePayPageCancelsTheOrderAcrossARestart) {
    Player ann = Login("ann-device");
    Json order = PostJson("xsolla/token", {{"InGameProductId", "GemsPack1"}, {"Tier", 2}}, ann.Token);
    Send(PagePath(order["PayStationUrl"]) + "&action=cancel", "", {});
    // After the restart the cancelled state can only come from what the server stored.
    Restart();
    EXPECT_EQ(PostJson("xsolla/status", {{"OrderId", order["OrderId"]}}, ann.Token)["Status"], "Canceled");
    EXPECT_EQ(PostJson("xsolla/token", {{"InGameProductId", ""}, {"Tier", 2}}, ann.Token)["Error"], "InvalidProduct");
}

TEST_F(PurchaseTest, ValidationRefusesAMissingReceiptAndAReceiptOfAnotherPlayer) {
    Player ann = Login("ann-device");
    Player bob = Login("bob-device");
    Json receipt = {
        {"ProductId", "com.tamvu.t5"}, {"TransactionId", "T1"}, {"ReceiptData", "{}"}, {"Platform", "RuStore"}};
    // The whole reply is compared, so a field added to it would fail here.
    EXPECT_EQ(PostJson("purchases/start", {{"InGameProductId", "GemsPack1"}, {"TransactionId", "O1"}}, ann.Token),
              Json({{"Suspect", ""}, {"Error", ""}}));
    EXPECT_EQ(PostJson("purchases/start", {{"InGameProductId", ""}, {"TransactionId", "O1"}}, ann.Token)["Error"],
              "MissingProduct");
    EXPECT_EQ(PostJson("purchases/validate", receipt, ann.Token)["Error"], "");
    // The owner may validate the same receipt again, for instance after a lost reply; only the
    // same transaction from another player is a duplicate.
    EXPECT_EQ(PostJson("purchases/validate", receipt, ann.Token)["Error"], "");
    EXPECT_EQ(PostJson("purchases/validate", receipt, bob.Token)["Error"], "DuplicateTransaction");
    Json empty = receipt;
    // T1 is already known as Ann's, yet an empty receipt is still refused.
    empty["ReceiptData"] = "";
    EXPECT_EQ(PostJson("purchases/validate", empty, ann.Token)["Error"], "InvalidReceipt");
}

TEST_F(PurchaseTest, TheWebShopCurrencyIsCreditedSpentReportedAndPushed) {
    Player ann = Login("ann-device");
    // Connected before the credit, so that there is a listener when the balance change is pushed.
    HubTestClient hub(Port(), "access_token=" + ann.Token);
    ASSERT_TRUE(hub.Connected());
    Json credit = PostJson("admin/xcoin", {{"PlayerId", ann.Id},
                                           {"XCoin", 600},
                                           {"ProductId", "xcoin600"},
                                           {"Amount", 600.0},
                                           {"Currency", "RUB"},
                                           {"Tier", 6}});
    EXPECT_EQ(credit["Balance"], 600);
    EXPECT_TRUE(hub.WaitFor(1, "XCoinBalanceChanged", std::chrono::seconds(5)));

    Json balance = PostJson("xcoin/balance", Json::object(), ann.Token);
    EXPECT_EQ(balance["Balance"], 600);
    ASSERT_EQ(balance["Purchases"].size(), 1u);
    EXPECT_EQ(balance["Purchases"][0]["XCoin"], 600);

    // Uses Post and not PostJson because the reply's header is checked as well as its body.
    TestReply flagged = Post("xcoin/spend", {{"InGameProductId", "GemsPack1"}, {"Tier", 5}}, ann.Token);
    EXPECT_EQ(flagged.Header("X-Env-R"), "xcoin") << "an unreported order asks the game to refresh";
    Json spent = flagged.BodyJson();
    EXPECT_EQ(spent["Ok"], true);
    EXPECT_EQ(spent["Spent"], 499);
    // 600 credited less 499 for tier 5 leaves 101, which is too little for the second spend below.
    EXPECT_EQ(spent["Balance"], 101);
    EXPECT_FALSE(spent["TransactionId"].get<std::string>().empty());
    Json refused = PostJson("xcoin/spend", {{"InGameProductId", "GemsPack1"}, {"Tier", 5}}, ann.Token);
    EXPECT_EQ(refused["Ok"], false);
    EXPECT_EQ(refused["Error"], "NotEnoughXCoin");
    EXPECT_EQ(PostJson("xcoin/spend", {{"Tier", -30}}, ann.Token)["Error"], "InvalidTier");

    // Reporting an order takes it off the Purchases list and so ends the refresh header, but
    // leaves the balance as it is. The restart shows that both facts are stored.
    PostJson("xcoin/purchasesreported", {{"OrderIds", {balance["Purchases"][0]["OrderId"]}}}, ann.Token);
    Restart();
    Json after = PostJson("xcoin/balance", Json::object(), ann.Token);
    EXPECT_EQ(after["Balance"], 101);
    EXPECT_EQ(after["Purchases"], Json::array());
    EXPECT_EQ(Post("xsolla/status", {{"OrderId", "none"}}, ann.Token).Header("X-Env-R"), "");
}

TEST_F(PurchaseTest, ASpendSentAgainUnderItsIdIsAnsweredAsTheFirstTimeAndSpendsOnce) {
    Player ann = Login("ann-device");
    PostJson("admin/xcoin", {{"PlayerId", ann.Id}, {"XCoin", 600}, {"ProductId", "xcoin600"}, {"Tier", 6}});
    // The game picks the SpendId itself, and it comes back as the TransactionId; that is what lets
    // the server recognise a repeat.
    const Json spend = {{"InGameProductId", "GemsPack1"}, {"Tier", 5}, {"SpendId", "xcoin_ann1"}};
    Json first = PostJson("xcoin/spend", spend, ann.Token);
    EXPECT_EQ(first["Ok"], true);
    EXPECT_EQ(first["TransactionId"], "xcoin_ann1");
    EXPECT_EQ(first["Balance"], 101);

    // The answer was lost; the game asks again, also after the server restarted.
    Restart();
    Json again = PostJson("xcoin/spend", spend, ann.Token);
    // Equality covers the whole reply, including Balance; a second charge would have been refused,
    // since 101 does not cover 499.
    EXPECT_EQ(again, first);
    EXPECT_EQ(PostJson("xcoin/balance", Json::object(), ann.Token)["Balance"], 101);

    // A refusal is kept as well: coins that arrive later do not turn an old refused spend into a purchase.
    const Json refusedSpend = {{"InGameProductId", "GemsPack1"}, {"Tier", 5}, {"SpendId", "xcoin_ann2"}};
    EXPECT_EQ(PostJson("xcoin/spend", refusedSpend, ann.Token)["Error"], "NotEnoughXCoin");
    PostJson("admin/xcoin", {{"PlayerId", ann.Id}, {"XCoin", 600}, {"ProductId", "xcoin600"}, {"Tier", 6}});
    Json stillRefused = PostJson("xcoin/spend", refusedSpend, ann.Token);
    EXPECT_EQ(stillRefused["Ok"], false);
    EXPECT_EQ(stillRefused["Error"], "NotEnoughXCoin");
    // 101 + 600 = 701 would now pay for the tier. The refusal is the stored one, but the balance
    // beside it is the current one.
    EXPECT_EQ(stillRefused["Balance"], 701);

    // Another player's id spends nothing of his and tells nothing of hers.
    Player bob = Login("bob-device");
    PostJson("admin/xcoin", {{"PlayerId", bob.Id}, {"XCoin", 600}, {"ProductId", "xcoin600"}, {"Tier", 6}});
    // Bob's 600 coins would cover the price, so the id is the only ground for refusing him.
    Json taken = PostJson("xcoin/spend", spend, bob.Token);
    EXPECT_EQ(taken["Ok"], false);
    EXPECT_EQ(taken["Error"], "DuplicateTransaction");
    EXPECT_EQ(taken["Spent"], 0);
    EXPECT_EQ(PostJson("xcoin/balance", Json::object(), bob.Token)["Balance"], 600);

    // Ids with a space or a quote, or 65 letters long, are turned down as bad requests and not as
    // failed spends.
    for (const std::string& bad : {std::string("has space"), std::string("quote'"), std::string(65, 'a')}) {
        Json body = spend;
        body["SpendId"] = bad;
        EXPECT_EQ(Post("xcoin/spend", body, ann.Token).Status, 400) << bad;
    }
}

}

}
