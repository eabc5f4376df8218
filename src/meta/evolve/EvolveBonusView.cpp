/*
 * Fills one bonus row from either of two sources: the player's own standing in a bonus, or a bonus
 * contained in an offer. Both SetTo overloads store or clear the select action, hide everything
 * through HideAll, then switch on only what applies, so a row can be refilled with no leftovers
 * from its previous use. ShowBonus does the part common to both, and the overloads add their own
 * level and value texts.
 */
#include "meta/evolve/EvolveBonusView.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/evolve/EvolveRaritySwitcher.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/tooltips/TextTooltip.h"

namespace game {

DESCRIBE(EvolveBonusView, Component) {
    FIELD(Icon);
    FIELD(Title);
    FIELD(LevelText);
    FIELD(ValueText);
    FIELD(OfferBadge).Optional();
    FIELD(OfferTooltip).Optional();
    FIELD(Locked).Optional();
    FIELD(SelectButton).Optional();
    FIELD(UnlockFx).Optional();
    FIELD(RaritySwitchers).Optional();
}

void EvolveBonusView::WhenCreated() {
    if (SelectButton) {
        SelectButton->onClick().Add(this, &EvolveBonusView::OnSelect);
    }
}

// The click handler is attached once, when the row is created, and looks the action up at click
// time, so SetTo can replace or clear it without touching the button.
void EvolveBonusView::OnSelect() {
    if (_onSelect) {
        _onSelect();
    }
}

void EvolveBonusView::HideAll() {
    Icon->GetSceneObject().SetActive(false);
    Title->GetSceneObject().SetActive(false);
    LevelText->GetSceneObject().SetActive(false);
    ValueText->GetSceneObject().SetActive(false);
    if (OfferBadge) {
        OfferBadge->SetActive(false);
    }
    if (Locked) {
        Locked->SetActive(false);
    }
}

void EvolveBonusView::ShowBonus(const EvolveBonusConfig& bonus) {
    Icon->GetSceneObject().SetActive(true);
    Title->GetSceneObject().SetActive(true);
    LevelText->GetSceneObject().SetActive(true);
    ValueText->GetSceneObject().SetActive(true);
    Icon->SetSprite(bonus.Icon);
    for (const Handle<EvolveRaritySwitcher>& switcher : RaritySwitchers) {
        if (switcher) {
            switcher->SetTo(bonus.Rarity);
        }
    }
    Title->SetText(bonus.GetTitle());
}

void EvolveBonusView::SetTo(const EvolveBonusViewData& data, std::function<void()> onSelect) {
    _onSelect = std::move(onSelect);
    HideAll();
    // No bonus, or a level below 1, leaves the row with just its locked mark; the select action is
    // already stored and stays active.
    if (!data.Config || data.Level < 1) {
        if (Locked) {
            Locked->SetActive(true);
        }
        return;
    }
    ShowBonus(*data.Config);
    LevelText->SetText(LocalizationExtensions::Localized("common.level_short", data.Level));
    ValueText->SetText(data.Config->GetAddValueTextForLevel(data.Level));
    // HideAll has already switched the badge off, so a row without offer levels needs no else
    // branch.
    if (data.OfferLevels > 0 && OfferBadge) {
        OfferBadge->SetActive(true);
        if (OfferTooltip) {
            OfferTooltip->SetTo(OfferTooltipText(data));
        }
    }
}

std::string EvolveBonusView::OfferTooltipText(const EvolveBonusViewData& data) {
    std::string text = LocalizationExtensions::Localized("evolve.offer.tooltip_text", data.OfferLevels);
    if (!data.Config) {
        return text;
    }
    const EvolveBonusConfig& bonus = *data.Config;
    // The gain is the difference of two totals, not a value per level: at level 7 with 2 offer
    // levels it is the value at 7 minus the value at 5.
    const float gain = bonus.GetBonusValue(data.Level) - bonus.GetBonusValue(data.Level - data.OfferLevels);
    const std::string detail = bonus.GetOfferTooltipText(bonus.GetAddValueTextForValue(gain));
    if (!detail.empty()) {
        text += "\n" + detail;
    }
    return text;
}

void EvolveBonusView::SetTo(const EvolveOfferConfig::BonusAndLevels& offer, int32_t currentLevel) {
    // Offer rows have no select action, so one left from an earlier fill must not run.
    _onSelect = nullptr;
    HideAll();
    const Ref<EvolveBonusConfig>& bonus = offer.Bonus;
    if (!bonus) {
        return;
    }
    ShowBonus(*bonus);
    if (OfferBadge) {
        OfferBadge->SetActive(true);
    }
    LevelText->SetText(Format("+{0}", offer.Levels));
    // Looks forward from the current level: at level 5 an offer of 2 levels shows the value at 7
    // minus the value at 5.
    const float gain = bonus->GetBonusValue(currentLevel + offer.Levels) - bonus->GetBonusValue(currentLevel);
    ValueText->SetText(bonus->GetAddValueTextForValue(gain));
}

void EvolveBonusView::PlayUnlockFx() {
    if (UnlockFx) {
        UnlockFx->SetActive(false);
        UnlockFx->SetActive(true);
    }
}

}
