/*
 * Turns the game's analytics calls into records for the attribution service. Init records the
 * setup in order, then opens the way for later consent updates. Events pass a list of allowed
 * names, while purchases and ad revenue skip that list and have formats of their own. Callbacks
 * coming back from the service are written to the log record and forwarded as tech events through
 * the facade.
 */
#include "meta/analytics/AppsFlayerAnalytics.h"

#include "core/services/ApplicationConfig.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/AppsFlyerUninstall.h"
#include "platform/analytics/AnalyticsRecorder.h"

#include <algorithm>
#include <exception>

namespace game {

DESCRIBE(AppsFlayerAnalytics, Component, IAnalyticService) {
    FIELD(Events).Optional();
    FIELD(DevKey).Optional();
    FIELD(AppId).Optional();
}

namespace {

// The name used in the records. The facade's id for this service is spelled "AppsFlayer", so the
// two are not interchangeable.
constexpr const char* Service = "AppsFlyer";

bool IsOneOf(const std::string& store, std::initializer_list<const char*> stores) {
    return std::ranges::any_of(stores, [&](const char* name) { return store == name; });
}

// Text is returned as it is because Dump would put JSON quotes around it; a number such as 5
// becomes "5", and null becomes empty text.
std::string TextOf(const Json& value) {
    if (value.IsNull()) {
        return {};
    }
    if (value.IsText()) {
        return value.AsText();
    }
    return value.Dump();
}

std::string NumberText(double value) {
    return Format("{0}", value);
}

}

// Consent and the purchase connector are recorded before Start, so both are in place when the
// service starts. Inited is set last, which keeps UpdateConsent quiet until the whole sequence has
// run.
void AppsFlayerAnalytics::Init() {
    // Only whether a key is present goes into the record, not the key itself.
    AnalyticsRecorder::Record(Service, "Init", Json::MakeObject({{"DevKeySet", !DevKey.empty()}, {"AppId", AppId}}));
    AnalyticsRecorder::Record(Service, "WaitForCustomerUserId", true);
    ApplyConsent();
    // One flag drives both the service and the purchase connector, so the two are in sandbox mode
    // together.
    const bool sandbox = ApplicationConfig::IsDeveloper();
    AnalyticsRecorder::Record(Service, "Sandbox", sandbox);
    StartPurchaseConnector(sandbox);
    AnalyticsRecorder::Record(Service, "Start", true);
    isStarted = true;
    AppsFlyerUninstall::Register();
    Inited = true;
}

/// Purchases of the platform stores are logged by the connector itself, with their validation.
void AppsFlayerAnalytics::StartPurchaseConnector(bool sandbox) {
    AnalyticsRecorder::Record(Service, "PurchaseConnector",
                              Json::MakeObject({{"Store", "Google"},
                                                {"Sandbox", sandbox},
                                                {"StoreKitVersion", 2},
                                                {"AutoLogSubscriptions", true},
                                                {"AutoLogInApps", true},
                                                {"ValidationListeners", true}}));
}

void AppsFlayerAnalytics::WriteCallbackLog(const std::string& callback, const std::string& text) {
    AnalyticsRecorder::Record(Service, "Log", Json::MakeObject({{"Callback", callback}, {"Text", text}}));
}

void AppsFlayerAnalytics::OnConversionDataSuccess(const Json& conversionData) {
    WriteCallbackLog("onConversionDataSuccess", conversionData.Dump());
    Analytics::SendTechEvent("AF_onConversionDataSuccess", conversionData);
}

void AppsFlayerAnalytics::OnConversionDataFail(const std::string& error) {
    WriteCallbackLog("onConversionDataFail", error);
    Analytics::SendTechEvent("AF_onConversionDataFail", Json::MakeObject({{"Error", error}}));
}

void AppsFlayerAnalytics::OnAppOpenAttribution(const Json& attributionData) {
    WriteCallbackLog("onAppOpenAttribution", attributionData.Dump());
    Analytics::SendTechEvent("AF_onAppOpenAttribution", attributionData);
}

void AppsFlayerAnalytics::OnAppOpenAttributionFailure(const std::string& error) {
    WriteCallbackLog("onAppOpenAttributionFailure", error);
    Analytics::SendTechEvent("AF_onAppOpenAttributionFailure", Json::MakeObject({{"Error", error}}));
}

// The raw text is recorded before it is parsed, so a malformed answer still leaves a trace. The
// key checks at the end only choose a log line; the tech event has already gone out by then.
void AppsFlayerAnalytics::DidReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) {
    WriteCallbackLog("didReceivePurchaseRevenueValidationInfo", validationInfo);
    Log::Info("Purchase validation success: " + validationInfo);
    Json parsed;
    try {
        parsed = Json::Parse(validationInfo);
    } catch (const std::exception&) {
        // Unparsable text ends up as null and takes the same path as valid JSON that is not an
        // object: the event is sent without parameters.
        parsed = Json();
    }
    if (!parsed.IsObject()) {
        Analytics::SendTechEvent("AF_didReceivePurchaseRevenueValidationInfo");
        return;
    }
    Analytics::SendTechEvent("AF_didReceivePurchaseRevenueValidationInfo", parsed);
    if (parsed.Find("productPurchase")) {
        Log::Info("Android in-app purchase validated");
    } else if (parsed.Find("subscriptionPurchase")) {
        Log::Info("Android subscription validated");
    }
}

void AppsFlayerAnalytics::DidReceivePurchaseRevenueError(const std::string& error) {
    WriteCallbackLog("didReceivePurchaseRevenueError", error);
    Log::Error("Purchase validation error: " + error);
    Analytics::SendTechEvent("AF_didReceivePurchaseRevenueError", Json::MakeObject({{"Error", error}}));
}

