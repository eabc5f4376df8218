/*
 * Raises or refunds one skill level by level, with Refresh deriving every label and button from
 * the skill's current level and the coins. SetTo supplies the skill's index and the owner's
 * callbacks. The coin event also leads to Refresh, so the popup follows coins that change
 * elsewhere. Upgrade and Refund change the skill first, then tell the owner, then redraw.
 */
#include "meta/events/frontier/screens/FrontierSkillUpgradeUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/events/frontier/FrontierSkillConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <string>

namespace game {

DESCRIBE(FrontierSkillUpgradeUI, Component) {
    FIELD(CaptionText);
    FIELD(Icon);
    FIELD(CurrentValueText);
    FIELD(NextValueText);
    FIELD(AddButton);
    FIELD(CostEnoughText);
    FIELD(CostNotEnoughText);
    FIELD(EnoughContainer);
    FIELD(NotEnoughContainer);
    FIELD(MaxLevelContainer);
    FIELD(SubtractButton);
    FIELD(RefundText);
    METHOD(Upgrade);
    METHOD(Refund);
    METHOD(Close);
}

void FrontierSkillUpgradeUI::WhenCreated() {
    AddButton->onClick().Add(this, &FrontierSkillUpgradeUI::Upgrade);
    SubtractButton->onClick().Add(this, &FrontierSkillUpgradeUI::Refund);
    if (HasProfile()) {
        Profile().Frontier().Skills().OnCoinChanged.Add(this, &FrontierSkillUpgradeUI::Refresh);
    }
}

void FrontierSkillUpgradeUI::WhenDestroyed() {
    // Takes back the subscription made in WhenCreated, so the event no longer calls a destroyed
    // popup.
    if (HasProfile()) {
        Profile().Frontier().Skills().OnCoinChanged.Remove(this, &FrontierSkillUpgradeUI::Refresh);
    }
}

void FrontierSkillUpgradeUI::SetTo(std::int32_t index, std::function<void()> onChanged,
                                   std::function<void()> onNotEnoughCoinsForUpgrade) {
    Index = index;
    OnChanged = std::move(onChanged);
    OnNotEnoughCoinsForUpgrade = std::move(onNotEnoughCoinsForUpgrade);
    Refresh();
}

// A multiplier's value is a fraction: 0.25 is scaled to 25 before the percent sign. A skill that
// formats as percent already holds 25 and is not scaled. ShowAsMultiplier is tested first and wins
// when both apply.
std::string FrontierSkillUpgradeUI::FormatValue(const FrontierSkillConfig& skill, std::int32_t level) {
    const float value = skill.GetValueForLevel(level);
    if (skill.ShowAsMultiplier) {
        return engine::Format("+{0}%", value * 100.0f);
    }
    if (skill.FormatsAsPercent()) {
        return engine::Format("{0}%", value);
    }
    return engine::Format("{0}", value);
}

void FrontierSkillUpgradeUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    FrontierPartSkills& skills = Profile().Frontier().Skills();
    const FrontierSkillConfig* skill = skills.At(Index);
    if (!skill) {
        return;
    }
    const std::int32_t level = skills.LevelOf(Index);
    const bool belowMax = level < skill->MaxLevel;
    // The caption quotes the value of level 1 whatever level the skill has reached.
    CaptionText->SetText(Localized(skill->CaptionKey, skill->GetValueForLevel(1)));
    Icon->SetSprite(skill->Icon);
    CurrentValueText->SetText(FormatValue(*skill, level));
    // At the maximum there is no next level, so both texts show the same value.
    NextValueText->SetText(FormatValue(*skill, belowMax ? level + 1 : level));
    const std::int32_t cost = skills.Cost(Index);
    CostEnoughText->SetText(std::to_string(cost));
    CostNotEnoughText->SetText(std::to_string(cost));
    MaxLevelContainer->SetActive(!belowMax);
    AddButton->SetInteractable(belowMax);
    // Below the maximum exactly one of the two price containers shows: a cost of 50 with 50 coins
    // is enough, with 49 it is not. At the maximum both are hidden and MaxLevelContainer takes
    // their place.
    EnoughContainer->SetActive(belowMax && skills.Coin() >= cost);
    NotEnoughContainer->SetActive(belowMax && skills.Coin() < cost);
    RefundText->SetText(std::to_string(skills.RefundValue(Index)));
    // At level 0 there is no step to give back.
    SubtractButton->SetInteractable(level > 0);
}

void FrontierSkillUpgradeUI::Upgrade() {
    FrontierPartSkills& skills = Profile().Frontier().Skills();
    if (skills.CanUpgrade(Index)) {
        skills.Upgrade(Index);
        if (OnChanged) {
            OnChanged();
        }
        // Redraws directly as well, so the new level appears without relying on the coin event.
        Refresh();
        return;
    }
    const FrontierSkillConfig* skill = skills.At(Index);
    const bool belowMax = skill && skills.LevelOf(Index) < skill->MaxLevel;
    // The button stays pressable when coins are short, which is how this branch is reached. The
    // owner is told only when coins are what is missing; at the maximum or with an unknown index
    // the press does nothing.
    if (belowMax && !skills.EnoughCoinsForUpgrade(Index) && OnNotEnoughCoinsForUpgrade) {
        OnNotEnoughCoinsForUpgrade();
    }
}

void FrontierSkillUpgradeUI::Refund() {
    Profile().Frontier().Skills().Refund(Index);
    // The owner hears of a refund through the same callback as of an upgrade, so it cannot tell
    // the two apart from the call.
    if (OnChanged) {
        OnChanged();
    }
    Refresh();
}

void FrontierSkillUpgradeUI::Close() {
    Destroy(GetSceneObject());
}

}
