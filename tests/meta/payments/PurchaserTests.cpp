/*
 * Checks how the static Purchaser routes prices and purchases between an installed back-end and
 * the web-shop balance hooks, and how it behaves with neither. ScriptedBackEnd raises the events
 * and answers within the call, so the tests can check results right after Buy without running
 * frames. The back-end, hooks and event lists are static, and each test installs what it needs
 * before it buys. The last tests cover the product defaults and the records built for analytics.
 */
#include "meta/payments/AnalyticsPurchase.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/Purchaser.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A back-end that answers at once with a purchase of what it was asked for.
class ScriptedBackEnd final : public Purchaser::IImplementation {
public:
    std::string StoreName;
    bool Initializing = false;
    int Purchases = 0;

    explicit ScriptedBackEnd(std::string name) : StoreName(std::move(name)) {}

    std::string Name() const override { return StoreName; }
    bool IsInitializing() const override { return Initializing; }
    std::string GetPrice(int32_t tier) override { return StoreName + " " + std::to_string(tier); }
    // Ten per tier, so tier 5 is worth 50.0, a number that cannot be confused with the tier itself
    // or with a coin price.
    double GetPriceValue(int32_t tier) override { return tier * 10.0; }
    std::string GetIsoCurrencyCode() override { return "EUR"; }
    void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
             Purchaser::CompletePurchase completePurchase) override {
        ++Purchases;
        // The order is start event, completed event, then the buyer's callback, all before Buy
        // returns. Listeners therefore have to be added before the purchase.
        Purchaser::NotifyPurchaseStarted();
        auto purchase = New<Purchaser::Purchase>();
        purchase->Id = product->Id();
        purchase->Tier = tier;
        purchase->Payload = payload;
        purchase->Store = StoreName;
        Purchaser::NotifyPurchaseCompleted(purchase, PurchaseErrorCode::None);
        completePurchase(purchase);
    }
    void CheckPendingPurchases(Callback onCompleted) override { onCompleted(); }
    std::string TermsUrl() override { return "terms"; }
    std::string PrivacyUrl() override { return "privacy"; }
    Ref<IPurchaseProduct> GetProduct(const Purchaser::ProductPredicate&) override { return nullptr; }
};

class Gems final : public IPurchaseProduct {
public:
    std::string Id() const override { return "GemsPack"; }
    std::string ProductDescription() const override { return "A pile of gems"; }
};

using PurchaserTest = EngineTest;

/// A web-shop balance of 20 whole units, which the hooks pay from.
void InstallWebShopBalance(int& spent) {
    // The lower bound sends negative tiers such as -30 to the back-end, and tiers above 20 are not
    // covered either.
    Purchaser::CanAffordWithXCoin() = [](int32_t tier) { return tier > 0 && tier <= 20; };
    Purchaser::FormatXCoinPrice() = [](int32_t tier) { return std::to_string(tier) + " coins"; };
    // The hook holds a reference to the caller's counter, which must outlive the last purchase
    // made through it.
    Purchaser::BuyWithXCoin() = [&spent](Ref<IPurchaseProduct>, std::string, int32_t tier,
                                         Purchaser::CompletePurchase complete) {
        spent += tier;
        // This route answers with a null purchase, so its callers can count answers but cannot
        // read an id or a tier.
        complete(nullptr);
    };
}

TEST_F(PurchaserTest, FirstBackEndStaysUnlessForced) {
    // Before a back-end is set the purchaser reports itself as initializing, under an empty store
    // name.
    EXPECT_TRUE(Purchaser::IsInitializing());
    EXPECT_EQ(Purchaser::GetStoreName(), "");
    Purchaser::SetImplementation(New<ScriptedBackEnd>("Router"), false);
    // Without the force flag the second call changes nothing; with it, as below, the new back-end
    // replaces the old one.
    Purchaser::SetImplementation(New<ScriptedBackEnd>("Store"), false);
    EXPECT_EQ(Purchaser::GetStoreName(), "Router");
    EXPECT_FALSE(Purchaser::IsInitializing());
    Purchaser::SetImplementation(New<ScriptedBackEnd>("Store"), true);
    EXPECT_EQ(Purchaser::GetStoreName(), "Store");
    EXPECT_EQ(Purchaser::GetIsoCurrencyCode(), "EUR");
}

TEST_F(PurchaserTest, WebShopBalancePaysTheTiersItCoversAndShowsTheirPrice) {
    auto backEnd = New<ScriptedBackEnd>("Router");
    Purchaser::SetImplementation(backEnd, false);
    int spent = 0;
    InstallWebShopBalance(spent);

    EXPECT_EQ(Purchaser::GetPrice(5), "5 coins");
    EXPECT_EQ(Purchaser::GetPriceSum(5), "5 coins");
    EXPECT_EQ(Purchaser::GetPrice(-30), "Router -30");
    // The numeric value still comes from the back-end even when coins cover the tier: 5 * 10.0 =
    // 50.
    EXPECT_DOUBLE_EQ(Purchaser::GetPriceValue(5), 50.0);

    int answers = 0;
    Purchaser::Buy(New<Gems>(), "p", 5, [&answers](const Ref<Purchaser::Purchase>&) { return ++answers > 0; });
    EXPECT_EQ(spent, 5);
    EXPECT_EQ(backEnd->Purchases, 0);
    // Tier -30 fails the affordability hook, so the back-end sells it and the coins spent stay at
    // 5. The counter reaches 2 because each route answers once.
    Purchaser::Buy(New<Gems>(), "p", -30, [&answers](const Ref<Purchaser::Purchase>&) { return ++answers > 0; });
    EXPECT_EQ(backEnd->Purchases, 1);
    EXPECT_EQ(answers, 2);
}

