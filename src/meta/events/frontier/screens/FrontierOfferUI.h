#pragma once

#include "meta/events/frontier/screens/FrontierOfferView.h"
#include "presentation/widgets/CloseButton.h"

namespace game {

class ModalWindow;

/// The offer popup: the active offer of the chain with its title, and the free daily gift beside it.
class FrontierOfferUI final : public FrontierOfferView, public CloseButton::IHandler {
public:
    Handle<game::ModalWindow> Window;
    Handle<Text> TitleText;
    Handle<game::Button> DailyGiftButton;
    Handle<Text> DailyGiftCountText;

    void SetTo(const Ref<FrontierOfferConfig>& offer) override;
    void RefreshDailyGift();
    void CollectDailyGift();
    void Close() override;

protected:
    void OnBought(const Ref<ReceivedRewards>& received) override;

private:
    void WhenCreated() override;
};

}
