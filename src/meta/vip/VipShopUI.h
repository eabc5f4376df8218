#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class Button;
class ModalWindow;
class ScrollToTarget;
class VipCardUI;

/// The VIP shop: one card view per configured card, each shown while its condition holds, and the free daily gift.
class VipShopUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ScrollToTarget> ScrollToTarget;
    std::vector<Handle<VipCardUI>> Cards;
    Handle<SceneObject> GiftContainer;
    Handle<game::Button> GiftButton;

    /// Scrolls to the card at the position, when there is a view for it.
    void ScrollToLevel(int32_t index);
    void Refresh();
    void CollectDailyGift();

private:
    /// Shows each card view while its card's condition holds; with init, fills it first.
    void WalkCards(bool init);

    void WhenCreated() override;
    void WhenEnabled() override;
};

}
