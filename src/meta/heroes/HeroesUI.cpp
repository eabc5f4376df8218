/*
 * Fills the heroes screen and handles its taps. Refresh is the single path for redrawing: it
 * settles which hero is shown, fills the panel and the traits, sorts the heroes into the icon list
 * and ends with the resources. Tapping an icon only changes the shown hero and runs Refresh again;
 * the hero who fights changes through HeroInfoUI::Select. Events for closed popups and changed
 * equipment lead to the same Refresh while the screen is enabled.
 */
#include "meta/heroes/HeroesUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/HeroInfoDetailedUI.h"
#include "meta/heroes/HeroItemIconUI.h"
#include "meta/heroes/HeroTraitsUI.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/IEquipmentItemUIInfoPopup.h"
#include "meta/heroes/ResourceEquipmentItem.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(HeroInfoUI, Component) {
    FIELD(ApplyButton);
    FIELD(Stars);
    FIELD(HeroName);
    FIELD(HeroViewForUI);
    METHOD(Select);
}

// Selected and Items stay out of the description because Refresh fills them at run time.
DESCRIBE(HeroesUI, Component) {
    FIELD(HeroInfoUI);
    FIELD(HeroTraitsUI);
    FIELD(ResourcesList).Optional();
    FIELD(HeroItemIconUIRef);
    FIELD(HeroInfoDetailedUI);
    METHOD(Info);
}

// Can be called again at any time, since each call sets the whole panel anew. With no hero it
// hides the panel and leaves the other widgets as they were.
void HeroInfoUI::Init(const Ref<HeroConfig>& hero) {
    Hero = hero;
    GetSceneObject().SetActive(static_cast<bool>(hero));
    if (!hero) {
        return;
    }
    HeroesComponent& heroes = Profile().Heroes();
    const Ref<HeroItem> item = heroes.GetItem(hero.Get());
    HeroViewForUI->Refresh(hero, &Profile().Equip().Items());
    HeroName->SetText(LocalizationExtensions::Localized(hero->Id()));
    // Ranks count from zero, so rank 2 gives 3 stars and lights entries 0, 1 and 2. A hero the
    // player has no item for gives 0 and lights none.
    const int32_t stars = item ? item->Rank + 1 : 0;
    for (size_t index = 0; index < Stars.size(); ++index) {
        if (Stars[index]) {
            Stars[index]->SetActive(stars >= static_cast<int32_t>(index) + 1);
        }
    }
    // Only an unlocked hero can fight: a locked one offers no button.
    ApplyButton->SetActive(item && item->IsUnlocked() && item != heroes.Selected());
}

// Init runs again after a successful choice so that the button disappears, the hero now being the
// selected one.
void HeroInfoUI::Select() {
    if (Hero && Profile().Heroes().Select(Hero)) {
        Init(Hero);
    }
}

/// The screen opens as a popup itself, so it redraws whenever a popup above it closes, and when the hero who fights
/// changes.
void HeroesUI::WhenEnabled() {
    // Removing first keeps a single subscription even if the screen is enabled twice in a row.
    UI::OnPopupClosed.RemoveAll(this);
    UI::OnPopupClosed.Add(this, &HeroesUI::Refresh);
    if (HasProfile()) {
        Profile().Equip().OnHeroEquipmentChanged.RemoveAll(this);
        Profile().Equip().OnHeroEquipmentChanged.Add(this, &HeroesUI::Refresh);
    }
    Refresh();
}

void HeroesUI::WhenDisabled() {
    UI::OnPopupClosed.RemoveAll(this);
    if (HasProfile()) {
        Profile().Equip().OnHeroEquipmentChanged.RemoveAll(this);
    }
}

