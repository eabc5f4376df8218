/*
 * Plays the part of an ad network: loads finish after a fixed delay, shows put up a scene object
 * made from a template, and the results come back as events. A finished load sets the ready flag
 * of its format and a show uses it up, so each show needs a load before it. Rewarded and
 * interstitial ads share FinishLoad and Show, and differ in the events, the flag and the reward
 * argument passed in.
 */
#include "meta/ads/mediation/StandInAdMediation.h"

#include "core/routines/RoutineHelper.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "meta/ads/StandInAdUI.h"
#include "platform/agreements/ConsentFlow.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

namespace {

constexpr int NoFillCode = 204;
constexpr int NetworkErrorCode = -1009;
constexpr int DisplayErrorCode = -23;
constexpr double StandInRevenue = 0.002;

// One message fills all three text fields, so a listener reads the same reason whichever of them
// it looks at.
AdErrorInfo MakeError(int code, const std::string& message) {
    AdErrorInfo error;
    error.Code = code;
    error.Message = message;
    error.MediatedNetworkErrorMessage = message;
    error.AdLoadFailureInfo = message;
    return error;
}

// A missing GDPR answer stays Unknown instead of being counted as Other.
ConsentFlowGeography GeographyOf(const ConsentFlow::Answer& answer) {
    if (!answer.IsGdpr.has_value()) {
        return ConsentFlowGeography::Unknown;
    }
    return *answer.IsGdpr ? ConsentFlowGeography::Gdpr : ConsentFlowGeography::Other;
}

}

// Nothing is cached, so a preference changed between a load and a show already applies to that
// show.
std::string StandInAdMediation::Mode() {
    return Preferences::GetString(ModeKey, "");
}

void StandInAdMediation::Initialize(InitializedCallback onInitialized) {
    // The flag is never cleared, so a repeated call returns at once and its callback is not kept.
    if (_initializing) {
        return;
    }
    _initializing = true;
    if (Preferences::GetInt(SilentInitKey, 0) == 1) {
        Log::Warning("[StandInAds] initialisation left unanswered");
        return;
    }
    ConsentFlow::Request([this, onInitialized](const ConsentFlow::Answer& answer) {
        _doNotSell = answer.DoNotSell;
        // An answer without consent leaves the earlier value in place, while DoNotSell above is
        // taken over even when empty.
        if (answer.HasConsent.has_value()) {
            _consent = answer.HasConsent;
        }
        AdMediationConfiguration configuration;
        configuration.IsSuccessfullyInitialized = true;
        configuration.CountryCode = answer.Country;
        configuration.Geography = GeographyOf(answer);
        // The delay counts from the consent answer, not from the call to Initialize, so the
        // callback comes 0.2 seconds after the player has answered.
        RoutineHelper::InvokeWithDelayRealtime([onInitialized, configuration] { onInitialized(configuration); },
                                               AnswerSeconds);
    });
}

// The choice made in the consent form is stored on the device and wins over the answer of the
// consent flow. The result is empty until one of the two exists.
std::optional<bool> StandInAdMediation::UserConsent() const {
    if (Preferences::HasKey(ConsentKey)) {
        return Preferences::GetInt(ConsentKey, 0) == 1;
    }
    return _consent;
}

void StandInAdMediation::SetExtraParameter(const std::string& name, const std::string& value) {
    // Only the exact text "true" sets the flag; another value for this name clears it.
    if (name == "is_age_restricted_user") {
        _ageRestricted = value == "true";
    }
}

AdInfo StandInAdMediation::MakeInfo(const std::string& adUnitId, const char* format) {
    AdInfo info;
    info.AdUnitId = adUnitId;
    info.AdFormat = format;
    info.NetworkName = "StandIn";
    info.NetworkPlacement = adUnitId;
    info.CreativeId = "stand-in";
    info.Revenue = StandInRevenue;
    info.RevenuePrecision = "estimated";
    // With LoadSeconds at 1.0 this gives 1000 milliseconds.
    info.LatencyMillis = static_cast<int64_t>(LoadSeconds * 1000.0f);
    info.DspName = "StandIn";
    return info;
}

void StandInAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    const AdInfo info = MakeInfo(adUnitId, "REWARDED");
    // The info is copied into the delayed call, but the mode is read in FinishLoad, so what counts
    // is the mode when the load ends.
    RoutineHelper::InvokeWithDelayRealtime([this, info] { FinishLoad(Rewarded, _rewardedReady, info); }, LoadSeconds);
}

