/*
 * Turns rewards into items that a unit can drop in battle. The three drop rules differ in how they
 * choose rewards and how many, but they all end in MakeDropItem, which ties a reward to the item's
 * collection. The battle configuration must be loaded by then, since the item is instantiated from
 * it. The random rule also needs a current player, whose resources make the draw.
 */
#include "meta/rewards/generators/RewardDrops.h"

#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/behaviours/vocabulary/hero/RewardActions.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/generators/RandomRewardConfig.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(DropReward, IUnitDrop) {
    FIELD(Reward);
    FIELD(AutoCollectAtWaveEndProbability);
}

DESCRIBE(DropRandomReward, IUnitDrop) {
    FIELD(RandomReward).Optional();
    FIELD(Amount);
    FIELD(InIdleHours);
    FIELD(Hours);
    FIELD(AutoCollectAtWaveEndProbability);
}

DESCRIBE(DropListResourceWithAmount::ItemWithCount) {
    FIELD(Item);
    FIELD(Amount);
}

DESCRIBE(DropListResourceWithAmount, IUnitDrop) {
    FIELD(Items);
}

namespace {

/// The count after the running battle's arena features add their drop bonus to the reward drop item.
int WithArenaBonus(int count) {
    if (!Battle::Active || !Battle::Active->Arena || !Battle::Config->Drop.Reward) {
        return count;
    }
    return Battle::Active->Arena->Config->Features->ApplyDropCountMultiplier(count, *Battle::Config->Drop.Reward);
}

// Writes to the item it is given and hands the same one back, so it must receive a freshly made
// item and not a shared configuration.
Ref<DropItemConfig> WithAutoCollect(Ref<DropItemConfig> item, float probability) {
    item->AutoCollectAtWaveEndProbability = probability;
    return item;
}

}

Ref<DropItemConfig> RewardDrops::MakeDropItem(const Ref<IReward>& reward) {
    Ref<UnitActions::List> actions;
    // The call fills in actions, the list run for this item; the reward's action can be appended
    // only after it.
    const Ref<DropItemConfig> item = Battle::Config->Drop.InstantiateRewardObject(*reward, actions);
    const auto addReward = New<HeroActions::AddReward>();
    addReward->Reward = reward;
    actions->Actions.push_back(addReward);
    return item;
}

std::vector<Ref<DropItemConfig>> DropReward::GetDrop() {
    return {WithAutoCollect(RewardDrops::MakeDropItem(Reward), AutoCollectAtWaveEndProbability)};
}

std::vector<Ref<DropItemConfig>> DropRandomReward::GetDrop() {
    // GetAmountInIdleHours is only for tables that pass Validate's check; Amount is ignored in
    // this mode.
    int count = InIdleHours ? RandomReward->GetAmountInIdleHours(Hours) : Amount;
    // The floor of 1 comes before the arena bonus, so an Amount of 0 still enters the bonus as one
    // draw.
    count = WithArenaBonus(std::max(1, count));
    std::vector<Ref<DropItemConfig>> items;
    PlayerProfile* profile = IGetCurrentPlayer::Profile().Get();
    // Each pass is a separate draw, so one drop can mix different rewards. Without a current
    // player the loop never starts and the list stays empty.
    for (int drop = 0; drop < count && profile; ++drop) {
        const Ref<IReward> reward = profile->Resources().GetRandomReward(*RandomReward);
        // A draw may yield nothing; it is skipped and not repeated, so there can be fewer items
        // than count.
        if (reward) {
            items.push_back(WithAutoCollect(RewardDrops::MakeDropItem(reward), AutoCollectAtWaveEndProbability));
        }
    }
    return items;
}

std::optional<std::string> DropRandomReward::Validate() const {
    if (!RandomReward) {
        return "Set random config";
    }
    if (InIdleHours && !RandomReward->CanUseAmountInIdleHours()) {
        return "Random config can't use with InIdleHours enabled";
    }
    return std::nullopt;
}

void DropRandomReward::CheckContent() const {
    if (const std::optional<std::string> fault = Validate()) {
        Throw(*fault);
    }
}

std::vector<Ref<DropItemConfig>> DropListResourceWithAmount::GetDrop() {
    std::vector<Ref<DropItemConfig>> items;
    for (const ItemWithCount& entry : Items) {
        for (int unit = 0; unit < entry.Amount; ++unit) {
            // An Amount of 3 makes three items worth 1 each, not one item worth 3. The arena bonus
            // is not applied here.
            items.push_back(RewardDrops::MakeDropItem(New<ResourceReward>(entry.Item, 1.0f)));
        }
    }
    return items;
}

}
