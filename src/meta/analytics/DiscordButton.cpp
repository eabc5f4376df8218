/*
 * Removes the button when there is no profile or its analytics reports no Discord, and otherwise
 * shows the reward that is still to be had. A click leaves opening and paying to the analytics
 * component, which returns what was received.
 */
#include "meta/analytics/DiscordButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

DESCRIBE(DiscordButton, Component) {
    FIELD(Reward).Optional();
    METHOD(OnClick);
}

void DiscordButton::WhenCreated() {
    // HasProfile() comes first, so that Profile() is not reached without one.
    if (!HasProfile() || !Profile().Analytic().HasDiscord()) {
        Destroy(GetSceneObject());
        return;
    }
    const AnalyticsComponent& analytics = Profile().Analytic();
    const Ref<IReward>& reward = analytics.Config()->Discord.Reward;
    if (Reward) {
        Reward->SetActive(analytics.HasDiscordReward() && reward);
        if (analytics.HasDiscordReward() && reward) {
            Reward->Init(reward);
        }
    }
}

void DiscordButton::OnClick() {
    const Ref<ReceivedRewards> received = Profile().Analytic().OpenDiscord();
    if (received) {
        UI::ShowFlyEffects(received.Get(), GetTransform());
    }
    // Hidden after a click whether or not something was received.
    if (Reward) {
        Reward->SetActive(false);
    }
}

}
