/*
 * Records events, consent, the user id and crash data for Firebase, each behind a check that
 * FirebaseInit is up. Calls made earlier are dropped, not queued; consent alone is made up for, by
 * a routine that Init() starts. Event parameters pass through TypedParameters() first, while user
 * properties become plain text for the crash reporter. Exceptions from routines arrive through a
 * subscription that lasts until the component is destroyed.
 */
#include "meta/analytics/FirebaseAnalytics.h"

#include "core/routines/RoutineHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "meta/payments/Purchaser.h"
#include "meta/server_client/services/FirebaseInit.h"
#include "platform/analytics/AnalyticsRecorder.h"

#include <limits>

namespace game {

DESCRIBE(FirebaseAnalytics, Component, IAnalyticService) {}

namespace {

constexpr const char* Service = "Firebase";

bool FitsInt32(int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Whole numbers outside the 32-bit range become text: 42 stays a number, but 3000000000 turns into
// "3000000000". Booleans, arrays and objects also end up as their JSON text.
Json TypedValue(const Json& value) {
    if (value.IsNull()) {
        return "";
    }
    if (value.IsInteger() && FitsInt32(value.AsInteger())) {
        return value;
    }
    if (value.IsNumber() && !value.IsInteger()) {
        return value.AsReal();
    }
    if (value.IsText()) {
        return value;
    }
    return value.Dump();
}

std::string TextOf(const Json& value) {
    if (value.IsNull()) {
        return {};
    }
    // Text is taken as it is, not in its JSON form.
    return value.IsText() ? value.AsText() : value.Dump();
}

void RecordEvent(const std::string& name, Json parameters) {
    Json event = Json::MakeObject({{"Name", name}});
    event.Set("Parameters", std::move(parameters));
    AnalyticsRecorder::Record(Service, "Event", std::move(event));
}

}

void FirebaseAnalytics::WhenDestroyed() {
    // The event outlives this component, so the handler must go before it could be called on a
    // destroyed object.
    RoutineHelper::OnException.RemoveAll(this);
}

/// A non-fatal report of the crash reporter.
void FirebaseAnalytics::RecordException(const std::exception& exception) {
    if (IsReady()) {
        AnalyticsRecorder::Record("Crashlytics", "NonFatal", Json(std::string(exception.what())));
    }
}

bool FirebaseAnalytics::IsReady() {
    return FirebaseInit::Inited();
}

void FirebaseAnalytics::Init() {
    // Removing first keeps a second Init() from subscribing twice and reporting each exception
    // double.
    RoutineHelper::OnException.RemoveAll(this);
    RoutineHelper::OnException.Add(this, &FirebaseAnalytics::RecordException);
    StartRoutine(ApplyConsentWhenReady());
}

// Checks once a frame until the service is up or the time is over: started at second 5, it gives
// up at 65. If the service comes up later than that, consent waits for the next UpdateConsent().
Routine FirebaseAnalytics::ApplyConsentWhenReady() {
    const double deadline = Time::Real() + FirebaseWaitTimeout;
    while (!IsReady() && Time::Real() < deadline) {
        co_yield NextFrame;
    }
    // Asked again because the loop also ends on the deadline.
    if (IsReady()) {
        ApplyConsent();
    }
}

// A change made during the start-up wait is not lost, since ApplyConsent() reads the current state
// when the wait ends.
void FirebaseAnalytics::UpdateConsent() {
    if (IsReady()) {
        ApplyConsent();
    }
}

void FirebaseAnalytics::ApplyConsent() {
    const AnalyticsConsent consent = AnalyticsConsent::Current();
    // All three ad settings share one answer, and a child is denied even with consent given.
    // Analytics storage is granted in either case.
    const char* ads = consent.HasDataConsent && !consent.IsChild ? "Granted" : "Denied";
    AnalyticsRecorder::Record(
        Service, "Consent",
        Json::MakeObject(
            {{"AnalyticsStorage", "Granted"}, {"AdStorage", ads}, {"AdUserData", ads}, {"AdPersonalization", ads}}));
}

void FirebaseAnalytics::SetUserId(const std::string& userId) {
    if (IsReady()) {
        AnalyticsRecorder::Record(Service, "UserId", userId);
    }
}

// The properties are recorded as crash keys, not as user properties of the analytics service.
void FirebaseAnalytics::SetUserProperties(const Json& properties) {
    if (!IsReady()) {
        return;
    }
    Json keys = Json::MakeObject();
    for (size_t index = 0; index < properties.Size(); ++index) {
        // Keys and items are parallel, so one index serves both.
        keys.Set(properties.Keys()[index], TextOf(properties.Items()[index]));
    }
    AnalyticsRecorder::Record(Service, "CrashKeys", std::move(keys));
}

void FirebaseAnalytics::SendEvent(const std::string& name) {
    if (IsReady()) {
        RecordEvent(name, Json::MakeObject());
    }
}

void FirebaseAnalytics::SendEvent(const std::string& name, const Json& parameters) {
    if (IsReady()) {
        RecordEvent(name, TypedParameters(parameters));
    }
}

void FirebaseAnalytics::SendTechEvent(const std::string& name, const Json& parameters) {
    SendEvent(name, parameters);
}

Json FirebaseAnalytics::TypedParameters(const Json& parameters) {
    Json typed = Json::MakeObject();
    for (size_t index = 0; index < parameters.Size(); ++index) {
        typed.Set(parameters.Keys()[index], TypedValue(parameters.Items()[index]));
    }
    return typed;
}

// Currency and value come from Purchaser, the value by the purchase's tier; the record's own price
// and currency are not used.
void FirebaseAnalytics::Purchase(const AnalyticsPurchaseInfo& purchase) {
    if (!IsReady()) {
        return;
    }
    Guard([&] {
        RecordEvent("purchase", Json::MakeObject({{"currency", Purchaser::GetIsoCurrencyCode()},
                                                  {"value", Purchaser::GetPriceValue(purchase.Tier)},
                                                  {"transaction_id", purchase.TransactionId}}));
    });
}

void FirebaseAnalytics::AdsRevenue(const AnalyticsAdsRevenueInfo& revenue) {
    if (!IsReady()) {
        return;
    }
    RecordEvent("ad_impression", Json::MakeObject({{"ad_platform", "AppLovin"},
                                                   {"ad_source", revenue.AdNetwork},
                                                   {"ad_unit_name", revenue.AdUnitId},
                                                   {"ad_format", revenue.AdFormat},
                                                   {"value", revenue.Value},
                                                   {"currency", revenue.Currency}}));
}

}
