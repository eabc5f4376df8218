/*
 * Sorts the reward table into the category views once at start, handing each view the rewards of
 * its own category and the configured percentage.
 */
#include "meta/modes/TeleportInfoUI.h"

#include "engine/reflect/Describe.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/modes/TeleportInfoCategoryUI.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

DESCRIBE(TeleportInfoUI, Component) {
    FIELD(Categories);
}

void TeleportInfoUI::WhenStarted() {
    if (!HasProfile() || !Profile().Teleport().Config()) {
        return;
    }
    const TeleportConfig& config = *Profile().Teleport().Config();
    for (const Handle<TeleportInfoCategoryUI>& view : Categories) {
        std::vector<Ref<IReward>> rewards;
        for (const TeleportConfig::RewardWithWeight& entry : config.Rewards) {
            if (entry.Category == view->Category && entry.Reward) {
                rewards.push_back(entry.Reward);
            }
        }
        float percent = 0.0f;
        if (!config.CategoryPercents.empty()) {
            const int last = static_cast<int>(config.CategoryPercents.size()) - 1;
            // A category beyond the list takes the last percentage: with two entries, Epic, which
            // is 2, reads index 1. With an empty list the chance stays 0.
            percent = config.CategoryPercents[std::clamp(static_cast<int>(view->Category), 0, last)];
        }
        view->Init(rewards, percent);
    }
}

}
