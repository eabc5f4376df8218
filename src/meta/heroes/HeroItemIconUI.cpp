/*
 * Draws one hero of the collection and passes taps on to the profile's HeroesComponent. Init reads
 * the held item and the price of its next rank, then derives the text, the bar and the marks from
 * them. Buy, Upgrade and Unlock change the collection and come back through InitAgain to draw the
 * new state. The taps act on the hero that Init stored, so they do nothing before it has run.
 */
#include "meta/heroes/HeroItemIconUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/heroes/HeroInfoDetailedUI.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(HeroItemIconUI, Component) {
    FIELD(Icon);
    FIELD(Back);
    FIELD(BackByRarities);
    FIELD(Copies);
    FIELD(Stars);
    FIELD(CopiesProgress);
    FIELD(Unlocked);
    FIELD(UnlockPanel);
    FIELD(UpgradePanel);
    FIELD(Locked);
    FIELD(Selected);
    FIELD(SelectedUI).Optional();
    FIELD(HeroInfoDetailedUI).Optional();
    METHOD(Buy);
    METHOD(Upgrade);
    METHOD(Unlock);
    METHOD(Select);
}

void HeroItemIconUI::Init(const Ref<game::HeroConfig>& hero) {
    // Stored before the early return, so that a null hero also turns the taps into no-ops.
    HeroConfig = hero;
    HeroesComponent& heroes = Profile().Heroes();
    if (!hero || !heroes.Config()) {
        return;
    }
    if (!BackByRarities.empty()) {
        const int32_t last = static_cast<int32_t>(BackByRarities.size()) - 1;
        // A rarity past the end of the list takes the last back: with three backs, a rarity of
        // value 5 gives index 2.
        Back->SetSprite(BackByRarities[static_cast<size_t>(std::clamp(static_cast<int32_t>(hero->Rarity), 0, last))]);
    }
    Icon->SetSprite(hero->Icon);
    const Ref<HeroItem> item = heroes.GetItem(hero.Get());
    // A hero that is not held reads like a locked one without copies.
    const int32_t rank = item ? item->Rank : -1;
    const int32_t copies = item ? item->Copy : 0;
    const int32_t price = heroes.Config()->GetPriceAmount(rank);
    const bool max = item && item->IsMaxLevel(*heroes.Config());
    const bool canPay = !max && copies >= price;
    Copies->SetText(Format("{0}/{1}", copies, price));
    // The floor of 1 keeps the bar's range above zero when a rank is free. With 12 copies at a
    // price of 10 the text says 12/10 while the bar stops at 10.
    CopiesProgress->SetMaxValue(static_cast<float>(std::max(1, price)));
    CopiesProgress->SetValue(static_cast<float>(std::min(copies, std::max(1, price))));
    Stars->GetSceneObject().SetActive(rank != -1);
    Stars->SetText(Format("{0}", rank + 1));
    Unlocked->SetActive(rank != -1);
    UnlockPanel->SetActive(rank == -1 && canPay);
    UpgradePanel->SetActive(rank != -1 && canPay);
    Locked->SetActive(rank == -1 && !canPay);
    // The item is tested first because Selected() can be null as well, and a hero that is not held
    // would then match it.
    Selected->SetActive(item && item == heroes.Selected());
    if (SelectedUI) {
        SelectedUI->SetActive(IsUISelected && IsUISelected(hero.Get()));
    }
}

void HeroItemIconUI::InitAgain() {
    if (HasProfile()) {
        Init(HeroConfig);
    }
}

void HeroItemIconUI::Buy() {
    if (!HeroConfig) {
        return;
    }
    // The payment can end after the icon is destroyed, so the handle is tested before the redraw.
    Profile().Heroes().Buy(HeroConfig, [icon = Handle(this)] {
        if (icon) {
            icon->InitAgain();
        }
    });
}

void HeroItemIconUI::Upgrade() {
    if (HeroConfig) {
        Profile().Heroes().TryUpgradeLevel(HeroConfig);
        InitAgain();
    }
}

void HeroItemIconUI::Unlock() {
    // Unlocking is the step from rank -1 to 0, which takes the same path as any other rank.
    Upgrade();
}

void HeroItemIconUI::Select() {
    if (!HeroConfig) {
        return;
    }
    if (OnSelect) {
        OnSelect(HeroConfig);
    }
    if (const Handle<game::HeroInfoDetailedUI> popup = UI::ShowPopup(HeroInfoDetailedUI)) {
        popup->Init(HeroConfig, false);
    }
}

}