// Unlocked heroes come first, then the rest, each group by rising rarity; unlocked heroes of one
// rarity go by rising rank.
std::vector<Ref<HeroConfig>> HeroesUI::OrderedHeroes() const {
    HeroesComponent& heroes = Profile().Heroes();
    std::vector<Ref<HeroConfig>> ordered;
    for (const Ref<HeroConfig>& hero : heroes.Config()->Heroes) {
        if (hero) {
            ordered.push_back(hero);
        }
    }
    auto key = [&](const Ref<HeroConfig>& hero) {
        const Ref<HeroItem> item = heroes.GetItem(hero.Get());
        const int32_t rarity = static_cast<int32_t>(hero->Rarity) * 100;
        // The offset of 10000 puts unlocked heroes below every locked one. With rarity value 2 and
        // rank 3 the key is 200 + 3 - 10000 = -9797, while the same hero locked has 200. Rarity
        // outweighs rank only while ranks stay under 100.
        return item && item->IsUnlocked() ? rarity + item->Rank - 10000 : rarity;
    };
    // A stable sort keeps heroes with equal keys in the order of the configuration, so they don't
    // swap places between redraws.
    std::ranges::stable_sort(ordered,
                             [&](const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) { return key(a) < key(b); });
    return ordered;
}

void HeroesUI::Refresh() {
    if (!HasProfile() || !Profile().Heroes().Config()) {
        return;
    }
    // Filled only while empty, so a redraw keeps the hero the player is looking at instead of
    // jumping back to the one who fights.
    if (!Selected) {
        const Ref<HeroItem> selected = Profile().Heroes().Selected();
        Selected = selected ? selected->Config() : nullptr;
    }
    ShowHero(Selected);
    // The template serves as the first icon itself; further icons are cloned from it under the
    // same parent and reused by later redraws.
    if (Items.empty()) {
        Items.push_back(HeroItemIconUIRef);
    }
    const std::vector<Ref<HeroConfig>> heroes = OrderedHeroes();
    for (size_t index = 0; index < heroes.size(); ++index) {
        if (index >= Items.size()) {
            Items.push_back(Instantiate(HeroItemIconUIRef, HeroItemIconUIRef->GetTransform().Parent()));
        }
        const Handle<HeroItemIconUI>& icon = Items[index];
        // The sibling index follows the sorted position.
        icon->GetTransform().SetSiblingIndex(static_cast<int32_t>(index));
        // Both callbacks hold a handle and test it, so an icon that outlives the screen does
        // nothing.
        icon->IsUISelected = [screen = Handle(this)](const HeroConfig* hero) {
            return screen && screen->IsSelected(hero);
        };
        icon->OnSelect = [screen = Handle(this)](const Ref<HeroConfig>& hero) {
            if (screen) {
                screen->Selected = hero;
                screen->Refresh();
            }
        };
        icon->Init(heroes[index]);
        icon->GetSceneObject().SetActive(true);
    }
    // Icons beyond the list are hidden, not destroyed: with 5 icons and 3 heroes, entries 3 and 4
    // go dark until needed.
    for (size_t index = heroes.size(); index < Items.size(); ++index) {
        Items[index]->GetSceneObject().SetActive(false);
    }
    RefreshResources();
}

void HeroesUI::RefreshResources() {
    if (!ResourcesList) {
        return;
    }
    const std::vector<Ref<ResourceEquipmentItem>> held = Profile().Resources().AsItemsForHeroes();
    const std::vector<Ref<IIconUIData>> items(held.begin(), held.end());
    ResourcesList->Init(items, &HeroesUI::ShowResourceInfo);
}

/// A resource with an information popup of its own opens it; the others say what they are on their icon alone.
void HeroesUI::ShowResourceInfo(const Ref<IIconUIData>& item) {
    IEquipmentItemUIInfoPopup::ShowFor(Cast<ResourceEquipmentItem>(item));
}

void HeroesUI::ShowHero(const Ref<HeroConfig>& hero) {
    HeroInfoUI->Init(hero);
    HeroTraitsUI->Init(hero, false);
}

void HeroesUI::Info() {
    // The class name needs its namespace here because the member of the same name hides it.
    if (const Handle<game::HeroInfoDetailedUI> popup = UI::ShowPopup(HeroInfoDetailedUI)) {
        popup->Init(Selected, false);
    }
}

}
