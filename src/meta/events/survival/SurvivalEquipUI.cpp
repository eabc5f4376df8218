/*
 * Runs the trader popup, where the player buys, sells and re-rolls gear for a survival run. The
 * widgets keep only an index or a slot number and ask the current SurvivalComponent for the entry
 * each time, so the component remains the one source of state. Each purchase, sale and re-roll
 * ends in SurvivalEquipUI::RefreshAll, which redraws the offer, the pet, the hero and the slots
 * together. The child widgets reach it through a callback that RefreshAll hands them. EachFrame
 * moves the pet, counts the timer down and starts a full refresh when a re-roll period ends.
 */
#include "meta/events/survival/SurvivalEquipUI.h"

#include "battle/units/UnitConfig.h"
#include "battle/units/UnitView.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/events/survival/SurvivalEquipConfig.h"
#include "meta/events/survival/SurvivalPackDelegate.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/pets/PetItem.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/tooltips/TextWithButtonTooltip.h"

#include <string>

namespace game {

DESCRIBE(SurvivalEquipProvider, HeroEquipmentUI::IEquipProvider) {}

DESCRIBE(SurvivalTraderProductUI, Component) {
    FIELD(ItemContainer);
    FIELD(Title);
    FIELD(Icon);
    FIELD(BackSwitcher);
    FIELD(Price);
    FIELD(BuyButton);
    METHOD(BuySkill);
}

DESCRIBE(SurvivalTraderSlotUI, Component) {
    FIELD(Slot);
    FIELD(RaritySwitcher);
    FIELD(Icon).Optional();
    FIELD(Tooltip);
    METHOD(SellSlot);
}

DESCRIBE(SurvivalEquipUI, Component) {
    FIELD(HeroEquipmentUI).Optional();
    FIELD(PetView);
    FIELD(ProductsContainer);
    FIELD(RerollButton);
    FIELD(RerollPriceText);
    FIELD(RerollTimeText);
    FIELD(Slots);
    METHOD(Close);
}

namespace {

// Shared by buying and re-rolling: a player short of coins is led to the event's pack instead of
// getting an error message.
void OpenPack() {
    SurvivalPackDelegate().OpenPackPopup();
}

}

// --- The hero figure ------------------------------------------------------------------------------------------------

Ref<HeroConfig> SurvivalEquipProvider::Hero() const {
    // Null when there is no profile or no selected hero.
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    const Ref<HeroItem> selected = profile ? profile->Heroes().Selected() : nullptr;
    return selected ? selected->Config() : nullptr;
}

std::vector<Ref<EquipmentItem>> SurvivalEquipProvider::Items() const {
    const SurvivalComponent* event = SurvivalComponent::Current();
    return event ? event->Items() : std::vector<Ref<EquipmentItem>>{};
}

// --- An offer position ----------------------------------------------------------------------------------------------

void SurvivalTraderProductUI::WhenCreated() {
    BuyButton->onClick().Add(this, &SurvivalTraderProductUI::BuySkill);
}

// Stores the position and not the entry, so a later tap on the buy button acts on whatever the
// component holds at that position by then. Both members are set before the empty check, which
// keeps them current for a hidden cell too.
void SurvivalTraderProductUI::SetTo(int index, RefreshAction refresh) {
    RolledIndex = index;
    OnRefreshAction = std::move(refresh);
    SurvivalComponent* event = SurvivalComponent::Current();
    const Ref<SurvivalEquipConfig> entry = event ? event->GetRolledEquip(index) : nullptr;
    // Only the inner container is hidden, so the cell itself stays active and keeps its place in
    // the pool.
    ItemContainer->SetActive(static_cast<bool>(entry));
    if (!entry) {
        return;
    }
    if (entry->Pet) {
        Title->SetText(entry->Pet->Caption());
        Icon->SetSprite(entry->Pet->Icon);
    } else if (entry->Item) {
        Title->SetText(entry->Item->Caption());
        Icon->SetSprite(entry->Item->Icon);
    }
    BackSwitcher->SetSprite(RewardVisuals::RarityBackground(entry->Rarity));
    Price->SetText(std::to_string(entry->Price));
}

void SurvivalTraderProductUI::BuySkill() {
    SurvivalComponent* event = SurvivalComponent::Current();
    const Ref<SurvivalEquipConfig> entry = event ? event->GetRolledEquip(RolledIndex) : nullptr;
    if (!entry) {
        return;
    }
    // The slot is checked before the coins: a player whose slot is taken is told so, and isn't
    // sent to the pack for coins that would not help. Gear is not replaced by a purchase; the old
    // entry has to be sold first.
    if (!event->IsEmptySlot(*entry)) {
        UI::ShowGlobalMessage(Localized("archer.ui.trader.no_empty_slot"));
        return;
    }
    if (!event->EnoughCoinsToBuyEquip(RolledIndex)) {
        OpenPack();
        return;
    }
    event->BuyEquip(RolledIndex);
    if (OnRefreshAction) {
        OnRefreshAction();
    }
}

// --- A loadout slot -------------------------------------------------------------------------------------------------

void SurvivalTraderSlotUI::Refresh() {
    SurvivalComponent* event = SurvivalComponent::Current();
    const Ref<SurvivalEquipConfig> entry = event ? event->GetEquipBySlot(Slot) : nullptr;
    if (!entry) {
        // An empty slot borrows the Common background. Turning the tooltip off also removes the
        // way to sell, as there is nothing to give back.
        RaritySwitcher->SetSprite(RewardVisuals::RarityBackground(Rarity::Common));
        if (Icon) {
            Icon->GetSceneObject().SetActive(false);
        }
        Tooltip->SetEnabled(false);
        return;
    }
    // Pets don't pass through here, as their entry has no item to draw; RefreshPet shows the pet
    // as a figure instead.
    if (Icon && entry->Item) {
        // A temporary item made just for the icon, carrying the rank and slot from the trader
        // entry and not from anything the player owns.
        Ref<EquipmentItem> item = EquipmentItem::Make(entry->Item);
        item->Rank = entry->Rank;
        item->Slot = static_cast<int32_t>(entry->Item->Class);
        Icon->InitWithoutSpareCount(item);
        // A tap on the worn item opens the slot's own tooltip, which sells it back.
        Icon->SetOnTapAction([tooltip = Tooltip] {
            if (tooltip && tooltip->IsEnabled()) {
                tooltip->Tooltip().Show();
            }
        });
        Icon->GetSceneObject().SetActive(true);
    }
    RaritySwitcher->SetSprite(RewardVisuals::RarityBackground(entry->Rarity));
    Tooltip->SetEnabled(true);
    const Ref<SurvivalConfig>& config = event->Config();
    // The price on the sell button is the entry's full price. The callback holds a handle and
    // tests it, since the tooltip can still call after this slot is gone.
    Tooltip->SetTo(entry->Caption(), Localized("archer.ui.trader.slots.sell"), config ? config->CoinsIcon : nullptr,
                   std::to_string(entry->Price), [self = Handle<SurvivalTraderSlotUI>(this)] {
                       if (self) {
                           self->SellSlot();
                       }
                   });
}

void SurvivalTraderSlotUI::SellSlot() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event) {
        return;
    }
    // The sale happens first, because the fly effect needs the received rewards and starts from
    // this slot's transform. A null result skips the effect only; the tooltip still closes and the
    // screen is still refreshed.
    const Ref<ReceivedRewards> received = event->SellSlotEquip(Slot);
    if (received) {
        UI::ShowFlyEffects(received.Get(), GetTransform());
    }
    Tooltip->Hide();
    if (OnRefreshAction) {
        OnRefreshAction();
    }
}

