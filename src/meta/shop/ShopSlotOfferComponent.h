#pragma once

#include "meta/payments/IPurchaseProduct.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/ShopOfferSlot.h"

namespace game {

/// What the pet and the triple offer components share over their one rotating slot: the saved dictionaries, the
/// running offer, its remaining time and counts, and the purchase in progress. Each component adds its own draw and
/// its own rule of what is shown.
template <class TComponent, class TConfig, class TOffer>
class ShopSlotOfferComponent : public ProfileComponentWithModel<TComponent, TConfig> {
public:
    void GameStart() override { BuildSlot(); }

    void Load() override {
        this->Data().RebuildDictionaries();
        BuildSlot();
    }

    void BeforeSave() override { this->Data().FlattenDictionaries(); }

    Ref<TOffer> GetActiveOffer() const { return Cast<TOffer>(_slot.ActiveOffer(this->Data())); }
    int32_t GetRemainTime() const { return ShopOfferSlot::RemainTime(this->Data()); }
    int32_t GetRewardRemainCount(int32_t rewardIndex) const {
        return _slot.RewardRemainCount(this->Data(), rewardIndex);
    }
    void SelectBuyReward(int32_t rewardIndex) { ShopOfferSlot::SelectBuyReward(this->Data(), rewardIndex); }
    int32_t BuyIndex() const { return this->Data().BuyIndex; }

    /// The identifier of the reward being bought; empty without a running offer or a reward.
    std::string BuyRewardId() const {
        const Ref<TOffer> offer = GetActiveOffer();
        const Ref<IReward> reward = offer ? offer->RewardAt(BuyIndex()) : nullptr;
        return reward ? reward->Id() : std::string();
    }

    /// Counts a purchase for the run it was started in.
    void CompletePurchase() { ShopOfferSlot::CompletePurchase(this->Data()); }
    using IProfileComponent::CompletePurchase;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override { return _slot.Products(); }

protected:
    /// Clears a slot whose time is up and lists the offers that may be drawn now, in configuration order; empty
    /// while an offer runs or the slot waits for its next check.
    std::vector<Ref<TOffer>> BeginDraw() {
        std::vector<Ref<TOffer>> candidates;
        const int32_t now = TimeComponent::Timestamp();
        if (!this->Config() || !ShopOfferSlot::BeginCheck(this->Data(), this->Config()->CheckNextTime, now)) {
            return candidates;
        }
        for (const Ref<TOffer>& offer : this->Config()->Offers) {
            if (offer && offer->Weight && ShopOfferSlot::Qualifies(this->Data(), *offer, now)) {
                candidates.push_back(offer);
            }
        }
        return candidates;
    }

    void Activate(const TOffer& offer) { ShopOfferSlot::Activate(this->Data(), offer, TimeComponent::Timestamp()); }
    bool IsRunning() const { return _slot.IsRunning(this->Data()); }

private:
    ShopOfferSlot _slot;

    void BuildSlot() {
        std::vector<Ref<ShopSlotOfferConfig>> offers;
        if (this->Config()) {
            offers.assign(this->Config()->Offers.begin(), this->Config()->Offers.end());
        }
        _slot.Build(offers);
    }
};

}
