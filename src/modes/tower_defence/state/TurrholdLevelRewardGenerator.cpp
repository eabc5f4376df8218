/*
 * Turns the profile's current event stage into one reward object. The stage index comes from the
 * event component and the matching entry from its config; a missing config, entry or reward list
 * logs an error and yields the default reward, which may be null.
 */
#include "modes/tower_defence/state/TurrholdLevelRewardGenerator.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/ListReward.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

DESCRIBE(TurrholdLevelRewardGenerator, IRewardGenerator) {
    FIELD(DefaultReward).Optional();
}

Ref<IReward> TurrholdLevelRewardGenerator::GetReward(PlayerProfile& profile) {
    TurrholdComponent& event = profile.Turrhold();
    const std::int32_t stage = event.CurrentStage();
    const Ref<RewardsByStage> entry = event.Config() ? event.Config()->GetRewardsForStage(stage) : nullptr;
    if (!entry || entry->Rewards.empty()) {
        Log::Error(engine::Format("TurrholdLevelRewardGenerator rewards not set {0}", stage));
        return DefaultReward;
    }
    if (entry->Rewards.size() == 1) {
        // A single reward is handed out as the config's own object, without a list around it.
        return entry->Rewards.front();
    }
    // Several rewards are wrapped in a new list that refers to the config's reward objects and
    // does not clone them.
    Ref<ListReward> list = New<ListReward>();
    list->Rewards = entry->Rewards;
    return list;
}

}
