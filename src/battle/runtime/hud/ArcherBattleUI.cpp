/*
 * Runs the archer's panel: a smoothed experience figure and one pooled sub-panel per skill.
 * RefreshSkills fills the sub-panels when the panel is enabled and again after a purchase in any
 * of them. The controller below decides at its start whether the panel and the wave track are
 * shown.
 */
#include "battle/runtime/hud/ArcherBattleUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/ArcherBattleLevelUps.h"
#include "battle/runtime/hero/ArcherBattleSkillConfig.h"
#include "battle/runtime/hud/WaveBattleProgressUI.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(ArcherBattleUI, Component) {
    FIELD(ExperienceAmount);
    FIELD(ExperienceSmoothTime);
    FIELD(SkillPanelsContainer);
    FIELD(SlotsContainer);
}

DESCRIBE(ArcherBattleUIController, Component) {
    FIELD(ArcherBattleUI);
    FIELD(ArcherBattleProgressUI);
}

void ArcherBattleUI::WhenCreated() {
    SkillPanels.Init(SkillPanelsContainer);
}

void ArcherBattleUI::WhenEnabled() {
    // Filling a sub-panel reads the active battle, so the panel must not be enabled without one.
    RefreshSkills();
    Battle::Config->Meta->SetToSlotSkills(*SlotsContainer);
}

void ArcherBattleUI::EachFrame() {
    if (!Battle::Active) {
        return;
    }
    // ExperienceVelocity carries the speed from frame to frame; without it the motion would start
    // afresh each time.
    VisibleExperience = Math::SmoothDamp(VisibleExperience, Battle::Active->ArcherLevelUps->Experience,
                                         ExperienceVelocity, ExperienceSmoothTime, Math::Infinity, Time::Delta());
    ExperienceAmount->SetText(ToText(VisibleExperience, "0.00"));
}

void ArcherBattleUI::RefreshSkills() {
    int count = 0;
    for (const Ref<ArcherBattleSkillConfig>& skill : Battle::Config->Meta->GetArcherBattleSkills()) {
        // A purchase refreshes the whole list, not just the panel that was clicked.
        SkillPanels.Get(count++)->SetTo(skill, [panel = Handle(this)] { panel->RefreshSkills(); });
    }
    // Panels left from a longer list are switched off: with 3 skills, those from index 3 on.
    SkillPanels.DisableStartsWith(count);
}

void ArcherBattleUIController::WhenStarted() {
    // The arena is tested first, as the type is settled only once there is one.
    const bool isArcher = Battle::Active && Battle::Active->Arena && Battle::Active->Type() == BattleType::Archer;
    ArcherBattleUI->SetActive(isArcher);
    ArcherBattleProgressUI->SetActive(isArcher);
}

}