TEST_F(PurchaserTest, BackEndPurchaseRaisesTheEventsAndAnswersOnce) {
    Purchaser::SetImplementation(New<ScriptedBackEnd>("Router"), false);
    int started = 0;
    std::vector<PurchaseErrorCode> completed;
    Purchaser::OnPurchaseStarted().Add([&started] { ++started; });
    Purchaser::OnPurchaseCompleted().Add(
        [&completed](const Ref<Purchaser::Purchase>&, PurchaseErrorCode code) { completed.push_back(code); });

    std::vector<std::string> granted;
    Purchaser::Buy(New<Gems>(), "gift", 3, [&granted](const Ref<Purchaser::Purchase>& purchase) {
        granted.push_back(purchase->Id + "/" + purchase->Payload + "/" + std::to_string(purchase->Tier));
        return true;
    });
    EXPECT_EQ(started, 1);
    // Comparing the whole list, not just its last entry, also catches a completion raised twice.
    EXPECT_EQ(completed, std::vector<PurchaseErrorCode>{PurchaseErrorCode::None});
    EXPECT_EQ(granted, std::vector<std::string>{"GemsPack/gift/3"});
}

TEST_F(PurchaserTest, WithoutBackEndThePurchaseFailsOnceAndPendingChecksWait) {
    bool answered = false;
    // Starts out non-null, so the check below proves that the callback was handed a null purchase
    // rather than never having written here.
    Ref<Purchaser::Purchase> received = New<Purchaser::Purchase>();
    Purchaser::Buy(New<Gems>(), "", 3, [&](const Ref<Purchaser::Purchase>& purchase) {
        answered = true;
        received = purchase;
        return true;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(received);
    EXPECT_TRUE(TakeError("before any purchase back-end"));

    bool checked = false;
    // With no back-end to ask, the callback is not run during the call, unlike a purchase, which
    // is answered with a failure straight away.
    Purchaser::CheckPendingPurchases([&checked] { checked = true; });
    EXPECT_FALSE(checked);
    EXPECT_EQ(Purchaser::GetPrice(3), "");
    EXPECT_DOUBLE_EQ(Purchaser::GetPriceValue(3), 0.0);
}

TEST_F(PurchaserTest, TimeoutEventHandsOverTheCancelAction) {
    bool cancelled = false;
    // The listener runs the action it is handed, so the flag shows that the very action given to
    // the notification reached it.
    Purchaser::OnPurchaseTimeout().Add([](const Callback& cancel) { cancel(); });
    Purchaser::NotifyPurchaseTimeout([&cancelled] { cancelled = true; });
    EXPECT_TRUE(cancelled);
}

TEST_F(PurchaserTest, ProductWithoutItsOwnGrantLogsAndGrantsNothing) {
    Gems product;
    product.CompleteUnhandledPurchase(Purchaser::Purchase());
    EXPECT_TRUE(TakeError("TODO"));
    // Gems overrides neither analytics method, so the base class answers: the product's own id,
    // whatever the argument, and empty details.
    EXPECT_EQ(product.GetAnalyticsId("x"), "GemsPack");
    EXPECT_EQ(product.GetAnalyticsIdDetails("x"), "");
}

TEST_F(PurchaserTest, AnalyticsRecordTakesTheProductIds) {
    Purchaser::Purchase purchase;
    purchase.Id = "GemsPack";
    purchase.Tier = 5;
    purchase.TransactionId = "order-1";
    AnalyticsPurchaseInfo record = AnalyticsPurchaseInfo::From(purchase);
    EXPECT_EQ(record.Id, "GemsPack");
    EXPECT_EQ(record.TransactionId, "order-1");
    EXPECT_EQ(record.IdDetails, "");
    record.IdDetails = "old";
    // With a null product the id taken from the purchase stays, while the old details are
    // overwritten.
    AnalyticsPurchaseInfoExtensions::SetIdsFromProduct(record, nullptr, "");
    EXPECT_EQ(record.Id, "GemsPack");
    EXPECT_EQ(record.IdDetails, "");
}

TEST_F(PurchaserTest, PurchaseCashEventReportsCentTiersAsFractions) {
    // A negative tier is a price in cents, so -30 is reported as 30 / 100 = 0.3; a positive tier
    // is reported as it stands.
    EXPECT_FLOAT_EQ(AnalyticsPurchase::ReportedPrice(-30), 0.3f);
    EXPECT_FLOAT_EQ(AnalyticsPurchase::ReportedPrice(5), 5.0f);
    // The dump is compared as text, so the order of the keys counts too. Empty details leave out
    // the IdDetails key.
    const Json withCount = AnalyticsPurchase::PurchaseCashParameters("Id", "", 5, "p", "whale", 3, "Router");
    EXPECT_EQ(
        withCount.Dump(),
        R"({"Id":"Id","Tier":5,"Price":5.0,"Payload":"p","RFM_segment":"whale","AmountOfPurchase":3,"Store":"Router"})");
    // A missing count leaves out AmountOfPurchase. The price prints as 0.30000001192092896 because
    // the float 0.3 is widened to a double.
    const Json withDetails = AnalyticsPurchase::PurchaseCashParameters("Id", "d", -30, "", "", std::nullopt, "S");
    EXPECT_EQ(
        withDetails.Dump(),
        R"({"Id":"Id","Tier":-30,"Price":0.30000001192092896,"Payload":"","RFM_segment":"","Store":"S","IdDetails":"d"})");
}

}
}
