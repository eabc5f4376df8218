#pragma once

#include "meta/mail/MailboxConfig.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/shop/ShopItemConfig.h"
#include "meta/vip/VipConfig.h"

#include <functional>
#include <vector>

namespace game {

class ReceivedRewards;

/// The player's VIP cards: each bought or given card is active for its days or for ever, grants a daily reward and
/// adds its bonuses to what other features read. Sales start as the player climbs the campaign; two free cards come
/// once by mail; the VIP shop's free daily gift needs no card.
class VipComponent final : public ProfileComponentWithModel<VipComponent, VipConfig> {
public:
    /// One card's saved state, at the card's position.
    struct VipData {
        int32_t DailyTimestamp = 0;  ///< Unix seconds from which the daily reward can be claimed.
        int32_t Timestamp = 0;       ///< Unix seconds at which the card ends; 0 never active; -1 permanent.
        int32_t SaleLevel = -1;      ///< Level mark of the last sale started.
        int32_t SaleEnd = 0;         ///< Unix seconds at which the running sale ends.

        bool IsActivated() const;
        bool Permanent() const { return Timestamp == -1; }
        bool CanCollect() const;
        int32_t GetRemainTime() const;
        int32_t GetDailyRewardRemainTime() const;
        bool ShowNotification() const;
    };

    /// Saved under "Vip".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t DailyFreeDay = 0;
        bool WasFreeVip = false;
        bool WasFreeMiningVip = false;
        std::vector<VipData> Vip;
    };

    /// The regular price of a card and, during a sale, the sale price.
    struct VipPrice {
        Ref<IShopItemPrice> Price;
        Ref<IShopItemPrice> NewPrice;

        bool Sale() const { return NewPrice != nullptr; }
    };

    /// Sent with a card's real-money purchase: the card's position.
    class InAppPayload final : public ShopItemConfig::InAppPayload {
    public:
        int32_t Index = 0;

        bool Validate() const override { return false; }
        std::string Payload() const override;
    };

    /// Turns a free VIP mail into the free VIP reward.
    class VipMailRewardProvider final : public MailboxConfig::IRewardsProvider {
    public:
        std::string Source() const override { return "Vip"; }
        RewardList GetRewards(const std::string& payload, bool consume) override;
    };

    using Completed = std::function<void(const Ref<ReceivedRewards>&)>;

    const std::vector<VipData>& Levels() const { return Data().Vip; }

    void OnMainMenuLoaded() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

    /// Whether the card named id is active.
    bool HasActiveLevel(const std::string& id) const;
    bool CanActivateVipFree();
    bool CanActivateMiningVipFree();
    /// Gives the free card once; true when it was given now.
    bool ActivateVipFree();
    bool ActivateMiningVipFree();
    bool CanCollectDailyFree() const;
    Ref<ReceivedRewards> CollectDailyFree();
    VipPrice GetLevelPrice(int32_t level) const;
    /// Pays the card, the sale price when a sale runs, and activates it; onCompleted gets none when it was not paid.
    void PurchaseVipLevel(int32_t index, Completed onCompleted);
    /// Activates or extends the card; days above 0 overrides the card's own. None when free.
    Ref<ReceivedRewards> CompletePurchaseVipLevel(int32_t index, int32_t days, bool free);
    /// None before the reward's time.
    Ref<ReceivedRewards> ClaimVipDailyReward(int32_t index);
    bool IsAdsDisabled() const;
    bool IsQuickMiningUnlocked() const;
    int32_t GetQuickMiningUnlockedLevelIndex() const;
    /// The sum of the selector over the active cards.
    int32_t GetValue(const std::function<int32_t(const VipConfig::Level&)>& selector) const;
    int32_t GetMaxEnergyBonus() const;
    int32_t GetAfkChestHours() const;
    int32_t GetChainRollbackFreeSkillChangeAttemps() const;
    int32_t GetMaxShovelsBonus() const;
    float GetAfkChestGoldBonus() const;
    /// Whether the VIP badge of the shop is lit.
    bool ShowNotification() const;

private:
    const VipData* Record(int32_t index) const;
    VipData& GrowTo(int32_t index);
    /// The first active card for which the flag holds.
    bool AnyActive(const std::function<bool(const VipConfig::Level&)>& flag) const;
    bool IsRecordActive(int32_t index) const;
    bool HasMailWithReward(const std::string& rewardId);
    void SendFreeMail(const std::string& prefix, const std::string& rewardId);
    void StartSales();
    void StartSale(const VipConfig::Level& card, VipData& record, int32_t level);
};

}
