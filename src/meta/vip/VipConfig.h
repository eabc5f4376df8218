#pragma once

#include "meta/payments/ConfigAssetWithInApp.h"
#include "meta/shop/ShopItemConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class IQuestCondition;
class IReward;
class IShopItemPrice;
class ShowAdsConfirmationUI;

/// The VIP cards: what each costs, how long it lasts, its daily reward and the bonuses other features read while it
/// is active; the free daily gift of the VIP shop and the free cards given once by mail. Content: configs/Vip/Vip.
class VipConfig final : public ConfigAssetWithInApp {
public:
    /// A sale of a card that starts when the player reaches a main-campaign level.
    struct VipSale {
        int32_t Level = 0;        ///< Main-campaign level at which the sale fires.
        int32_t RepeatLevel = 0;  ///< 0: one-time; above 0: again every that many levels.
        Ref<IShopItemPrice> Price;
        int32_t Duration = 0;  ///< Seconds.
    };

    /// One card.
    struct Level {
        std::string Name;
        int32_t Index = 0;
        int32_t Days = 0;  ///< 0 or less: permanent.
        int32_t AfkChestGoldBonus = 0;
        int32_t MaxEnergyBonus = 0;
        bool DisableAds = false;
        int32_t AfkChestHours = 0;
        int32_t FreeSkillChangeInRollbackChain = 0;
        bool DailyRewardDontSkip = false;
        int32_t MaxShovelsBonus = 0;
        bool UnlockQuickMining = false;
        Ref<IShopItemPrice> Price;
        Ref<IReward> PurchaseReward;
        Ref<IReward> DailyReward;
        Ref<IQuestCondition> VisibleCondition;
        std::vector<VipSale> Sales;
    };

    Ref<Sprite> FreeVipIcon;
    Ref<Sprite> FreeVipIconBack;
    Ref<Sprite> FreeMiningVipIcon;
    Ref<Sprite> FreeMiningVipIconBack;
    Handle<game::ShowAdsConfirmationUI> ShowAdsConfirmationUI;
    Ref<IReward> DailyFreeReward;
    std::vector<Level> Levels;
    Handle<SceneObject> VipFreeUI;
    int32_t VipFreeUnlockAtLevel = 0;
    int32_t VipFreeSkipAtLevel = 0;
    int32_t VipFreeLevel = 0;
    int32_t VipFreeDays = 0;
    int32_t MiningVipFreeUnlockAtLevel = 0;
    int32_t MiningVipFreeLevel = 0;
    int32_t MiningVipFreeDays = 0;

    /// "Vip" for the payload of a card's position, else the base answer.
    std::string GetAnalyticsId(const std::string& payload) const override;
    /// The card's name for the payload of its position, else the base answer.
    std::string GetAnalyticsIdDetails(const std::string& payload) const override;
    /// Finishes an interrupted card purchase: the payload names the card's position.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;

    /// The card at the position, clamped to the list; none for an empty list.
    const Level* GetLevelClamped(int32_t index) const;
    /// The card position that a payload names; -1 when it names none.
    int32_t CardOfPayload(const std::string& payload) const;
    /// Each card sits at its own index and carries its payload on every real-money price; one card switches
    /// advertisements off.
    void CheckContent() const;
};

}
