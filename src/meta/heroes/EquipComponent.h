#pragma once

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/Json.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include "meta/shop/PriceConsumeType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class EnemyPowerConfig;
class EquipmentItemConfig;
class HeroConfig;
class IShopItemPrice;
class IPriceWithAmount;
class MetaResourceConfig;
class ResourcePrice;

/// The player's equipment: the items held as parts or built, their ranks and spare copies, which item sits in which
/// slot, the level of each class, and the hero's stats that all of it makes. Every payment goes through the wallet,
/// which offers the missing part when it falls short.
class EquipComponent final : public ProfileComponentWithModel<EquipComponent, EquipmentsConfig> {
public:
    /// The mark of an item in the inventory: none, ready to build, or ready to rank up.
    enum class EquipBudgeType { None = 0, Marker = 1, Arrow = 2 };

    /// An unlocked skin that the player has not looked at yet.
    struct NewSkin {
        std::string Id;
        int32_t Index = 0;
    };

    /// A start item of a new player, worn in its slot.
    struct StartItem {
        Ref<EquipmentItemConfig> Item;
        int32_t Slot = -1;
    };

    /// Saved under "Equip".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::vector<Ref<EquipmentItem>> Items;  ///< In the order acquired.
        std::vector<int32_t> Levels;            ///< By class.
        std::vector<int32_t> Wishlist;
        std::vector<NewSkin> NewSkins;

