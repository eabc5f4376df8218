#pragma once

#include "meta/chain_offer/ChainOfferConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <functional>

namespace game {

class ReceivedRewards;

/// The chain offer: only the first link not yet taken is open; taking it, for free, for an in-game price or for real
/// money, grants it and opens the next. After a chain ends and the pause has passed, the next variant's chain starts,
/// when the main screen builds its button.
class ChainOfferComponent final : public ProfileComponentWithModel<ChainOfferComponent, ChainOfferConfig> {
public:
    /// Saved under "ChainOffer".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t Element = 0;       ///< The open link.
        int32_t Segment = -1;      ///< The chosen chain of the variant; -1 when none matched.
        int32_t EndTimestamp = 0;  ///< End of the current chain, unix seconds.
        int32_t Index = -1;        ///< Variant counter.
    };

    using IProfileComponent::CompletePurchase;

    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

    /// The links of the chosen chain; none without a chain.
    const std::vector<ChainOfferConfig::Element>* GetElements() const;
    int32_t ElementCount() const;
    /// None when the current link is past the chain.
    const ChainOfferConfig::Element* CurrentElement() const;
    int32_t GetRemainTime() const;
    bool Activated() const;
    int32_t StartElement() const { return Data().Element; }
    /// The open link is free.
    bool NeedShowBudge() const;
    /// Starts the next chain when due.
    void Update();
    /// Pays for the open link and grants it; onCompleted receives what was granted, unless it was not paid.
    void OnCollect(std::function<void(const Ref<ReceivedRewards>&)> onCompleted);
    /// Grants the open link and opens the next; none without one.
    Ref<ReceivedRewards> CompletePurchase();
    bool IsFeatureUnlocked() const;

private:
    void Activate(int32_t end);
};

}
