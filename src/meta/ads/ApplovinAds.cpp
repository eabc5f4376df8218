/*
 * Runs rewarded and interstitial ads on the events of the mediation service. A successful answer
 * to the initialisation loads both formats, and the end of a show, hidden or failed to display,
 * asks for the next ad. CanShowAds reads two cached ready flags that the event handlers keep up to
 * date, while a show asks the service itself. Each show parks its callback in a field, and
 * whatever ends the show first takes it out, so later events find nothing to call.
 */
#include "meta/ads/ApplovinAds.h"

#include "core/services/TimeController.h"
#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/ads/mediation/AdMediationSdk.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/CheckAgreements.h"

#include <algorithm>

namespace game {

DESCRIBE(ApplovinAds, BaseAds) {
    FIELD(RewardedAdUnitId);
    FIELD(InterstitialAdUnitId);
}

namespace {

constexpr int MaxRetryExponent = 6;
// How long after the ad was hidden a late reward is still waited for.
constexpr float HiddenGraceSeconds = 0.5f;

Json InfoParameters(const AdInfo& info) {
    return Json::MakeObject({
        {"adUnitId", info.AdUnitId},
        {"adFormat", info.AdFormat},
        {"networkName", info.NetworkName},
        {"networkPlacement", info.NetworkPlacement},
        {"placement", info.Placement},
        {"creativeId", info.CreativeId},
        {"revenue", info.Revenue},
        {"revenuePrecision", info.RevenuePrecision},
        {"latencyMillis", info.LatencyMillis},
        {"dspName", info.DspName},
    });
}

Json ErrorParameters(const AdErrorInfo& error) {
    return Json::MakeObject({
        {"errorCode", error.Code},
        {"errorMessage", error.Message},
        {"mediatedNetworkErrorCode", error.MediatedNetworkErrorCode},
        {"mediatedNetworkErrorMessage", error.MediatedNetworkErrorMessage},
        {"adLoadFailureInfo", error.AdLoadFailureInfo},
        {"latencyMillis", error.LatencyMillis},
    });
}

// Doubles with each failure in a row: attempt 1 gives 2, attempt 3 gives 8, and attempt 6 and
// later stay at 64. The cap also keeps the shift from overflowing during a long run of failures.
float RetryDelay(int attempt) {
    return static_cast<float>(1 << std::min(MaxRetryExponent, attempt));
}

void SendTech(const char* name, const AdInfo& info) {
    Analytics::SendTechEvent(name, InfoParameters(info));
}

}

AdMediationSdk& ApplovinAds::Sdk() {
    return AdMediationSdk::Instance();
}

void ApplovinAds::Init() {
    // The handlers go in before Initialize, because its answer starts the first loads and their
    // events need someone listening.
    SubscribeRewarded();
    SubscribeInterstitial();
    // An id that is already known raises no change event, so it is applied here; later ones come
    // through the subscription.
    if (const std::optional<std::string> userId = Analytics::CurrentUserId()) {
        ApplyUserId(*userId);
    }
    Analytics::OnUserIdChanged.Add(this, &ApplovinAds::ApplyUserId);
    // Holds a handle rather than a bare this, so that an answer arriving after the agent is gone
    // is dropped.
    Sdk().Initialize([self = Handle<ApplovinAds>(this)](const AdMediationConfiguration& configuration) {
        if (self) {
            self->OnSdkInitialized(configuration);
        }
    });
}

// The service is held statically and can outlive the agent, so handlers bound to this must not
// stay behind. An event newly subscribed in either Subscribe method needs its removal in this
// loop.
void ApplovinAds::WhenDestroyed() {
    Analytics::OnUserIdChanged.RemoveAll(this);
    AdFormatEvents& rewarded = Sdk().Rewarded;
    AdFormatEvents& interstitial = Sdk().Interstitial;
    for (AdFormatEvents* events : {&rewarded, &interstitial}) {
        events->Loaded.RemoveAll(this);
        events->LoadFailed.RemoveAll(this);
        events->Displayed.RemoveAll(this);
        events->FailedToDisplay.RemoveAll(this);
        events->Clicked.RemoveAll(this);
        events->RevenuePaid.RemoveAll(this);
        events->Hidden.RemoveAll(this);
        events->ExpiredAdReloaded.RemoveAll(this);
        events->RewardReceived.RemoveAll(this);
    }
}

void ApplovinAds::SubscribeRewarded() {
    AdFormatEvents& events = Sdk().Rewarded;
    events.Loaded.Add(this, &ApplovinAds::OnRewardedLoaded);
    events.LoadFailed.Add(this, [this](const std::string&, const AdErrorInfo& error) { OnRewardedLoadFailed(error); });
    // The service has already replaced the expired ad, so the flag is set without another load
    // request.
    events.ExpiredAdReloaded.Add(this, [this](const AdInfo&) { RewardedReady = true; });
    events.Displayed.Add(this, [this](const AdInfo& info) {
        SyncRewardedReady();
        SendTech("AdsDisplayed", info);
    });
    events.FailedToDisplay.Add(this,
                               [this](const AdInfo& info, const AdErrorInfo&) { OnRewardedFailedToDisplay(info); });
    events.Clicked.Add(this, [](const AdInfo& info) { SendTech("AdsClicked", info); });
    events.Hidden.Add(this, &ApplovinAds::OnRewardedHidden);
    events.RewardReceived.Add(this, &ApplovinAds::OnRewardReceived);
    events.RevenuePaid.Add(this, [](const AdInfo& info) { ReportRevenue(info); });
}

void ApplovinAds::SubscribeInterstitial() {
    AdFormatEvents& events = Sdk().Interstitial;
    events.Loaded.Add(this, [this](const AdInfo& info) {
        InterstitialRetryAttempt = 0;
        InterstitialReady = true;
        SendTech("InterstitialLoaded", info);
    });
    events.LoadFailed.Add(this,
                          [this](const std::string&, const AdErrorInfo& error) { OnInterstitialLoadFailed(error); });
    events.ExpiredAdReloaded.Add(this, [this](const AdInfo&) { InterstitialReady = true; });
    events.Displayed.Add(this, [this](const AdInfo& info) {
        SyncInterstitialReady();
        SendTech("InterstitialDisplayed", info);
    });
    // A failure to display completes the show just as hiding does, so the caller is not left
    // waiting; the completion carries no result.
    events.FailedToDisplay.Add(this, [this](const AdInfo& info, const AdErrorInfo&) {
        SyncInterstitialReady();
        SendTech("InterstitialFailedDisplay", info);
        CompleteInterstitial();
        LoadInterstitialAd();
    });
    events.Clicked.Add(this, [](const AdInfo& info) { SendTech("InterstitialClicked", info); });
    events.Hidden.Add(this, [this](const AdInfo& info) {
        // The flag is synced before the completion runs, so that code called from there sees the
        // state after this show.
        SyncInterstitialReady();
        SendTech("InterstitialHidden", info);
        CompleteInterstitial();
        LoadInterstitialAd();
    });
    events.RevenuePaid.Add(this, [](const AdInfo& info) { ReportRevenue(info); });
}

void ApplovinAds::OnSdkInitialized(const AdMediationConfiguration& configuration) {
    // Stays empty while the geography is unknown, so that "unknown" is not passed on as "outside
    // GDPR".
    std::optional<bool> isGdpr;
    if (configuration.Geography != ConsentFlowGeography::Unknown) {
        isGdpr = configuration.Geography == ConsentFlowGeography::Gdpr;
    }
    // The agreements get their answer even when the initialisation failed, and before the first ad
    // is requested; only the loads depend on success.
    CheckAgreements::SetGDPR(isGdpr, Sdk().DoNotSell(), Sdk().UserConsent(), configuration.CountryCode);
    if (configuration.IsSuccessfullyInitialized) {
        LoadRewardedAd();
        LoadInterstitialAd();
    }
}

bool ApplovinAds::CanShowAds(bool interstitial) {
    return interstitial ? InterstitialReady : RewardedReady;
}

void ApplovinAds::RefreshReady() {
    SyncRewardedReady();
    SyncInterstitialReady();
}

// The result does not tell whether an ad was loaded, or even requested; the outcome arrives later
// through the events.
bool ApplovinAds::Load(bool interstitial) {
    if (interstitial) {
        LoadInterstitialAd();
    } else {
        LoadRewardedAd();
    }
    return true;
}

void ApplovinAds::ShowDebugger() {
    Sdk().ShowMediationDebugger();
}

void ApplovinAds::ApplyUserId(const std::string& userId) {
    // An empty id is ignored, so the service keeps the one it was given before.
    if (!userId.empty()) {
        Sdk().SetUserId(userId);
    }
}

void ApplovinAds::LoadRewardedAd() {
    // Returning here also ends a chain of retries, since only a failed load schedules another one.
    if (Ads::SkipAds()) {
        return;
    }
    // Start of the "time" parameter that the loaded and load-failed events report; a retry starts
    // it again.
    LoadStartTime = TimeController::Instance().Timestamp();
    Sdk().LoadRewardedAd(RewardedAdUnitId);
    Analytics::SendTechEvent("AdsLoad");
}

void ApplovinAds::LoadInterstitialAd() {
    if (Ads::SkipAds() || !Ads::CanLoadInterstitial()) {
        return;
    }
    Sdk().LoadInterstitial(InterstitialAdUnitId);
    Analytics::SendTechEvent("InterstitialLoad");
}

void ApplovinAds::Show(const std::string& id, std::function<void(bool)> onCompleted, bool interstitial) {
    if (interstitial) {
        // An interstitial has no reward to withhold, so its callback gets true however the show
        // ends, even when no ad was ready.
        ShowInterstitial([onCompleted] { onCompleted(true); });
        return;
    }
    // Asks the service again, because the cached flag may be out of date. When no ad is ready, the
    // flag is corrected and the callback gets false at once without being stored.
    if (!Sdk().IsRewardedAdReady(RewardedAdUnitId)) {
        RewardedReady = false;
        onCompleted(false);
        return;
    }
    // The stored count rises only when the reward arrives, so this show is reported as one more: a
    // stored 2 is sent as 3.
    Analytics::SendTechEvent("AdsShow", Json::MakeObject({{"CountForToday", CountForToday.Value() + 1}}));
    // The callback, id and show number are set before the service is called, so that an event
    // raised during the call already finds them.
    OnShowCompleted = std::move(onCompleted);
    CurrentRewardedAdsId = id;
    ++_showNumber;
    Sdk().ShowRewardedAd(RewardedAdUnitId);
}

void ApplovinAds::ShowInterstitial(std::function<void()> onCompleted) {
    if (!Sdk().IsInterstitialReady(InterstitialAdUnitId)) {
        InterstitialReady = false;
        onCompleted();
        return;
    }
    Analytics::SendTechEvent("InterstitialShow");
    // Stored before the show starts, for the same reason as in a rewarded show.
    OnInterstitialCompleted = std::move(onCompleted);
    Sdk().ShowInterstitial(InterstitialAdUnitId);
}

void ApplovinAds::SyncRewardedReady() {
    RewardedReady = Sdk().IsRewardedAdReady(RewardedAdUnitId);
}

void ApplovinAds::SyncInterstitialReady() {
    InterstitialReady = Sdk().IsInterstitialReady(InterstitialAdUnitId);
}

int ApplovinAds::SecondsSinceLoadStart() const {
    return TimeController::Instance().Timestamp() - LoadStartTime;
}

void ApplovinAds::OnRewardedLoaded(const AdInfo& info) {
    // A success ends the run of failures, so the next failure starts again from the shortest
    // delay.
    RetryAttempt = 0;
    RewardedReady = true;
    Json parameters = InfoParameters(info);
    parameters.Set("time", SecondsSinceLoadStart());
    Analytics::SendTechEvent("AdsLoaded", parameters);
}

void ApplovinAds::OnRewardedLoadFailed(const AdErrorInfo& error) {
    SyncRewardedReady();
    Json parameters = ErrorParameters(error);
    parameters.Set("time", SecondsSinceLoadStart());
    Analytics::SendTechEvent("AdsLoadFailed", parameters);
    // Raised before the delay is computed, so the first retry waits 2 seconds rather than 1.
    ++RetryAttempt;
    CallAfter(RetryDelay(RetryAttempt), &ApplovinAds::LoadRewardedAd);
}

void ApplovinAds::OnRewardedFailedToDisplay(const AdInfo& info) {
    SyncRewardedReady();
    SendTech("AdsFailedDisplay", info);
    // The field is emptied before the call, so that a callback which starts another show does not
    // have its new callback wiped.
    if (std::function<void(bool)> callback = std::exchange(OnShowCompleted, nullptr)) {
        callback(false);
    }
    LoadRewardedAd();
}

void ApplovinAds::OnRewardedHidden(const AdInfo& info) {
    SyncRewardedReady();
    SendTech("AdsHidden", info);
    // The callback also stays in the field during the grace, where a late reward can still take
    // it. If the reward came before the ad was hidden, the field is empty and no routine starts.
    if (OnShowCompleted) {
        StartRoutine(CompleteAfterHidden(OnShowCompleted));
    }
    if (!RewardedReady) {
        Analytics::SendTechEvent("AdsHiddenNextNotReady");
    }
    LoadRewardedAd();
}

/// A reward that comes within the grace after the ad was hidden still wins; the callback is called once either way.
Routine ApplovinAds::CompleteAfterHidden(std::function<void(bool)> callback) {
    const int showNumber = _showNumber;
    // Real time, so that a paused game does not hold up the answer.
    co_yield WaitRealSeconds(HiddenGraceSeconds);
    // An empty field means the show was already answered; a different number means the field now
    // belongs to a later show, which this routine must not complete.
    if (!OnShowCompleted || showNumber != _showNumber) {
        co_return;
    }
    OnShowCompleted = nullptr;
    CurrentRewardedAdsId.reset();
    callback(false);
}

void ApplovinAds::OnRewardReceived(const AdInfo& info) {
    Json parameters = InfoParameters(info);
    // Read before the id is reset below; a reward with no id on record is sent with an empty
    // value.
    parameters.Set("AdsId", CurrentRewardedAdsId ? Json(*CurrentRewardedAdsId) : Json());
    // Must come before the event is sent, because it adds the new CountForToday to the same
    // parameters.
    CountAds(&parameters);
    Analytics::SendEvent("AdsRewarded", parameters);
    if (std::function<void(bool)> callback = std::exchange(OnShowCompleted, nullptr)) {
        CurrentRewardedAdsId.reset();
        callback(true);
    }
}

void ApplovinAds::OnInterstitialLoadFailed(const AdErrorInfo& error) {
    SyncInterstitialReady();
    Analytics::SendTechEvent("InterstitialLoadFailed", ErrorParameters(error));
    ++InterstitialRetryAttempt;
    CallAfter(RetryDelay(InterstitialRetryAttempt), &ApplovinAds::LoadInterstitialAd);
}

void ApplovinAds::CompleteInterstitial() {
    // Taken out before the call, so that it runs once and may itself start another interstitial.
    if (std::function<void()> completion = std::exchange(OnInterstitialCompleted, nullptr)) {
        completion();
    }
}

void ApplovinAds::ReportRevenue(const AdInfo& info) {
    AnalyticsAdsRevenueInfo revenue;
    // Fixed here because AdInfo carries an amount but no currency.
    revenue.Currency = "USD";
    revenue.Value = info.Revenue;
    revenue.AdNetwork = info.NetworkName;
    revenue.AdPlacementId = info.NetworkPlacement;
    revenue.AdPlacementName = info.Placement;
    revenue.AdUnitId = info.AdUnitId;
    revenue.AdUnitName = info.DspName;
    revenue.AdFormat = info.AdFormat;
    revenue.Precision = info.RevenuePrecision;
    Analytics::AdsRevenue(revenue);
}

}
