/*
 * Fills one row of a shop and passes a press on its buy button back to the shop. SetTo does the
 * drawing: it reads the level and limits from the current lab, derives a few yes-or-no states and
 * sets the views, skipping those that are missing. The click is hooked up once at creation and
 * uses the skill and callback stored by the latest SetTo.
 */
#include "modes/virus_lab/shops/VirusLabSkillPanelUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

#include "engine/format/Format.h"

namespace game {

DESCRIBE(VirusLabSkillPanelUI, Component) {
    FIELD(Icon).Optional();
    FIELD(Title).Optional();
    FIELD(LevelText).Optional();
    FIELD(CurrentValueText).Optional();
    FIELD(NextValueText).Optional();
    FIELD(ValueArrow).Optional();
    FIELD(MaxCurrentValueText).Optional();
    FIELD(BuyButton).Optional();
    FIELD(PriceText).Optional();
    FIELD(BuyContainer).Optional();
    FIELD(MaxContainer).Optional();
    FIELD(LockOverlay).Optional();
    FIELD(ShopLevelText).Optional();
}

namespace {

void SetShown(const Handle<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetLabelShown(const Handle<engine::Label>& label, bool shown) {
    if (label) {
        label->GetSceneObject().SetActive(shown);
    }
}

void SetText(const Handle<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}

void VirusLabSkillPanelUI::WhenCreated() {
    if (BuyButton) {
        BuyButton->onClick().Add(this, &VirusLabSkillPanelUI::HandleBuy);
    }
}

void VirusLabSkillPanelUI::HandleBuy() {
    if (OnBuy && Skill) {
        OnBuy(Skill);
    }
}

void VirusLabSkillPanelUI::SetTo(Ref<VirusLabSkillConfig> skill, std::int32_t shopStar, bool canBuy,
                                 const std::string& levelRequirement, BuyCallback onBuy) {
    Skill = std::move(skill);
    OnBuy = std::move(onBuy);
    // Needs a current profile. The shop's Refresh makes sure of one before it fills any row.
    const VirusLabComponent& lab = *VirusLabComponent::Current();
    const std::int32_t level = lab.GetSkillLevel(Skill.Get());
    const std::int32_t cap = lab.GetSkillMaxLevel(Skill.Get(), shopStar);
    const std::int32_t total = lab.GetSkillMaxTotalLevel(Skill.Get());
    const bool unlocked = cap > 0;
    const bool belowTotal = level < total;
    const bool belowCap = level < cap;
    // With level 5, cap 5 and total 10 the row is stopped by its star but not finished: the max
    // block replaces the buy block, and the requirement text names the star that allows more. With
    // a cap of 0 the skill is locked instead: the buy block stays, with the overlay shown and the
    // button disabled.
    const bool atStarCap = unlocked && !belowCap;
    if (Icon) {
        Icon->SetSprite(Skill->Icon);
    }
    SetText(Title, LocalizationExtensions::Localized(Skill->Title));
    SetText(LevelText, Format("{0}/{1}", level, cap));
    SetValueTexts(*Skill, level, belowTotal);
    SetText(PriceText, StringExtensions::ToCurrenyString(Skill->GetPrice(level + 1)));
    SetShown(LockOverlay, !unlocked);
    const bool showRequirement = !unlocked || (atStarCap && belowTotal);
    SetLabelShown(ShopLevelText, showRequirement);
    if (showRequirement) {
        // Stars count from 0 in the lab and from 1 on screen, so star index 2 reads as 3.
        const std::int32_t star = lab.GetSkillNextUpgradeAtStar(Skill.Get(), level) + 1;
        SetText(ShopLevelText, LocalizationExtensions::Localized(levelRequirement, star));
    }
    SetShown(BuyContainer, !atStarCap);
    SetShown(MaxContainer, atStarCap);
    if (BuyButton) {
        BuyButton->SetInteractable(unlocked && canBuy && belowCap);
    }
}

void VirusLabSkillPanelUI::SetValueTexts(const VirusLabSkillConfig& skill, std::int32_t level, bool belowTotal) {
    const float value = skill.GetCurrentValue();
    SetLabelShown(CurrentValueText, belowTotal);
    SetShown(ValueArrow, belowTotal);
    SetLabelShown(NextValueText, belowTotal);
    SetLabelShown(MaxCurrentValueText, !belowTotal);
    // The choice rests on the total, not the star's cap, so a row stopped only by its star still
    // shows the next value: 10 with a bonus of 2.5 reads 10 and 12.5.
    if (belowTotal) {
        SetText(CurrentValueText, skill.FormatValue(value));
        SetText(NextValueText, skill.FormatValue(value + skill.GetBonus(level + 1)));
    } else {
        SetText(MaxCurrentValueText, skill.FormatValue(value));
    }
}

}
