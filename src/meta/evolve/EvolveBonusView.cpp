#include "meta/evolve/EvolveBonusView.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/evolve/EvolveRaritySwitcher.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(EvolveBonusView, Component) {
    FIELD(Icon);
    FIELD(Title);
    FIELD(LevelText);
    FIELD(ValueText);
    FIELD(OfferBadge).Optional();
    FIELD(Locked).Optional();
    FIELD(RaritySwitchers).Optional();
}

void EvolveBonusView::SetTo(const EvolveBonusViewData& data) {
    const bool open = data.Config && data.Level >= 1;
    if (Locked) {
        Locked->SetActive(!open);
    }
    if (OfferBadge) {
        OfferBadge->SetActive(open && data.OfferLevels > 0);
    }
    LevelText->GetSceneObject().SetActive(open);
    ValueText->GetSceneObject().SetActive(open);
    if (!data.Config) {
        return;
    }
    Icon->SetSprite(data.Config->Icon);
    for (const Handle<EvolveRaritySwitcher>& switcher : RaritySwitchers) {
        if (switcher) {
            switcher->SetTo(data.Config->Rarity);
        }
    }
    Title->SetText(data.Config->GetTitle());
    LevelText->SetText(LocalizationExtensions::Localized("common.level_short", data.Level));
    ValueText->SetText(data.Config->GetAddValueTextForLevel(data.Level));
}

void EvolveBonusView::SetTo(const EvolveOfferConfig::BonusAndLevels& offer, int32_t currentLevel) {
    if (Locked) {
        Locked->SetActive(false);
    }
    if (OfferBadge) {
        OfferBadge->SetActive(true);
    }
    LevelText->GetSceneObject().SetActive(true);
    ValueText->GetSceneObject().SetActive(true);
    const Ref<EvolveBonusConfig>& bonus = offer.Bonus;
    if (!bonus) {
        return;
    }
    Icon->SetSprite(bonus->Icon);
    for (const Handle<EvolveRaritySwitcher>& switcher : RaritySwitchers) {
        if (switcher) {
            switcher->SetTo(bonus->Rarity);
        }
    }
    Title->SetText(bonus->GetTitle());
    LevelText->SetText(Format("+{0}", offer.Levels));
    const float gain = bonus->GetBonusValue(currentLevel + offer.Levels) - bonus->GetBonusValue(currentLevel);
    ValueText->SetText(bonus->GetAddValueTextForValue(gain));
}

}
