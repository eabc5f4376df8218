/*
 * Opens the daily rewards on a press and removes its own object once the component reports nothing
 * to show.
 */
#include "meta/daily_rewards/DailyRewardsButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(DailyRewardsButton, Component) {
    METHOD(OpenUI);
}

void DailyRewardsButton::OpenUI() {
    UI::OpenDailyRewards();
}

void DailyRewardsButton::EachFrame() {
    // Profile is read only after HasProfile, so the button stays until a profile exists.
    if (HasProfile() && !Profile().DailyRewards().IsVisible()) {
        Destroy(GetSceneObject());
    }
}

}
