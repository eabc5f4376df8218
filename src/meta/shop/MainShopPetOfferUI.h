#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "meta/shop/MainShopItemUI.h"

namespace engine {
class Image;
class RectTransform;
class Sequence;
}

namespace game {

class ItemIconUI;
class MainShopPetSelectionUI;
class ShopPetOfferConfig;

/// The card of the running pet offer: it cycles through the pets to choose from, one flying out as the next one
/// grows in, and a tap opens the popup in which the player picks one and buys it.
class MainShopPetOfferUI final : public MainShopItemUI {
public:
    Handle<engine::Image> Back;  ///< Optional.
    Handle<MainShopPetSelectionUI> PetSelectionUI;
    Handle<game::ItemIconUI> ItemIconUI;
    float RewardSwitchInterval = 2.0f;  ///< Seconds.
    Handle<game::ItemIconUI> FlyOutItemIconUI;
    float SwitchAnimationDuration = 0.4f;  ///< Seconds.
    engine::Vector2 FlyOutOffset = {180.0f, 0.0f};
    float FlyOutEndScale = 0.2f;
    engine::Ease FlyOutEase = engine::Ease::InQuad;
    engine::Ease ScaleInEase = engine::Ease::OutBack;
    Ref<ShopPetOfferConfig> CurrentOffer;
    int32_t CurrentRewardIndex = 0;

    void RefreshPrice() override;
    void OnTap() override;

protected:
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    Handle<engine::RectTransform> _iconRect;
    Handle<engine::RectTransform> _flyOutRect;
    engine::Vector2 _flyOutRestPosition;
    engine::Vector3 _iconRestScale = engine::Vector3::One;
    Ref<engine::Sequence> _switch;

    void SwitchReward();
    void PlaySwitch(int32_t outgoing, int32_t incoming);
    /// Ends a running switch at once and puts both icons back at rest.
    void SnapSwitch();
    void ResetFlyOut();
    void ShowReward(const Handle<game::ItemIconUI>& icon, int32_t index) const;
    int32_t RewardsCount() const;
};

}
