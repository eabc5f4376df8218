/*
 * Narrows a farm condition to one of two farm skills: Skill decides which level is read and how
 * the editor names it.
 */
#pragma once

#include "modes/virus_lab/objects/farms/VirusLabFarmSkill.h"
#include "modes/virus_lab/scripting/conditions/VirusLabFarmCondition.h"

namespace game {

/// Met once the farm's income or capacity reaches Level.
class VirusLabFarmSkillLevelCondition final : public VirusLabFarmCondition {
public:
    VirusLabFarmSkill Skill = VirusLabFarmSkill::Income;

    std::string GetEditorText() const override;
    int GetFarmLevel(const VirusLabFarm& farm) const override;
    int GetLevelLimit() const override;
};

}
