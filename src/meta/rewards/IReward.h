#pragma once

#include "battle/units/IDroppedReward.h"
#include "meta/menu/IIconUIData.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class IReward;
class OpenChestAnimationUI;
class PlayerProfile;
class ResourceFlyEffectConfig;

using RewardList = std::vector<Ref<IReward>>;
/// What a reward turned into when it was granted; none when it was granted as itself, which differs from empty.
using FollowUpRewards = std::optional<RewardList>;

/// One grantable thing: a currency amount, an item, a chest, a roll. Rewards are small polymorphic values authored in
/// configuration assets, where they are shared by every grant that uses the asset: nothing merges into such an object,
/// so merging works on copies. Rewards are compared by reference. Features grant them through
/// ResourcesComponent::CollectRewards.
class IReward : public IIconUIData, public IDroppedReward {
public:
    /// What is granted, not the instance: "Gold", an equipment class's name.
    virtual std::string Id() const = 0;
    /// Reward lists show lower values first.
    virtual int SortingOrder() const { return 0; }
    virtual std::string Caption() const = 0;
    virtual std::string Description() const = 0;
    virtual int Amount() const = 0;
    /// A copy with another amount.
    virtual Ref<IReward> WithAmount(int amount) const = 0;
    virtual game::Rarity Rarity() const { return game::Rarity::None; }
    /// The battle's drop object for it; none: the battle's default.
    virtual Handle<DropBase> DropTemplate() const { return nullptr; }
    virtual Ref<Sprite> Icon() const = 0;
    virtual Ref<Sprite> IconBack() const = 0;
    /// Grants it to that profile, which need not be the current one. Source names where the grant comes from.
    virtual FollowUpRewards Add(PlayerProfile& profile, const std::string& source) = 0;
    /// The fly-to-counter effect after a grant; none: no flight.
    virtual Ref<ResourceFlyEffectConfig> FlyConfig() const { return nullptr; }
    /// Adds the other's amount when it is of the same kind and refers to the same thing, and says whether it did.
    virtual bool Merge(const IReward& other);
    /// A member-wise copy: values copied, configuration assets and child rewards shared.
    virtual Ref<IReward> Copy() const = 0;
    /// True when the player must choose first; then onCompleted is called once after the choice.
    virtual bool OnBeforePurchase(std::function<void()> onCompleted);
    /// Right before Add: may lower its own amount to a configured maximum. Never grants anything.
    virtual void Validate(PlayerProfile& profile, const std::string& source);

    Ref<Sprite> IconUI() const override { return Icon(); }
    Ref<Sprite> IconBackUI() const override { return IconBack(); }
    game::Rarity RarityUI() const override { return Rarity(); }
    std::string CaptionUI() const override { return Caption(); }
    std::string DescriptionUI() const override { return Description(); }
    /// Empty below 1, else the compact currency text.
    std::string AmountUI() const override;

    Ref<Sprite> IconDrop() const override { return Icon(); }
    int AmountDrop() const override { return Amount(); }
    Ref<IDroppedReward> WithAmountDrop(int amount) const override { return WithAmount(amount); }
    Handle<DropBase> Template() const override { return DropTemplate(); }
    bool MergeDrop(const IDroppedReward& other) override;
    Ref<IDroppedReward> CopyDrop() const override { return Copy(); }
};

/// A source of rewards inside configurations, rolled or computed for a player.
class IRewardGenerator : public virtual Object {
public:
    using Probabilities = std::vector<std::pair<Ref<IIconUIData>, float>>;

    virtual Ref<IReward> GetReward(PlayerProfile& context);
    /// The result of GetReward in a new list; empty, never none, when that gives none.
    virtual RewardList GetRewards(PlayerProfile& context);
    /// The odds that the player may see; none when they are not shown.
    virtual std::optional<Probabilities> GetRewardProbabilities() const { return std::nullopt; }
};

/// A reward opened with a chest animation before its contents show.
class IChestReward : public IReward {
public:
    virtual Handle<OpenChestAnimationUI> OpenChestAnimation() const { return nullptr; }
};

}
