#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/events/EventActiveByTimeConfig.h"

namespace game {

/// The configuration of an event that advertises every reward it can give: a banner, the list, the popup of the list
/// and of the start offer, and how the event button rotates the reward icons.
class EventWithRewardsActiveByTimeConfig : public EventActiveByTimeConfig {
public:
    Ref<Sprite> AllRewardsBanner;
    RewardList AllRewards;
    Handle<SceneObject> AllRewardsPopup;  ///< The all-rewards popup's template.
    Handle<SceneObject> StartOfferPopup;  ///< The start offer's template.
    int RewardIconsOnButtonCount = 3;
    float RewardIconsOnButtonRotationTime = 4.0f;  ///< Seconds between icon changes.

    virtual Ref<Sprite> GetAllRewardsBanner() const { return AllRewardsBanner; }
};

}