// --- The trader -----------------------------------------------------------------------------------------------------

void SurvivalEquipUI::WhenCreated() {
    // The pool has to be bound to its container before RefreshAll asks it for cells; WhenStarted
    // makes that first call.
    ProductUis.Init(ProductsContainer);
    RerollButton->onClick().Add(this, &SurvivalEquipUI::RerollSkills);
    if (HeroEquipmentUI) {
        // The hero figure draws its gear through this provider, so it has to be in place before
        // RefreshAll calls Sync on the figure.
        HeroEquipmentUI->EquipProvider = New<SurvivalEquipProvider>();
    }
}

void SurvivalEquipUI::WhenStarted() {
    RefreshAll();
}

// Rebuilds the whole popup from the component's state, and does nothing when there is no current
// event.
void SurvivalEquipUI::RefreshAll() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event) {
        return;
    }
    // A timed re-roll that is due has to come first, or the cells below would show the old offer
    // under a new timer.
    event->RerollMetaEquipByTimeIfNeeded();
    const Handle<SurvivalEquipUI> self(this);
    // The cells and slots store this callback, so it holds a handle and not a bare pointer, and
    // becomes a no-op once the popup is destroyed.
    const auto refresh = [self] {
        if (self) {
            self->RefreshAll();
        }
    };
    const int count = event->RollCount();
    for (int index = 0; index < count; ++index) {
        ProductUis.Get(index)->SetTo(index, refresh);
    }
    // Pooled cells past the offer are switched off: with a roll count of 3, cells 0 to 2 are
    // filled and those from 3 on are disabled.
    ProductUis.DisableStartsWith(count);
    RerollPriceText->SetText(std::to_string(event->Config() ? event->Config()->RerollPrice : 0));
    RefreshPet();
    RefreshTimer();
    if (HeroEquipmentUI) {
        HeroEquipmentUI->Sync();
    }
    for (const Handle<SurvivalTraderSlotUI>& slot : Slots) {
        if (slot) {
            slot->OnRefreshAction = refresh;
            slot->Refresh();
        }
    }
    UI::RefreshUI();
}

