#pragma once

#include "core/assets/PlayerPrefs.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

/// A component that talks to an ad network for the advertising facade. It also keeps the daily count of rewarded
/// ads, by the game clock's day key.
class BaseAds : public Component {
public:
    PlayerPrefsInt CountForToday{"AdsCountForToday", 0};
    PlayerPrefsInt CountForPreviousDay{"AdsCountForPreviousDay", 0};
    PlayerPrefsInt Day{"AdsDays", 0};

    virtual void Init() = 0;
    virtual bool CanShowAds(bool interstitial) = 0;
    virtual void Show(const std::string& id, std::function<void(bool)> onCompleted, bool interstitial) = 0;
    virtual void ShowDebugger() {}
    virtual void RefreshReady() {}
    virtual bool Load(bool interstitial);

    /// Counts a rewarded ad that paid its reward; writes the new count into the parameters when given.
    void CountAds(engine::Json* parameters);
    /// Rewarded ads of the last day before today on which ads were counted, when that day was yesterday.
    int GetCountForPreviousDay() const;
};

}
