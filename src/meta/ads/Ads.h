#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"
#include "meta/ads/IAdsHandler.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

class BaseAds;

/// The one door for ads. Features ask whether a rewarded ad can be shown and start one with the id of what it pays
/// for; the handler carries the game's rules and the agent talks to the ad network. A marker is kept while an ad
/// runs, so that what an interrupted ad was for can be granted at the next main-menu load.
class Ads final {
public:
    /// A profile component that grants what an interrupted ad was for.
    class IRestoreHandler : public virtual Object {
    public:
        /// True when it knew the marker and granted it.
        virtual bool Restore(const std::string& marker) = 0;
    };

    static constexpr const char* StartedAdsKey = "AdsStarted";
    static constexpr bool IsRestoreSupported = true;

    static inline Event<> OnCantShowAdsMessage;
    static Ref<IAdsHandler> Handler;
    /// Ads completed with a reward in this process.
    static inline int ShowedAdsCount = 0;
    /// From asking the agent to show until it reports.
    static inline bool ShowInProgress = false;

    static void SetHandler(Ref<IAdsHandler> handler);
    /// The agent; none until an AdsLoader ran, or once it is destroyed.
    static BaseAds* Agent();

    static bool SkipAds();
    static bool Inited();
    static void Init(BaseAds& agent);
    static bool CanLoadInterstitial();
    static void ShowDebugger();
    static int ShowedAdsCountForPreviousDay();

    static bool CanShowAds(bool showMessageIfCant, bool interstitial = false);
    static bool Load(bool interstitial);
    static void OnShowAds(const std::string& id, std::function<void(bool)> onCompleted,
                          const std::optional<std::string>& payload = std::nullopt,
                          std::function<void()> onBeforeShow = nullptr, bool interstitial = false);
    /// The marker of an ad that never reported, taken away as it is read; none while an ad is showing.
    static std::optional<std::string> GetDataForRestore();

private:
    static void Start(const std::string& id, const std::optional<std::string>& payload,
                      std::function<void(bool)> onCompleted, std::function<void()> onBeforeShow, bool interstitial);
    static void WriteRestoreMarker(const std::string& id, const std::optional<std::string>& payload);
    static void ClearRestoreMarker();
};

}
