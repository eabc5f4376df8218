#pragma once

#include "engine/object/Event.h"
#include "engine/object/Object.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

/// What the mediation tells of one ad.
struct AdInfo {
    std::string AdUnitId;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeId;
    double Revenue = 0.0;
    std::string RevenuePrecision;
    int64_t LatencyMillis = 0;
    std::string DspName;
};

/// What the mediation tells of a failed load or show.
struct AdErrorInfo {
    int Code = 0;
    std::string Message;
    int MediatedNetworkErrorCode = 0;
    std::string MediatedNetworkErrorMessage;
    std::string AdLoadFailureInfo;
    int64_t LatencyMillis = 0;
};

/// Where the mediation's consent flow placed the player.
enum class ConsentFlowGeography { Unknown, Gdpr, Other };

/// The mediation's one answer to its initialisation.
struct AdMediationConfiguration {
    bool IsSuccessfullyInitialized = false;
    std::string CountryCode;
    ConsentFlowGeography Geography = ConsentFlowGeography::Unknown;
};

/// The events of one ad format. Every one of them is raised on the main thread.
struct AdFormatEvents {
    Event<const AdInfo&> Loaded;
    Event<const std::string&, const AdErrorInfo&> LoadFailed;
    Event<const AdInfo&> Displayed;
    Event<const AdInfo&, const AdErrorInfo&> FailedToDisplay;
    Event<const AdInfo&> Clicked;
    Event<const AdInfo&> RevenuePaid;
    Event<const AdInfo&> Hidden;
    Event<const AdInfo&> ExpiredAdReloaded;
    /// Rewarded ads only.
    Event<const AdInfo&> RewardReceived;
};

/// The ad-mediation service: it answers its initialisation once, loads and shows one rewarded and one interstitial
/// unit, and reports everything through its events.
class AdMediationSdk : public virtual Object {
public:
    using InitializedCallback = std::function<void(const AdMediationConfiguration&)>;
    using ConsentFormCallback = std::function<void(const std::optional<AdErrorInfo>& error)>;

    AdFormatEvents Rewarded;
    AdFormatEvents Interstitial;

    /// The service in use: the stand-in of this build unless another was installed.
    static AdMediationSdk& Instance();
    static void Install(Ref<AdMediationSdk> sdk);

    virtual void Initialize(InitializedCallback onInitialized) = 0;
    virtual std::optional<bool> UserConsent() const = 0;
    virtual std::optional<bool> DoNotSell() const = 0;
    virtual void SetExtraParameter(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void ShowMediationDebugger() = 0;
    virtual void ShowConsentFormForExistingUser(ConsentFormCallback onCompleted) = 0;
};

}
