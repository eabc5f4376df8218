/*
 * Keeps the rules of a journey: when it may start, what it costs and what it grants.
 * StartTraveling only records the multiplier and the cost; CompleteTraveling later spends the
 * energy and passes on to CollectTravelingRewards, which works out the amounts from the idle
 * chest's level at that moment. The saved IsTraveling flag ties the two calls together, so
 * completing without a start grants nothing.
 */
#include "meta/modes/traveling/TravelingComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <cmath>

namespace game {

DESCRIBE(TravelingComponent::Model, ProfileComponentWithData::IData) {
    FIELD(IsTraveling);
    FIELD(RewardsMultiplier);
    FIELD(ConsumedEnergy);
}

PROFILE_COMPONENT_WITH_MODEL(Traveling, TravelingComponent, "Traveling");

namespace {

constexpr const char* Source = "Traveling";

}

void TravelingComponent::OnMainMenuLoaded() {
    Data().IsTraveling = false;
}

int TravelingComponent::Level() const {
    return AfkChest().Level();
}

bool TravelingComponent::NeedShowNotification() const {
    return AfkChest().NeedShowNotification();
}

bool TravelingComponent::Unlocked() const {
    return Config() && Config()->Feature && Config()->Feature->IsUnlocked();
}

bool TravelingComponent::IsEnoughEnergy(int energyCost) const {
    EnergyComponent& energy = Energy();
    return energy.GetInfinityRemainTime() > 0 || energy.GetAmount() >= energyCost;
}

int TravelingComponent::GetGoldRewardAmount(int rewardsMultiplier) const {
    // Rounded down after multiplying, so that fractions add up: a figure of 12.5 with a multiplier
    // of 3 gives 37, where rounding first would give 36. Needs Config() to be set.
    return static_cast<int>(std::floor(Config()->GetGoldFor(Level()) * static_cast<float>(rewardsMultiplier)));
}

int TravelingComponent::GetBlueprintRewardAmount(int rewardsMultiplier) const {
    return static_cast<int>(std::floor(Config()->GetBlueprintsFor(Level()) * static_cast<float>(rewardsMultiplier)));
}

bool TravelingComponent::StartTraveling(int rewardsMultiplier, int energyCost) {
    if (Data().IsTraveling) {
        return false;
    }
    // Energy is only checked here, not taken; a cost of zero skips the check.
    if (energyCost > 0 && !IsEnoughEnergy(energyCost)) {
        return false;
    }
    Data().RewardsMultiplier = rewardsMultiplier;
    Data().ConsumedEnergy = energyCost;
    Data().IsTraveling = true;
    return true;
}

Ref<ReceivedRewards> TravelingComponent::CompleteTraveling() {
    if (!Data().IsTraveling) {
        return nullptr;
    }
    // Cleared before the energy is spent, so the journey is over whether or not the payment
    // succeeds, and a second call returns null without paying again.
    Data().IsTraveling = false;
    if (!Energy().ConsumeEnergy(Data().ConsumedEnergy, Source)) {
        return nullptr;
    }
    return CollectTravelingRewards(Data().RewardsMultiplier);
}

// Grants without looking at the journey or the energy, which CompleteTraveling settles first.
// Blueprints are left out when the configuration has no template for them.
Ref<ReceivedRewards> TravelingComponent::CollectTravelingRewards(int rewardsMultiplier) {
    std::vector<Ref<IReward>> rewards = {New<GoldReward>(GetGoldRewardAmount(rewardsMultiplier))};
    if (Config()->BlueprintRewardTemplate) {
        rewards.push_back(Config()->BlueprintRewardTemplate->WithAmount(GetBlueprintRewardAmount(rewardsMultiplier)));
    }
    return Resources().CollectRewards(rewards, Source, true);
}

}
