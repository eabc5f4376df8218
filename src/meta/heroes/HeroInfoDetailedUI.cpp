/*
 * Shows one hero in a popup and passes the player's select, upgrade and buy actions to the
 * profile's HeroesComponent. Init stores the hero and mode, then RefreshUI recomputes the whole
 * view from the profile, so no panel state is carried over between refreshes. Upgrades, purchases
 * and the closing of other popups lead back to RefreshUI, while a successful selection closes the
 * window instead.
 */
#include "meta/heroes/HeroInfoDetailedUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/heroes/HeroTraitsUI.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/PriceColorExtension.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(HeroInfoDetailedUI, Component) {
    FIELD(Name);
    FIELD(HeroViewForUI);
    FIELD(HeroTraitsUI);
    FIELD(BuyPanel);
    FIELD(BuyPrice);
    FIELD(SelectPanel);
    FIELD(UpgradeButton);
    FIELD(UpgradePanel);
    FIELD(CanUpgradePanel);
    FIELD(UnlockPanel);
    FIELD(UpdatePrice);
    FIELD(Stars);
    METHOD(Select);
    METHOD(UpgadeLevel);
    METHOD(Buy);
    METHOD(Delete);
}

void HeroInfoDetailedUI::WhenCreated() {
    // Paired with RemoveAll in WhenDestroyed, which ends the subscription before this object is
    // gone.
    UI::OnPopupClosed.Add(this, &HeroInfoDetailedUI::RefreshUI);
}

void HeroInfoDetailedUI::WhenDestroyed() {
    UI::OnPopupClosed.RemoveAll(this);
}

void HeroInfoDetailedUI::Init(const Ref<HeroConfig>& hero, bool asItemIconInfo) {
    Hero = hero;
    AsItemIconInfo = asItemIconInfo;
    RefreshUI();
}

void HeroInfoDetailedUI::RefreshUI() {
    // Popup closings can trigger a refresh before Init has set a hero, so this leaves the view
    // untouched until there is something to show.
    if (!Hero || !HasProfile() || !Profile().Heroes().Config()) {
        return;
    }
    HeroesComponent& heroes = Profile().Heroes();
    const Ref<HeroItem> item = heroes.GetItem(Hero.Get());
    // A hero with no entry is treated like a locked one, at rank -1, so the price shown is that of
    // unlocking it.
    const int32_t rank = item ? item->Rank : -1;
    const int32_t price = heroes.Config()->GetPriceAmount(rank);
    const bool max = item && item->IsMaxLevel(*heroes.Config());
    const bool info = AsItemIconInfo;
    // With 4 copies and a price of 5 the text reads "4/5" and canPay is false; a fifth copy makes
    // it true.
    const bool canPay = item && item->Copy >= price;
    const bool unlocked = item && item->IsUnlocked();
    Name->SetText(LocalizationExtensions::Localized(Hero->Id()));
    HeroViewForUI->Refresh(Hero, nullptr);
    HeroTraitsUI->Init(Hero, info);
    UpdatePrice->SetText(PriceColorExtension::PriceWithColor(Format("{0}/{1}", item ? item->Copy : 0, price), canPay));
    if (Hero->Price) {
        BuyPrice->Init(*Hero->Price);
    }
    // Outright purchase is offered only while the hero is locked and the copies do not cover the
    // unlock.
    BuyPanel->SetActive(!info && Hero->Price && (!item || (!unlocked && !canPay)));
    UnlockPanel->SetActive(!info && !unlocked);
    UpgradePanel->SetActive(!info && unlocked && !max);
    SelectPanel->SetActive(!info && unlocked && item != heroes.Selected());
    UpgradeButton->SetActive(!max && !info);
    CanUpgradePanel->SetActive(!max && canPay);
    // Rank 0 lights the first star and rank 2 the first three; -1 lights none, which is how
    // information mode hides them.
    const int32_t shown = info ? -1 : rank;
    for (size_t index = 0; index < Stars.size(); ++index) {
        if (Stars[index]) {
            Stars[index]->SetActive(shown >= static_cast<int32_t>(index));
        }
    }
}

void HeroInfoDetailedUI::Select() {
    if (!Hero || !Profile().Heroes().Select(Hero)) {
        // A refused selection leaves the popup open.
        return;
    }
    if (const Handle<ModalWindow> window = GetComponent<ModalWindow>()) {
        window->Close();
    }
}

void HeroInfoDetailedUI::UpgadeLevel() {
    if (Hero && Profile().Heroes().TryUpgradeLevel(Hero)) {
        RefreshUI();
    }
}

void HeroInfoDetailedUI::Buy() {
    // The popup may be gone when the callback runs, so it captures a handle and tests it rather
    // than using this directly.
    Profile().Heroes().Buy(Hero, [popup = Handle(this)] {
        if (popup) {
            popup->RefreshUI();
        }
    });
}

}
