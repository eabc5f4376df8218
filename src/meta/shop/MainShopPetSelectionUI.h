#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/shop/MainShopPetSelectionItemUI.h"

#include <functional>

namespace engine {
class Image;
}

namespace game {

class ModalWindow;
class ShopPetOfferConfig;
class Text;

/// The pet offer's popup: every pet of the running offer with its price and what is left of it, and the time the
/// offer still runs. Picking a pet buys it; when the popup goes away the shop refreshes.
class MainShopPetSelectionUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<engine::Image> Image;  ///< Optional.
    Handle<Text> TimeText;
    Handle<Transform> ItemsContainer;
    BehavioursPoolList<MainShopPetSelectionItemUI> ItemUis;
    Ref<ShopPetOfferConfig> Offer;
    std::function<void()> RefreshAction;

    /// Opens on the running pet offer; closes at once when none runs.
    void Init(std::function<void()> refreshAction);
    void OnBuy(int32_t index);

protected:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    void RefreshAll();
    void RefreshTimer();

    int32_t _shownRemain = -1;  ///< The seconds the timer text shows; the text is made again only when they change.
};

}