        /// The start of a new save: the start items at rank 0 in their slots, every class at level 1.
        void Init(const std::vector<StartItem>& items);
    };

    /// After a change that the hero view shows.
    Event<> OnHeroEquipmentChanged;

    void Init(ProfileComponentModelContainer& data, const ProfileConfigs& configs) override;
    void GameStart() override;

    const std::vector<Ref<EquipmentItem>>& Items() const { return Data().Items; }
    const std::vector<int32_t>& ClassLevels() const { return Data().Levels; }
    const std::vector<int32_t>& Wishlist() const { return Data().Wishlist; }
    int32_t WishlistSize() const;
    /// The hero's meta-game stats, replaced by every recalculation.
    const Ref<HeroStatsFromMeta>& Stats() const { return _stats; }

    /// 0 out of range.
    int32_t GetLevel(EquipmentClass type) const;
    int32_t GetEquipmentMaxLevel() const;
    Ref<EquipmentItem> GetEquipment(const EquipmentItemConfig* config) const;
    Ref<EquipmentItem> GetEquipmentAtSlot(int32_t slot) const;
    int32_t GetPrefferedSlot(EquipmentClass type) const { return static_cast<int32_t>(type); }
    bool IsSlotForItemEmpty(EquipmentClass type) const;
    bool HasItemToBuild() const;
    Ref<EquipmentItem> GetItemToEquip(bool needBest) const;
    bool HasItemToEquip() const { return static_cast<bool>(GetItemToEquip(false)); }

    bool CanUpgradeClass(EquipmentClass type) const;
    bool CanUpgradeEquipmentLevel(const EquipmentItem* item) const;
    /// Some class with an equipped item can be raised now.
    bool CanLevelUp() const;
    bool CanUpgradeEquipmentRank(const EquipmentItem* item) const;
    bool CanUpgradeEquipmentRank() const;
    /// The copies, and the material for the copies that are missing, that the next rank costs.
    std::vector<Ref<IPriceWithAmount>> GetUpgradeEquipmentRankPrices(const EquipmentItem& item) const;
    /// The other built items of the same class and rarity.
    std::vector<Ref<EquipmentItem>> GetSwapCandidates(const EquipmentItem* item) const;
    bool CanSwap(const EquipmentItem* item) const;
    /// Both items are the player's own, alike in class and rarity, of different ranks, and the price can be paid.
    bool CanSwapRank(const EquipmentItem* a, const EquipmentItem* b) const;

    /// The item of that configuration, created as parts when missing, with amount more parts or copies.
    Ref<EquipmentItem> AddEquipment(const Ref<EquipmentItemConfig>& config, int32_t amount);
    /// A whole item: one copy, or the item itself when it was still parts.
    Ref<EquipmentItem> AddFullEquipment(const Ref<EquipmentItemConfig>& config);
    bool RemoveEquipment(const Ref<EquipmentItem>& item);
    /// Buys one part with the rarity's material, or builds the item once its parts are complete.
    bool BuildEquipment(EquipmentItem* item);
    bool UpgradeEquipmentLevel(EquipmentClass type);
    /// Raises the class while it can be paid and costs something.
    bool UpgradeEquipmentLevelMax(EquipmentClass type);
    bool UpgradeEquipmentRank(EquipmentItem* item);
    /// Raises the rank while it can be paid, up to the rank cap.
    bool UpgradeEquipmentRankMax(EquipmentItem* item);
    bool SwapRank(EquipmentItem* a, EquipmentItem* b);
    /// A rank and the spare copies beside it.
    struct RankWithCopies {
        int32_t Rank = 0;
        int32_t Copy = 0;
    };
    /// The copies that the ranks of the item took: what a merge, a downgrade or a transfer moves on.
    int32_t GetCopiesInRanks(const EquipmentItem& item) const;
    /// The item's rank and copies after the given copies pay for ranks as far as they go, up to the rank cap;
    /// what they cannot pay stays as spare copies.
    RankWithCopies GetRankAfterCopies(const EquipmentItem& item, int64_t copies) const;
    /// The player's other built items of the same rarity that the item can take in: not worn, with no look of
    /// their own unlocked and with copies to give, weakest first.
    std::vector<Ref<EquipmentItem>> GetMergeCandidates(const EquipmentItem* item) const;
    bool CanMerge(const EquipmentItem* target, const EquipmentItem* fodder) const;
    /// Fodder leaves the inventory; its spare copies and the copies in its ranks raise the target's rank as far as
    /// they pay, the rest joining the target's spare copies.
    bool MergeEquipment(EquipmentItem* target, const Ref<EquipmentItem>& fodder);
    /// Built, the player's own and above rank 0.
    bool CanDowngrade(const EquipmentItem* item) const;
    /// Takes the item back to rank 0; the copies its ranks took become its spare copies again.
    bool DowngradeEquipment(EquipmentItem* item);
    /// Both the player's own and built, of one class, from holds ranks and to can still rise.
    bool CanTransferRank(const EquipmentItem* to, const EquipmentItem* from) const;
    /// The copies in from's ranks raise to's rank as far as they pay; from goes back to rank 0.
    bool TransferRank(EquipmentItem* to, EquipmentItem* from);
    void EquipItem(EquipmentItem& item, int32_t slot);
    void Unequip(EquipmentItem& item);
    /// Replaces every held item of each given item's name by the given ones.
    void ApplyServerChange(const std::vector<Ref<EquipmentItem>>& items);

    /// Skin 0, a bought or granted skin, or the favourite look of a hero the player has unlocked.
    bool IsSkinUnlocked(const EquipmentItem& item, int32_t index) const;
    /// The first hero whose favourite weapon is the item in that look; none otherwise.
    Ref<HeroConfig> GetFavoriteSkinOwner(const EquipmentItem& item, int32_t index) const;
    bool IsHeroFavoriteSkinAvailable(const EquipmentItem& item, int32_t index) const;
    bool HasNewSkin(const EquipmentItem& item) const;
    bool IsSkinNew(const EquipmentItem& item, int32_t index) const;
    void MarkSkinSeen(const EquipmentItem& item, int32_t index);
    /// None out of range or for a skin without a price.
    Ref<IShopItemPrice> GetSkinPrice(const EquipmentItem& item, int32_t index) const;
    void SelectSkin(EquipmentItem& item, int32_t index);
    /// Starts paying for a locked skin; false when it is unlocked or has no price.
    bool BuySkin(const Ref<EquipmentItem>& item, int32_t index, std::function<void(PriceConsumeType)> onCompleted);
    /// A skin from a reward or a purchase; an item the player lacks is added as parts to show it.
    void UnlockSkin(const Ref<EquipmentItemConfig>& config, int32_t index);
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;
    /// A skin bought for real money: its index is the purchase's payload.
    bool CompletePurchase(IPurchaseProduct& product, const Purchaser::Purchase& purchase) override;
    /// The worn favourite weapon of the newly selected hero takes its look; other heroes' looks fall back to 0.
    void OnChangeSelectedHero();
    void EnforceFavoriteWeaponSkins();
    void EnforceFavoriteWeaponSkin(EquipmentItem& item, const EquipmentItemConfig* favourite, int32_t favouriteIndex);

    /// The equipment's values of the profile's analytics data: items and average stars by rarity, the average class
    /// level and where the attack, defence and health come from.
    void FillAnalyticsData(engine::OrderedMap<std::string, Json>& data) const;

    /// Rebuilds Stats from every source of the hero's strength, then its power.
    void RecalculateStats(bool showPowerChangedFx);
    /// The power coefficient at the current campaign level.
    float GetPowerCoeff() const;
    /// The power coefficient at a campaign level, from the enemies' table and the hero's current bonuses.
    float GetPowerCoeff(int32_t level) const;
    /// The coefficient a mode uses next, given the one it stored last time: it grows by a limited step at once.
    float GetModePowerCoeff(float power) const;
    /// What the item adds to its base stat, as if worn when forced.
    float GetItemStatValue(EquipmentItem* item, bool forceEquipped) const;
    /// Built, and its slot is empty or holds a weaker item.
    bool IsBetterThenEquipped(EquipmentItem* item) const;
    Ref<EquipmentItem> GetItemBetterThenEquipped(bool needBest) const;
    bool HasItemBetterThenEquipped() const { return static_cast<bool>(GetItemBetterThenEquipped(false)); }
    Ref<EquipmentItem> GetAnyItemBetterThenEquipped() const { return GetItemBetterThenEquipped(false); }
    Ref<EquipmentItem> GetBestItemBetterThenEquipped() const { return GetItemBetterThenEquipped(true); }
    Ref<EquipmentItem> GetAnyItemToEquip() const { return GetItemToEquip(false); }
    Ref<EquipmentItem> GetBestItemToEquip() const { return GetItemToEquip(true); }
    /// A worn, built item whose class level can be raised now.
    Ref<EquipmentItem> GetEquippedItemCanUpgrade(bool needBest) const;
    Ref<EquipmentItem> GetBestEquippedItemCanUpgrade() const { return GetEquippedItemCanUpgrade(true); }

