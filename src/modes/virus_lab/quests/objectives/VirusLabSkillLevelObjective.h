#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabLevelObjective.h"

namespace game {

class VirusLabSkillConfig;

/// Raise a skill of the shops to a level.
class VirusLabSkillLevelObjectiveData final : public VirusLabLevelObjectiveData {
public:
    Ref<VirusLabSkillConfig> Skill;

    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
};

class VirusLabSkillLevelObjective final : public VirusLabLevelObjective {
public:
    bool IsBaseSkill = false;  ///< Sold in the cash shop at the base; fixed at creation.

    VirusLabSkillLevelObjective(Handle<VirusLabQuest> quest, const VirusLabSkillLevelObjectiveData& data);

    int Level() const override;
    void Attach() override;
    void Detach() override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    void Validate(VirusLabQuestValidation& validation) const override;

private:
    const VirusLabSkillLevelObjectiveData& _skillData;
    Subscription _subscription = Subscription::None;
};

}
