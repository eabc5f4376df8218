#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

namespace game {

class VirusLabSkillConfig;

/// Raises the event cash to the price of a skill's next level, so that a tutorial can always buy it. Never lowers it.
class VirusLabEnsureSkillCashAction final : public IVirusLabAction {
public:
    Ref<VirusLabSkillConfig> Skill;

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;
};

}
