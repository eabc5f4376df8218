#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/ads/Ads.h"
#include "meta/ads/BaseAds.h"

#include <functional>
#include <string>

namespace game {

/// An ad network whose rewarded ad is always ready and ends at once, watched or not as the test says; a held ad
/// ends only when the test calls `Finish`.
class ScriptedAds final : public BaseAds {
public:
    bool Watched = true;
    bool Held = false;
    int Shown = 0;
    std::string LastId;

    /// Puts a new one behind the advertising facade.
    static Handle<ScriptedAds> Install() {
        const Handle<ScriptedAds> ads = SceneObject::Create("ScriptedAds")->AddComponent<ScriptedAds>();
        Ads::Init(*ads);
        return ads;
    }

    void Init() override {}
    bool CanShowAds(bool interstitial) override { return !interstitial; }
    void Show(const std::string& id, std::function<void(bool)> onCompleted, bool) override {
        ++Shown;
        LastId = id;
        if (Held) {
            _pending = std::move(onCompleted);
            return;
        }
        onCompleted(Watched);
    }

    /// Ends the held ad.
    void Finish() {
        std::function<void(bool)> completed = std::move(_pending);
        _pending = nullptr;
        if (completed) {
            completed(Watched);
        }
    }

private:
    std::function<void(bool)> _pending;
};

}
