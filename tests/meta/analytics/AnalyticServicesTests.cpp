/*
 * Checks how purchases and event parameters are reshaped for Amplitude, AppsFlyer and Firebase.
 * The price and parameter conversions are static functions compared directly with expected values.
 * Attribution events are read back from AnalyticsRecorder, and the purchase validation callbacks
 * are judged by the log lines they leave.
 */
#include "meta/analytics/AmplitudeAnalytics.h"
#include "meta/analytics/AppsFlayerAnalytics.h"
#include "meta/analytics/FirebaseAnalytics.h"
#include "platform/analytics/AnalyticsRecorder.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AnalyticServicesTest, PricesAreReadFromTheTierAsEachServiceExpects) {
    struct Case {
        const char* Store;
        int Tier;
        double Price;
        double AmplitudePrice;
        std::optional<std::string> Revenue;
    };
    // A positive tier counts whole units and a negative one hundredths: 499 gives 499.0, and -199
    // gives 1.99. Revenue is text in hundredths for the first two stores ("49900", "199"), the
    // price itself for RuStore, and absent for GooglePlay.
    const Case cases[] = {
        {"Yookassa", 499, 0.0, 499.0, "49900"},
        {"Xsolla", -199, 0.0, 1.99, "199"},
        {"RuStore", 149, 149.5, 149.0, "149.5"},
        {"GooglePlay", 99, 0.99, 99.0, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Store);
        const AnalyticsPurchaseInfo purchase{
            .Tier = test.Tier, .Price = test.Price, .Currency = "RUB", .Store = test.Store};
        // PriceOf sees the tier alone, which is why the RuStore row expects 149.0 although its
        // price is 149.5.
        EXPECT_DOUBLE_EQ(AmplitudeAnalytics::PriceOf(test.Tier), test.AmplitudePrice);
        const auto revenue = AppsFlayerAnalytics::CurrencyAndRevenue(purchase);
        EXPECT_EQ(revenue ? std::optional(revenue->second) : std::nullopt, test.Revenue);
    }
}

TEST(AnalyticServicesTest, AttributionHearsOnlyItsListedEventsWithTheirValuesAsText) {
    AnalyticsRecorder::Clear();
    AppsFlayerAnalytics service;
    // Events is a list of admitted names, so LevelStart is dropped. For the admitted event numbers
    // become text and null becomes an empty string.
    service.Events = {"af_level_achieved"};
    service.SendEvent("LevelStart", Json::MakeObject({{"Level", 3}}));
    service.SendEvent("af_level_achieved", Json::MakeObject({{"Level", 3}, {"Hero", "Rook"}, {"None", nullptr}}));
    // A fatal check, because calling back() on an empty list would be undefined.
    ASSERT_EQ(AnalyticsRecorder::Recent().size(), 1u);
    EXPECT_EQ(AnalyticsRecorder::Recent().back().Data["Values"].Dump(), R"({"Level":"3","Hero":"Rook","None":""})");
}

TEST(AnalyticServicesTest, FirebaseKeepsWholeNumbersAndFractionsAndWritesTheRestAsText) {
    const Json typed = FirebaseAnalytics::TypedParameters(Json::MakeObject({{"Count", 3},
                                                                            {"Share", 1.5},
                                                                            {"Big", int64_t{5000000000}},
                                                                            {"Flag", true},
                                                                            {"Name", "Rook"},
                                                                            {"None", nullptr}}));
    // 5000000000 is a whole number but is above 2147483647, the 32-bit limit, so it goes out as
    // text. Booleans become text too, and null becomes an empty string.
    EXPECT_EQ(typed.Dump(), R"({"Count":3,"Share":1.5,"Big":"5000000000","Flag":"true","Name":"Rook","None":""})");
}

}
}

namespace game {
namespace {

class AppsFlyerCallbacksTest : public EngineTest {};

TEST_F(AppsFlyerCallbacksTest, PurchaseValidationTellsInAppsFromSubscriptions) {
    AppsFlayerAnalytics attribution;
    // The top-level key decides the kind: productPurchase means an in-app purchase and
    // subscriptionPurchase a subscription, even with an empty object. Input that does not parse is
    // logged as it came.
    attribution.DidReceivePurchaseRevenueValidationInfo(R"({"productPurchase":{"orderId":"1"}})");
    EXPECT_TRUE(WasLogged("Android in-app purchase validated"));
    attribution.DidReceivePurchaseRevenueValidationInfo(R"({"subscriptionPurchase":{}})");
    EXPECT_TRUE(WasLogged("Android subscription validated"));
    attribution.DidReceivePurchaseRevenueValidationInfo("not json");
    EXPECT_TRUE(WasLogged("Purchase validation success: not json"));
    attribution.DidReceivePurchaseRevenueError("expired");
    EXPECT_TRUE(TakeError("Purchase validation error: expired"));
    // The flag true is written as the version text "2.0", while the two counts pass through as
    // numbers.
    EXPECT_EQ(AppsFlayerAnalytics::PurchaseRevenueAdditionalParameters(true, 2, 3).Dump(),
              R"({"storekit_version":"2.0","product_count":2,"transaction_count":3})");
}

}
}