void StandInAdMediation::LoadInterstitial(const std::string& adUnitId) {
    const AdInfo info = MakeInfo(adUnitId, "INTER");
    RoutineHelper::InvokeWithDelayRealtime([this, info] { FinishLoad(Interstitial, _interstitialReady, info); },
                                           LoadSeconds);
}

// A failed load clears the flag, even if an earlier load had set it. On success the flag is set
// before Loaded is raised, so a listener may show the ad straight from that event.
void StandInAdMediation::FinishLoad(AdFormatEvents& events, bool& ready, const AdInfo& info) {
    const std::string mode = Mode();
    if (mode == NoFillMode) {
        ready = false;
        events.LoadFailed.Raise(info.AdUnitId, MakeError(NoFillCode, "No fill"));
        return;
    }
    if (mode == LoadErrorMode) {
        ready = false;
        events.LoadFailed.Raise(info.AdUnitId, MakeError(NetworkErrorCode, "Network error"));
        return;
    }
    ready = true;
    events.Loaded.Raise(info);
}

void StandInAdMediation::ShowRewardedAd(const std::string& adUnitId) {
    Show(Rewarded, _rewardedReady, MakeInfo(adUnitId, "REWARDED"), true);
}

void StandInAdMediation::ShowInterstitial(const std::string& adUnitId) {
    Show(Interstitial, _interstitialReady, MakeInfo(adUnitId, "INTER"), false);
}

void StandInAdMediation::Show(AdFormatEvents& events, bool& ready, const AdInfo& info, bool rewarded) {
    const Handle<SceneObject> adTemplate = Templates::Load(AdTemplate);
    // All three causes end in the same event and clear the flag, so a new load is needed before
    // the next try.
    if (!ready || Mode() == DisplayErrorMode || !adTemplate) {
        ready = false;
        events.FailedToDisplay.Raise(info, MakeError(DisplayErrorCode, "Ad not ready to display"));
        return;
    }
    // Cleared before the events go out, so a listener that asks for readiness already sees false.
    ready = false;
    const Handle<SceneObject> ad = Instantiate(adTemplate);
    ad->KeepAcrossLoads();
    const Handle<StandInAdUI> view = ad->GetComponent<StandInAdUI>();
    // The info is copied because the callers pass a temporary that is gone when the ad closes. The
    // events are held by reference and must outlive the view.
    view->Init(
        rewarded, WatchSeconds, [&events, info] { events.RewardReceived.Raise(info); },
        [&events, info] { events.Hidden.Raise(info); });
    // Revenue is raised as soon as the ad is displayed, so an ad interrupted later has already
    // been reported as paid.
    events.Displayed.Raise(info);
    events.RevenuePaid.Raise(info);
    if (Mode() == InterruptMode) {
        RoutineHelper::InvokeWithDelayRealtime(
            [view] {
                // The ad may have been closed during the delay, so the handle is checked first.
                if (view) {
                    view->Interrupt();
                }
            },
            InterruptSeconds);
    }
}

void StandInAdMediation::ShowMediationDebugger() {
    const std::string state =
        Format("user {0}, rewarded {1}, interstitial {2}, mode '{3}'", _userId, _rewardedReady ? "ready" : "loading",
               _interstitialReady ? "ready" : "loading", Mode());
    SystemMessageUI::Show({.MainText = state, .Caption = "Ad mediation", .OkButtonText = Localized("common.ok")});
}

// The answer is stored and flushed before the callback runs, so a caller that asks UserConsent
// from there gets the new choice.
void StandInAdMediation::ShowConsentFormForExistingUser(ConsentFormCallback onCompleted) {
    const auto answer = [onCompleted](bool consent) {
        Preferences::SetInt(ConsentKey, consent ? 1 : 0);
        Preferences::Flush();
        if (onCompleted) {
            onCompleted(std::nullopt);
        }
    };
    SystemMessageUI::Show({
        .MainText = Localized("ads_consent.description"),
        .Caption = Localized("ads_consent.caption"),
        .OkButtonText = Localized("ads_consent.accept"),
        .NoButtonText = Localized("ads_consent.decline"),
        .YesAction = [answer] { answer(true); },
        .NoCloseAction = [answer] { answer(false); },
    });
}

}
