/*
 * Runs the quest step that waits for a skill to reach a level. The level is read from the lab's
 * state on each request, and a shop change triggers a re-check while the step is attached. The
 * constructor settles once whether the cash shop lists the skill, and that answer later decides
 * whether the step can point the hero at the base zone. Validation looks the skill up in both
 * shops to find the highest level a quest may ask for.
 */
#include "modes/virus_lab/quests/objectives/VirusLabSkillLevelObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/world/hero/VirusLabBaseZone.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabSkillLevelObjectiveData, VirusLabLevelObjectiveData) {
    FIELD(Level).Optional();
    FIELD(Text).Optional();
    FIELD(Skill);
}

Ref<VirusLabQuestObjective> VirusLabSkillLevelObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabSkillLevelObjective>(quest, *this);
}

namespace {

// Compares by address, so two configs with equal contents are still different skills. A null skill
// would match an empty list entry, which is why both callers rule out null first.
bool Sells(const std::vector<Ref<VirusLabSkillConfig>>& skills, const VirusLabSkillConfig* skill) {
    return std::ranges::any_of(skills, [skill](const Ref<VirusLabSkillConfig>& entry) { return entry.Get() == skill; });
}

}

VirusLabSkillLevelObjective::VirusLabSkillLevelObjective(Handle<VirusLabQuest> quest,
                                                         const VirusLabSkillLevelObjectiveData& data)
    : VirusLabLevelObjective(quest, data), _skillData(data) {
    // Reads the battle's config, so the battle has to be available when the objective is created.
    IsBaseSkill = data.Skill && Sells(VirusLabQuestAccess::Battle().Config()->CashSkills, data.Skill.Get());
}

int VirusLabSkillLevelObjective::Level() const {
    return VirusLabQuestAccess::Lab().GetSkillLevel(_skillData.Skill.Get());
}

void VirusLabSkillLevelObjective::Attach() {
    _subscription = VirusLabQuestAccess::Battle().OnShopChanged.Add(this, &VirusLabSkillLevelObjective::Refresh);
}

void VirusLabSkillLevelObjective::Detach() {
    VirusLabQuestAccess::Battle().OnShopChanged.Remove(_subscription);
    _subscription = Subscription::None;
}

bool VirusLabSkillLevelObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    target = {};
    const auto& baseZone = VirusLabQuestAccess::Battle().BaseZone;
    // A skill missing from the cash list, such as one sold only for coins, gives no target, and
    // neither does a battle whose base zone is unset.
    if (!IsBaseSkill || !baseZone) {
        return false;
    }
    target = baseZone->GetFocusTarget();
    return true;
}

void VirusLabSkillLevelObjective::Validate(VirusLabQuestValidation& validation) const {
    const VirusLabQuestConfig& quest = *Quest->Config;
    const std::string prefix = "VirusLab quest '" + VirusLabQuestValidation::NameOf(quest) + "'";
    const VirusLabSkillConfig* skill = _skillData.Skill.Get();
    if (!skill) {
        validation.Error(prefix + ": skill level objective has no skill", quest);
        return;
    }
    const VirusLabConfig& config = *VirusLabQuestAccess::Battle().Config();
    int stars = 0;
    // The cash list is tried first, so a skill listed in both shops takes its star count from
    // CashStars. With three entries there, stars becomes 3.
    if (Sells(config.CashSkills, skill)) {
        stars = static_cast<int>(config.CashStars.size());
    } else if (Sells(config.CoinsSkills, skill)) {
        stars = static_cast<int>(config.CoinsStars.size());
    } else {
        validation.Error(prefix + ": skill '" + VirusLabQuestValidation::NameOf(*skill) + "' is not sold in any shop",
                         quest);
        return;
    }
    // The lower bound is 1, and the upper one is the skill's maximum for the star count of the
    // shop that sells it.
    ValidateLevel(validation, 1, VirusLabQuestAccess::Lab().GetSkillMaxLevel(skill, stars));
}

}
