#include "meta/heroes/HeroTraitsUI.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(HeroTraitUI, Component) {
    FIELD(Locked);
    FIELD(LevelText);
    FIELD(LockedText);
    FIELD(DescriptionText);
}

DESCRIBE(HeroTraitsUI, Component) {
    FIELD(Traits);
    FIELD(TraitsWeapon).Optional();
    FIELD(Caption).Optional();
}

void HeroTraitUI::Init(const Trait& trait) {
    Locked->SetActive(!trait.IsActive);
    LevelText->SetText(LocalizationExtensions::Localized("common.level_short", static_cast<int32_t>(trait.Stars)));
    LockedText->SetText(trait.UnlockCondition);
    LockedText->GetSceneObject().SetActive(!trait.IsActive);
    DescriptionText->SetText(trait.Description());
}

void HeroTraitsUI::Init(const Ref<HeroConfig>& hero, bool asItemIconInfo) {
    if (!hero) {
        return;
    }
    if (Caption) {
        Caption->SetText(hero->FavoriteWeaponCaption.empty()
                             ? std::string()
                             : LocalizationExtensions::Localized(hero->FavoriteWeaponCaption));
    }
    const Ref<HeroItem> item = Profile().Heroes().GetItem(hero.Get());
    const int32_t level = asItemIconInfo || !item ? -1 : item->Rank;
    // TODO(feature): the favourite weapon's item icon, once the item views show a configuration at rank 0.
    InitTraits(Traits, hero->GetTraits(level));
    InitTraits(TraitsWeapon, hero->GetTraitsFavoriteWeapon(level));
}

void HeroTraitsUI::InitTraits(const std::vector<Handle<HeroTraitUI>>& views, const std::vector<Trait>& traits) {
    for (size_t index = 0; index < views.size(); ++index) {
        if (!views[index]) {
            continue;
        }
        const bool used = index < traits.size();
        views[index]->GetSceneObject().SetActive(used);
        if (used) {
            views[index]->Init(traits[index]);
        }
    }
}

}
