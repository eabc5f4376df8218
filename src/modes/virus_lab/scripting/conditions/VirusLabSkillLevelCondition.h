#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabLevelCondition.h"

namespace game {

class VirusLabSkillConfig;

/// Met once a skill of the shops reaches Level.
class VirusLabSkillLevelCondition final : public VirusLabLevelCondition {
public:
    Ref<VirusLabSkillConfig> Skill;

    std::string GetEditorText() const override;
    int CurrentLevel() const override;
    void Validate(VirusLabQuestValidation& validation, const Object& owner) const override;
};

}
