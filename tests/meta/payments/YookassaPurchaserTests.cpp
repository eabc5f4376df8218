#include "core/assets/ObjectFromResources.h"
#include "meta/payments/StorePlatform.h"
#include "meta/payments/YookassaConfig.h"
#include "meta/payments/YookassaPurchaser.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Only what building a request reads.
class RequestHandler final : public YookassaPurchaser::IHandler {
public:
    // No product is ever found, so the tests pass the product id and description to BuildRequest
    // themselves.
    Ref<IPurchaseProduct> Get(const Purchaser::ProductPredicate&) override { return nullptr; }
    std::vector<Purchaser::PendingPurchase> GetPendingPurchases() override { return {}; }
    void SetEmail(const std::string&) override {}
    void StartPurchase(const Purchaser::PendingPurchase&) override {}
    void CancelPurchase(const std::string&) override {}
    std::string Email() const override { return "ann@example.org"; }
    std::string PlayerId() override { return "p1"; }
    int32_t ReceiptVatCode() const override { return 0; }
    std::string RFMSegment() override { return {}; }
    int32_t PurchasesCount() override { return 0; }
    Handle<SceneObject> ShowPopup(const Handle<SceneObject>&) override { return {}; }
    void RegisterEmail(const std::string&, std::function<void(bool)>) override {}
    void HandleCompletedPurchase(const Ref<Purchaser::Purchase>&, bool) override {}
};

using YookassaTest = EngineTest;

// A store name decides alone, and the id is looked at only when the name is empty. It must then
// have hex groups of 8-4-4-4-12 in either letter case: without hyphens or one digit short it is
// refused. The last case has a good id, but the named store wins.
TEST_F(YookassaTest, PendingPaymentsAreKnownByStoreOrByAHyphenatedGuid) {
    const std::vector<std::pair<Purchaser::PendingPurchase, bool>> cases = {
        {{"A", "anything", "", 0, "Yookassa"}, true},
        {{"A", "2c5d9a1e-7f3b-4e2a-9c1d-0b8e6f4a3d21", "", 0, ""}, true},
        {{"A", "2C5D9A1E-7F3B-4E2A-9C1D-0B8E6F4A3D21", "", 0, ""}, true},
        {{"A", "2c5d9a1e7f3b4e2a9c1d0b8e6f4a3d21", "", 0, ""}, false},
        {{"A", "2c5d9a1e-7f3b-4e2a-9c1d-0b8e6f4a3d2", "", 0, ""}, false},
        {{"A", "2c5d9a1e-7f3b-4e2a-9c1d-0b8e6f4a3d21", "", 0, "Xsolla"}, false},
    };
    for (const auto& [pending, expected] : cases) {
        EXPECT_EQ(YookassaPurchaser::IsYookassaPending(pending), expected) << pending.TransactionId << pending.Store;
    }
}

// The header is the Base64 of the shop, a colon and the key. For "é" with no key that is the two
// bytes E9 3A, hence one padding sign; as UTF-8 it would be three bytes and need none.
TEST_F(YookassaTest, TheShopSignsWithBasicAuthenticationOfLatinOneBytes) {
    EXPECT_EQ(YookassaPurchaser::GetAuthenticateHeader("shop", "key"), "Basic c2hvcDprZXk=");
    // "é" is one byte in ISO-8859-1, not the two of UTF-8.
    EXPECT_EQ(YookassaPurchaser::GetAuthenticateHeader("é", ""), "Basic 6To=");
    // Outside Latin-1 ("ж", "€") and broken UTF-8 each stand as one "?".
    EXPECT_EQ(YookassaPurchaser::GetAuthenticateHeader("ж€", ""), "Basic Pz86");
    // The literal is split because a hex escape takes in every hex digit after it, so the b would
    // become part of the escape.
    EXPECT_EQ(YookassaPurchaser::GetAuthenticateHeader("a\xFF"
                                                       "b",
                                                       ""),
              "Basic YT9iOg==");
}

