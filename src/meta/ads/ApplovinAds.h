#pragma once

#include "meta/ads/BaseAds.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

struct AdErrorInfo;
struct AdInfo;
struct AdMediationConfiguration;
class AdMediationSdk;

/// The ad agent over the ad-mediation service: it starts the service, hands its consent answer to the agreements,
/// keeps one rewarded and one interstitial ad loaded with a growing retry, shows them, reports every event and the
/// revenue to analytics, and completes each show exactly once.
class ApplovinAds final : public BaseAds {
public:
    std::string RewardedAdUnitId;
    std::string InterstitialAdUnitId;
    bool RewardedReady = false;
    bool InterstitialReady = false;
    std::function<void(bool)> OnShowCompleted;
    std::optional<std::string> CurrentRewardedAdsId;
    int RetryAttempt = 0;
    int InterstitialRetryAttempt = 0;
    int LoadStartTime = 0;
    std::function<void()> OnInterstitialCompleted;

    void Init() override;
    bool CanShowAds(bool interstitial) override;
    void RefreshReady() override;
    bool Load(bool interstitial) override;
    void Show(const std::string& id, std::function<void(bool)> onCompleted, bool interstitial) override;
    void ShowDebugger() override;

    void LoadRewardedAd();
    void LoadInterstitialAd();
    void ApplyUserId(const std::string& userId);

private:
    void WhenDestroyed() override;

    static AdMediationSdk& Sdk();
    void SubscribeRewarded();
    void SubscribeInterstitial();
    void OnSdkInitialized(const AdMediationConfiguration& configuration);
    void ShowInterstitial(std::function<void()> onCompleted);
    void SyncRewardedReady();
    void SyncInterstitialReady();
    int SecondsSinceLoadStart() const;

    void OnRewardedLoaded(const AdInfo& info);
    void OnRewardedLoadFailed(const AdErrorInfo& error);
    void OnRewardedFailedToDisplay(const AdInfo& info);
    void OnRewardedHidden(const AdInfo& info);
    void OnRewardReceived(const AdInfo& info);
    void OnInterstitialLoadFailed(const AdErrorInfo& error);
    void CompleteInterstitial();
    Routine CompleteAfterHidden(std::function<void(bool)> callback);
    static void ReportRevenue(const AdInfo& info);

    int _showNumber = 0;  ///< Tells one rewarded show's callback from the next.

    DESCRIBED;
};

}