// The version is passed as text and the two counts as numbers.
Json AppsFlayerAnalytics::PurchaseRevenueAdditionalParameters(bool storeKit2, int productCount, int transactionCount) {
    return Json::MakeObject({{"storekit_version", storeKit2 ? "2.0" : "1.0"},
                             {"product_count", productCount},
                             {"transaction_count", transactionCount}});
}

// A change before Init needs no handling here, because Init reads the current consent itself.
void AppsFlayerAnalytics::UpdateConsent() {
    if (Inited) {
        ApplyConsent();
    }
}

// Reads the consent afresh and records the full set each time. For a child under GDPR with data
// consent, DataUsage and AdStorage are true, AdsPersonalization is false and SharingFilter is
// "all".
void AppsFlayerAnalytics::ApplyConsent() {
    const AnalyticsConsent consent = AnalyticsConsent::Current();
    const bool personalised = consent.HasDataConsent && !consent.IsChild;
    Json data = Json::MakeObject({{"SubjectToGdpr", consent.IsGdpr}});
    // Outside GDPR these three answers are left out rather than recorded as false.
    if (consent.IsGdpr) {
        data.Set("DataUsage", consent.HasDataConsent);
        data.Set("AdsPersonalization", personalised);
        data.Set("AdStorage", consent.HasDataConsent);
    }
    // Set in every region, so a child or a player without data consent gets "all" outside GDPR
    // too.
    data.Set("SharingFilter", consent.AnonymousOnly() ? "all" : "");
    AnalyticsRecorder::Record(Service, "Consent", std::move(data));
}

void AppsFlayerAnalytics::SetUserId(const std::string& userId) {
    AnalyticsRecorder::Record(Service, "CustomerUserId", userId);
}

// The name must match an entry of Events exactly; with an empty list nothing passes. Parameter
// names are kept, and each value is turned into text.
void AppsFlayerAnalytics::SendEvent(const std::string& name, const Json& parameters) {
    if (std::ranges::find(Events, name) == Events.end()) {
        return;
    }
    Json values = Json::MakeObject();
    for (size_t index = 0; index < parameters.Size(); ++index) {
        values.Set(parameters.Keys()[index], TextOf(parameters.Items()[index]));
    }
    Json event = Json::MakeObject({{"Name", name}});
    event.Set("Values", std::move(values));
    AnalyticsRecorder::Record(Service, "Event", std::move(event));
}

// Stores fall into three groups by exact name, so "Xsolla" and "XsollaWeb" are handled
// differently: the first takes its amount from the tier in RUB, the second uses the purchase's own
// currency and price. Other stores give no value, which tells Purchase to send nothing.
std::optional<std::pair<std::string, std::string>>
AppsFlayerAnalytics::CurrencyAndRevenue(const AnalyticsPurchaseInfo& purchase) {
    if (IsOneOf(purchase.Store, {"Yookassa", "Xsolla"})) {
        // A tier of zero or more is multiplied by 100, while a negative one carries the amount
        // itself with its sign flipped: 5 gives "500" and -250 gives "250".
        const int hundredths = purchase.Tier >= 0 ? purchase.Tier * 100 : -purchase.Tier;
        return std::pair<std::string, std::string>{"RUB", std::to_string(hundredths)};
    }
    if (IsOneOf(purchase.Store, {"Samsung", "Huawei", "Amazon", "RuStore", "XsollaWeb"})) {
        return std::pair{purchase.Currency, NumberText(purchase.Price)};
    }
    return std::nullopt;
}

void AppsFlayerAnalytics::Purchase(const AnalyticsPurchaseInfo& purchase) {
    const auto revenue = CurrencyAndRevenue(purchase);
    // Stopping here keeps purchases that the connector logs by itself from being counted twice.
    if (!revenue) {
        return;
    }
    // The amounts are text, like the values in SendEvent, but the event is recorded directly, so
    // "af_purchase" need not be listed in Events.
    Json values = Json::MakeObject({{"af_currency", revenue->first}, {"af_revenue", revenue->second}});
    values.Set("af_quantity", "1");
    values.Set("af_content_type", "category_a");
    values.Set("store", purchase.Store);
    // The payout fields go together. Either a positive value or a currency is enough, so a payout
    // of 0 with a known currency is still sent.
    if (purchase.PayoutValue > 0.0 || !purchase.PayoutCurrency.empty()) {
        values.Set("purchase_payout_value", NumberText(purchase.PayoutValue));
        values.Set("purchase_payout_currency", purchase.PayoutCurrency);
    }
    Json event = Json::MakeObject({{"Name", "af_purchase"}});
    event.Set("Values", std::move(values));
    AnalyticsRecorder::Record(Service, "Event", std::move(event));
}

// Revenue stays a number here, unlike the text amounts of a purchase. The placement is sent by
// name and the ad unit by id.
void AppsFlayerAnalytics::AdsRevenue(const AnalyticsAdsRevenueInfo& revenue) {
    AnalyticsRecorder::Record(Service, "AdRevenue",
                              Json::MakeObject({{"Network", revenue.AdNetwork},
                                                {"Mediation", "AppLovinMax"},
                                                {"Currency", revenue.Currency},
                                                {"Revenue", revenue.Value},
                                                {"ad_unit", revenue.AdUnitId},
                                                {"ad_type", revenue.AdFormat},
                                                {"placement", revenue.AdPlacementName}}));
}

}
