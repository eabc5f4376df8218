/*
 * Opens the daily rewards and the chain offer of the current player. Both read their configuration
 * from the profile and return silently when the profile or the configuration is absent. Daily
 * rewards show one popup at most, while a locked chain offer answers with a global message, which
 * does not join the popup stack.
 */
#include "meta/chain_offer/ChainOfferComponent.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

void UI::OpenDailyRewards() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    DailyRewardsComponent& daily = profile->DailyRewards();
    const Ref<DailyRewardsConfig>& config = daily.Config();
    if (!config) {
        return;
    }
    if (daily.FirstWeekPass().IsVisible()) {
        ShowPopup(config->WeekPassUI);
    } else if (daily.IsVisible()) {
        ShowPopup(config->UI);
    }
}

void UI::OpenChainOffer() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    const Ref<ChainOfferConfig>& config = profile->ChainOffer().Config();
    if (!config) {
        return;
    }
    // An offer configured without a feature has no gate and opens directly.
    if (config->Feature && !config->Feature->IsUnlocked()) {
        ShowGlobalMessage(config->Feature->LockedDescription());
        return;
    }
    ShowPopup(config->UI);
}

}
