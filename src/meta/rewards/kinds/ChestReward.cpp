/*
 * Grants chests by rolling the contents of each one from its configuration and handing all the
 * results to the shared reward code in one batch. Texts, rarity, icon and background are read from
 * that same configuration, so this class stores only the chest reference and a count. Merging and
 * copying work on that pair.
 */
#include "meta/rewards/kinds/ChestReward.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/menu/OpenChestAnimationUI.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(ChestReward, IReward) {
    FIELD_AS("Chest", _chest);
    FIELD_AS("Amount", _amount);
}

ChestReward::ChestReward(Ref<RewardChestConfig> chest, int amount) : _chest(std::move(chest)), _amount(amount) {}

int ChestReward::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::Chest);
}

std::string ChestReward::Caption() const {
    return Localized(_chest->AssetName());
}

// The key is the asset name with "Description" appended: a chest asset "Gold" uses
// "GoldDescription". CheckContent must build its keys the same way.
std::string ChestReward::Description() const {
    return Localized(std::string(_chest->AssetName()) + "Description");
}

Ref<IReward> ChestReward::WithAmount(int amount) const {
    return New<ChestReward>(_chest, amount);
}

game::Rarity ChestReward::Rarity() const {
    return _chest->Rarity;
}

Ref<Sprite> ChestReward::Icon() const {
    return _chest->Icon;
}

Ref<Sprite> ChestReward::IconBack() const {
    return RewardVisuals::RarityBackground(_chest->Rarity);
}

std::string ChestReward::AmountUI() const {
    return std::to_string(_amount);
}

// Gives null for a reward without a chest or a chest without an animation, so callers have to
// handle both.
Handle<OpenChestAnimationUI> ChestReward::OpenChestAnimation() const {
    if (!_chest || !_chest->OpenChestAnimation) {
        return nullptr;
    }
    return _chest->OpenChestAnimation->GetComponent<OpenChestAnimationUI>();
}

FollowUpRewards ChestReward::Add(PlayerProfile& profile, const std::string& source) {
    RewardList contents;
    // Every chest is rolled and validated on its own: an amount of 3 makes three GetRewards calls
    // and then one AddAll. With an amount of 0 or less nothing is rolled and AddAll gets an empty
    // list.
    for (int opening = 0; opening < _amount; ++opening) {
        RewardList opened = _chest->GetRewards(profile);
        RewardsExtension::Validate(opened, profile, source);
        contents.insert(contents.end(), opened.begin(), opened.end());
    }
    return RewardsExtension::AddAll(contents, profile, source);
}

bool ChestReward::Merge(const IReward& other) {
    const auto* chest = dynamic_cast<const ChestReward*>(&other);
    if (!chest || chest->_chest != _chest) {
        return false;
    }
    // Saturating addition keeps a large sum from overflowing int.
    _amount = SaturatingArithmetic::Add(_amount, chest->_amount);
    return true;
}

Ref<IReward> ChestReward::Copy() const {
    return New<ChestReward>(_chest, _amount);
}

void ChestReward::CheckContent() const {
    TextTables::RequireKey(_chest->AssetName());
    TextTables::RequireKey(std::string(_chest->AssetName()) + "Description");
}

}
