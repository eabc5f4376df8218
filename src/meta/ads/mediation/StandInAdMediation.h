#pragma once

#include "meta/ads/mediation/AdMediationSdk.h"

#include <optional>
#include <string>

namespace game {

class StandInAdUI;

/// The ad mediation of this build: it plays our own full-screen ad with a countdown, so that everything above it
/// runs as it would with real ads. Device preferences steer it: ModeKey makes loads come back empty or fail, shows
/// fail or be interrupted; SilentInitKey makes it never answer its initialisation.
class StandInAdMediation final : public AdMediationSdk {
public:
    static constexpr const char* ModeKey = "StandInAds_Mode";
    static constexpr const char* SilentInitKey = "StandInAds_SilentInit";
    static constexpr const char* ConsentKey = "StandInAds_Consent";
    static constexpr const char* AdTemplate = "Ads/StandInAd";

    /// What ModeKey may hold; anything else plays ads normally.
    static constexpr const char* NoFillMode = "NoFill";
    static constexpr const char* LoadErrorMode = "LoadError";
    static constexpr const char* DisplayErrorMode = "DisplayError";
    static constexpr const char* InterruptMode = "Interrupt";

    static constexpr float LoadSeconds = 1.0f;
    static constexpr float AnswerSeconds = 0.2f;
    static constexpr float WatchSeconds = 5.0f;
    static constexpr float InterruptSeconds = 1.5f;

    void Initialize(InitializedCallback onInitialized) override;
    std::optional<bool> UserConsent() const override;
    std::optional<bool> DoNotSell() const override { return _doNotSell; }
    void SetExtraParameter(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override { _userId = userId; }

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string&) const override { return _rewardedReady; }
    void ShowRewardedAd(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string&) const override { return _interstitialReady; }
    void ShowInterstitial(const std::string& adUnitId) override;

    void ShowMediationDebugger() override;
    void ShowConsentFormForExistingUser(ConsentFormCallback onCompleted) override;

    const std::string& UserId() const { return _userId; }
    bool IsAgeRestricted() const { return _ageRestricted; }

private:
    static std::string Mode();
    static AdInfo MakeInfo(const std::string& adUnitId, const char* format);
    void FinishLoad(AdFormatEvents& events, bool& ready, const AdInfo& info);
    void Show(AdFormatEvents& events, bool& ready, const AdInfo& info, bool rewarded);

    bool _initializing = false;
    bool _rewardedReady = false;
    bool _interstitialReady = false;
    bool _ageRestricted = false;
    std::optional<bool> _consent;
    std::optional<bool> _doNotSell;
    std::string _userId;
};

}
