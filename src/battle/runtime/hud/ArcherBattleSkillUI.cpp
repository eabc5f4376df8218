/*
 * Shows one skill's title, icon, value and price, and buys its next level on a click. SetTo fills
 * the panel and must come before a click can do anything useful; EachFrame then keeps the button
 * in step with what can be bought. After a purchase Upgrade calls OnUpgraded, through which the
 * owner can fill the panel again with the new figures.
 */
#include "battle/runtime/hud/ArcherBattleSkillUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/ArcherBattleLevelUps.h"
#include "battle/runtime/hero/ArcherBattleSkillConfig.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

namespace game {

namespace {

/// The format is either a text with a placeholder, "+{0:0}%", or the pattern of a number alone, "0.0".
std::string FormatValue(const std::string& format, float value) {
    // The brace tells the two apart: 12.4 becomes "+12%" with the first and "12.4" with the
    // second.
    return format.find('{') == std::string::npos ? ToText(value, format) : Format(format, value);
}

}

DESCRIBE(ArcherBattleSkillUI, Component) {
    FIELD(Title);
    FIELD(Icon);
    FIELD(ValueText);
    FIELD(UpgradeButton);
    FIELD(UpgradePrice);
}

// Needs an active battle, since value and price come from its level-ups. It can be called again on
// the same panel.
void ArcherBattleSkillUI::SetTo(const Ref<ArcherBattleSkillConfig>& skill, Callback onUpgraded) {
    Skill = skill;
    OnUpgraded = std::move(onUpgraded);
    Title->SetText(Localized(skill->Title));
    Icon->SetSprite(skill->Icon);

    const ArcherBattleLevelUps& levelUps = *Battle::Active->ArcherLevelUps;
    const bool isMax = levelUps.IsMaxSkillLevel(*skill);
    const std::string current = FormatValue(skill->ValueFormat, skill->CurrentValue->Get());
    const std::string next = FormatValue(skill->ValueFormat, levelUps.GetSkillNextLevelValue(*skill));
    // At the top level the current value stands alone; below it the next level's figure follows in
    // colour.
    ValueText->SetText(isMax ? current : current + " (<color=#6c3>+" + next + "</color>)");
    // A first setting that looks at the top level alone; EachFrame replaces it with the answer of
    // CanUpgradeSkill.
    UpgradeButton->SetInteractable(!isMax);
    UpgradePrice->SetText(isMax ? Localized("archer.battle_skill.max_level")
                                : ToText(levelUps.GetSkillUpgradePrice(*skill), "0.##"));
}

void ArcherBattleSkillUI::WhenCreated() {
    UpgradeButton->onClick().Add(this, &ArcherBattleSkillUI::Upgrade);
}

void ArcherBattleSkillUI::EachFrame() {
    // Skill is empty until the first SetTo, and frames may pass before that.
    if (Skill && Battle::Active) {
        UpgradeButton->SetInteractable(Battle::Active->ArcherLevelUps->CanUpgradeSkill(*Skill));
    }
}

void ArcherBattleSkillUI::Upgrade() {
    Battle::Active->ArcherLevelUps->UpgradeSkill(*Skill);
    // From a copy, as the callback sets the skill anew.
    if (const Callback onUpgraded = OnUpgraded) {
        onUpgraded();
    }
}

}