// The keys are compared as a list, so the order in which BuildRequest adds them is part of what is
// checked. The price comes from the tier: 5 gives 499.
TEST_F(YookassaTest, TheRequestCarriesTheReceiptInTheServicesFieldOrder) {
    const Ref<YookassaPurchaser> purchaser = New<YookassaPurchaser>(New<RequestHandler>());
    const Json request = purchaser->BuildRequest(5, "GemsPack", "Gems for ann", "ann@example.org", 1);
    EXPECT_EQ(request.Keys(), (std::vector<std::string>{"amount", "capture", "description", "merchant_customer_id",
                                                        "confirmation", "metadata", "receipt"}));
    EXPECT_EQ(request["amount"]["value"].AsText(), "499");
    EXPECT_EQ(request["metadata"]["user_id"].AsText(), "p1");
    EXPECT_EQ(request["metadata"]["tier"].AsInteger(), 5);
    const Json& item = request["receipt"]["items"].At(0);
    EXPECT_EQ(item["vat_code"].AsText(), "1");
    EXPECT_EQ(item["quantity"].AsText(), "1");
    EXPECT_EQ(item["payment_mode"].AsText(), "full_prepayment");
    EXPECT_EQ(request["receipt"]["customer"]["email"].AsText(), "ann@example.org");
    // A negative tier is the amount itself: -30 gives the text 30, and a hundredth of it, 0.3, as
    // the value.
    EXPECT_EQ(purchaser->GetPriceWithoutCurrency(-30), "30");
    EXPECT_DOUBLE_EQ(purchaser->GetPriceValue(-30), 0.3);
}

TEST_F(YookassaTest, ThePaymentPageReturnsToTheAddressOfTheDevice) {
    const Ref<YookassaConfig> config = ObjectFromResources<YookassaConfig>::Get();
    ASSERT_TRUE(config);
    // The asset is shared, so the address is kept here and put back at the end. The checks in
    // between do not stop the test on failure, so the restoring lines are still reached.
    const std::string iosAddress = config->RedirectUrlIOS;
    config->RedirectUrlIOS = "https://dustward.game/ios-payment-done";
    const Ref<YookassaPurchaser> purchaser = New<YookassaPurchaser>(New<RequestHandler>());
    // Builds a new request at each call, which shows that the platform is read then and not when
    // the purchaser is made.
    const auto returnUrl = [&purchaser] {
        return purchaser->BuildRequest(5, "GemsPack", "Gems", "ann@example.org", 1)["confirmation"]["return_url"]
            .AsText();
    };
    EXPECT_EQ(returnUrl(), config->RedirectUrl);
    StorePlatforms::SetStandIn(StorePlatform::IPhone);
    EXPECT_EQ(returnUrl(), "https://dustward.game/ios-payment-done");
    StorePlatforms::SetStandIn(StorePlatform::Android);
    EXPECT_EQ(returnUrl(), config->RedirectUrl);
    StorePlatforms::SetStandIn(std::nullopt);
    config->RedirectUrlIOS = iosAddress;
}

TEST_F(YookassaTest, ARestartForgetsTheStandInPlatform) {
    const StorePlatform built = StorePlatforms::Current();
    StorePlatforms::SetStandIn(built == StorePlatform::IPhone ? StorePlatform::Android : StorePlatform::IPhone);
    ASSERT_NE(StorePlatforms::Current(), built);
    Restart();
    EXPECT_EQ(StorePlatforms::Current(), built);
}

// Unknown fields are ignored, and the product and tier are lifted out of metadata. Text that is
// not JSON and JSON whose root is an array both give no reply at all.
TEST_F(YookassaTest, APaymentReplyIsReadForWhatTheGameNeeds) {
    const auto reply = YookassaPurchaser::PurchaseResponse::Parse(
        R"({"id":"x","status":"succeeded","paid":true,"confirmation":{"type":"redirect","confirmation_url":"http://h/p"},
            "metadata":{"user_id":"p1","product_id":"GemsPack","tier":5},"extra":1})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Status, "succeeded");
    EXPECT_EQ(reply->ConfirmationUrl, "http://h/p");
    EXPECT_EQ(reply->ProductId, "GemsPack");
    EXPECT_EQ(reply->Tier, 5);
    EXPECT_FALSE(YookassaPurchaser::PurchaseResponse::Parse("not json"));
    EXPECT_FALSE(YookassaPurchaser::PurchaseResponse::Parse("[1]"));
}

// A nested part of the wrong type costs only its own fields: the address and product stay empty
// and the tier 0, while the id beside them is still read.
TEST_F(YookassaTest, AReplyWhoseNestedPartsAreNoObjectsLeavesTheirFieldsEmpty) {
    const auto reply = YookassaPurchaser::PurchaseResponse::Parse(
        R"({"id":"x","status":"pending","confirmation":"https://h/p","metadata":7})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Id, "x");
    EXPECT_EQ(reply->ConfirmationUrl, "");
    EXPECT_EQ(reply->ProductId, "");
    EXPECT_EQ(reply->Tier, 0);
}

}
}
