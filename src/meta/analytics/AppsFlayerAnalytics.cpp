#include "meta/analytics/AppsFlayerAnalytics.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "platform/analytics/AnalyticsRecorder.h"

#include <algorithm>

namespace game {

DESCRIBE(AppsFlayerAnalytics, Component, IAnalyticService) {
    FIELD(Events).Optional();
    FIELD(DevKey).Optional();
    FIELD(AppId).Optional();
}

namespace {

constexpr const char* Service = "AppsFlyer";

bool IsOneOf(const std::string& store, std::initializer_list<const char*> stores) {
    return std::ranges::any_of(stores, [&](const char* name) { return store == name; });
}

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

void AppsFlayerAnalytics::Init() {
    AnalyticsRecorder::Record(Service, "Init", Json::MakeObject({{"DevKeySet", !DevKey.empty()}, {"AppId", AppId}}));
    AnalyticsRecorder::Record(Service, "WaitForCustomerUserId", true);
    ApplyConsent();
    // TODO(payments): the purchase connector and its validation listeners.
    AnalyticsRecorder::Record(Service, "Start", true);
    isStarted = true;
    // TODO(feature): uninstall measurement with the push token of FirebaseInit.
    Inited = true;
}

void AppsFlayerAnalytics::UpdateConsent() {
    if (Inited) {
        ApplyConsent();
    }
}

void AppsFlayerAnalytics::ApplyConsent() {
    const AnalyticsConsent consent = AnalyticsConsent::Current();
    const bool personalised = consent.HasDataConsent && !consent.IsChild;
    Json data = Json::MakeObject({{"SubjectToGdpr", consent.IsGdpr}});
    if (consent.IsGdpr) {
        data.Set("DataUsage", consent.HasDataConsent);
        data.Set("AdsPersonalization", personalised);
        data.Set("AdStorage", consent.HasDataConsent);
    }
    data.Set("SharingFilter", consent.AnonymousOnly() ? "all" : "");
    AnalyticsRecorder::Record(Service, "Consent", std::move(data));
}

void AppsFlayerAnalytics::SetUserId(const std::string& userId) {
    AnalyticsRecorder::Record(Service, "CustomerUserId", userId);
}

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

std::optional<std::pair<std::string, std::string>>
AppsFlayerAnalytics::CurrencyAndRevenue(const AnalyticsPurchaseInfo& purchase) {
    if (IsOneOf(purchase.Store, {"Yookassa", "Xsolla"})) {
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
    if (!revenue) {
        return;
    }
    Json values = Json::MakeObject({{"af_currency", revenue->first}, {"af_revenue", revenue->second}});
    values.Set("af_quantity", "1");
    values.Set("af_content_type", "category_a");
    values.Set("store", purchase.Store);
    if (purchase.PayoutValue > 0.0 || !purchase.PayoutCurrency.empty()) {
        values.Set("purchase_payout_value", NumberText(purchase.PayoutValue));
        values.Set("purchase_payout_currency", purchase.PayoutCurrency);
    }
    Json event = Json::MakeObject({{"Name", "af_purchase"}});
    event.Set("Values", std::move(values));
    AnalyticsRecorder::Record(Service, "Event", std::move(event));
}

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
