/*
 * Shows one set of equipment: the items in their slots, the main stats and the dressed hero. The
 * data comes through a provider, so the screen itself does not know whose equipment it is, and
 * taps go back to the provider, which for the current player opens the details popup. Everything
 * is redrawn by one method, run at the start, when the equipment changes and when the popups have
 * closed. Two lookups give other code the slot object of a weapon that can be upgraded or of an
 * item with a new skin.
 */
#include "meta/heroes/screens/HeroEquipmentUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/screens/EquipmentItemDetails.h"
#include "meta/heroes/screens/EquipmentSlot.h"
#include "meta/heroes/screens/HeroEquipmentStatsUI.h"
#include "meta/heroes/screens/HeroMainStatsUI.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(HeroEquipmentUI::IEquipProvider) {}

namespace {

bool IsWeapon(EquipmentClass type) {
    return type == EquipmentClass::MeleeWeapon || type == EquipmentClass::RangedWeapon;
}

}

DESCRIBE(HeroEquipmentUI::PlayerEquip, HeroEquipmentUI::IEquipProvider) {
    FIELD(EquipUI).Optional();
}

DESCRIBE(HeroEquipmentUI, Component) {
    FIELD(EquipProvider).Optional();
    FIELD(HeroView);
    FIELD(StatsUI);
    FIELD(Slots);
    FIELD(HeroEquipmentStatsUI).Optional();
    METHOD(ShowStatsDetailedUI);
}

int HeroEquipmentUI::PlayerEquip::Slots() const {
    return Profile()->Equip().Config()->Slots;
}

// Null when no hero is selected; the hero view takes that as no hero.
Ref<HeroConfig> HeroEquipmentUI::PlayerEquip::Hero() const {
    const Ref<HeroItem> selected = Profile()->Heroes().Selected();
    return selected ? selected->Config() : nullptr;
}

std::vector<Ref<EquipmentItem>> HeroEquipmentUI::PlayerEquip::Items() const {
    return Profile()->Equip().Items();
}

bool HeroEquipmentUI::PlayerEquip::CanUpgradeClass(EquipmentClass type) const {
    return Profile()->Equip().CanUpgradeClass(type);
}

void HeroEquipmentUI::PlayerEquip::TapItem(const Ref<EquipmentItem>& item) {
    // The popup may not come up, and the tap then does nothing.
    if (const Handle<EquipmentItemDetails> details = UI::ShowPopup(EquipUI)) {
        details->SetTo(item, true);
    }
}

void HeroEquipmentUI::WhenCreated() {
    UI::OnPopupsClosed.Add(this, &HeroEquipmentUI::Sync);
}

// The first fill follows the subscription, so no change can fall between the two.
void HeroEquipmentUI::WhenStarted() {
    Profile().Equip().OnHeroEquipmentChanged.Add(this, &HeroEquipmentUI::Sync);
    Sync();
}

// Both events outlive a single screen and hold a pointer to this one, so both subscriptions must
// go. The profile is touched only if there still is one.
void HeroEquipmentUI::WhenDestroyed() {
    UI::OnPopupsClosed.RemoveAll(*this);
    if (HasProfile()) {
        Profile().Equip().OnHeroEquipmentChanged.RemoveAll(*this);
    }
}

void HeroEquipmentUI::Sync() {
    if (!EquipProvider) {
        return;
    }
    // A copy of the list, so the search and the hero view below work on the same items.
    const std::vector<Ref<EquipmentItem>> items = EquipProvider->Items();
    // The smaller count rules: with 6 slots on the screen and 8 from the provider, slots 0 to 5
    // are filled. Slots on the screen beyond the count are left as they are.
    const int count = std::min(static_cast<int>(Slots.size()), EquipProvider->Slots());
    for (int index = 0; index < count; ++index) {
        // Should two items name the same slot, the first in the list is shown. A slot without an
        // item is set to null, which removes what it showed before.
        const auto worn = std::ranges::find_if(items, [index](const auto& item) { return item->Slot == index; });
        const Ref<EquipmentItem> item = worn != items.end() ? *worn : nullptr;
        Slots[index]->SetTo(item, -1);
        SetupItemButton(Slots[index].Get(), item);
    }
    StatsUI->Sync();
    HeroView->Refresh(EquipProvider->Hero(), &items);
}

void HeroEquipmentUI::SetupItemButton(EquipmentSlot* slot, const Ref<EquipmentItem>& item) {
    if (!slot || !slot->Icon || !EquipProvider->HasTapAction()) {
        return;
    }
    const Handle<game::Button> button = slot->Icon->GetComponent<game::Button>();
    if (!button) {
        return;
    }
    // This runs on each redraw, so the old handlers go first; otherwise a tap after three redraws
    // would open the details three times. An empty slot is left with no handler.
    button->onClick().Clear();
    if (item) {
        // The handler holds the provider and the item themselves and not the screen, so they stay
        // alive until the next clearing.
        const Ref<IEquipProvider> provider = EquipProvider;
        button->onClick().Add([provider, item] { provider->TapItem(item); });
    }
}

void HeroEquipmentUI::ShowStatsDetailedUI() {
    UI::ShowPopup(HeroEquipmentStatsUI);
}

// Goes through the slots in order and returns the first match, or an empty handle. It reads what
// the last redraw put into the slots.
Handle<SceneObject> HeroEquipmentUI::GetFirstWeaponCanUpgradeView() const {
    for (const Handle<EquipmentSlot>& slot : Slots) {
        const Ref<EquipmentItem>& item = slot->Item;
        const bool weapon = item && item->Config() && IsWeapon(item->Config()->Class);
        if (weapon && EquipProvider->CanUpgradeClass(item->Class())) {
            return &slot->GetSceneObject();
        }
    }
    return {};
}

// Asks the player's own profile about the skins and not the provider.
Handle<SceneObject> HeroEquipmentUI::GetItemWithNewSkinView() const {
    const EquipComponent& equip = Profile().Equip();
    for (const Handle<EquipmentSlot>& slot : Slots) {
        if (slot && slot->Item && equip.HasNewSkin(*slot->Item)) {
            return &slot->GetSceneObject();
        }
    }
    return {};
}

}
