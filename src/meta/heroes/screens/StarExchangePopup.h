#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class Button;
class EquipmentItem;
class ItemIconUI;
class PriceIconUI;

/// Swaps the ranks of two alike items for a price in the star-exchange currency.
class StarExchangePopup final : public BehaviourWithPlayerProfile {
public:
    Handle<ItemIconUI> LeftItem;
    Handle<ItemIconUI> RightItem;
    Handle<game::Button> BuyButton;
    Handle<PriceIconUI> BuyButtonPrice;
    Ref<EquipmentItem> ItemA;
    Ref<EquipmentItem> ItemB;
    std::function<void()> OnSwapped;

    void SetTo(const Ref<EquipmentItem>& a, const Ref<EquipmentItem>& b, std::function<void()> swapped);
    void Refresh();
    /// Short of the currency it offers the missing amount; a swap closes the popup.
    void OnConfirm();

private:
    /// False when A's rarity has no price.
    bool TryGetPrice(int& price) const;

    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
