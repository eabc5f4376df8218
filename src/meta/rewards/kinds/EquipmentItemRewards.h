#pragma once

#include "engine/math/Random.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/rewards/IReward.h"

namespace game {

class EquipComponent;
class EquipmentItemConfig;
class ISeedGetter;

/// What the rewards of an equipment item share: copies of the item, shown as the item.
class EquipmentItemRewardBase : public IReward {
public:
    /// The item; none when a pick found nothing to pick.
    virtual Ref<EquipmentItemConfig> Config() const = 0;
    virtual int GetAmount() const = 0;
    /// Only the plain reward can change its amount; the others log an error and stay as they are.
    virtual void SetAmount(int amount);
    int PartsCount() const override;

    /// The name of the item's class, "MeleeWeapon".
    std::string Id() const override;
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return GetAmount(); }
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// "{0}" of the amount.
    std::string AmountUI() const override;
    /// Adds the copies through the profile's equipment.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
};

/// Copies of one item.
class EquipmentItemReward final : public EquipmentItemRewardBase {
public:
    EquipmentItemReward() = default;
    EquipmentItemReward(Ref<EquipmentItemConfig> item, int amount) : _item(std::move(item)), _amount(amount) {}
    static Ref<EquipmentItemReward> Make(Ref<EquipmentItemConfig> item, int amount);

    Ref<EquipmentItemConfig> Config() const override { return _item; }
    int GetAmount() const override { return _amount; }
    void SetAmount(int amount) override { _amount = amount; }
    /// With copies of the same item.
    bool Merge(const IReward& other) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    Ref<EquipmentItemConfig> _item;
    int _amount = 1;
};

/// The item itself: a player who lacks it owns it at rank 0, one who has it gets a copy.
class EquipmentItemFullReward final : public EquipmentItemRewardBase {
public:
    Ref<EquipmentItemConfig> Config() const override { return _item; }
    int GetAmount() const override { return 1; }
    int SortingOrder() const override;
    int PartsCount() const override { return -1; }
    /// None: the icon shows no amount.
    std::string AmountUI() const override { return {}; }
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    Ref<EquipmentItemConfig> _item;
};

/// An item of a class and rarity picked for the player: the same player and seed pick the same item on every device.
class EquipmentRandomForPlayerReward final : public EquipmentItemRewardBase {
public:
    enum class FilterType { None, HasCopy, HasNotCopy };

    /// The pick, made at the first call and kept, also in copies.
    Ref<EquipmentItemConfig> Config() const override;
    int GetAmount() const override { return _amount; }
    /// Makes a fresh pick and keeps it.
    void CalculateItem();
    /// A pick for the current player, not kept.
    Ref<EquipmentItemConfig> RecalculateReward() const;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    static bool OwnsEquipment(const EquipComponent& equipment, const EquipmentItemConfig& item);

    EquipmentClass _class = EquipmentClass::MeleeWeapon;
    game::Rarity _rarity = game::Rarity::Common;
    int _amount = 1;
    int _seed = engine::Random::Range(0, 2147483647);  ///< Authored rewards keep theirs.
    Ref<ISeedGetter> _seedDynamic;
    FilterType _filter = FilterType::None;
    mutable Ref<EquipmentItemConfig> _item;
};

/// The favourite weapon of the hero that a season gives away.
class HeroFavoriteWeaponRewardBySeason final : public EquipmentItemRewardBase {
public:
    /// Looked up at every call.
    Ref<EquipmentItemConfig> Config() const override;
    int GetAmount() const override { return _amount; }
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    game::Rarity _rarity = game::Rarity::Rare;
    int _amount = 1;
    int _season = 0;
};

}
