/*
 * Removes the button when there is no profile or no survey, and otherwise shows a reward while a
 * survey is active. A click leaves the survey and its payment to the analytics component and plays
 * the effects for what it returns.
 */
#include "meta/analytics/SurveyButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

DESCRIBE(SurveyButton, Component) {
    FIELD(Reward).Optional();
    METHOD(OnClick);
}

void SurveyButton::WhenCreated() {
    if (!HasProfile() || !Profile().Analytic().HasSurvey()) {
        Destroy(GetSceneObject());
        return;
    }
    const AnalyticsComponent& analytics = Profile().Analytic();
    const std::vector<Ref<IReward>>& rewards = analytics.Config()->Survey.Rewards;
    // The check for an empty list also protects the front() call below.
    const bool showsReward = analytics.HasActiveSurvey() && !rewards.empty();
    if (Reward) {
        Reward->SetActive(showsReward);
        if (showsReward) {
            // Only the first reward gets an icon, however many are configured.
            Reward->Init(rewards.front());
        }
    }
}

void SurveyButton::OnClick() {
    const Ref<ReceivedRewards> received = Profile().Analytic().StartSurvey();
    if (received) {
        UI::ShowFlyEffects(received.Get(), GetTransform());
    }
    // Hidden after a click even when nothing was received.
    if (Reward) {
        Reward->SetActive(false);
    }
}

}
