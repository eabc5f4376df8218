/*
 * Turns analytics calls into records written to AnalyticsRecorder under one service name. Start
 * writes the server, the session setting, the consent and the init record in that order; Init runs
 * it once and subscribes it to changes of the proxy host. Inited marks that the first start is
 * over, and the consent methods depend on it.
 */
#include "meta/analytics/AmplitudeAnalytics.h"

#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "meta/server_client/ServerRegistry.h"
#include "platform/analytics/AnalyticsRecorder.h"

namespace game {

DESCRIBE(AmplitudeAnalytics, Component, IAnalyticService) {
    FIELD(ApiKey).Optional();
    FIELD(ApiKeyIos).Optional();
}

// Counts starts rather than Init calls, so a change of the proxy host adds one as well.
int AmplitudeAnalytics::DebugInitCallCount = 0;

namespace {

constexpr const char* Service = "Amplitude";

bool HasReceipt(const std::string& store) {
    return store == "GooglePlay" || store == "AppleAppStore";
}

}

// The presence of the key is what counts: a stored 0 switches the service off too.
bool AmplitudeAnalytics::Enabled() const {
    return !engine::Preferences::HasKey(DisabledKey);
}

std::string AmplitudeAnalytics::DebugInfo() const {
    return "InitCallCount=" + std::to_string(DebugInitCallCount);
}

/// A change of the regional proxy starts the service again, on the proxy's analytics host.
void AmplitudeAnalytics::Init() {
    Start();
    // Removing first keeps a second Init from subscribing twice, which would run Start twice for
    // one change.
    ServerRegistry::AmplitudeHostChanged().RemoveAll(this);
    ServerRegistry::AmplitudeHostChanged().Add(this, &AmplitudeAnalytics::Start);
}

void AmplitudeAnalytics::WhenDestroyed() {
    // The event outlives this component, so the handler has to be taken off before the component
    // goes.
    ServerRegistry::AmplitudeHostChanged().RemoveAll(this);
}

void AmplitudeAnalytics::Start() {
    ++DebugInitCallCount;
    const std::optional<ServerRegistry::RegionalProxy> proxy = ServerRegistry::ActiveRegionalProxy();
    std::string proxyUrl = proxy ? proxy->AmplitudeUrl : std::string();
    // No proxy, an empty address and one of only spaces or tabs all count as blank, because the
    // search finds no other character.
    const bool isBlank = proxyUrl.find_first_not_of(" \t") == std::string::npos;
    if (isBlank) {
        AnalyticsRecorder::Record(Service, "Server", Json::MakeObject({{"Dynamic", true}, {"Url", DefaultServer}}));
    } else {
        // Trailing slashes are stripped and one is put back below, so "host", "host/" and "host//"
        // are all recorded as "host/".
        while (!proxyUrl.empty() && proxyUrl.back() == '/') {
            proxyUrl.pop_back();
        }
        AnalyticsRecorder::Record(Service, "Server", Json::MakeObject({{"Dynamic", false}, {"Url", proxyUrl + "/"}}));
    }
    AnalyticsRecorder::Record(Service, "TrackSessionEvents", true);
    // Has to run before Inited is set, or the tracking options would be skipped on the first
    // start. On a restart only the child-privacy switch is written.
    ApplyConsent();
    AnalyticsRecorder::Record(Service, "Init", Json::MakeObject({{"ApiKeySet", !ApiKey.empty()}}));
    Inited = true;
}

void AmplitudeAnalytics::UpdateConsent() {
    // Before the first start there is nothing to update, since Start reads the current consent
    // itself.
    if (Inited) {
        ApplyConsent();
    }
}

/// The tracking options can be set only before the first start; the child-privacy switch at any time.
void AmplitudeAnalytics::ApplyConsent() {
    const AnalyticsConsent consent = AnalyticsConsent::Current();
    if (!Inited) {
        const bool disable = !consent.HasDataConsent;
        AnalyticsRecorder::Record(
            Service, "TrackingOptions",
            Json::MakeObject({{"disableIDFA", disable}, {"disableIDFV", disable}, {"disableADID", disable}}));
    }
    AnalyticsRecorder::Record(Service, "Coppa", consent.IsChild);
}

void AmplitudeAnalytics::SetUserId(const std::string& userId) {
    AnalyticsRecorder::Record(Service, "UserId", userId);
}

void AmplitudeAnalytics::SetUserProperties(const Json& properties) {
    AnalyticsRecorder::Record(Service, "UserProperties", properties);
}

void AmplitudeAnalytics::SendEvent(const std::string& name) {
    AnalyticsRecorder::Record(Service, "Event", Json::MakeObject({{"Name", name}}));
}

void AmplitudeAnalytics::SendEvent(const std::string& name, const Json& parameters) {
    Json event = Json::MakeObject({{"Name", name}});
    event.Set("Properties", parameters);
    AnalyticsRecorder::Record(Service, "Event", std::move(event));
}

void AmplitudeAnalytics::Purchase(const AnalyticsPurchaseInfo& purchase) {
    Json properties = Json::MakeObject({{"Payload", purchase.Payload}, {"Store", purchase.Store}});
    if (!purchase.IdDetails.empty()) {
        properties.Set("IdDetails", purchase.IdDetails);
    }
    // Either part is enough to write both, so a payout of 0 with a currency is still recorded.
    if (purchase.PayoutValue > 0.0 || !purchase.PayoutCurrency.empty()) {
        properties.Set("purchase_payout_value", purchase.PayoutValue);
        properties.Set("purchase_payout_currency", purchase.PayoutCurrency);
    }
    const bool withReceipt = HasReceipt(purchase.Store);
    Json revenue = Json::MakeObject({{"ProductId", purchase.Id}, {"Quantity", 1}, {"Price", PriceOf(purchase.Tier)}});
    // Both receipt keys are written for other stores too, with an empty Json as the value.
    revenue.Set("Receipt", withReceipt ? Json(purchase.Reciept) : Json());
    revenue.Set("ReceiptSignature", withReceipt ? Json(purchase.RecieptSignature) : Json());
    revenue.Set("RevenueType", "purchase");
    revenue.Set("Properties", std::move(properties));
    AnalyticsRecorder::Record(Service, "Revenue", std::move(revenue));
}

// Tier 5 gives 5.0, tier -99 gives 0.99 and tier 0 gives 0.
double AmplitudeAnalytics::PriceOf(int tier) {
    if (tier > 0) {
        return tier;
    }
    return -tier * 0.01;
}

}