private:
    const Ref<EquipmentItemConfig>& ConfigOf(EquipmentItem& item) const;
    MetaResourceConfig* MaterialOf(EquipmentItem& item) const;
    Ref<ResourcePrice> ClassPrice(EquipmentClass type) const;
    bool Owns(const EquipmentItem* item) const;
    /// None out of range.
    static const EquipmentItemConfig::SkinConfig* SkinOf(const EquipmentItem& item, int32_t index);
    void AddSkin(EquipmentItem& item, int32_t index);
    Ref<EquipmentItem> PickBest(const std::vector<Ref<EquipmentItem>>& items, bool needBest) const;
    int32_t HeldMaterial(EquipmentItem& item) const;
    /// The same rarity, both configured.
    bool AlikeInRarity(const EquipmentItem& a, const EquipmentItem& b) const;
    /// Stats, the power effect, the hero view and achievements after ranks moved between items.
    void AfterRanksMoved(EquipmentItem& raised, int32_t ranksGained);

    const EnemyPowerConfig* EnemyPower() const;
    /// The evolve status values, the evolve bonuses of the base stats and the evolve damage and defence percents.
    void AddEvolve(HeroStatsFromMeta& stats) const;
    float EvolveValueOf(HeroStatType type) const;
    /// Every pet's stats by rarity and level and its traits, worn only by the selected one.
    void AddPets(HeroStatsFromMeta& stats) const;
    /// The coefficient of the pet of the highest level, the first on a tie.
    float PetsLevelCoeff() const;
    /// Every hero's traits, and the selected hero's favourite-weapon traits while that weapon is worn.
    void AddHeroes(HeroStatsFromMeta& stats) const;
    void ComputePower(HeroStatsFromMeta& stats) const;
    /// The six classes' best star coefficients over all held items.
    float StarsPowerCoeff() const;
    int32_t CampaignLevel() const;

    Ref<HeroStatsFromMeta> _stats = New<HeroStatsFromMeta>();
};

}