void SurvivalEquipUI::EachFrame() {
    if (View) {
        const engine::Random::Aside aside;
        // Unscaled time keeps the pet moving while game time is slowed or stopped.
        View->UpdateTickables(Time::UnscaledDelta());
    }
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event) {
        return;
    }
    const int remain = event->GetRerollRemainTime();
    // The time left should only fall between frames, so a rise means a new period has begun. If
    // the last value was 1 and the new one is 300, the offer on screen is out of date and all of
    // it is redrawn. RefreshAll then stores 300 through RefreshTimer, so the next frame compares
    // against the new period.
    if (remain < 1 || remain > PrevRemainTime) {
        RefreshAll();
        return;
    }
    RefreshTimer();
}

// Besides drawing the time, it records the value EachFrame compares with on the next frame; the
// two have to stay together for a new period to be noticed once.
void SurvivalEquipUI::RefreshTimer() {
    SurvivalComponent* event = SurvivalComponent::Current();
    const int remain = event ? event->GetRerollRemainTime() : 0;
    RerollTimeText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    PrevRemainTime = remain;
}

// Replaces the pet figure outright instead of updating it, so selling or swapping a pet takes the
// same path.
void SurvivalEquipUI::RefreshPet() {
    for (engine::Transform* child : PetView->Children()) {
        Destroy(child->GetSceneObject());
    }
    // Cleared before the early return below, so that EachFrame has no old view to update when the
    // run has no pet.
    View = {};
    SurvivalComponent* event = SurvivalComponent::Current();
    const Ref<PetItem> pet = event ? event->Pet() : nullptr;
    const Ref<PetConfig> config = pet ? pet->GetConfig() : nullptr;
    // Any missing link, from event to pet to config to unit to view, ends in a null original and
    // leaves the container empty.
    const Ref<UnitConfig> unit = config && config->Unit ? config->Unit.Get() : nullptr;
    const Handle<UnitView> original = unit ? unit->GetUnitView() : Handle<UnitView>{};
    if (!original) {
        return;
    }
    // A figure in a menu takes nothing from the draws of a seeded battle.
    const engine::Random::Aside aside;
    View = Instantiate(original, PetView);
    View->GetTransform().SetLocalScale(Vector3::One * config->UIScale);
    // Gathers the parts that EachFrame then drives through UpdateTickables.
    View->CollectTickables();
}

void SurvivalEquipUI::RerollSkills() {
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event) {
        return;
    }
    // Coins are checked before the re-roll is asked for; when they fall short the pack opens and
    // the offer stays as it was.
    if (!event->EnoughCoinsToRerollEquip()) {
        OpenPack();
        return;
    }
    event->RerollEquipByCoins();
    RefreshAll();
}

void SurvivalEquipUI::Close() {
    UI::ClosePopup(&GetSceneObject());
}

}
