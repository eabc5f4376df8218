#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {
class ScrollView;
}

namespace game {

class CumulativeOfferElementUI;
class Text;

/// The cumulative offer's screen: the spend so far, the ladder of stages and the daily gift.
class CumulativeOfferUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<CumulativeOfferElementUI>> Elements;
    Handle<Text> TimerText;
    Handle<Text> TierText;
    Handle<SceneObject> DailyGift;
    Handle<engine::ScrollView> Scroll;

    void RefreshElements();
    void OnCollect();
    void OnCollectDailyGift();
    void OnGoToShop();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void RefreshTimer();
    static Routine ScrollToCurrent(Handle<CumulativeOfferUI> screen);
};

}
