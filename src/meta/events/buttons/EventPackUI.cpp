/*
 * Draws an event pack's popup from its delegate: the time left every second, the cards and the
 * gift on each Refresh. Cards are copies of a hidden template, reused by position. A card's choice
 * returns through SelectItem and goes to the profile's resources, whose result shows the rewards,
 * lifts the ad lock and refreshes the cards.
 */
#include "meta/events/buttons/EventPackUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/ads/Ads.h"
#include "meta/events/buttons/EventPackElementUI.h"
#include "meta/events/buttons/IEventPackDelegate.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/EventShopItemConfig.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(EventPackUI, Component) {
    FIELD(PackDelegate).Optional();
    FIELD(TimerText).Optional();
    FIELD(ElementRef);
    FIELD(FinishedText);
    FIELD(GiftContainer).Optional();
    FIELD(GiftButton).Optional();
    METHOD(CollectGift);
    METHOD(Close);
}

void EventPackUI::WhenCreated() {
    if (GiftButton) {
        GiftButton->onClick().Add(this, &EventPackUI::CollectGift);
    }
    CancelCall(&EventPackUI::UpdateTimer);
    CallRepeating(1.0f, 1.0f, &EventPackUI::UpdateTimer);
}

void EventPackUI::WhenStarted() {
    // The first drawing waits for the start because the delegate may be assigned after the popup
    // is made, as EventPackDelegateOf does.
    UpdateTimer();
    Refresh();
}

void EventPackUI::UpdateTimer() {
    if (!PackDelegate || !TimerText) {
        return;
    }
    const std::int32_t remain = PackDelegate->PackRemainTime();
    TimerText->SetText(remain < 1 ? Localized(FinishedText)
                                  : ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

bool EventPackUI::ShowsItem(const EventShopItemConfig& item) const {
    if (item.GetRemainPurchaseCount() >= 1) {
        return true;
    }
    // With no purchases left, an item stays listed only if it has no price, can be bought for an
    // ad and an ad can be shown now.
    return !item.Price && Ads::CanShowAds(false, false) && item.CanBuyForAds();
}

Handle<EventPackElementUI> EventPackUI::CardAt(size_t index) {
    // Cards are added on demand and kept: with two made, index 2 makes a third beside the
    // template.
    while (Items.size() <= index) {
        const Handle<engine::Transform> parent = ElementRef->GetTransform().Parent();
        Items.push_back(Instantiate(ElementRef, parent));
    }
    return Items[index];
}

void EventPackUI::Refresh() {
    if (RefreshLocked || !PackDelegate || !ElementRef) {
        return;
    }
    ElementRef->GetSceneObject().SetActive(false);
    // Counts the items that pass, not their places in the pack, so no gaps appear: if the second
    // of three is skipped, the others take cards 0 and 1.
    size_t shown = 0;
    for (const Ref<EventShopItemConfig>& item : PackDelegate->Pack()) {
        if (!item || !ShowsItem(*item)) {
            continue;
        }
        const Handle<EventPackElementUI> card = CardAt(shown);
        // Both callbacks hold a handle and test it, since the popup may be gone when the card
        // calls. They are set again on each refresh.
        card->BeforeShowAds = [self = Handle<EventPackUI>(this)] {
            if (self) {
                self->LockRefreshment();
            }
        };
        card->SelectItem = [self = Handle<EventPackUI>(this)](const Ref<ShopItemConfig>& selected, bool forAds) {
            if (self) {
                self->OnSelectItem(selected, forAds);
            }
        };
        card->GetSceneObject().SetActive(true);
        card->Init(item);
        ++shown;
    }
    // Cards beyond the count are hidden for later use: with three made and two shown, the card at
    // index 2 is switched off.
    for (size_t index = shown; index < Items.size(); ++index) {
        Items[index]->GetSceneObject().SetActive(false);
    }
    if (GiftContainer) {
        GiftContainer->SetActive(PackDelegate->CanCollectGift());
    }
}

void EventPackUI::OnSelectItem(const Ref<ShopItemConfig>& item, bool forAds) {
    if (!item || !HasProfile()) {
        return;
    }
    // The result may arrive after the popup has closed; it then shows nothing from here.
    const auto report = [self = Handle<EventPackUI>(this)](ReceivedRewards& received) {
        if (self) {
            self->ShowBuyResult(received);
        }
    };
    if (forAds) {
        Profile().Resources().BuyShopItemForAds(*item, report);
    } else {
        Profile().Resources().BuyShopItem(*item, report);
    }
}

void EventPackUI::ShowBuyResult(ReceivedRewards& received) {
    UI::ShowRewards(&received);
    // The lock must go before Refresh, which returns at once while it is set.
    RefreshLocked = false;
    Refresh();
}

void EventPackUI::LockRefreshment() {
    RefreshLocked = true;
}

void EventPackUI::CollectGift() {
    if (!PackDelegate || !PackDelegate->CanCollectGift()) {
        return;
    }
    const Ref<ReceivedRewards> received = PackDelegate->CollectGift();
    // An empty result skips the effects, but the gift area is still refreshed.
    if (received) {
        UI::ShowFlyEffects(received.Get(), GiftButton ? Handle<engine::Transform>(&GiftButton->GetTransform())
                                                      : Handle<engine::Transform>());
    }
    Refresh();
}

void EventPackUI::Close() {
    UI::ClosePopup(GetSceneObject());
}

}
