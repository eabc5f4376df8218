/*
 * Shows a hero's traits next to those of its favourite weapon. HeroTraitsUI::Init picks the rank
 * to show, fetches both trait lists for it and hands them to InitTraits, which fits the rows to
 * the list and pairs the two. Each row is then drawn by HeroTraitUI::Init, which also names the
 * level of the paired weapon trait.
 */
#include "meta/heroes/HeroTraitsUI.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/tooltips/TextTooltip.h"

namespace game {

DESCRIBE(HeroTraitUI, Component) {
    FIELD(Locked);
    FIELD(StarsText).Optional();
    FIELD(LevelText);
    FIELD(LockedText);
    FIELD(DescriptionText);
}

DESCRIBE(HeroTraitsUI, Component) {
    FIELD(Traits);
    FIELD(TraitsWeapon).Optional();
    FIELD(FavoriteWeapon).Optional();
    FIELD(Caption).Optional();
    FIELD(TextShowTooltip).Optional();
}

void HeroTraitUI::Init(const Trait& trait, const Trait* partner) {
    // Stars and levels are stored from zero and shown from one, so a trait stored with 2 stars
    // asks for 3.
    const int32_t stars = static_cast<int32_t>(trait.Stars) + 1;
    Locked->SetActive(!trait.IsActive);
    if (StarsText) {
        StarsText->SetText(Format("{0}", stars));
    }
    LevelText->SetText(LocalizationExtensions::Localized("common.level_short", trait.Level + 1));
    LockedText->SetText(LocalizationExtensions::Localized("heroes_ui.required_stars", stars));
    LockedText->GetSceneObject().SetActive(!trait.IsActive);
    std::string description = trait.Config ? trait.Config->GetDescription(0) : std::string();
    if (partner) {
        // The weapon trait adds a second line to the description, and this too shows its level
        // counted from one.
        description += "\n" + LocalizationExtensions::Localized("heroes_ui.weapon_level", partner->Level + 1);
    }
    DescriptionText->SetText(description);
}

void HeroTraitsUI::Init(const Ref<HeroConfig>& hero, bool asItemIconInfo) {
    if (!hero) {
        return;
    }
    InitFavoriteWeapon(*hero);
    const Ref<HeroItem> item = Profile().Heroes().GetItem(hero.Get());
    // A hero that is not held is shown at rank -1, just as in information mode.
    const int32_t level = asItemIconInfo || !item ? -1 : item->Rank;
    // Fetched once for both uses. The rows of Traits get pointers into this local list, which is
    // fine as they are read during the call and not kept.
    const std::vector<Trait> weapon = hero->GetTraitsFavoriteWeapon(level);
    if (!TraitsWeapon.empty()) {
        InitTraits(TraitsWeapon, weapon, nullptr);
    }
    if (!Traits.empty()) {
        InitTraits(Traits, hero->GetTraits(level), &weapon);
    }
}

/// The favourite weapon shows as a fresh item at rank 0, without marks; a hero without one shows no weapon.
void HeroTraitsUI::InitFavoriteWeapon(const HeroConfig& hero) {
    const bool has = static_cast<bool>(hero.FavoriteWeapon);
    if (FavoriteWeapon) {
        FavoriteWeapon->GetSceneObject().SetActive(has);
        if (has) {
            // A throwaway item made for the icon; it is not put into the player's equipment.
            const Ref<EquipmentItem> weapon = EquipmentItem::Make(hero.FavoriteWeapon);
            weapon->Rank = 0;
            FavoriteWeapon->Init(weapon);
            // Follows Init so that the blank amount is what stays on the icon.
            FavoriteWeapon->SetAmount(std::string());
        }
    }
    const bool captioned = has && !hero.FavoriteWeaponCaption.empty();
    const bool described = has && !hero.FavoriteWeaponDescription.empty();
    if (Caption) {
        // An empty text is written rather than the step skipped, or the caption of the hero shown
        // before would remain.
        Caption->SetText(captioned ? LocalizationExtensions::Localized(hero.FavoriteWeaponCaption) : std::string());
    }
    if (TextShowTooltip) {
        TextShowTooltip->SetTo(described ? LocalizationExtensions::Localized(hero.FavoriteWeaponDescription)
                                         : std::string());
    }
}

void HeroTraitsUI::InitTraits(std::vector<Handle<HeroTraitUI>>& views, const std::vector<Trait>& traits,
                              const std::vector<Trait>* second) {
    // Missing rows are cloned from the first one under the same parent and stay in the list for
    // later heroes; spare rows are hidden, not removed. Without a first row to clone, traits
    // beyond the existing rows are not shown.
    while (!views.empty() && views.front() && views.size() < traits.size()) {
        views.push_back(Instantiate(views.front(), views.front()->GetTransform().Parent()));
    }
    size_t next = 0;
    for (size_t index = 0; index < views.size(); ++index) {
        if (!views[index]) {
            continue;
        }
        const bool used = index < traits.size();
        views[index]->GetSceneObject().SetActive(used);
        if (!used) {
            continue;
        }
        const Trait* partner = nullptr;
        // Walks both lists once, so each weapon trait joins at most one row, and both lists need
        // to be in rising order of stars. With traits at 0, 2 and 4 stars and weapon traits at 1
        // and 3, the first row stays alone, the second takes the 1 and the third takes the 3.
        if (second && next < second->size() && traits[index].Stars >= (*second)[next].Stars) {
            partner = &(*second)[next];
            next += 1;
        }
        views[index]->Init(traits[index], partner);
    }
}

}
