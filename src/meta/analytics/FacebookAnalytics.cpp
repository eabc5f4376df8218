/*
 * Records app activation, consent and purchases for the Facebook service through
 * AnalyticsRecorder. Init() marks the service as started and goes straight on to consent and then
 * activation. Later consent updates and app resumes repeat their part of that, and do nothing
 * before the start.
 */
#include "meta/analytics/FacebookAnalytics.h"

#include "engine/reflect/Describe.h"
#include "platform/analytics/AnalyticsRecorder.h"

namespace game {

DESCRIBE(FacebookAnalytics, Component, IAnalyticService) {}

namespace {

constexpr const char* Service = "Facebook";

}

/// The recording back-end starts at once, so the completion follows the start directly.
void FacebookAnalytics::Init() {
    // A repeated Init() records no second start, but does apply consent and activation again.
    if (!SdkInitialized) {
        AnalyticsRecorder::Record(Service, "Init", true);
        SdkInitialized = true;
    }
    OnInitialized();
}

void FacebookAnalytics::OnInitialized() {
    if (SdkInitialized) {
        // Consent goes first, so that the activation is recorded after the privacy settings.
        ApplyConsent();
        ActivateApp();
    }
}

void FacebookAnalytics::UpdateConsent() {
    if (SdkInitialized) {
        ApplyConsent();
    }
}

void FacebookAnalytics::ApplyConsent() {
    const AnalyticsConsent consent = AnalyticsConsent::Current();
    const bool personalised = consent.HasDataConsent && !consent.IsChild;
    Json options = Json::MakeArray();
    if (!personalised) {
        options.Append(Json::MakeObject({{"Option", "LDU"}, {"Country", 0}, {"State", 0}}));
    }
    // Automatic logging depends on age alone: an adult who refused consent gets false for both
    // advertiser flags but true here, and a child gets false for all three.
    Json data = Json::MakeObject({{"AdvertiserIdCollection", personalised},
                                  {"AdvertiserTracking", personalised},
                                  {"AutoLogAppEvents", !consent.IsChild}});
    data.Set("DataProcessingOptions", std::move(options));
    AnalyticsRecorder::Record(Service, "Consent", std::move(data));
}

void FacebookAnalytics::ActivateApp() {
    AnalyticsRecorder::Record(Service, "ActivateApp", true);
}

void FacebookAnalytics::WhenAppPaused(bool paused) {
    if (!paused && SdkInitialized) {
        ActivateApp();
    }
}

void FacebookAnalytics::Purchase(const AnalyticsPurchaseInfo& purchase) {
    // An amount means nothing without its currency, so such a purchase is not recorded.
    if (purchase.Currency.empty()) {
        return;
    }
    AnalyticsRecorder::Record(
        Service, "Purchase",
        Json::MakeObject(
            {{"Amount", purchase.Price}, {"Currency", purchase.Currency}, {"purchase_token", purchase.TransactionId}}));
}

}
