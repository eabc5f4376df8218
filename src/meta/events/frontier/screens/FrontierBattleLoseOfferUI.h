#pragma once

#include "meta/events/frontier/screens/FrontierOfferView.h"

#include <functional>

namespace game {

/// The frontier offer on the defeat screen of a frontier battle: the offer without its title or daily gift.
class FrontierBattleLoseOfferUI final : public FrontierOfferView {
public:
    std::function<void()> OnBoughtAction;

    using FrontierOfferView::SetTo;
    void SetTo(const Ref<FrontierOfferConfig>& offer, std::function<void()> onBought);

protected:
    void OnBought(const Ref<ReceivedRewards>& received) override;
};

}
