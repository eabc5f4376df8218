/*
 * Shows a pet offer whose rewards take turns in one icon. RefreshPrice restarts a repeating timer,
 * SwitchReward steps the index, and PlaySwitch animates two icons: a spare one carries the old
 * reward away while the main one grows with the new. SnapSwitch returns both to rest before a new
 * animation, a redraw or a disable. A tap opens the pet selection popup instead of running the
 * base card's purchase checks.
 */
#include "meta/shop/MainShopPetOfferUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/shop/MainShopPetSelectionUI.h"
#include "meta/shop/ShopPetOfferConfig.h"

namespace game {

DESCRIBE(MainShopPetOfferUI, MainShopItemUI) {
    FIELD(Back).Optional();
    FIELD(PetSelectionUI);
    FIELD(ItemIconUI);
    FIELD(RewardSwitchInterval);
    FIELD(FlyOutItemIconUI);
    FIELD(SwitchAnimationDuration);
    FIELD(FlyOutOffset);
    FIELD(FlyOutEndScale);
    FIELD(FlyOutEase);
    FIELD(ScaleInEase);
}

void MainShopPetOfferUI::WhenCreated() {
    MainShopItemUI::WhenCreated();
    _iconRect = Cast<RectTransform>(&ItemIconUI->GetTransform());
    _flyOutRect = Cast<RectTransform>(&FlyOutItemIconUI->GetTransform());
    // The rest position and scale are read before any switch has moved the icons; values taken in
    // mid-animation would become the new rest state.
    _flyOutRestPosition = _flyOutRect ? _flyOutRect->AnchoredPosition() : Vector2();
    _iconRestScale = ItemIconUI->GetTransform().LocalScale();
    FlyOutItemIconUI->GetSceneObject().SetActive(false);
}

void MainShopPetOfferUI::WhenDisabled() {
    // The timer is stopped along with the animation, so no switch starts on a disabled card and
    // the icons are left at rest.
    CancelCall(&MainShopPetOfferUI::SwitchReward);
    SnapSwitch();
    MainShopItemUI::WhenDisabled();
}

int32_t MainShopPetOfferUI::RewardsCount() const {
    return CurrentOffer ? CurrentOffer->RewardsCount() : 0;
}

void MainShopPetOfferUI::ShowReward(const Handle<game::ItemIconUI>& icon, int32_t index) const {
    const int32_t count = RewardsCount();
    // The count test also keeps the modulo below from dividing by zero.
    if (icon && count > 0) {
        icon->Init(CurrentOffer->RewardAt(index % count));
    }
}

void MainShopPetOfferUI::RefreshPrice() {
    if (!Item) {
        return;
    }
    MainShopItemUI::RefreshPrice();
    const Ref<ShopPetOfferConfig> offer = Cast<ShopPetOfferConfig>(Item);
    if (!offer) {
        return;
    }
    if (Back && offer->Image) {
        Back->SetSprite(offer->Image);
    }
    // Only a different offer starts over from the first reward; redrawing the same one keeps its
    // place in the rotation.
    if (offer != CurrentOffer) {
        CurrentOffer = offer;
        CurrentRewardIndex = 0;
    }
    CancelCall(&MainShopPetOfferUI::SwitchReward);
    SnapSwitch();
    ShowReward(ItemIconUI, CurrentRewardIndex);
    if (RewardsCount() > 1) {
        CallRepeating(RewardSwitchInterval, RewardSwitchInterval, &MainShopPetOfferUI::SwitchReward);
    }
}

void MainShopPetOfferUI::SwitchReward() {
    const int32_t count = RewardsCount();
    if (count == 0) {
        CancelCall(&MainShopPetOfferUI::SwitchReward);
        return;
    }
    // With 3 rewards, index 2 goes out and 0 comes in.
    const int32_t outgoing = CurrentRewardIndex % count;
    CurrentRewardIndex = (CurrentRewardIndex + 1) % count;
    PlaySwitch(outgoing, CurrentRewardIndex);
}

void MainShopPetOfferUI::PlaySwitch(int32_t outgoing, int32_t incoming) {
    // A switch may still be running if the interval is shorter than the animation; it is ended
    // first so that both icons start from rest.
    SnapSwitch();
    ShowReward(FlyOutItemIconUI, outgoing);
    FlyOutItemIconUI->GetSceneObject().SetActive(true);
    FlyOutItemIconUI->GetTransform().SetAsLastSibling();
    ShowReward(ItemIconUI, incoming);
    ItemIconUI->GetTransform().SetLocalScale(Vector3::Zero);
    const Handle<Transform> flyOut(&FlyOutItemIconUI->GetTransform());
    const Handle<Transform> icon(&ItemIconUI->GetTransform());
    const Ref<Sequence> sequence = Tweens::MakeSequence();
    sequence->Append(Tweens::AnchoredMove(_flyOutRect, _flyOutRestPosition + FlyOutOffset, SwitchAnimationDuration)
                         ->SetEase(FlyOutEase));
    // Joined tweens run beside the move, so all three share the same SwitchAnimationDuration.
    sequence->Join(
        Tweens::Scale(flyOut, _iconRestScale * FlyOutEndScale, SwitchAnimationDuration)->SetEase(FlyOutEase));
    sequence->Join(Tweens::Scale(icon, _iconRestScale, SwitchAnimationDuration)->SetEase(ScaleInEase));
    sequence->SetLink(Handle<Object>(this));
    sequence->OnComplete([card = Handle<MainShopPetOfferUI>(this)] {
        if (card) {
            card->ResetFlyOut();
        }
    });
    _switch = sequence;
}

void MainShopPetOfferUI::SnapSwitch() {
    if (_switch) {
        // Moved out first, so the card no longer holds the sequence while Kill ends it.
        const Ref<Sequence> running = std::move(_switch);
        running->Kill(true);
    }
    if (ItemIconUI) {
        ItemIconUI->GetTransform().SetLocalScale(_iconRestScale);
    }
    ResetFlyOut();
}

void MainShopPetOfferUI::ResetFlyOut() {
    if (!FlyOutItemIconUI) {
        return;
    }
    if (_flyOutRect) {
        _flyOutRect->SetAnchoredPosition(_flyOutRestPosition);
    }
    // The main icon's rest scale is used, so the old reward starts flying at the size it was shown
    // at.
    FlyOutItemIconUI->GetTransform().SetLocalScale(_iconRestScale);
    FlyOutItemIconUI->GetSceneObject().SetActive(false);
}

void MainShopPetOfferUI::OnTap() {
    if (const Handle<MainShopPetSelectionUI> popup = UI::ShowPopup(PetSelectionUI)) {
        popup->Init(RefreshAction);
    }
}

}
